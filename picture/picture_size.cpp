// SPDX-License-Identifier: GPL-3.0-or-later
// The limit on a picture's size (see picture_size.h).
#include "picture_size.h"

#include "core/board_memory.h"
#include "core/message.h"

namespace orvane {

namespace {

// Turns a board's cell counts and the layout's pitch into pixel sides and encoder bytes, then
// holds these against a format's longest side and a byte budget. CheckPictureSize takes the budget
// once, so its test, its search for a smaller cell and its message all agree. The products and the
// sum saturate, so a huge board compares as too large instead of wrapping round to a small number.
constexpr int64_t kMiB = int64_t{1} << 20;

int64_t Width(int64_t columns, PictureLayout layout) {
    return SaturatingMultiply(columns, layout.Pitch());
}
int64_t Height(int64_t rows, PictureLayout layout) {
    return SaturatingMultiply(rows, layout.Pitch());
}

Message FittingSize(int32_t cellSize) {
    if (cellSize == 0) return Message(MessageKey::NothingFits);
    return Message(MessageKey::FittingCellSize, {cellSize});
}

}  // namespace

int64_t PictureBytes(int64_t columns, int64_t rows, PictureLayout layout,
                     const PictureLimits& limits) {
    const int64_t width = Width(columns, layout);
    const int64_t height = Height(rows, layout);
    return SaturatingAdd(SaturatingMultiply(SaturatingMultiply(width, height),
                                            limits.bytesPerPixel),
                         SaturatingMultiply(width, limits.bytesPerRowPixel));
}

bool PictureFits(int64_t columns, int64_t rows, PictureLayout layout, const PictureLimits& limits,
                 int64_t budget) {
    return Width(columns, layout) <= limits.maxSide && Height(rows, layout) <= limits.maxSide &&
           PictureBytes(columns, rows, layout, limits) <= budget;
}

int32_t LargestFittingCellSize(int64_t columns, int64_t rows, bool gridLines,
                               const PictureLimits& limits, int64_t budget, int32_t most) {
    // A larger cell never needs fewer pixels, so the sizes that fit are those up to one.
    int32_t lo = 0, hi = most;
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo + 1) / 2;
        if (PictureFits(columns, rows, {mid, gridLines}, limits, budget))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void CheckPictureSize(int64_t columns, int64_t rows, PictureLayout layout,
                      const PictureLimits& limits) {
    const int64_t budget = BoardMemoryBudget();
    if (PictureFits(columns, rows, layout, limits, budget)) return;
    Message fitting = FittingSize(LargestFittingCellSize(columns, rows, layout.gridLines, limits,
                                                         budget, layout.cellSize));
    const int64_t width = Width(columns, layout);
    const int64_t height = Height(rows, layout);
    if (width > limits.maxSide || height > limits.maxSide)
        throw MessageError(Message(MessageKey::PictureSideTooLong,
                                   {width, height, limits.format, limits.maxSide,
                                    std::move(fitting)}));
    const int64_t needed = PictureBytes(columns, rows, layout, limits);
    throw MessageError(Message(MessageKey::PictureBeyondMemory,
                               {width, height, needed / kMiB + (needed % kMiB != 0), budget / kMiB,
                                std::move(fitting)}));
}

}  // namespace orvane
