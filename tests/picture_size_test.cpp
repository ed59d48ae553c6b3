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
using K = MessageKey;

constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

const Message kFits = Message::Text("<no error>");

Message Refusal(int64_t columns, int64_t rows, PictureLayout layout, const PictureLimits& limits) {
    return testing::ThrownMessage([&] { CheckPictureSize(columns, rows, layout, limits); });
}

Message Fitting(int cellSize) { return Message(K::FittingCellSize, {cellSize}); }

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
        EXPECT_EQ(Refusal(100, 100, {4, true}, kPngLimits), kFits);
    }
    ScopedBoardBudget budget(needed - 1);
    // 500 by 500 pixels need 750000 + 9500 bytes, just over the budget; 3 pixels a cell and a
    // line make 400 by 400, which fit.
    EXPECT_EQ(Refusal(100, 100, {4, true}, kPngLimits),
              Message(K::PictureBeyondMemory, {500, 500, 1, 0, Fitting(3)}));
    EXPECT_EQ(LargestFittingCellSize(100, 100, true, kPngLimits, needed - 1, 4096), 3);
    EXPECT_EQ(LargestFittingCellSize(100, 100, true, kPngLimits, needed, 4096), 4);
}

TEST(PictureSizeTest, APictureNoCellSizeFitsSaysSo) {
    ScopedBoardBudget budget(PictureBytes(1000, 1000, {1, false}, kPngLimits) - 1);
    EXPECT_EQ(Refusal(1000, 1000, {1, false}, kPngLimits),
              Message(K::PictureBeyondMemory, {1000, 1000, 3, 2, Message(K::NothingFits)}));
}

// The sides, with memory enough for any picture.
TEST(PictureSizeTest, TheFormatsSideBoundHoldsAtItsLastPixel) {
    ScopedBoardBudget budget(kNoLimit);
    struct Case {
        const PictureLimits* limits;
        int64_t columns;  // the widest board that fits at cellSize
        int32_t cellSize;
        Message refusal;  // of one column more
    };
    const Case cases[] = {
        // 524160 * 4097 = 2147483520 <= 2^31 - 1 < 524161 * 4097.
        {&kPngLimits, 524160, 4096,
         Message(K::PictureSideTooLong, {"2147487617", 4097, "PNG", 2147483647, Fitting(4095)})},
        {&kGifLimits, 1024, 3, Message(K::PictureSideTooLong, {4100, 4, "GIF", 4096, Fitting(2)})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.columns, 1, {c.cellSize, true}, *c.limits), kFits);
        EXPECT_EQ(Refusal(c.columns + 1, 1, {c.cellSize, true}, *c.limits), c.refusal);
        // Rows are held to the same side.
        EXPECT_EQ(Refusal(1, c.columns, {c.cellSize, true}, *c.limits), kFits);
        EXPECT_NE(Refusal(1, c.columns + 1, {c.cellSize, true}, *c.limits), kFits);
    }
    // One pixel a cell, no grid: the side is the board's.
    EXPECT_EQ(Refusal(kMaxPngSide, 1, {1, false}, kPngLimits), kFits);
    EXPECT_NE(Refusal(kMaxPngSide + 1, 1, {1, false}, kPngLimits), kFits);
}

}  // namespace
}  // namespace orvane
