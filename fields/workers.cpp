// SPDX-License-Identifier: GPL-3.0-or-later
// Parallel work on oneTBB (see workers.h). Each Workers object has a task arena of its own size;
// the arenas share the process's pool of helper threads, which TBB puts to sleep when they find
// no work. The caller works in its arena's reserved slot, taking items as the helpers do.
//
// ThreadSanitizer cannot see TBB's own synchronisation, which lives in a library it has not
// instrumented: its build compiles this file uninstrumented (TBB's header code included) and
// states here, with the sanitizer's annotations, the order the scheduler guarantees: the
// caller's writes before an item, an item before the tiles that follow it, every item before
// the return. Races between the items themselves stay in view.
#include "workers.h"

#include <sched.h>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_for_each.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#if defined(ORVANE_ANNOTATE_THREADS)
#include <sanitizer/tsan_interface.h>
#endif

namespace orvane {

namespace {

#if defined(ORVANE_ANNOTATE_THREADS)
void Release(const void* address) { __tsan_release(const_cast<void*>(address)); }
void Acquire(const void* address) { __tsan_acquire(const_cast<void*>(address)); }
#else
void Release(const void*) {}
void Acquire(const void*) {}
#endif

// Release and acquire however an item or the loop ends: an item that throws has its writes (the
// exception's own among them) seen by the caller, which TBB hands the exception to.
struct ReleaseAtEnd {
    const void* address;
    ~ReleaseAtEnd() { Release(address); }
};
struct AcquireAtEnd {
    const void* address;
    ~AcquireAtEnd() { Acquire(address); }
};

}  // namespace

#if defined(ORVANE_ANNOTATE_THREADS)
// TBB's own data is kept apart by TBB's synchronisation, which the sanitizer cannot see: what the
// library itself calls (its allocations, its comparisons) is left out of the reports.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libtbb.so\n"; }
#endif

int AffinityProcessors() {
    for (int size = 1024; size <= (1 << 20); size *= 2) {
        cpu_set_t* set = CPU_ALLOC(size);
        if (!set) break;
        const size_t bytes = CPU_ALLOC_SIZE(size);
        CPU_ZERO_S(bytes, set);
        const int got = sched_getaffinity(0, bytes, set);
        const int count = got == 0 ? CPU_COUNT_S(bytes, set) : 0;
        const bool tooSmall = got != 0 && errno == EINVAL;
        CPU_FREE(set);
        if (count > 0) return count;
        if (!tooSmall) break;
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

int DefaultThreadsFor(const char* variable, int processors) {
    // Digits only, not all zeros; anything else leaves the processors' count.
    int64_t asked = 0;
    for (const char* p = variable; p && *p; ++p) {
        if (*p < '0' || *p > '9') {
            asked = 0;
            break;
        }
        asked = std::min<int64_t>(asked * 10 + (*p - '0'), kMostThreads);
    }
    return ClampThreads(asked > 0 ? static_cast<int>(asked) : processors);
}

int DefaultThreads() {
    static const int threads =
        DefaultThreadsFor(std::getenv("ORVANE_THREADS"), AffinityProcessors());
    return threads;
}

int ClampThreads(int threads) { return std::clamp(threads, 1, kMostThreads); }

struct Workers::Scheduler {
    explicit Scheduler(int threads) : arena(threads), next(static_cast<size_t>(threads)) {
        // The process's pool holds as many threads as the machine has processors; more are asked
        // for, by the tests, to run more threads than processors.
        if (threads > tbb::info::default_concurrency())
            control.emplace(tbb::global_control::max_allowed_parallelism,
                            static_cast<size_t>(threads));
    }
    std::optional<tbb::global_control> control;
    tbb::task_arena arena;
    // Each arena slot's share of a ForEach's items: the next item not taken yet, on a cache line
    // of its own.
    struct alignas(64) Cursor {
        std::atomic<int32_t> next;
    };
    std::vector<Cursor> next;
};

Workers::Workers(int threads) : threads_(ClampThreads(threads)) {
    if (threads_ > 1) scheduler_ = std::make_unique<Scheduler>(threads_);
}

Workers::~Workers() = default;

Workers::Workers(const Workers& other) : Workers(other.threads_) {}

Workers& Workers::operator=(const Workers& other) {
    if (this != &other && threads_ != other.threads_) {
        scheduler_.reset();
        threads_ = other.threads_;
        if (threads_ > 1) scheduler_ = std::make_unique<Scheduler>(threads_);
    }
    return *this;
}

void Workers::ForEachRaw(int32_t count, ItemCall call, void* work) {
    if (count <= 0) return;
    if (!scheduler_ || count == 1) {
        for (int32_t i = 0; i < count; ++i) call(work, i);
        return;
    }
    // Each of the arena's slots owns an equal run of the items and takes its own first, in order;
    // then it takes what is left of the others' runs. The caller always holds slot 0 and a helper
    // mostly keeps its slot, so from call to call an item mostly runs where its data lies in the
    // cache, while a slot whose thread the machine does not run holds back only the item it has
    // begun.
    const int32_t slots = threads_;
    auto first = [&](int32_t slot) { return PartStart(slot, slots, count); };
    for (int32_t slot = 0; slot < slots; ++slot)
        scheduler_->next[static_cast<size_t>(slot)].next.store(first(slot),
                                                               std::memory_order_relaxed);
    char start = 0, done = 0;
    Release(&start);
    auto take = [&](int32_t) {
        Acquire(&start);
        const ReleaseAtEnd itemDone{&done};
        const int32_t own = std::max(0, tbb::this_task_arena::current_thread_index()) % slots;
        for (int32_t k = 0; k < slots; ++k) {
            const int32_t slot = (own + k) % slots;
            std::atomic<int32_t>& next = scheduler_->next[static_cast<size_t>(slot)].next;
            for (int32_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < first(slot + 1);)
                call(work, i);
        }
    };
    const AcquireAtEnd finished{&done};
    scheduler_->arena.execute([&] {
        tbb::parallel_for(0, slots, take, tbb::simple_partitioner());
    });
}

void Workers::WavefrontRaw(int32_t bands, TileCall call, void* work) {
    if (bands <= 0) return;
    if (!scheduler_) {
        for (int32_t row = 0; row < bands; ++row)
            for (int32_t column = row; column < bands; ++column) call(work, row, column);
        return;
    }
    // Each tile's count of the tiles it still waits for; the tile that brings a count to zero
    // hands that tile to the scheduler, so no thread ever waits for another.
    const size_t side = static_cast<size_t>(bands);
    std::vector<std::atomic<int32_t>> waiting(side * side);
    auto at = [&](int32_t row, int32_t column) -> std::atomic<int32_t>& {
        return waiting[static_cast<size_t>(row) * side + static_cast<size_t>(column)];
    };
    for (int32_t row = 0; row < bands; ++row)
        for (int32_t column = row; column < bands; ++column)
            at(row, column).store((row > 0) + (column > row), std::memory_order_relaxed);
    struct Tile {
        int32_t row, column;
    };
    char start = 0, done = 0;
    Release(&start);
    const Tile first{0, 0};
    const AcquireAtEnd finished{&done};
    scheduler_->arena.execute([&] {
        tbb::parallel_for_each(&first, &first + 1, [&](Tile tile, tbb::feeder<Tile>& feeder) {
            Acquire(&start);
            if (tile.row > 0) Acquire(&at(tile.row - 1, tile.column));
            if (tile.column > tile.row) Acquire(&at(tile.row, tile.column - 1));
            {
                const ReleaseAtEnd released{&at(tile.row, tile.column)}, itemDone{&done};
                call(work, tile.row, tile.column);
            }
            auto follow = [&](int32_t row, int32_t column) {
                if (at(row, column).fetch_sub(1, std::memory_order_acq_rel) == 1)
                    feeder.add({row, column});
            };
            if (tile.column + 1 < bands) follow(tile.row, tile.column + 1);
            if (tile.row + 1 <= tile.column) follow(tile.row + 1, tile.column);
        });
    });
}

}  // namespace orvane
