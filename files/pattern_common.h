// SPDX-License-Identifier: GPL-3.0-or-later
// What the pattern readers (Life 1.05 and 1.06, RLE, plain text) share: a pattern read into spans of
// cells relative to the board's centre cell, the room rule that decides how far the board grows, the
// one placement path (measure, grow, place), and the check of a file's rule against Conway's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/message.h"
#include "files/file_text.h"

namespace orvane {

/// What an import has to tell besides its cells: a note for the status bar (empty when there is
/// nothing to say), such as a rule that is not Conway's.
struct ImportResult {
    Message note;
};

/// Consecutive cells of one board row. Offsets are relative to the board's centre cell; they are
/// 64-bit so that a reader can collect a pattern first and refuse it as a whole when it is too big.
struct PatternSpan {
    int64_t x = 0;  // the leftmost cell, columns to the right of the centre
    int64_t y = 0;  // rows below the centre
    int64_t length = 0;
    /// When not empty, one character per cell ("." dead, anything else live) and length is its
    /// size; a view into the file's bytes, which outlive the import.
    std::string_view text;
    /// The state of every cell of a span without text.
    bool alive = true;
};

/// A pattern read completely, before anything on the board changes.
struct PatternLayout {
    std::vector<PatternSpan> spans;
    /// The board size the pattern needs; the board grows to it and never shrinks.
    int64_t width = 0;
    int64_t height = 0;

    void AddRun(int64_t x, int64_t y, int64_t length, bool alive) {
        spans.push_back({x, y, length, {}, alive});
    }
    void AddText(int64_t x, int64_t y, std::string_view text) {
        spans.push_back({x, y, static_cast<int64_t>(text.size()), text, true});
    }
};

/// The room rule of the Life 1.05 import: cells from |offset| to |offset| + extent - 1 away from
/// the centre need a board side of 2 * (|offset| + extent), so that the centre, at side div 2, has
/// room on both sides.
int64_t RoomFor(int64_t offset, int64_t extent);


/// The one path of every pattern import: refuses a layout needing a side beyond 2^31 - 1 cells or
/// a board with no room in memory (changing nothing), grows the board, then sets or clears the
/// cells of every span around the centre cell (ColCount div 2, RowCount div 2). Nothing else on
/// on the board changes.
void PlacePattern(Board& board, const PatternLayout& layout);

/// PlacePattern with the room the spans' bounding box needs, cell by cell: 2 * (|c| + 1) columns
/// for the farthest column c from the centre, and likewise rows.
void PlaceInBoundingRoom(Board& board, PatternLayout& layout);

/// True for Conway's rule in the usual spellings: "B3/S23" (either part first, slash optional),
/// the older survival/birth "23/3", digits in any order, any letter case, a ":..." topology suffix
/// ignored; also the name "Life".
bool IsConwayRule(std::string_view rule);

/// The status-bar note for a pattern's rule: empty for Conway's rule or an empty text, otherwise
/// "Правило образца <rule> отличается от правил игры «Жизнь»".
Message RuleNote(std::string_view rule);

/// "Строка <line>: <what>", the form of every message about a malformed pattern file.
Message LineMessage(int64_t line, Message what);

/// The text with ASCII letters in lower case; other bytes, which may be Windows-1251 letters, stay.
std::string AsciiLower(std::string_view text);

/// A blank, a tab, or a carriage return (which a line keeps when it is not right before the LF).
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// Removes the blanks at both ends, or only at the end.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);

/// Removes a UTF-8 byte order mark at the start, which editors on Windows like to write.
std::string_view SkipByteOrderMark(std::string_view bytes);

}  // namespace orvane
