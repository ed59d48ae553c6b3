// SPDX-License-Identifier: GPL-3.0-or-later
// The line and character reader (see file_text.h).
#include "file_text.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/numtext.h"
#include "core/progress.h"

namespace orvane {

void TextReader::Rewind() {
    pos_ = 0;
    line_ = 1;
    nextLf_ = nextCr_ = kUnknown;
}

void TextReader::Report(size_t at) {
    if (!(*progress_)(static_cast<int64_t>(at), static_cast<int64_t>(bytes_.size())))
        throw StepCancelled();
    nextReport_ = at + kReportEvery;
}

size_t TextReader::Next(char c, size_t& found, size_t from) const {
    if (found == kUnknown || found < from) {
        const void* at = std::memchr(bytes_.data() + from, c, bytes_.size() - from);
        found = at ? static_cast<size_t>(static_cast<const char*>(at) - bytes_.data())
                   : bytes_.size();
    }
    return found;
}

size_t TextReader::LineEnd(size_t from) {
    const size_t end = std::min(Next('\n', nextLf_, from), Next('\r', nextCr_, from));
    // The progress is told of every mebibyte the line passes over, its line end included (both
    // bytes of a CR LF).
    size_t last = end;
    if (end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n') ++last;
    while (nextReport_ <= last && nextReport_ < bytes_.size()) Report(std::max(from, nextReport_));
    return end;
}

void TextReader::PassLineEnd(size_t end) {
    if (end >= bytes_.size()) {
        pos_ = bytes_.size();
        return;
    }
    pos_ = end + 1;
    if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    ++line_;
}

bool TextReader::ReadLine(std::string_view& line) {
    if (AtEnd()) {
        line = {};
        return false;
    }
    const size_t end = LineEnd(pos_);
    line = bytes_.substr(pos_, end - pos_);
    PassLineEnd(end);
    return true;
}

void TextReader::SkipLine() { PassLineEnd(LineEnd(pos_)); }

}  // namespace orvane
