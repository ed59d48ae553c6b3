// SPDX-License-Identifier: GPL-3.0-or-later
// The shared placement path and rule check of the pattern readers (see pattern_common.h).
#include "pattern_common.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/numtext.h"
#include "fields/life_rule.h"

namespace orvane {

namespace {

constexpr int64_t kMaxSide = std::numeric_limits<int32_t>::max();

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

}  // namespace

int64_t RoomFor(int64_t offset, int64_t extent) { return 2 * (Abs(offset) + extent); }

void PatternExtent::Run(int64_t x, int64_t y, int64_t length, bool alive) {
    if (length <= 0) return;
    written_.Add(x, x + length - 1, y);
    if (alive) live_.Add(x, x + length - 1, y);
}

void PatternExtent::StateRun(int64_t x, int64_t y, int64_t length, int state) {
    Run(x, y, length, state == 1);
    if (length <= 0 || state < 2) return;
    dying_.Add(x, x + length - 1, y);
    largestState_ = std::max(largestState_, state);
}

void PatternExtent::Text(int64_t x, int64_t y, std::string_view text) {
    if (text.empty()) return;
    written_.Add(x, x + static_cast<int64_t>(text.size()) - 1, y);
    const size_t first = text.find_first_not_of('.');
    if (first == std::string_view::npos) return;
    const size_t last = text.find_last_not_of('.');
    live_.Add(x + static_cast<int64_t>(first), x + static_cast<int64_t>(last), y);
}

void PatternExtent::Room(int64_t width, int64_t height) {
    roomWidth_ = std::max(roomWidth_, width);
    roomHeight_ = std::max(roomHeight_, height);
}

int64_t PatternExtent::Width() const {
    if (written_.Empty()) return roomWidth_;
    return std::max({roomWidth_, RoomFor(written_.left, 1), RoomFor(written_.right, 1)});
}

int64_t PatternExtent::Height() const {
    if (written_.Empty()) return roomHeight_;
    return std::max({roomHeight_, RoomFor(written_.top, 1), RoomFor(written_.bottom, 1)});
}

void Transpose64(uint64_t (&m)[64]) {
    uint64_t mask = 0x00000000FFFFFFFFull;
    for (int width = 32; width != 0; width >>= 1, mask ^= mask << width) {
        for (int k = 0; k < 64; k = (k + width + 1) & ~width) {
            const uint64_t t = ((m[k] >> width) ^ m[k + width]) & mask;
            m[k] ^= t << width;
            m[k + width] ^= t;
        }
    }
}

void PatternPlacer::Run(int64_t x, int64_t y, int64_t length, bool alive) {
    const int64_t row = originY_ + y;
    if (row < 0 || row >= layer_.Rows()) return;
    const int64_t first = std::max<int64_t>(originX_ + x, 0);
    const int64_t end = std::min<int64_t>(originX_ + x + length, layer_.Columns());
    if (first >= end) return;
    if (row / 64 != strip_) {
        Finish();
        strip_ = row / 64;
        if (written_.empty()) {
            written_.assign(static_cast<size_t>(wordsPerRow_ * 64), 0);
            live_.assign(written_.size(), 0);
        }
    }
    uint64_t* const written = written_.data() + (row % 64) * wordsPerRow_;
    uint64_t* const live = live_.data() + (row % 64) * wordsPerRow_;
    const int64_t w0 = first / 64, w1 = (end - 1) / 64;
    firstWord_ = std::min(firstWord_, w0);
    lastWord_ = std::max(lastWord_, w1);
    if (w0 == w1) {
        // Most runs are short: one word, one mask.
        const uint64_t bits = (~uint64_t{0} >> (63 - (end - 1) % 64)) &
                              (~uint64_t{0} << (first % 64));
        written[w0] |= bits;
        live[w0] = alive ? live[w0] | bits : live[w0] & ~bits;
        return;
    }
    for (int64_t w = w0; w <= w1; ++w) {
        uint64_t bits = ~uint64_t{0};
        if (w == w0) bits &= ~uint64_t{0} << (first % 64);
        if (w == w1 && end % 64 != 0) bits &= ~uint64_t{0} >> (64 - end % 64);
        written[w] |= bits;
        live[w] = alive ? live[w] | bits : live[w] & ~bits;
    }
}

void PatternPlacer::StateRun(int64_t x, int64_t y, int64_t length, int state) {
    if (!ages_ || state < 2) {
        Run(x, y, length, state == 1);
        return;
    }
    // Not live: the run empties its cells in the layer first, as a run of dead cells.
    Run(x, y, length, false);
    if (state >= states_) return;
    const int64_t row = originY_ + y;
    const int64_t first = std::max<int64_t>(originX_ + x, 0);
    const int64_t end = std::min<int64_t>(originX_ + x + length, layer_.Columns());
    if (row < 0 || row >= layer_.Rows() || first >= end) return;
    dying_.push_back({first, row, end - first, state});
}

void PatternPlacer::Finish() {
    if (strip_ < 0) return;
    const auto stripWord = static_cast<size_t>(strip_);
    for (int64_t w = firstWord_; w <= lastWord_; ++w) {
        uint64_t written[64], live[64];
        uint64_t any = 0;
        for (int i = 0; i < 64; ++i) {
            const size_t at = static_cast<size_t>(i * wordsPerRow_ + w);
            written[i] = written_[at];
            live[i] = live_[at];
            any |= written[i];
            written_[at] = live_[at] = 0;
        }
        if (any == 0) continue;
        Transpose64(written);
        Transpose64(live);
        const int64_t columns = std::min<int64_t>(64, layer_.Columns() - w * 64);
        for (int64_t j = 0; j < columns; ++j) {
            if (written[j] == 0) continue;
            const auto column = static_cast<int32_t>(w * 64 + j);
            uint64_t& word = layer_.ColumnWords(column)[stripWord];
            word = (word & ~written[j]) | (live[j] & written[j]);
            if (ages_)
                for (TBoolField& plane : *ages_)
                    plane.ColumnWords(column)[stripWord] &= ~written[j];
        }
    }
    for (const DyingRun& run : dying_)
        for (int64_t c = run.column; c < run.column + run.length; ++c)
            for (size_t i = 0; i < ages_->size(); ++i)
                (*ages_)[i][static_cast<int32_t>(c)][static_cast<int32_t>(run.row)] =
                    ((run.state - 1) >> i) & 1;
    dying_.clear();
    strip_ = -1;
    firstWord_ = INT64_MAX;
    lastWord_ = -1;
}

void PatternPlacer::Text(int64_t x, int64_t y, std::string_view text) {
    // Runs of the same state, so that the cells go in as Run puts them.
    size_t at = 0;
    while (at < text.size()) {
        const bool alive = text[at] != '.';
        size_t end = alive ? text.find('.', at) : text.find_first_not_of('.', at);
        if (end == std::string_view::npos) end = text.size();
        Run(x + static_cast<int64_t>(at), y, static_cast<int64_t>(end - at), alive);
        at = end;
    }
}

namespace {

// Golly centres a bounded grid on its origin, the left column at -(width div 2), as the board's
// centre cell is ColCount div 2: a torus's cells are the board's when the board is its size.
bool FitsTorus(const CellBox& written, const LifeTorus& torus) {
    if (written.Empty()) return true;
    const int64_t left = -(int64_t{torus.width} / 2), top = -(int64_t{torus.height} / 2);
    return written.left >= left && written.right < left + torus.width && written.top >= top &&
           written.bottom < top + torus.height;
}

}  // namespace

ImportResult ImportPattern(Board& board, std::string_view bytes, const ReadProgress* progress,
                           PatternScan scan) {
    TwoPassProgress passes(progress);
    PatternExtent extent;
    ImportResult result = scan(bytes, extent, passes.Pass(0));
    const int64_t width = extent.Width();
    const int64_t height = extent.Height();
    const LifeRuleReading fileRule = result.rule.empty() ? LifeRuleReading{}
                                                         : ReadLifeRule(result.rule);
    const std::optional<LifeTorus>& torus = fileRule.torus;
    // The pattern's states go with the rule it names, which the load selects: the board takes that
    // rule's count of states, when it is more, before it grows and the cells are placed; a refusal
    // to grow gives the states back as they were, which taking more lost nothing of.
    const int statesBefore = board.States;
    if (fileRule.rule && fileRule.rule->generationsStates > board.States)
        SetBoardStates(board, fileRule.rule->generationsStates);
    try {
        if (torus && board.Cells.Count() == 0 && board.Trail.Count() == 0 &&
            FitsTorus(extent.Written(), *torus)) {
            ResizeBoard(board, torus->width, torus->height);
        } else {
            if (width > kMaxSide || height > kMaxSide)
                throw MessageError(Message(MessageKey::PatternTooLarge, {width, height, kMaxSide}));
            // ResizeBoard weighs the size against the memory before it allocates anything.
            ResizeBoard(board, static_cast<int32_t>(std::max<int64_t>(width, board.ColCount)),
                        static_cast<int32_t>(std::max<int64_t>(height, board.RowCount)));
            if (torus && (torus->width != board.ColCount || torus->height != board.RowCount))
                result.note =
                    Message(MessageKey::PatternTorusNotTaken,
                            {torus->width, torus->height, board.ColCount, board.RowCount});
        }
    } catch (...) {
        SetBoardStates(board, statesBefore);
        throw;
    }
    PatternPlacer placer(board.Cells, board.ColCount / 2, board.RowCount / 2,
                         board.Ages.empty() ? nullptr : &board.Ages, board.States);
    scan(bytes, placer, passes.Pass(1));
    placer.Finish();
    return result;
}

std::string FileRule(std::string_view text) {
    text = TrimBlanks(text);
    if (AsciiLower(text) == "life") return "B3/S23";
    return Cp1251ToUtf8(text);
}

std::string RleStateLetters(int state) {
    if (state <= 0) return ".";
    if (state <= 24) return std::string(1, static_cast<char>('A' + state - 1));
    return {static_cast<char>('p' + (state - 25) / 24), static_cast<char>('A' + (state - 25) % 24)};
}

Message LineMessage(int64_t line, Message what) {
    return Message(MessageKey::PatternLine, {line, std::move(what)});
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return TrimTrailingBlanks(text);
}

std::string_view SkipByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
    return bytes;
}

}  // namespace orvane
