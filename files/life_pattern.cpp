// SPDX-License-Identifier: GPL-3.0-or-later
// The Life 1.05 pattern import (see life_pattern.h).
#include "life_pattern.h"

#include <algorithm>

#include "core/numtext.h"

namespace orvane {

namespace {

bool IsControlLine(std::string_view line) { return !line.empty() && line[0] == '#'; }
bool IsPlacementLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '#' && line[1] == 'P';
}
bool IsRuleLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '#' && line[1] == 'R';
}
// "#N": the normal rules, Conway's.
bool IsNormalRuleLine(std::string_view line) {
    return line.size() >= 2 && line[0] == '#' && line[1] == 'N';
}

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

ImportResult ScanLifePattern(std::string_view bytes, PatternSink& sink,
                             const ReadProgress* progress) {
    TextReader in(bytes, progress);
    std::string_view line;
    ImportResult result;

    // The room is measured with absolute offsets so that blocks left of or above the centre get as
    // much as those right of or below it; a row counts with its block's offset and its place in
    // the block, an empty row too.
    PatternOffset block;
    int64_t rowInBlock = 0;
    while (in.ReadLine(line)) {
        if (IsPlacementLine(line)) {
            block = ReadPatternOffset(line);
            rowInBlock = 0;
        } else if (IsRuleLine(line)) {
            result.rule = FileRule(line.substr(2));
        } else if (IsNormalRuleLine(line)) {
            result.rule = FileRule("Life");
        } else if (!IsControlLine(line)) {
            const int64_t length = static_cast<int64_t>(line.size());
            sink.Room(RoomFor(block.x, length), RoomFor(block.y, rowInBlock + 1));
            sink.Text(block.x, int64_t{block.y} + rowInBlock, line);
            ++rowInBlock;
        }
    }
    return result;
}

ImportResult ImportLifePattern(Board& board, std::string_view bytes, const ReadProgress* progress) {
    return ImportPattern(board, bytes, progress, ScanLifePattern);
}

}  // namespace orvane
