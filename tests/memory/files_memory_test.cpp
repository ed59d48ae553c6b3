// SPDX-License-Identifier: GPL-3.0-or-later
// The most memory the pattern readers and the RLE writer take at once. This program counts every
// byte its operator new hands out, so a test sees the peak of one read: the layers and a strip of
// rows, never a record per run or per cell, and nothing large when the pattern is refused.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/board_memory.h"
#include "files/pattern_formats.h"
#include "files/pattern_text.h"
#include "support/board_budget.h"

namespace {

std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};

void* Take(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const int64_t live = g_live += static_cast<int64_t>(malloc_usable_size(p));
    int64_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}

void Give(void* p) {
    if (!p) return;
    g_live -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }

namespace orvane {
namespace {

constexpr int64_t kKiB = 1024;

// The most taken at once while work runs, beyond what was taken before it.
template <class Work>
int64_t PeakOf(Work&& work) {
    const int64_t before = g_live.load();
    g_peak.store(before);
    work();
    return g_peak.load() - before;
}

// 4096 columns by 256 rows, every other cell live: a million runs in about a mebibyte of text.
std::string Stripes() {
    std::string row;
    for (int i = 0; i < 2048; ++i) row += "bo";
    std::string text = "x = 4096, y = 256\n";
    for (int r = 0; r < 256; ++r) {
        for (size_t at = 0; at < row.size(); at += 64) text += row.substr(at, 64) + "\n";
        text += "$\n";
    }
    return text + "!\n";
}

TEST(ReaderMemoryTest, AnImportTakesTheBoardAndAStripOfRowsNothingPerRun) {
    const std::string text = Stripes();
    Board board;
    ResizeBoard(board, 90, 90);
    // Columns -2048 to 2047 and rows -128 to 127 around the centre: 4098 x 258.
    const int64_t peak = PeakOf([&] { ImportRlePattern(board, text); });
    EXPECT_EQ(board.ColCount, 4098);
    EXPECT_EQ(board.RowCount, 258);
    EXPECT_EQ(board.Cells.Count(), 2048 * 256);
    // The new layers, the strip of 64 rows, and what a message or two take.
    EXPECT_LE(peak, BoardBytes(4098, 258)) << peak;
}

TEST(ReaderMemoryTest, ARefusedImportTakesNothingLarge) {
    const std::string text = Stripes();
    Board board;
    ResizeBoard(board, 90, 90);
    const testing::ScopedBoardBudget budget(BoardBytes(1024, 1024));
    const int64_t peak = PeakOf([&] { EXPECT_ANY_THROW(ImportRlePattern(board, text)); });
    EXPECT_EQ(board.ColCount, 90);
    EXPECT_LE(peak, 16 * kKiB) << peak;
}

TEST(ReaderMemoryTest, PastedTextTakesItsLiveCellsBoxAtABitACell) {
    const std::string text = Stripes();
    TextPattern pattern;
    const int64_t peak = PeakOf([&] { pattern = ReadPatternText(text); });
    ASSERT_EQ(pattern.cells.Columns(), 4095);  // the live cells, columns 1 to 4095
    ASSERT_EQ(pattern.cells.Rows(), 256);
    const auto layer = static_cast<int64_t>(pattern.cells.Bytes());
    EXPECT_LE(peak, 2 * layer + 16 * kKiB) << peak;  // the layer and the strip

    const int64_t refused = PeakOf([&] {
        EXPECT_ANY_THROW(ReadPatternText("#Life 1.06\n0 0\n30000 30000\n", {90, 90}));
    });
    EXPECT_LE(refused, 16 * kKiB) << refused;
}

TEST(ReaderMemoryTest, RleTextIsMadeAtItsSize) {
    TBoolField layer(4096, 256);
    for (int32_t c = 1; c < 4096; c += 2)
        for (int32_t r = 0; r < 256; ++r) layer[c][r] = true;
    std::string text;
    const int64_t peak = PeakOf([&] { text = RleText(layer, "B3/S23"); });
    EXPECT_GT(text.size(), size_t{1} << 20);
    // The text, a strip of 64 rows of 4096 cells, and the header.
    EXPECT_LE(peak, static_cast<int64_t>(text.capacity()) + 48 * kKiB) << peak;
}

}  // namespace
}  // namespace orvane
