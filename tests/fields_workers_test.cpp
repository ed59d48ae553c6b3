// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's parallel work: every item and tile exactly once, the tiles in their order, as many
// threads as asked for (more than the processors too), exceptions carried back to the caller, and
// the default number of threads from the affinity mask and ORVANE_THREADS.
#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "fields/workers.h"

using namespace orvane;

namespace {

class WorkersTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(WorkersTest, EveryItemOnce) {
    Workers workers(GetParam());
    for (const int32_t count : {0, 1, 2, 3, 17, 1000}) {
        std::vector<std::atomic<int>> calls(static_cast<size_t>(count));
        auto item = [&](int32_t i) { calls[static_cast<size_t>(i)].fetch_add(1); };
        workers.ForEach(count, item);
        for (int32_t i = 0; i < count; ++i)
            ASSERT_EQ(calls[static_cast<size_t>(i)].load(), 1) << "item " << i << " of " << count;
    }
}

TEST_P(WorkersTest, EveryTileOnceAfterTheTilesAboveAndLeftOfIt) {
    Workers workers(GetParam());
    for (const int32_t bands : {0, 1, 2, 5, 23}) {
        // Plain ints: the tiles' order is all that keeps these writes apart, which ThreadSanitizer
        // checks.
        std::vector<int> done(static_cast<size_t>(bands * bands), 0);
        std::atomic<int> outOfOrder{0}, outside{0};
        auto at = [&](int32_t row, int32_t column) -> int& {
            return done[static_cast<size_t>(row * bands + column)];
        };
        auto tile = [&](int32_t row, int32_t column) {
            if (row < 0 || row > column || column >= bands) {
                outside.fetch_add(1);
                return;
            }
            if ((row > 0 && at(row - 1, column) != 1) || (column > row && at(row, column - 1) != 1))
                outOfOrder.fetch_add(1);
            ++at(row, column);
        };
        workers.Wavefront(bands, tile);
        EXPECT_EQ(outOfOrder.load(), 0) << bands << " bands";
        EXPECT_EQ(outside.load(), 0) << bands << " bands";
        for (int32_t row = 0; row < bands; ++row)
            for (int32_t column = row; column < bands; ++column)
                ASSERT_EQ(at(row, column), 1) << "tile " << row << ", " << column;
    }
}

TEST_P(WorkersTest, AnExceptionReachesTheCaller) {
    Workers workers(GetParam());
    std::atomic<int> calls{0};
    auto item = [&](int32_t i) {
        calls.fetch_add(1);
        if (i == 5) throw std::runtime_error("item 5");
    };
    EXPECT_THROW(workers.ForEach(64, item), std::runtime_error);
    EXPECT_GE(calls.load(), 1);
    auto tile = [&](int32_t row, int32_t column) {
        if (row == 1 && column == 3) throw std::runtime_error("tile");
    };
    EXPECT_THROW(workers.Wavefront(6, tile), std::runtime_error);
    // And the workers go on working afterwards.
    std::atomic<int> after{0};
    auto count = [&](int32_t) { after.fetch_add(1); };
    workers.ForEach(10, count);
    EXPECT_EQ(after.load(), 10);
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkersTest, ::testing::Values(1, 2, 3, 7, 16));

// Items that each wait until every thread holds one can finish only if that many threads run at
// once: more than the processors, too. The deadline stops only a hang.
TEST(Workers, RunOnAsManyThreadsAsAsked) {
    for (const int threads : {2, 3, 7, 16}) {
        Workers workers(threads);
        EXPECT_EQ(workers.Threads(), threads);
        std::atomic<int> arrived{0};
        std::atomic<bool> allMet{true};
        std::mutex mutex;
        std::set<std::thread::id> ids;
        auto item = [&](int32_t) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ids.insert(std::this_thread::get_id());
            }
            arrived.fetch_add(1);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (arrived.load() < threads) {
                if (std::chrono::steady_clock::now() > deadline) {
                    allMet = false;
                    return;
                }
                std::this_thread::yield();
            }
        };
        workers.ForEach(threads, item);
        EXPECT_TRUE(allMet.load()) << threads << " threads";
        EXPECT_EQ(ids.size(), static_cast<size_t>(threads));
    }
}

TEST(Workers, ThreadsAreClampedAndCopied) {
    EXPECT_EQ(Workers(0).Threads(), 1);
    EXPECT_EQ(Workers(-5).Threads(), 1);
    EXPECT_EQ(Workers(kMostThreads + 1).Threads(), kMostThreads);
    Workers three(3);
    Workers copy(three);
    EXPECT_EQ(copy.Threads(), 3);
    Workers one(1);
    one = three;
    EXPECT_EQ(one.Threads(), 3);
    std::atomic<int> calls{0};
    auto item = [&](int32_t) { calls.fetch_add(1); };
    one.ForEach(9, item);
    copy.ForEach(9, item);
    EXPECT_EQ(calls.load(), 18);
}

TEST(Workers, DefaultThreadsComeFromTheVariableOrTheProcessors) {
    struct Case {
        const char* variable;
        int processors;
        int threads;
    };
    const Case cases[] = {
        {nullptr, 2, 2}, {nullptr, 64, 64},
        {"", 4, 4},      {"1", 4, 1},
        {"3", 2, 3},     {"16", 2, 16},
        {"0", 4, 4},     {"000", 4, 4},
        {"007", 2, 7},   {"-2", 4, 4},
        {"2x", 4, 4},    {" 2", 4, 4},
        {"2.0", 4, 4},   {"256", 2, 256},
        {"257", 2, 256}, {"99999999999999999999", 2, 256},
        {nullptr, 0, 1}, {nullptr, 1000, kMostThreads},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultThreadsFor(c.variable, c.processors), c.threads)
            << (c.variable ? c.variable : "(unset)") << ", " << c.processors << " processors";
}

// The mask is the process's own: pinned to one processor, it counts one.
TEST(Workers, AffinityProcessorsFollowTheMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(AffinityProcessors(), CPU_COUNT(&all));
    int first = 0;
    while (!CPU_ISSET(first, &all)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = AffinityProcessors();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(pinned, 1);
}

TEST(Workers, PartsCoverTheCountInOrder) {
    for (const int32_t count : {0, 1, 7, 2147483647})
        for (const int32_t parts : {1, 2, 3, 16}) {
            EXPECT_EQ(PartStart(0, parts, count), 0);
            EXPECT_EQ(PartStart(parts, parts, count), count);
            for (int32_t p = 0; p < parts; ++p)
                EXPECT_LE(PartStart(p, parts, count), PartStart(p + 1, parts, count));
        }
    EXPECT_EQ(ChunksOf(0, 10, 5), 1);
    EXPECT_EQ(ChunksOf(19, 10, 5), 1);
    EXPECT_EQ(ChunksOf(20, 10, 5), 2);
    EXPECT_EQ(ChunksOf(50, 10, 5), 5);
    EXPECT_EQ(ChunksOf(60, 10, 5), 5);
}
