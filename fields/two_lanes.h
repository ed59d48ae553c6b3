// SPDX-License-Identifier: GPL-3.0-or-later
// Two lanes of work for the fast rules: every step's work is cut into the same two parts whatever
// the number of threads, so results never depend on how many threads ran them.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace orvane {

/// Threads a fast rule uses by default: two when the machine has them, else one.
int DefaultThreads();

/// Runs lane 0 and lane 1 of a piece of work. With two threads lane 1 runs on a helper thread
/// (started at the first run and kept) while lane 0 runs on the caller; with one thread the caller
/// runs lane 0 and then lane 1. Run returns when both lanes are done. The work must not throw.
class TwoLanes {
public:
    explicit TwoLanes(int threads);
    ~TwoLanes();
    /// A copy runs on lanes of its own, with the same number of threads.
    TwoLanes(const TwoLanes& other) : TwoLanes(other.threads_) {}
    TwoLanes& operator=(const TwoLanes& other);

    int Threads() const { return threads_; }

    template <class Work>
    void Run(Work& work) {
        RunRaw(&CallLane<Work>, &work);
    }

private:
    using LaneFunction = void (*)(void*, int);
    template <class Work>
    static void CallLane(void* work, int lane) {
        (*static_cast<Work*>(work))(lane);
    }
    void RunRaw(LaneFunction function, void* work);
    void HelperLoop(uint32_t seen);
    void StopHelper();

    int threads_;
    std::thread helper_;
    // Posted is bumped to hand the helper a run; finished takes the same value when it is done.
    // The function and work are written before posted is released and read after it is acquired.
    std::atomic<uint32_t> posted_{0};
    std::atomic<uint32_t> finished_{0};
    std::atomic<bool> stop_{false};
    LaneFunction function_ = nullptr;
    void* work_ = nullptr;
};

/// Waits until ready(value) holds: spinning first, since a lane's wait is usually shorter than a
/// sleep and wake-up, then asleep on the atomic, whose writer notifies it.
template <class Ready>
void WaitUntil(const std::atomic<uint32_t>& value, Ready ready, int spins) {
    for (int i = 0; i < spins; ++i) {
        if (ready(value.load(std::memory_order_acquire))) return;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    for (uint32_t now; !ready(now = value.load(std::memory_order_acquire));)
        value.wait(now, std::memory_order_acquire);
}

/// The first of a lane's half of `count` items (lane 2 gives the end).
inline int32_t LaneStart(int lane, int32_t count) {
    return lane == 0 ? 0 : lane == 1 ? count / 2 : count;
}

}  // namespace orvane
