// The Life 1.05 pattern import (see life_pattern.h).
#include "life_pattern.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/numtext.h"

namespace orvane {

namespace {

bool IsControlLine(std::string_view line) { return !line.empty() && line[0] == '#'; }
bool IsPlacementLine(std::string_view line) { return line.size() >= 2 && line[0] == '#' && line[1] == 'P'; }

constexpr int64_t kMaxSide = std::numeric_limits<int32_t>::max();

}  // namespace

PatternOffset ReadPatternOffset(std::string_view line) {
    const size_t firstBegin = std::min<size_t>(3, line.size());
    size_t firstEnd = line.find(' ', firstBegin);
    if (firstEnd == std::string_view::npos) firstEnd = line.size();
    const size_t secondBegin = std::min(firstEnd + 1, line.size());
    size_t secondEnd = line.find(' ', secondBegin);
    if (secondEnd == std::string_view::npos) secondEnd = line.size();

    PatternOffset offset;
    offset.x = StrToInt(line.substr(firstBegin, firstEnd - firstBegin));
    offset.y = StrToInt(line.substr(secondBegin, secondEnd - secondBegin));
    return offset;
}

void ImportLifePattern(Session& session, std::string_view bytes, const ReadLimits& limits) {
    TextReader in(bytes);
    std::string_view line;

    // First pass: the room the pattern needs, with absolute offsets so that blocks left of or above
    // the centre get as much as those right of or below it. Counted in 64 bits: a 32-bit offset
    // doubled does not fit 32 bits.
    int64_t width = 0, height = 0, x = 0, y = 0;
    while (in.ReadLine(line)) {
        if (IsPlacementLine(line)) {
            const PatternOffset offset = ReadPatternOffset(line);
            x = offset.x < 0 ? -int64_t{offset.x} : offset.x;
            y = offset.y < 0 ? -int64_t{offset.y} : offset.y;
        } else if (!IsControlLine(line)) {
            width = std::max(width, 2 * (x + static_cast<int64_t>(line.size())));
            ++y;
            height = std::max(height, 2 * y);
        }
    }
    if (width > kMaxSide || height > kMaxSide)
        throw std::runtime_error("Образец не помещается на поле: ему нужно поле " + IntToStr(width) +
                                 " x " + IntToStr(height) +
                                 " ячеек, а сторона поля не может быть больше " +
                                 IntToStr(kMaxSide) + " ячеек");

    Board& board = session.board;
    const int64_t columns = std::max<int64_t>(width, board.ColCount);
    const int64_t rows = std::max<int64_t>(height, board.RowCount);
    CheckBoardGrowth(columns, rows, board.ColCount, board.RowCount, limits);
    session.Resize(static_cast<int32_t>(columns), static_cast<int32_t>(rows));

    // Second pass: the same lines, now placed around the centre with their signs.
    const int64_t cx = board.ColCount / 2;
    const int64_t cy = board.RowCount / 2;
    x = cx;
    y = cy;
    in.Rewind();
    while (in.ReadLine(line)) {
        if (IsPlacementLine(line)) {
            const PatternOffset offset = ReadPatternOffset(line);
            x = cx + offset.x;
            y = cy + offset.y;
        } else if (!IsControlLine(line)) {
            const int64_t length = static_cast<int64_t>(line.size());
            // The first pass sized the board for exactly these rows; this guards the layers should
            // the two passes ever disagree.
            if (length > 0 && !(board.Contains(x, y) && board.Contains(x + length - 1, y)))
                throw std::logic_error("Строка образца вышла за пределы поля");
            for (int64_t i = 0; i < length; ++i)
                board.Cells[static_cast<int32_t>(x + i)][static_cast<int32_t>(y)] =
                    line[static_cast<size_t>(i)] != '.';
            ++y;
        }
    }
}

}  // namespace orvane
