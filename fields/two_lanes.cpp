// SPDX-License-Identifier: GPL-3.0-or-later
// Two lanes of work (see two_lanes.h).
#include "two_lanes.h"

#include <algorithm>

namespace orvane {

namespace {

// A step's lanes last well under a millisecond, so a waiting thread first spins briefly instead of
// paying a sleep and wake-up; after that it sleeps so an idle helper costs nothing.
constexpr int kSpins = 4000;

void WaitWhileEqual(const std::atomic<uint32_t>& value, uint32_t old) {
    WaitUntil(value, [old](uint32_t now) { return now != old; }, kSpins);
}

}  // namespace

int DefaultThreads() { return std::thread::hardware_concurrency() >= 2 ? 2 : 1; }

TwoLanes::TwoLanes(int threads) : threads_(std::clamp(threads, 1, 2)) {}

TwoLanes::~TwoLanes() { StopHelper(); }

TwoLanes& TwoLanes::operator=(const TwoLanes& other) {
    if (this != &other && threads_ != other.threads_) {
        StopHelper();
        threads_ = other.threads_;
    }
    return *this;
}

void TwoLanes::StopHelper() {
    if (!helper_.joinable()) return;
    stop_.store(true, std::memory_order_relaxed);
    posted_.fetch_add(1, std::memory_order_release);
    posted_.notify_one();
    helper_.join();
    stop_.store(false, std::memory_order_relaxed);
    finished_.store(posted_.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void TwoLanes::RunRaw(LaneFunction function, void* work) {
    if (threads_ < 2) {
        function(work, 0);
        function(work, 1);
        return;
    }
    if (!helper_.joinable()) {
        const uint32_t seen = posted_.load(std::memory_order_relaxed);
        helper_ = std::thread([this, seen] { HelperLoop(seen); });
    }
    function_ = function;
    work_ = work;
    const uint32_t run = posted_.load(std::memory_order_relaxed) + 1;
    posted_.store(run, std::memory_order_release);
    posted_.notify_one();
    function(work, 0);
    WaitWhileEqual(finished_, run - 1);
}

void TwoLanes::HelperLoop(uint32_t seen) {
    for (;;) {
        WaitWhileEqual(posted_, seen);
        seen = posted_.load(std::memory_order_acquire);
        if (stop_.load(std::memory_order_relaxed)) return;
        function_(work_, 1);
        finished_.store(seen, std::memory_order_release);
        finished_.notify_one();
    }
}

}  // namespace orvane
