// SPDX-License-Identifier: GPL-3.0-or-later
// The shared placement path and rule check of the pattern readers (see pattern_common.h).
#include "pattern_common.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/numtext.h"

namespace orvane {

namespace {

constexpr int64_t kMaxSide = std::numeric_limits<int32_t>::max();

int64_t Abs(int64_t v) { return v < 0 ? -v : v; }

// Reads "b3", "s23" and the like from the front of part; false when part does not start so.
bool TakeRulePart(std::string_view& part, char& letter, std::string& digits) {
    if (part.empty() || (part[0] != 'b' && part[0] != 's')) return false;
    letter = part[0];
    size_t i = 1;
    while (i < part.size() && part[i] >= '0' && part[i] <= '9') ++i;
    digits.assign(part.substr(1, i - 1));
    part.remove_prefix(i);
    if (!part.empty() && part[0] == '/') part.remove_prefix(1);
    return true;
}

// Digits as a set, so that "23" and "32" are the same condition.
std::string DigitSet(std::string digits) {
    std::sort(digits.begin(), digits.end());
    digits.erase(std::unique(digits.begin(), digits.end()), digits.end());
    return digits;
}

}  // namespace

int64_t RoomFor(int64_t offset, int64_t extent) { return 2 * (Abs(offset) + extent); }

void PlacePattern(Board& board, const PatternLayout& layout) {
    if (layout.width > kMaxSide || layout.height > kMaxSide)
        throw MessageError(
            Message(MessageKey::PatternTooLarge, {layout.width, layout.height, kMaxSide}));

    const int64_t columns = std::max<int64_t>(layout.width, board.ColCount);
    const int64_t rows = std::max<int64_t>(layout.height, board.RowCount);
    ResizeBoard(board, static_cast<int32_t>(columns), static_cast<int32_t>(rows));

    const int64_t cx = board.ColCount / 2;
    const int64_t cy = board.RowCount / 2;
    for (const PatternSpan& span : layout.spans) {
        if (span.length <= 0) continue;
        const int64_t x = cx + span.x;
        const int64_t y = cy + span.y;
        // The room was measured for exactly these spans; this guards the layers should a reader's
        // measure and its spans ever disagree.
        if (!(board.Contains(x, y) && board.Contains(x + span.length - 1, y)))
            throw MessageException<std::logic_error>(Message(MessageKey::PatternRowOutside));
        const auto row = static_cast<int32_t>(y);
        for (int64_t i = 0; i < span.length; ++i) {
            const bool alive =
                span.text.empty() ? span.alive : span.text[static_cast<size_t>(i)] != '.';
            board.Cells[static_cast<int32_t>(x + i)][row] = alive;
        }
    }
}

void PlaceInBoundingRoom(Board& board, PatternLayout& layout) {
    layout.width = layout.height = 0;
    for (const PatternSpan& span : layout.spans) {
        if (span.length <= 0) continue;
        layout.width = std::max(
            {layout.width, RoomFor(span.x, 1), RoomFor(span.x + span.length - 1, 1)});
        layout.height = std::max(layout.height, RoomFor(span.y, 1));
    }
    PlacePattern(board, layout);
}

bool IsConwayRule(std::string_view rule) {
    std::string text = AsciiLower(rule);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t'; });
    // Golly's bounded-grid suffix ("B3/S23:T100,100") names a topology, not a rule; the board is
    // glued at its edges whatever the file says.
    if (const size_t colon = text.find(':'); colon != std::string::npos) text.resize(colon);
    if (text == "life") return true;

    std::string birth, survival;
    std::string_view rest = text;
    if (!rest.empty() && (rest[0] == 'b' || rest[0] == 's')) {
        char first = 0, second = 0;
        std::string firstDigits, secondDigits;
        if (!TakeRulePart(rest, first, firstDigits) || !TakeRulePart(rest, second, secondDigits) ||
            !rest.empty() || first == second)
            return false;
        birth = first == 'b' ? firstDigits : secondDigits;
        survival = first == 's' ? firstDigits : secondDigits;
    } else {
        // The older notation puts survival first: "23/3".
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return false;
        survival.assign(rest.substr(0, slash));
        birth.assign(rest.substr(slash + 1));
        const auto digitsOnly = [](const std::string& s) {
            return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        if (!digitsOnly(survival) || !digitsOnly(birth)) return false;
    }
    return DigitSet(birth) == "3" && DigitSet(survival) == "23";
}

Message RuleNote(std::string_view rule) {
    rule = TrimBlanks(rule);
    if (rule.empty() || IsConwayRule(rule)) return {};
    // The status bar has little room; a rule text longer than any real rule is cut.
    constexpr size_t kShown = 40;
    std::string shown = Cp1251ToUtf8(rule.substr(0, kShown));
    if (rule.size() > kShown) shown += "…";
    return Message(MessageKey::PatternRuleNote, {shown});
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
