// SPDX-License-Identifier: GPL-3.0-or-later
// The one limit on a picture's size: the memory its encoder needs against the budget, and the
// longest side its format holds, each on both sides of the bound, with the largest cell size
// that fits named in the refusal.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "picture/gif_writer.h"
#include "picture/picture_size.h"
#include "picture/png_writer.h"
#include "support/board_budget.h"

namespace orvane {
namespace {

using testing::ScopedBoardBudget;

constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

std::string Refusal(int64_t columns, int64_t rows, PictureLayout layout,
                    const PictureLimits& limits) {
    try {
        CheckPictureSize(columns, rows, layout, limits);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<fits>";
}

TEST(PictureSizeTest, TheEncodersBytesAreTheWholePictureAndOneRow) {
    // 100 by 50 cells of 4 pixels and a grid line: 500 by 250 pixels.
    EXPECT_EQ(PictureBytes(100, 50, {4, true}, kPngLimits), 500 * 250 * 3 + 500 * 19);
    EXPECT_EQ(PictureBytes(100, 50, {4, true}, kGifLimits), 500 * 250 * 8 + 500 * 5);
    EXPECT_EQ(PictureBytes(100, 50, {1, false}, kPngLimits), 100 * 50 * 3 + 100 * 19);
    EXPECT_EQ(PictureBytes(int64_t{1} << 31, int64_t{1} << 31, {4096, true}, kPngLimits), kNoLimit);
}

TEST(PictureSizeTest, TheMemoryBoundHoldsAtItsLastByte) {
    const int64_t needed = PictureBytes(100, 100, {4, true}, kPngLimits);
    {
        ScopedBoardBudget budget(needed);
        EXPECT_EQ(Refusal(100, 100, {4, true}, kPngLimits), "<fits>");
    }
    ScopedBoardBudget budget(needed - 1);
    // 500 by 500 pixels need 750000 + 9500 bytes, just over the budget; 3 pixels a cell and a
    // line make 400 by 400, which fit.
    EXPECT_EQ(Refusal(100, 100, {4, true}, kPngLimits),
              "Изображение 500 x 500 пикселей не поместится в память: ему нужно 1 МиБ, а "
              "изображению можно отдать 0 МиБ; самый большой размер клетки, который помещается: 3");
    EXPECT_EQ(LargestFittingCellSize(100, 100, true, kPngLimits, needed - 1, 4096), 3);
    EXPECT_EQ(LargestFittingCellSize(100, 100, true, kPngLimits, needed, 4096), 4);
}

TEST(PictureSizeTest, APictureNoCellSizeFitsSaysSo) {
    ScopedBoardBudget budget(PictureBytes(1000, 1000, {1, false}, kPngLimits) - 1);
    EXPECT_EQ(Refusal(1000, 1000, {1, false}, kPngLimits),
              "Изображение 1000 x 1000 пикселей не поместится в память: ему нужно 3 МиБ, а "
              "изображению можно отдать 2 МиБ; оно не поместится даже при одном пикселе на "
              "клетку");
}

// The sides, with memory enough for any picture.
TEST(PictureSizeTest, TheFormatsSideBoundHoldsAtItsLastPixel) {
    ScopedBoardBudget budget(kNoLimit);
    struct Case {
        const PictureLimits* limits;
        int64_t columns;       // the widest board that fits at cellSize
        int32_t cellSize;
        const char* refusal;   // of one column more
    };
    const Case cases[] = {
        // 524160 * 4097 = 2147483520 <= 2^31 - 1 < 524161 * 4097.
        {&kPngLimits, 524160, 4096,
         "Изображение 2147487617 x 4097 пикселей не поместится в PNG: сторона не может быть "
         "больше 2147483647 пикселей; самый большой размер клетки, который помещается: 4095"},
        {&kGifLimits, 1024, 3,
         "Изображение 4100 x 4 пикселей не поместится в GIF: сторона не может быть больше 4096 "
         "пикселей; самый большой размер клетки, который помещается: 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.columns, 1, {c.cellSize, true}, *c.limits), "<fits>");
        EXPECT_EQ(Refusal(c.columns + 1, 1, {c.cellSize, true}, *c.limits), c.refusal);
        // Rows are held to the same side.
        EXPECT_EQ(Refusal(1, c.columns, {c.cellSize, true}, *c.limits), "<fits>");
        EXPECT_NE(Refusal(1, c.columns + 1, {c.cellSize, true}, *c.limits), "<fits>");
    }
    // One pixel a cell, no grid: the side is the board's.
    EXPECT_EQ(Refusal(kMaxPngSide, 1, {1, false}, kPngLimits), "<fits>");
    EXPECT_NE(Refusal(kMaxPngSide + 1, 1, {1, false}, kPngLimits), "<fits>");
}

}  // namespace
}  // namespace orvane
