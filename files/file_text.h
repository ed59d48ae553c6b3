// What the board file reader and the pattern import share: a reader of text lines and single
// characters over the bytes of a whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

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
