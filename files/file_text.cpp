// The line and character reader (see file_text.h).
#include "file_text.h"

#include <algorithm>
#include <stdexcept>

#include "core/numtext.h"
#include "core/progress.h"

namespace orvane {

void TextReader::Report() {
    if (!(*progress_)(static_cast<int64_t>(pos_), static_cast<int64_t>(bytes_.size())))
        throw StepCancelled();
    nextReport_ = pos_ + kReportEvery;
}

bool TextReader::ReadLine(std::string_view& line) {
    if (AtEnd()) {
        line = {};
        return false;
    }
    if (pos_ >= nextReport_) Report();
    const size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) {
        line = bytes_.substr(pos_);
        pos_ = bytes_.size();
        return true;
    }
    line = bytes_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    ++line_;
    return true;
}

void TextReader::SkipLine() {
    if (pos_ >= nextReport_) Report();
    const size_t end = bytes_.find('\n', pos_);
    if (end == std::string_view::npos) {
        pos_ = bytes_.size();
        return;
    }
    pos_ = end + 1;
    ++line_;
}

}  // namespace orvane
