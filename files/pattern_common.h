// SPDX-License-Identifier: GPL-3.0-or-later
// What the pattern readers (Life 1.05 and 1.06, RLE, plain text) share: a reader tells the cells it
// reads to a sink, relative to the board's centre cell, twice over the same bytes: first to measure
// them (the room the board needs, the live cells' bounding box), then, once the size is known to
// fit, to place them. Nothing is kept per run or per cell in between. Also the room rule, the
// torus a file names, and the small text helpers the readers use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/board.h"
#include "core/message.h"
#include "files/file_text.h"

namespace orvane {

/// What an import has to tell besides its cells.
struct ImportResult {
    /// The rule the file names (RLE's "rule =" with its ":T" suffix, a "#R" line), as UTF-8 with
    /// the blanks around it removed; empty when it names none. The session selects it.
    std::string rule;
    /// A note for the status bar, empty when there is nothing to say: the torus of the file that
    /// the board did not take.
    Message note;
};

/// Where a reader puts what it reads. Offsets are relative to the board's centre cell and 64-bit,
/// so that a pattern reaching beyond any board is measured, and refused, as a whole.
class PatternSink {
public:
    virtual ~PatternSink() = default;
    /// length cells of row y from column x on, all alive or all dead.
    virtual void Run(int64_t x, int64_t y, int64_t length, bool alive) = 0;
    /// length cells of row y from column x on, all in one state of a multi-state file (0 empty, 1
    /// live, 2 and above dying). A sink of two states takes state 1 as live and every other as
    /// empty: a dying cell is not a live one.
    virtual void StateRun(int64_t x, int64_t y, int64_t length, int state) {
        Run(x, y, length, state == 1);
    }
    /// One cell a character from column x on: "." dead, anything else alive.
    virtual void Text(int64_t x, int64_t y, std::string_view text) = 0;
    /// A board size the format asks for beyond its cells' bounding room (Life 1.05's room rule).
    virtual void Room(int64_t width, int64_t height) = 0;
};

/// A reader: tells the sink every cell of the bytes, in the same order each time, and gives the
/// note. Every fault of the bytes is found on the way, whatever the sink, so that a first pass that
/// measures refuses a malformed file before anything changes.
using PatternScan = ImportResult (*)(std::string_view bytes, PatternSink& sink,
                                     const ReadProgress* progress);

/// The smallest rectangle of a set of cells, inclusive; empty until a cell is added.
struct CellBox {
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;

    bool Empty() const { return left > right; }
    void Add(int64_t x0, int64_t x1, int64_t y) {
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    int64_t Width() const { return Empty() ? 0 : right - left + 1; }
    int64_t Height() const { return Empty() ? 0 : bottom - top + 1; }
};

/// The first pass: the box of every cell a pattern writes (dead ones too, which clear their cell),
/// the box of its live cells, that of its dying cells with the largest state they take (1 without
/// any), and the room its format asks for.
class PatternExtent final : public PatternSink {
public:
    void Run(int64_t x, int64_t y, int64_t length, bool alive) override;
    void StateRun(int64_t x, int64_t y, int64_t length, int state) override;
    void Text(int64_t x, int64_t y, std::string_view text) override;
    void Room(int64_t width, int64_t height) override;

    const CellBox& Written() const { return written_; }
    const CellBox& Live() const { return live_; }
    const CellBox& Dying() const { return dying_; }
    int LargestState() const { return largestState_; }
    /// The board size the pattern needs around the centre: the format's room, and the room rule
    /// (RoomFor) for the farthest written cell each way.
    int64_t Width() const;
    int64_t Height() const;

private:
    CellBox written_, live_, dying_;
    int largestState_ = 1;
    int64_t roomWidth_ = 0, roomHeight_ = 0;
};

/// The second pass: sets and clears the cells of a layer, pattern cell (0, 0) at (originX,
/// originY); what falls outside the layer is passed over. The layer keeps a row as one bit in every
/// column, so the runs of 64 rows at a time are gathered row-wise, a word of 64 cells at a time,
/// and go into the columns 64 by 64 when the reader leaves those rows and at Finish: a strip of
/// 16 bytes a column. A later cell wins over an earlier one, as when it is written at once.
///
/// Given a board's age planes (see Board) and its count of states, it places the states of a
/// multi-state file too: a dying state the board has goes into the planes, one it lacks leaves the
/// cell empty; every cell the pattern writes loses the age it had.
class PatternPlacer final : public PatternSink {
public:
    PatternPlacer(TBoolField& layer, int64_t originX, int64_t originY,
                  std::vector<TBoolField>* ages = nullptr, int states = 2)
        : layer_(layer), originX_(originX), originY_(originY),
          wordsPerRow_((int64_t{layer.Columns()} + 63) / 64), ages_(ages), states_(states) {}
    void Run(int64_t x, int64_t y, int64_t length, bool alive) override;
    void StateRun(int64_t x, int64_t y, int64_t length, int state) override;
    void Text(int64_t x, int64_t y, std::string_view text) override;
    void Room(int64_t, int64_t) override {}
    /// Puts the rows still gathered into the layer.
    void Finish();

private:
    TBoolField& layer_;
    int64_t originX_, originY_;
    int64_t wordsPerRow_;
    // The 64 rows gathered (-1 for none): which cells the pattern wrote, and which of them live.
    int64_t strip_ = -1;
    std::vector<uint64_t> written_, live_;
    // The words of a row the gathered cells lie in, inclusive.
    int64_t firstWord_ = INT64_MAX, lastWord_ = -1;
    std::vector<TBoolField>* ages_;
    int states_;
    // The dying runs of the rows gathered, put into the planes after the rows' cells.
    struct DyingRun {
        int64_t column, row, length;
        int state;
    };
    std::vector<DyingRun> dying_;
};

/// Tells one progress of two passes over the same bytes as of a single read of them: the passes'
/// bytes count half each, told about every mebibyte of the whole.
class TwoPassProgress {
public:
    explicit TwoPassProgress(const ReadProgress* outer)
        : outer_(outer && *outer ? outer : nullptr) {}
    TwoPassProgress(const TwoPassProgress&) = delete;
    TwoPassProgress& operator=(const TwoPassProgress&) = delete;
    /// The progress for pass 0 or 1 (null when nobody listens).
    const ReadProgress* Pass(int pass) {
        pass_ = pass;
        return outer_ ? &forward_ : nullptr;
    }

private:
    const ReadProgress* outer_;
    int pass_ = 0;
    int64_t next_ = 0;
    ReadProgress forward_ = [this](int64_t done, int64_t total) {
        const int64_t work = pass_ * total + done;
        if (work < next_) return true;
        next_ = work + 2 * (int64_t{1} << 20);
        return (*outer_)(work / 2, total);
    };
};

/// Swaps the bits of a 64 by 64 block across its diagonal: bit j of word i becomes bit i of word j
/// (a column's 64 rows to a row's 64 columns, and back).
void Transpose64(uint64_t (&block)[64]);

/// The letters of a cell's state in multi-state RLE, as Golly writes them: "." for 0, "A" to "X"
/// for 1 to 24, then a letter "p" to "y" before "A" to "X" for the states from 25 on ("pA" 25, "qA"
/// 49, ..., "yO" 255).
std::string RleStateLetters(int state);
/// The largest state those letters write.
inline constexpr int kMaxRleState = 255;

/// The room rule of the Life 1.05 import: cells from |offset| to |offset| + extent - 1 away from
/// the centre need a board side of 2 * (|offset| + extent), so that the centre, at side div 2, has
/// room on both sides.
int64_t RoomFor(int64_t offset, int64_t extent);

/// The one path of every pattern import: measures the bytes, refuses a pattern needing a side
/// beyond 2^31 - 1 cells or a board with no room in memory (see CheckBoardGrowth) or a malformed
/// file (changing nothing), grows the board, then reads the bytes again to set or clear the cells
/// around the centre cell (ColCount div 2, RowCount div 2). Nothing else on the board changes.
/// A file whose rule names a torus (":T64,64") loaded on an empty board (no occupied or marked
/// cell) makes the board that size, when its cells fit the torus centred on it as Golly centres
/// them; otherwise the board is sized as for any pattern and the result's note names the torus.
ImportResult ImportPattern(Board& board, std::string_view bytes, const ReadProgress* progress,
                           PatternScan scan);

/// The rule of a file's rule line, for ImportResult: blanks around it removed, as UTF-8; Life
/// 1.05's name "Life" (and the "#N" line, the "normal" rules) for Conway's rule, "B3/S23".
std::string FileRule(std::string_view text);

/// "Строка <line>: <what>", the form of every message about a malformed pattern file.
Message LineMessage(int64_t line, Message what);

/// The text with ASCII letters in lower case; other bytes, which may be Windows-1251 letters, stay.
std::string AsciiLower(std::string_view text);

/// A blank or a tab.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

/// Removes the blanks at both ends, or only at the end.
std::string_view TrimBlanks(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);

/// Removes a UTF-8 byte order mark at the start, which editors on Windows like to write.
std::string_view SkipByteOrderMark(std::string_view bytes);

}  // namespace orvane
