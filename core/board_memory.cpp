// SPDX-License-Identifier: GPL-3.0-or-later
// Board memory accounting (see board_memory.h).
#include "board_memory.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/message.h"

namespace orvane {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMaxSide = std::numeric_limits<int32_t>::max();
constexpr int64_t kMiB = int64_t{1} << 20;

// Below zero: the system's figure is asked for.
std::atomic<int64_t> g_budget{-1};

// MemAvailable estimates what can be had without swapping, page cache given back included; the
// free pages alone say far less on a machine that has been busy.
int64_t SystemAvailableBytes() {
    if (std::FILE* f = std::fopen("/proc/meminfo", "re")) {
        char line[256];
        long long kib = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "MemAvailable: %lld kB", &kib) == 1) break;
        std::fclose(f);
        if (kib >= 0) return SaturatingMultiply(kib, 1024);
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) return SaturatingMultiply(pages, pageSize);
    return kMax;
}

// The largest side s with an s by s board within the budget.
int64_t LargestSquareSide(int64_t budget, int64_t agePlanes) {
    int64_t lo = 0, hi = kMaxSide;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        if (BoardBytes(mid, mid, agePlanes) <= budget)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    return __builtin_add_overflow(a, b, &r) ? kMax : r;
}

int64_t SaturatingMultiply(int64_t a, int64_t b) {
    int64_t r;
    return __builtin_mul_overflow(a, b, &r) ? kMax : r;
}

int64_t BoardBytes(int64_t columns, int64_t rows, int64_t agePlanes) {
    const int64_t words = SaturatingAdd(rows, 63) / 64;
    const int64_t layer = SaturatingMultiply(SaturatingMultiply(columns, words), 8);
    const int64_t lifeScratch =
        SaturatingMultiply(SaturatingAdd(SaturatingMultiply(words, 12), 2), 2 * 8);
    return SaturatingAdd(SaturatingMultiply(layer, SaturatingAdd(2, agePlanes)),
                         std::max(lifeScratch, SaturatingMultiply(layer, 2)));
}

int64_t BoardMemoryBudget() {
    const int64_t set = g_budget.load();
    return set >= 0 ? set : SystemAvailableBytes() / 2;
}

void SetBoardMemoryBudget(std::optional<int64_t> bytes) { g_budget.store(bytes ? *bytes : -1); }

void CheckBoardGrowth(int64_t columns, int64_t rows, int64_t currentColumns, int64_t currentRows,
                      int64_t agePlanes, int64_t currentAgePlanes) {
    const int64_t needed = BoardBytes(columns, rows, agePlanes);
    if (needed <= BoardBytes(currentColumns, currentRows, currentAgePlanes)) return;
    const int64_t budget = BoardMemoryBudget();
    if (needed <= budget) return;
    throw MessageError(Message(MessageKey::BoardBeyondMemory,
                               {columns, rows, needed / kMiB + (needed % kMiB != 0), budget / kMiB,
                                LargestSquareSide(budget, agePlanes)}));
}

}  // namespace orvane
