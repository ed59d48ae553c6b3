// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns as text (see pattern_text.h).
#include "pattern_text.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

#include "core/board_memory.h"
#include "core/board_region.h"
#include "core/progress.h"
#include "files/life_pattern.h"
#include "files/pattern_common.h"
#include "files/pattern_formats.h"

namespace orvane {

namespace {

constexpr int64_t kLineWidth = 70;
constexpr int64_t kMaxSide = INT32_MAX;
constexpr int64_t kMiB = int64_t{1} << 20;

// ---- Writing ----

// Up to 64 rows of a layer from `top` on, each row as words of 64 columns (column c in bit c % 64
// of word c / 64): the layer keeps a row one bit in every column, the runs want it in one piece.
class RowStrip {
public:
    explicit RowStrip(const TBoolField& cells)
        : cells_(cells), wordsPerRow_((int64_t{cells.Columns()} + 63) / 64),
          bits_(static_cast<size_t>(wordsPerRow_) * 64) {}

    void Load(int32_t top) {
        const int32_t word = top / 64;
        uint64_t block[64];
        for (int64_t w = 0; w < wordsPerRow_; ++w) {
            const int64_t first = w * 64;
            const int64_t count = std::min<int64_t>(64, cells_.Columns() - first);
            for (int64_t i = 0; i < 64; ++i)
                block[i] = i < count ? cells_.ColumnWords(static_cast<int32_t>(first + i))[word]
                                     : 0;
            Transpose64(block);
            for (int i = 0; i < 64; ++i)
                bits_[static_cast<size_t>(i * wordsPerRow_ + w)] = block[i];
        }
    }
    // The words of row `top + i`.
    const uint64_t* Row(int i) const {
        return bits_.data() + static_cast<size_t>(i) * wordsPerRow_;
    }
    int64_t WordsPerRow() const { return wordsPerRow_; }

private:
    const TBoolField& cells_;
    int64_t wordsPerRow_;
    std::vector<uint64_t> bits_;
};

int DigitCount(int64_t n) {
    int digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// Lines of at most kLineWidth characters, a run never split. Counting first (no text), writing
// second, into a text already of its size: it is made once, never grown and copied.
class RleLines {
public:
    explicit RleLines(char* out) : out_(out) {}
    void Add(int64_t count, char tag) { Add(count, std::string_view(&tag, 1)); }
    void Add(int64_t count, std::string_view tag) {
        const int digits = count > 1 ? DigitCount(count) : 0;
        const auto width = digits + static_cast<int64_t>(tag.size());
        if (line_ + width > kLineWidth) Break();
        line_ += width;
        size_ += width;
        if (!out_) return;
        for (int i = digits; i > 0; --i, count /= 10)
            out_[i - 1] = static_cast<char>('0' + count % 10);
        std::copy(tag.begin(), tag.end(), out_ + digits);
        out_ += width;
    }
    void Finish() {
        Add(1, '!');
        Break();
    }
    int64_t Size() const { return size_; }

private:
    void Break() {
        ++size_;
        line_ = 0;
        if (out_) *out_++ = '\n';
    }
    char* out_;
    int64_t line_ = 0;
    int64_t size_ = 0;
};

// One row's runs: owed "$" before its first live cell, its last run only when it is alive. The
// runs are found from the row's changes (a bit for every cell unlike the one before it), so that
// a row of short runs costs a few operations a run.
void WriteRow(const uint64_t* row, int64_t words, int64_t& rowEnds, RleLines& out) {
    int64_t last = words - 1;
    while (last >= 0 && row[last] == 0) --last;
    if (last < 0) {
        ++rowEnds;
        return;
    }
    if (rowEnds > 0) out.Add(rowEnds, '$');
    rowEnds = 1;
    int64_t start = 0;
    bool alive = false;
    uint64_t carry = 0;
    for (int64_t w = 0; w <= last; ++w) {
        uint64_t changes = row[w] ^ (row[w] << 1 | carry);
        carry = row[w] >> 63;
        while (changes != 0) {
            const int64_t c = w * 64 + std::countr_zero(changes);
            changes &= changes - 1;
            if (c > start) out.Add(c - start, alive ? 'o' : 'b');
            start = c;
            alive = !alive;
        }
    }
    // The row's last live cell is the top bit of its word: the change after it is in the next.
    if (alive) out.Add(last * 64 + 64 - std::countl_zero(row[last]) - start, 'o');
}

// The runs of the layer's rows into lines, nothing for the empty rows at the end.
void WriteRuns(const TBoolField& cells, RleLines& out, const ReadProgress* progress) {
    RowStrip strip(cells);
    int64_t rowEnds = 0;  // "$" owed before the next live cell
    for (int32_t top = 0; top < cells.Rows(); top += 64) {
        strip.Load(top);
        for (int i = 0; i < 64 && top + i < cells.Rows(); ++i) {
            if (progress && !(*progress)(top + i, cells.Rows())) throw StepCancelled();
            WriteRow(strip.Row(i), strip.WordsPerRow(), rowEnds, out);
        }
    }
    out.Finish();
}

// The runs of the board's states, row by row, as WriteRuns writes the live cells: a row's empty
// cells at its end and the empty rows at the end left out. Cell by cell: Generations patterns are
// the size of a pattern, not of a board.
void WriteStateRuns(const Board& board, RleLines& out, const ReadProgress* progress) {
    int64_t rowEnds = 0;
    for (int32_t r = 0; r < board.RowCount; ++r) {
        if (progress && !(*progress)(r, board.RowCount)) throw StepCancelled();
        int32_t end = board.ColCount;
        while (end > 0 && CellState(board, end - 1, r) == 0) --end;
        if (end == 0) {
            ++rowEnds;
            continue;
        }
        if (rowEnds > 0) out.Add(rowEnds, '$');
        rowEnds = 1;
        for (int32_t c = 0; c < end;) {
            const int state = CellState(board, c, r);
            int32_t next = c + 1;
            while (next < end && CellState(board, next, r) == state) ++next;
            out.Add(next - c, RleStateLetters(state));
            c = next;
        }
    }
    out.Finish();
}

// The header and the runs write(lines, progress) puts into lines: the rows are counted through
// once to size the text, then written; the progress hears of both, as the rows of two passes.
template <class Write>
std::string RleOfRuns(const std::string& header, const ReadProgress* progress, Write&& write) {
    if (progress && !*progress) progress = nullptr;
    int64_t pass = 0;
    const ReadProgress twice = [&](int64_t done, int64_t total) {
        return (*progress)(pass * total + done, 2 * total);
    };
    const ReadProgress* told = progress ? &twice : nullptr;
    RleLines counted(nullptr);
    write(counted, told);
    pass = 1;
    std::string text = header;
    text.resize(header.size() + static_cast<size_t>(counted.Size()));
    RleLines written(text.data() + header.size());
    write(written, told);
    return text;
}

// ---- Reading ----

// Refuses a pattern of width by height cells in `layers` layers that the limits or the memory
// have no room for, before its layers are made.
void CheckPatternSize(int64_t width, int64_t height, int64_t layers,
                      const PatternTextLimits& limits) {
    if (width > limits.columns || height > limits.rows)
        throw MessageError(Message(MessageKey::PatternLargerThanBoard,
                                   {width, height, limits.columns, limits.rows}));
    if (width > kMaxSide || height > kMaxSide)
        throw MessageError(Message(MessageKey::PatternTooLarge, {width, height, kMaxSide}));
    const int64_t bytes =
        SaturatingMultiply(SaturatingMultiply(SaturatingMultiply(width, (height + 63) / 64), 8),
                           layers);
    const int64_t budget = BoardMemoryBudget();
    if (bytes > budget)
        throw MessageError(Message(MessageKey::PatternBeyondMemory,
                                   {width, height, bytes / kMiB + (bytes % kMiB != 0),
                                    budget / kMiB}));
}

}  // namespace

std::string RleText(const TBoolField& cells, std::string_view rule, const ReadProgress* progress) {
    return RleOfRuns("x = " + std::to_string(cells.Columns()) + ", y = " +
                         std::to_string(cells.Rows()) + ", rule = " + std::string(rule) + "\n",
                     progress,
                     [&](RleLines& out, const ReadProgress* told) { WriteRuns(cells, out, told); });
}

std::string RleStatesText(const Board& board, std::string_view rule, const ReadProgress* progress) {
    return RleOfRuns("x = " + std::to_string(board.ColCount) + ", y = " +
                         std::to_string(board.RowCount) + ", rule = " + std::string(rule) + "\n",
                     progress, [&](RleLines& out, const ReadProgress* told) {
                         WriteStateRuns(board, out, told);
                     });
}

TextPattern ReadPatternText(std::string_view text, const PatternTextLimits& limits,
                            const ReadProgress* progress) {
    const PatternScan scan = ScanForText(text);
    TwoPassProgress passes(progress);
    PatternExtent extent;
    const ImportResult result = scan(text, extent, passes.Pass(0));
    CellBox box = extent.Live();
    const CellBox& dying = extent.Dying();
    if (!dying.Empty()) {
        box.Add(dying.left, dying.right, dying.top);
        box.Add(dying.left, dying.right, dying.bottom);
    }
    if (box.Empty()) throw MessageError(Message(MessageKey::PatternTextEmpty));
    const int states = extent.LargestState() + 1;
    const int planes = AgePlaneCount(states);
    CheckPatternSize(box.Width(), box.Height(), 1 + planes, limits);

    // Memory that runs out all the same is told by MessageOf in the catalogue's words.
    TextPattern pattern;
    const auto width = static_cast<int32_t>(box.Width());
    const auto height = static_cast<int32_t>(box.Height());
    pattern.cells = TBoolField(width, height);
    if (planes > 0) {
        pattern.ages.assign(static_cast<size_t>(planes), TBoolField(width, height));
        pattern.states = states;
    }
    PatternPlacer placer(pattern.cells, -box.left, -box.top, &pattern.ages, states);
    scan(text, placer, passes.Pass(1));
    placer.Finish();
    // Life 1.05 blocks may overlap, a later "." clearing a cell that lived: the box of every live
    // cell written can then be wider than that of the cells left alive. Multi-state text is RLE,
    // which writes every cell once.
    if (planes == 0) {
        const std::optional<CellRect> bounds = LiveBounds(pattern.cells);
        if (!bounds) throw MessageError(Message(MessageKey::PatternTextEmpty));
        if (bounds->Width != pattern.cells.Columns() || bounds->Height != pattern.cells.Rows())
            pattern.cells = CopyRect(pattern.cells, *bounds);
    }
    pattern.rule = result.rule;
    return pattern;
}

}  // namespace orvane
