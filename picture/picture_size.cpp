// The limit on a picture's size (see picture_size.h).
#include "picture_size.h"

#include <stdexcept>
#include <string>

#include "core/board_memory.h"
#include "core/numtext.h"

namespace orvane {

namespace {

constexpr int64_t kMiB = int64_t{1} << 20;

int64_t Width(int64_t columns, PictureLayout layout) {
    return SaturatingMultiply(columns, layout.Pitch());
}
int64_t Height(int64_t rows, PictureLayout layout) {
    return SaturatingMultiply(rows, layout.Pitch());
}

std::string FittingSize(int32_t cellSize) {
    if (cellSize == 0) return "оно не поместится даже при одном пикселе на клетку";
    return "самый большой размер клетки, который помещается: " + IntToStr(cellSize);
}

}  // namespace

int64_t PictureBytes(int64_t columns, int64_t rows, PictureLayout layout,
                     const PictureLimits& limits) {
    const int64_t width = Width(columns, layout);
    const int64_t height = Height(rows, layout);
    return SaturatingAdd(
        SaturatingMultiply(SaturatingMultiply(width, height), limits.bytesPerPixel),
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
        if (PictureFits(columns, rows, {mid, gridLines}, limits, budget)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

void CheckPictureSize(int64_t columns, int64_t rows, PictureLayout layout,
                      const PictureLimits& limits) {
    const int64_t budget = BoardMemoryBudget();
    if (PictureFits(columns, rows, layout, limits, budget)) return;
    const std::string fitting = FittingSize(
        LargestFittingCellSize(columns, rows, layout.gridLines, limits, budget, layout.cellSize));
    const int64_t width = Width(columns, layout);
    const int64_t height = Height(rows, layout);
    const std::string size = IntToStr(width) + " x " + IntToStr(height);
    if (width > limits.maxSide || height > limits.maxSide)
        throw std::runtime_error("Изображение " + size + " пикселей не поместится в " +
                                 limits.format + ": сторона не может быть больше " +
                                 IntToStr(limits.maxSide) + " пикселей; " + fitting);
    const int64_t needed = PictureBytes(columns, rows, layout, limits);
    throw std::runtime_error("Изображение " + size + " пикселей не поместится в память: ему нужно " +
                             IntToStr(needed / kMiB + (needed % kMiB != 0)) +
                             " МиБ, а изображению можно отдать " + IntToStr(budget / kMiB) +
                             " МиБ; " + fitting);
}

}  // namespace orvane
