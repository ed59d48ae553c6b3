// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns as text (see pattern_text.h).
#include "pattern_text.h"

#include <stdexcept>
#include <utility>

#include "core/board_region.h"
#include "core/progress.h"
#include "files/life_pattern.h"
#include "files/pattern_common.h"
#include "files/pattern_formats.h"

namespace orvane {

namespace {

constexpr size_t kLineWidth = 70;

// Lines of at most kLineWidth characters, a run never split.
class RleLines {
public:
    explicit RleLines(std::string header) : text_(std::move(header)) {}
    void Add(int64_t count, char tag) {
        std::string run = count > 1 ? std::to_string(count) : std::string();
        run += tag;
        if (line_.size() + run.size() > kLineWidth) Break();
        line_ += run;
    }
    std::string Finish() {
        Add(1, '!');
        Break();
        return std::move(text_);
    }

private:
    void Break() {
        text_ += line_;
        text_ += '\n';
        line_.clear();
    }
    std::string text_;
    std::string line_;
};

// The first line that is not blank and not a "#" comment.
std::string_view FirstPatternLine(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = TrimBlanks(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line[0] != '#') return line;
    }
    return {};
}

bool HasLine(std::string_view text, std::string_view start) {
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        const std::string_view line = TrimBlanks(text.substr(at, end - at));
        if (line.substr(0, start.size()) == start) return true;
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return false;
}

bool IsRleHeader(std::string_view line) {
    if (line.empty() || (line[0] != 'x' && line[0] != 'X')) return false;
    return TrimBlanks(line.substr(1)).substr(0, 1) == "=";
}

}  // namespace

std::string RleText(const TBoolField& cells, const ReadProgress* progress) {
    RleLines out("x = " + std::to_string(cells.Columns()) + ", y = " +
                 std::to_string(cells.Rows()) + ", rule = B3/S23\n");
    int64_t rowEnds = 0;  // "$" owed before the next live cell
    for (int32_t r = 0; r < cells.Rows(); ++r) {
        if (progress && *progress && !(*progress)(r, cells.Rows())) throw StepCancelled();
        bool any = false;
        // A run ends where the cells change; a row's last run is written only when it is alive.
        auto put = [&](int64_t run, bool alive) {
            if (!any && rowEnds > 0) out.Add(rowEnds, '$');
            if (!any) rowEnds = 0;
            out.Add(run, alive ? 'o' : 'b');
            any = true;
        };
        int64_t run = 0;
        bool alive = false;
        for (int32_t c = 0; c < cells.Columns(); ++c) {
            if (cells[c][r] == alive) {
                ++run;
                continue;
            }
            if (run > 0) put(run, alive);
            alive = !alive;
            run = 1;
        }
        if (alive) put(run, true);
        ++rowEnds;
    }
    return out.Finish();
}

TextPattern ReadPatternText(std::string_view text, const PatternTextLimits& limits,
                            const ReadProgress* progress) {
    // Read onto a board of one cell, which grows to the pattern's room; only its live cells count.
    Board board;
    ResizeBoard(board, 1, 1);
    ImportResult result;
    const std::string_view first = FirstPatternLine(text);
    if (TrimTrailingBlanks(text.substr(0, text.find('\n'))).substr(0, 10) == "#Life 1.06")
        result = ImportLife106Pattern(board, text, progress);
    else if (HasLine(text, "#Life 1.05") || HasLine(text, "#P"))
        result = ImportLifePattern(board, text, progress);
    else if (IsRleHeader(first))
        result = ImportRlePattern(board, text, progress);
    else
        result = ImportPlainTextPattern(board, text, progress);
    const std::optional<CellRect> bounds = LiveBounds(board.Cells);
    if (!bounds) throw MessageError(Message(MessageKey::PatternTextEmpty));
    if (bounds->Width > limits.columns || bounds->Height > limits.rows)
        throw MessageError(Message(MessageKey::PatternLargerThanBoard,
                                   {bounds->Width, bounds->Height, limits.columns, limits.rows}));
    return {CopyRect(board.Cells, *bounds), result.note};
}

}  // namespace orvane
