// SPDX-License-Identifier: GPL-3.0-or-later
// The RLE, Life 1.06 and plain text readers (see pattern_formats.h).
#include "pattern_formats.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/numtext.h"
#include "files/life_pattern.h"

namespace orvane {

namespace {

constexpr int64_t kMaxSide = std::numeric_limits<int32_t>::max();

// A character of the file for a message: itself when it is printable ASCII, else its code, since
// the file's bytes need not be valid text.
MessageArg CharText(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte > ' ' && byte < 0x7F) return "«" + std::string(1, c) + "»";
    return Message(MessageKey::CharCode, {byte});
}

[[noreturn]] void ThrowAt(int64_t line, Message what) {
    throw MessageError(LineMessage(line, std::move(what)));
}

// Stops a file whose run counts or row counts reach beyond any board while reading, before 64-bit
// positions could overflow; ImportPattern refuses the nearer misses with the needed size.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowSideTooLong(int64_t line) {
    ThrowAt(line, Message(MessageKey::PatternSideTooLong, {kMaxSide}));
}
inline void CheckSide(int64_t position, int64_t line) {
    if (position > kMaxSide) [[unlikely]]
        ThrowSideTooLong(line);
}

// The lines of a file with their numbers (from 1) for messages; a byte order mark is skipped.
class NumberedLines {
public:
    NumberedLines(std::string_view bytes, const ReadProgress* progress)
        : in_(SkipByteOrderMark(bytes), progress) {}
    bool Next(std::string_view& line) {
        if (!in_.ReadLine(line)) return false;
        ++number_;
        return true;
    }
    int64_t Number() const { return number_; }

private:
    TextReader in_;
    int64_t number_ = 0;
};

struct RleHeader {
    int32_t width = -1;
    int32_t height = -1;
    std::string_view rule;
};

// "x = m, y = n, rule = B3/S23": comma-separated "key = value" items, blanks anywhere around
// them; keys other than x, y and rule are passed over. The rule is the last item and takes the
// rest of the line, since a bounded grid's suffix has a comma of its own ("B3/S23:T90,90").
bool ParseRleHeader(std::string_view line, RleHeader& header) {
    while (!line.empty()) {
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string key = AsciiLower(TrimBlanks(line.substr(0, eq)));
        line.remove_prefix(eq + 1);
        if (key == "rule") {
            header.rule = TrimBlanks(line);
            break;
        }
        const size_t comma = line.find(',');
        const std::string_view value = TrimBlanks(line.substr(0, comma));
        line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
        if (key == "x" || key == "y") {
            int32_t n = 0;
            if (!TryStrToInt(value, n) || n < 0) return false;
            (key == "x" ? header.width : header.height) = n;
        }
    }
    return header.width >= 0 && header.height >= 0;
}

}  // namespace

ImportResult ScanRlePattern(std::string_view bytes, PatternSink& sink,
                            const ReadProgress* progress) {
    NumberedLines lines(bytes, progress);
    std::string_view line;
    RleHeader header;
    bool haveHeader = false;
    while (!haveHeader && lines.Next(line)) {
        if (TrimBlanks(line).empty() || line[0] == '#') continue;
        if (!ParseRleHeader(line, header))
            ThrowAt(lines.Number(), Message(MessageKey::RleBadHeader));
        haveHeader = true;
    }
    if (!haveHeader) throw MessageError(Message(MessageKey::RleNoHeader));

    // The header centres the pattern: m div 2 columns and n div 2 rows of it lie left of and
    // above the centre cell (an odd size puts the extra column and row right of and below it).
    const int64_t left = -(int64_t{header.width} / 2);
    const int64_t top = -(int64_t{header.height} / 2);
    int64_t column = 0, row = 0;
    int64_t count = -1;  // the run count being read; -1 when there is none
    // A letter "p" to "y" read, waiting for the letter of its pair ("pA" is state 25): the state
    // it adds (24 for "p") and the run's count; 0 when none waits.
    int prefix = 0;
    int64_t prefixCount = 0;
    auto cells = [&](int64_t n, int state) {
        sink.StateRun(left + column, top + row, n, state);
        column += n;
    };
    bool ended = false;
    while (!ended && lines.Next(line)) {
        const int64_t lineNo = lines.Number();
        if (!line.empty() && line[0] == '#') continue;
        for (const char c : line) {
            if (IsBlank(c)) continue;
            if (prefix > 0) {
                const int waiting = prefix;
                prefix = 0;
                if (c >= 'A' && c <= 'X') {
                    cells(prefixCount, std::min(waiting + (c - 'A' + 1), kMaxRleState));
                    CheckSide(column, lineNo);
                    continue;
                }
                // A letter of no pair is a live cell, as any letter but the empty ones is.
                cells(prefixCount, 1);
                CheckSide(column, lineNo);
            }
            if (c >= '0' && c <= '9') {
                count = std::max<int64_t>(count, 0) * 10 + (c - '0');
                CheckSide(count, lineNo);
                continue;
            }
            if (c == '!') {
                ended = true;
                break;
            }
            if (count == 0) ThrowAt(lineNo, Message(MessageKey::RleBadCount));
            const int64_t n = count < 0 ? 1 : count;
            count = -1;
            if (c == '$') {
                row += n;
                column = 0;
                CheckSide(row, lineNo);
            } else if (c >= 'p' && c <= 'y') {
                prefix = 24 * (c - 'p' + 1);
                prefixCount = n;
            } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.') {
                // Two-state files write "b" and "o", multi-state ones "." for the empty state and
                // "A" to "X" for states 1 to 24 (after "p" to "y" from 25 on); any other letter is
                // a live cell.
                cells(n, c == 'b' || c == '.' ? 0 : c >= 'A' && c <= 'X' ? c - 'A' + 1 : 1);
                CheckSide(column, lineNo);
            } else {
                ThrowAt(lineNo, Message(MessageKey::RleBadChar, {CharText(c)}));
            }
        }
    }
    if (prefix > 0) cells(prefixCount, 1);
    if (count >= 0) ThrowAt(lines.Number(), Message(MessageKey::RleBadCount));
    return {FileRule(header.rule), {}};
}

ImportResult ScanLife106Pattern(std::string_view bytes, PatternSink& sink,
                                const ReadProgress* progress) {
    NumberedLines lines(bytes, progress);
    std::string_view line;
    ImportResult result;
    // Files list the cells row by row more often than not; neighbours in a row go as one run.
    int64_t runX = 0, runY = 0, runLength = 0;
    while (lines.Next(line)) {
        const std::string_view text = TrimBlanks(line);
        if (text.empty()) continue;
        if (text[0] == '#') {
            if (text.size() >= 2 && text[1] == 'R') result.rule = FileRule(text.substr(2));
            continue;
        }
        const size_t gap = text.find_first_of(" \t");
        const size_t second = text.find_first_not_of(" \t", gap);
        int32_t x = 0, y = 0;
        if (gap == std::string_view::npos || !TryStrToInt(text.substr(0, gap), x) ||
            !TryStrToInt(text.substr(second), y))
            ThrowAt(lines.Number(), Message(MessageKey::Life106BadLine));
        if (runLength > 0 && runY == y && runX + runLength == x) {
            ++runLength;
            continue;
        }
        if (runLength > 0) sink.Run(runX, runY, runLength, true);
        runX = x;
        runY = y;
        runLength = 1;
    }
    if (runLength > 0) sink.Run(runX, runY, runLength, true);
    return result;
}

namespace {

// What centres a plain text pattern: the widest row, and the rows up to the last one with a
// character (empty lines at the end of the file are not rows of the pattern: they would only move
// it up). Every row is checked on the way.
struct PlainSize {
    int64_t width = 0;
    int64_t rows = 0;
};

bool IsPlainComment(std::string_view line) { return !line.empty() && line[0] == '!'; }

PlainSize MeasurePlainText(std::string_view bytes) {
    NumberedLines lines(bytes, nullptr);
    std::string_view line;
    PlainSize size;
    int64_t rows = 0;
    while (lines.Next(line)) {
        if (IsPlainComment(line)) continue;
        line = TrimTrailingBlanks(line);
        for (const char c : line)
            if (c != '.' && c != 'O' && c != '*')
                ThrowAt(lines.Number(), Message(MessageKey::PlainBadChar, {CharText(c)}));
        ++rows;
        if (!line.empty()) {
            size.width = std::max<int64_t>(size.width, static_cast<int64_t>(line.size()));
            size.rows = rows;
        }
    }
    return size;
}

}  // namespace

ImportResult ScanPlainTextPattern(std::string_view bytes, PatternSink& sink,
                                  const ReadProgress* progress) {
    const PlainSize size = MeasurePlainText(bytes);
    NumberedLines lines(bytes, progress);
    std::string_view line;
    int64_t row = -(size.rows / 2);
    while (lines.Next(line)) {
        if (IsPlainComment(line)) continue;
        sink.Text(-(size.width / 2), row++, TrimTrailingBlanks(line));
    }
    return {};
}

ImportResult ImportRlePattern(Board& board, std::string_view bytes, const ReadProgress* progress) {
    return ImportPattern(board, bytes, progress, ScanRlePattern);
}

ImportResult ImportLife106Pattern(Board& board, std::string_view bytes,
                                  const ReadProgress* progress) {
    return ImportPattern(board, bytes, progress, ScanLife106Pattern);
}

ImportResult ImportPlainTextPattern(Board& board, std::string_view bytes,
                                    const ReadProgress* progress) {
    return ImportPattern(board, bytes, progress, ScanPlainTextPattern);
}

bool IsLife106(std::string_view bytes) {
    TextReader in(SkipByteOrderMark(bytes));
    std::string_view first;
    in.ReadLine(first);
    return TrimTrailingBlanks(first) == "#Life 1.06";
}

ImportResult ImportLifeFile(Board& board, std::string_view bytes, const ReadProgress* progress) {
    return IsLife106(bytes) ? ImportLife106Pattern(board, bytes, progress)
                            : ImportLifePattern(board, bytes, progress);
}

namespace {

bool IsRleHeader(std::string_view line) {
    if (line.empty() || (line[0] != 'x' && line[0] != 'X')) return false;
    return TrimBlanks(line.substr(1)).substr(0, 1) == "=";
}

}  // namespace

PatternScan ScanForText(std::string_view text) {
    if (IsLife106(text)) return ScanLife106Pattern;
    TextReader in(SkipByteOrderMark(text));
    std::string_view line;
    std::string_view first;
    bool haveFirst = false;
    while (in.ReadLine(line)) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.substr(0, 10) == "#Life 1.05" || trimmed.substr(0, 2) == "#P")
            return ScanLifePattern;
        if (!haveFirst && !trimmed.empty() && trimmed[0] != '#') {
            first = trimmed;
            haveFirst = true;
        }
    }
    return IsRleHeader(first) ? ScanRlePattern : ScanPlainTextPattern;
}

ImportResult ImportPatternText(Board& board, std::string_view bytes, const ReadProgress* progress) {
    return ImportPattern(board, bytes, progress, ScanForText(bytes));
}

}  // namespace orvane
