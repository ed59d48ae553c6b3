// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's parallel work, one way for every kernel that shares a step among threads: the work
// is cut into many more items than threads, and each item is taken by whichever thread is free,
// the calling thread among them. A thread that the machine does not run at the moment then holds
// back only the item it has taken, never a fixed share of the step; idle helpers sleep. The
// scheduler is oneTBB's, kept out of this header.
//
// Results never depend on the number of threads or on which thread took an item: the kernels add
// counts as integers and keep floating-point sums in the plain order, however their work is cut.
#pragma once

#include <cstdint>
#include <memory>

namespace orvane {

/// The most threads a Workers object runs on.
constexpr int kMostThreads = 256;

/// The threads the engine uses by default: ORVANE_THREADS when it holds a whole number from 1 on
/// (more than kMostThreads count as kMostThreads), else the processors this process may run on
/// (its affinity mask). Read once per process.
int DefaultThreads();
/// DefaultThreads() from the variable's text (null when it is not set) and the processors.
int DefaultThreadsFor(const char* variable, int processors);
/// The processors this process may run on now: its affinity mask, or the machine's processors
/// where the mask cannot be read.
int AffinityProcessors();

/// The threads given, as a Workers object takes them: clamped to [1, kMostThreads].
int ClampThreads(int threads);

/// The first of `count` things that falls to part `part` of `parts` equal parts (part == parts
/// gives count). 64-bit inside, so that counts near 2^31 do not overflow.
inline int32_t PartStart(int32_t part, int32_t parts, int32_t count) {
    return static_cast<int32_t>(int64_t{count} * part / parts);
}

/// About how many items a kernel cuts its work into for each thread: enough that a thread the
/// machine does not run holds back little while the others take what it leaves, few enough that
/// an item's data mostly stays in the cache of the thread that took it the step before.
constexpr int32_t kItemsPerThread = 4;

/// How many chunks of about `each` units `work` units make: at least one, at most `most`.
inline int32_t ChunksOf(int64_t work, int64_t each, int32_t most) {
    const int64_t chunks = work / each;
    return static_cast<int32_t>(chunks < 1 ? 1 : chunks > most ? most : chunks);
}

/// A set of threads for parallel work: the caller's own and Threads() - 1 helpers of the process's
/// scheduler, which sleep while there is no work. A copy runs on threads of its own, as many.
class Workers {
public:
    explicit Workers(int threads = DefaultThreads());
    ~Workers();
    Workers(const Workers& other);
    Workers& operator=(const Workers& other);

    int Threads() const { return threads_; }

    /// Calls work(i) once for every i in [0, count) on whichever thread is free, and returns when
    /// every call has returned. With one thread or one item the caller makes the calls in order.
    /// When a call throws, the calls not begun yet are not made and the first exception comes out
    /// here once the calls under way have returned.
    template <class Work>
    void ForEach(int32_t count, Work& work) {
        ForEachRaw(count, &CallItem<Work>, &work);
    }

    /// Calls work(row, column) once for every tile 0 <= row <= column < bands of a triangle, each
    /// after the tile above it (row - 1, column) and the one left of it (row, column - 1) have
    /// returned, on whichever thread is free; returns when every call has returned. A tile's
    /// writes are seen by the tiles after it. With one thread the tiles run row after row.
    /// Exceptions as in ForEach.
    template <class Work>
    void Wavefront(int32_t bands, Work& work) {
        WavefrontRaw(bands, &CallTile<Work>, &work);
    }

private:
    using ItemCall = void (*)(void*, int32_t);
    using TileCall = void (*)(void*, int32_t, int32_t);
    template <class Work>
    static void CallItem(void* work, int32_t i) {
        (*static_cast<Work*>(work))(i);
    }
    template <class Work>
    static void CallTile(void* work, int32_t row, int32_t column) {
        (*static_cast<Work*>(work))(row, column);
    }
    void ForEachRaw(int32_t count, ItemCall call, void* work);
    void WavefrontRaw(int32_t bands, TileCall call, void* work);

    int threads_;
    struct Scheduler;
    std::unique_ptr<Scheduler> scheduler_;  // absent with one thread
};

}  // namespace orvane
