// SPDX-License-Identifier: GPL-3.0-or-later
// The line and character reader (see file_text.h).
#include "file_text.h"

#include <algorithm>
#include <stdexcept>

#include "core/numtext.h"
#include "core/progress.h"

namespace orvane {

void TextReader::Report(size_t at) {
    if (!(*progress_)(static_cast<int64_t>(at), static_cast<int64_t>(bytes_.size())))
        throw StepCancelled();
    nextReport_ = at + kReportEvery;
}

size_t TextReader::LineEnd(size_t from) {
    for (;;) {
        if (from >= nextReport_) Report(from);
        // Without a progress nextReport_ is SIZE_MAX, so a single search covers all the bytes.
        const size_t stop = std::min(bytes_.size(), nextReport_);
        // Only the tail is cut off, so the position found still counts from the start of the
        // bytes.
        const size_t end = bytes_.substr(0, stop).find('\n', from);
        if (end != std::string_view::npos) return end;
        if (stop == bytes_.size()) return bytes_.size();
        // Here stop equals nextReport_, so the next turn reports and moves the mark on; otherwise
        // the loop would stand still.
        from = stop;
    }
}

bool TextReader::ReadLine(std::string_view& line) {
    if (AtEnd()) {
        line = {};
        return false;
    }
    const size_t end = LineEnd(pos_);
    // A last line without a line feed keeps a trailing carriage return, and line_ stays as it is.
    if (end == bytes_.size()) {
        line = bytes_.substr(pos_);
        pos_ = bytes_.size();
        return true;
    }
    line = bytes_.substr(pos_, end - pos_);
    // Just one is removed: "ab\r\r\n" gives "ab\r".
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    ++line_;
    return true;
}

void TextReader::SkipLine() {
    const size_t end = LineEnd(pos_);
    if (end == bytes_.size()) {
        pos_ = bytes_.size();
        return;
    }
    pos_ = end + 1;
    ++line_;
}

}  // namespace orvane
