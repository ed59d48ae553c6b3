// What the board file reader and the pattern import share: a reader of text lines and single
// characters over the bytes of a whole file, the limit on how far a file may grow the board, and the
// check that applies it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

/// A file must not grow the board beyond this many cells: 2^28 cells take 512 MiB in the two
/// layers. Without a bound a file declaring 2000000000 columns would be honoured by the system's
/// optimistic allocation and only fail later, when the pages are touched.
constexpr int64_t kDefaultMaxBoardCells = int64_t{1} << 28;

struct ReadLimits {
    /// The largest board (columns times rows) a load may grow to; a board that is already larger
    /// is never refused, since it does not grow.
    int64_t maxBoardCells = kDefaultMaxBoardCells;
};

/// Throws when growing the board to columns by rows (both positive) would exceed the limit; the
/// message names both counts.
void CheckBoardGrowth(int64_t columns, int64_t rows, int64_t currentColumns, int64_t currentRows,
                      const ReadLimits& limits);

/// Sequential reading of a file held in memory. A line ends at a line feed, with or without a
/// carriage return before it; a carriage return alone is an ordinary character.
class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    void Rewind() {
        pos_ = 0;
        line_ = 1;
    }
    /// The number (from 1) of the line the next character belongs to.
    int64_t LineNumber() const { return line_; }

    /// The next line without its line end; false, with line empty, when no character is left.
    bool ReadLine(std::string_view& line);
    /// The next character, whatever it is (line ends included); false at the end.
    bool ReadChar(char& c) {
        if (AtEnd()) return false;
        c = bytes_[pos_++];
        if (c == '\n') ++line_;
        return true;
    }
    /// Passes over the rest of the current line up to and including its line feed.
    void SkipLine();

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    int64_t line_ = 1;
};

}  // namespace orvane
