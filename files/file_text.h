// SPDX-License-Identifier: GPL-3.0-or-later
// What the board file reader and the pattern import share: a reader of text lines and single
// characters over the bytes of a whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane {

/// Told how far a read has come (bytes done and in all, the total 0 when unknown), every mebibyte
/// or so; answering false gives the read up, which throws StepCancelled.
using ReadProgress = std::function<bool(int64_t done, int64_t total)>;

/// Sequential reading of a file held in memory. A line ends at a line feed, at a carriage return,
/// or at the two together (CR LF): files from every system, the old Macintosh's included, read
/// alike. With a progress, a reader of a large file tells how far it has come, and gives up when
/// told to.
class TextReader {
public:
    explicit TextReader(std::string_view bytes, const ReadProgress* progress = nullptr)
        : bytes_(bytes), progress_(progress && *progress ? progress : nullptr) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    void Rewind();
    /// The number (from 1) of the line the next character belongs to.
    int64_t LineNumber() const { return line_; }

    /// The next line without its line end; false, with line empty, when no character is left.
    bool ReadLine(std::string_view& line);
    /// The next character, whatever it is (line ends included); false at the end.
    bool ReadChar(char& c) {
        if (AtEnd()) return false;
        if (pos_ >= nextReport_) Report(pos_);
        c = bytes_[pos_++];
        // The CR of a CR LF is counted with its LF.
        if (c == '\n' || (c == '\r' && (AtEnd() || bytes_[pos_] != '\n'))) ++line_;
        return true;
    }
    /// Passes over the rest of the current line up to and including its line end.
    void SkipLine();

private:
    static constexpr size_t kReportEvery = size_t{1} << 20;
    static constexpr size_t kUnknown = SIZE_MAX;
    // Tells the progress that the reader has come to `at`, and sets when it is told next.
    void Report(size_t at);
    // Where the line from `from` ends (its CR or LF, or the end of the bytes), looked for a
    // mebibyte at a time while a progress listens: a line may be the whole file.
    size_t LineEnd(size_t from);
    // The next `c` at or after from (the end of the bytes when there is none); each kind of line
    // end is searched for once over the bytes, however the other kind splits them.
    size_t Next(char c, size_t& found, size_t from) const;
    // Moves past the line end at `end`, CR LF taken as one.
    void PassLineEnd(size_t end);

    std::string_view bytes_;
    const ReadProgress* progress_;
    size_t pos_ = 0;
    size_t nextReport_ = progress_ ? 0 : SIZE_MAX;
    int64_t line_ = 1;
    size_t nextLf_ = kUnknown;
    size_t nextCr_ = kUnknown;
};

}  // namespace orvane
