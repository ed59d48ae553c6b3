// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule as a value (see life_rule.h).
#include "life_rule.h"

#include <algorithm>

namespace orvane {

namespace {

constexpr int kMaxCount = 8;
constexpr std::string_view kShapeLetters[kMaxCount + 1] = {
    "", "ce", "cekain", "cekainyqjr", "cekainyqjrtwz", "cekainyqjr", "cekain", "ce", ""};
constexpr std::string_view kAllLetters = "cekainyqjrtwz";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsCount(char c) { return c >= '0' && c <= '0' + kMaxCount; }

uint16_t AllShapes(int count) { return uint16_t((1u << kShapeLetters[count].size()) - 1); }

LifeRuleReading Refused(std::string_view text, Message reason) {
    return {std::nullopt,
            Message(MessageKey::LifeRuleUnreadable, {InputExcerpt(text), std::move(reason)})};
}

Message BadChar(std::string_view text, size_t at) {
    return Message(MessageKey::LifeRuleBadChar,
                   {static_cast<int64_t>(at) + 1, InputExcerpt(text.substr(at, 1))});
}

// What one part (birth or survival) of the text says of each count, as Golly takes it: a count
// written more than once gathers its letters, and one "-" after it negates them all.
struct PartCounts {
    bool present[kMaxCount + 1] = {};
    bool minus[kMaxCount + 1] = {};
    uint16_t letters[kMaxCount + 1] = {};
    size_t position[kMaxCount + 1] = {};
    bool lettered = false;

    // The counts and shapes the part gives.
    void Into(uint16_t& counts, std::array<uint16_t, 9>& shapes) const {
        for (int n = 0; n <= kMaxCount; ++n) {
            if (!present[n]) continue;
            const uint16_t all = AllShapes(n);
            uint16_t chosen = minus[n]     ? uint16_t(all & ~letters[n])
                              : letters[n] ? letters[n]
                                           : all;
            if (all != 0 && chosen == 0) continue;
            counts |= uint16_t(1u << n);
            shapes[n] = chosen == all ? 0 : chosen;
        }
    }
};

// Reads counts with their letters from text at `at` on; nullopt when they are well formed, else
// what is wrong.
std::optional<Message> TakeCounts(std::string_view text, size_t& at, PartCounts& part) {
    while (at < text.size() && IsCount(text[at])) {
        const int n = text[at] - '0';
        if (!part.present[n]) part.position[n] = at;
        part.present[n] = true;
        ++at;
        if (at < text.size() && text[at] == '-') {
            part.minus[n] = part.lettered = true;
            ++at;
        }
        for (; at < text.size() && kAllLetters.find(Lower(text[at])) != std::string_view::npos;
             ++at) {
            const size_t shape = kShapeLetters[n].find(Lower(text[at]));
            if (shape == std::string_view::npos)
                return Message(MessageKey::LifeRuleLetterNotForCount,
                               {static_cast<int64_t>(at) + 1, InputExcerpt(text.substr(at, 1)), n});
            part.letters[n] |= uint16_t(1u << shape);
            part.lettered = true;
        }
    }
    return std::nullopt;
}

// Reads "B<counts>" and "S<counts>" in either order from text at `at` on, a separator allowed
// between them, up to the end or a second separator when `generations`.
std::optional<Message> TakeLetteredParts(std::string_view text, size_t& at, char separator,
                                         bool generations, PartCounts parts[2]) {
    bool seen[2] = {false, false};
    bool afterSeparator = false;
    while (at < text.size()) {
        const char letter = Lower(text[at]);
        int part = letter == 'b' ? 0 : letter == 's' ? 1 : -1;
        // Golly takes counts right after the separator as the other part's ("B3/2a34").
        if (part < 0 && afterSeparator && IsCount(text[at]))
            part = seen[0] ? 1 : 0;
        else if (part >= 0)
            ++at;
        if (part < 0 || seen[part]) return BadChar(text, part < 0 ? at : at - 1);
        seen[part] = true;
        afterSeparator = false;
        if (std::optional<Message> wrong = TakeCounts(text, at, parts[part])) return wrong;
        if (at < text.size() && text[at] == separator) {
            if (!seen[1 - part]) {
                if (at + 1 == text.size()) return BadChar(text, at);
                ++at;
                afterSeparator = true;
            } else if (generations) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

// A number of decimal digits at `at` on, saturated past a bound no caller accepts.
int64_t TakeNumber(std::string_view text, size_t& at) {
    int64_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        value = std::min<int64_t>(value * 10 + (text[at] - '0'), INT64_MAX / 100);
    return value;
}

// Reads the bounded grid after the rule's ':' (grid is the text after it, `offset` where it
// starts in text); only a torus is read.
std::optional<Message> TakeTorus(std::string_view text, size_t offset,
                                 std::optional<LifeTorus>& torus) {
    const std::string_view grid = text.substr(offset);
    if (grid.empty()) return std::nullopt;
    const char kind = Lower(grid[0]);
    if (kind == 'p' || kind == 'k' || kind == 's' || kind == 'c')
        return Message(MessageKey::LifeRuleGridNotTorus, {InputExcerpt(grid.substr(0, 1))});
    if (kind != 't') return BadChar(text, offset);
    size_t at = offset + 1;
    int64_t sides[2];
    for (int side = 0; side < 2; ++side) {
        const size_t start = at;
        sides[side] = TakeNumber(text, at);
        if (at == start)
            return at < text.size() ? BadChar(text, at) : Message(MessageKey::LifeRuleTorusNoSide);
        if (sides[side] < 1 || sides[side] > kMaxLifeTorusSide)
            return Message(MessageKey::LifeRuleTorusSideOutOfRange,
                           {InputExcerpt(text.substr(start, at - start)), kMaxLifeTorusSide});
        if (side == 0) {
            if (at == text.size()) {
                sides[1] = sides[0];
                break;
            }
            if (text[at] != ',') return BadChar(text, at);
            ++at;
        }
    }
    if (at < text.size()) return BadChar(text, at);
    torus = LifeTorus{static_cast<int32_t>(sides[0]), static_cast<int32_t>(sides[1])};
    return std::nullopt;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A Generations rule's states from text at `at` on, to the end.
std::optional<Message> TakeStates(std::string_view text, size_t at, LifeRule& rule) {
    const size_t start = at;
    const int64_t states = TakeNumber(text, at);
    if (at < text.size()) return BadChar(text, at);
    if (at == start) return BadChar(text, start - 1);
    if (states < 2 || states > kMaxGenerationsStates)
        return Message(MessageKey::LifeRuleStatesOutOfRange,
                       {InputExcerpt(text.substr(start)), kMaxGenerationsStates});
    rule.generationsStates = static_cast<int>(states);
    return std::nullopt;
}

// A MAP rule (text up to end, "MAP" first): the digits, their length naming the neighbourhood,
// then "/" and the states for Generations. '/' is a base64 digit too: the digits are the longest
// of the three lengths that fits.
std::optional<Message> TakeMap(std::string_view text, size_t end, LifeRule& rule) {
    text = text.substr(0, end);
    size_t run = 3;
    while (run < text.size() && Base64Value(text[run]) >= 0) ++run;
    run -= 3;
    size_t length = 0;
    for (const size_t fits : {size_t(kLifeMapDigits), size_t(22), size_t(6)})
        if (run >= fits && length == 0) length = fits;
    size_t at = 3 + length;
    if (length == 0 || (at < text.size() && text[at] != '/' && text[at] != '='))
        return Message(MessageKey::LifeRuleMapLength, {static_cast<int64_t>(run)});
    rule = LifeRule{0, 0};
    rule.neighbourhood = length == 6    ? LifeNeighbourhood::VonNeumann
                         : length == 22 ? LifeNeighbourhood::Hexagonal
                                        : LifeNeighbourhood::Moore;
    rule.mapLength = static_cast<uint8_t>(length);
    for (size_t i = 0; i < length; ++i) rule.mapDigits[i] = uint8_t(Base64Value(text[3 + i]));
    if (text.substr(at, 2) == "==") at += 2;
    if (at == text.size()) return std::nullopt;
    if (text[at] != '/') return BadChar(text, at);
    if (std::optional<Message> wrong = TakeStates(text, at + 1, rule)) return wrong;
    // The first case is an empty cell among empty ones: a birth on no neighbours.
    if (rule.mapDigits[0] & 0x20) return Message(MessageKey::LifeRuleGenerationsBirthZero, {4});
    return std::nullopt;
}

// What a rule's text says without its grid, or the reason it says nothing.
std::optional<Message> TakeRule(std::string_view text, size_t end, LifeRule& rule) {
    const std::string_view whole = text;
    text = text.substr(0, end);
    if (text.empty()) return Message(MessageKey::LifeRuleEmpty);
    const auto starts = [&](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (Lower(text[i]) != prefix[i]) return false;
        return true;
    };
    if (starts("map")) return TakeMap(whole, end, rule);
    if (starts("w") && text.size() > 1 && IsDigit(text[1]))
        return Message(MessageKey::LifeRuleFamilyUnsupported, {"W"});

    // The neighbourhood's letter closes the rule; h and v are no shape letters.
    const char last = Lower(text.back());
    if (last == 'v' || last == 'h') {
        rule.neighbourhood = last == 'v' ? LifeNeighbourhood::VonNeumann
                                         : LifeNeighbourhood::Hexagonal;
        text.remove_suffix(1);
        if (text.empty()) return BadChar(whole, 0);
    }

    // Slashes, or underscores in their place, but not both.
    const size_t firstSeparator = text.find_first_of("/_");
    const char separator = firstSeparator == std::string_view::npos ? '/' : text[firstSeparator];
    const char other = separator == '/' ? '_' : '/';
    if (const size_t wrong = text.find(other); wrong != std::string_view::npos)
        return BadChar(whole, wrong);
    const size_t separators = static_cast<size_t>(std::count(text.begin(), text.end(), separator));

    PartCounts parts[2];  // birth, survival
    size_t at = 0;
    const char first = Lower(text[0]);
    const bool lettered = first == 'b' || first == 's';
    const bool generations = separators >= 2;
    if (lettered) {
        if (std::optional<Message> wrong =
                TakeLetteredParts(text, at, separator, generations, parts))
            return wrong;
    } else {
        if (std::optional<Message> wrong = TakeCounts(text, at, parts[1])) return wrong;
        if (at == text.size()) return Message(MessageKey::LifeRuleNoSlash);
        if (text[at] != separator) return BadChar(whole, at);
        ++at;
        if (std::optional<Message> wrong = TakeCounts(text, at, parts[0])) return wrong;
    }
    if (generations) {
        if (at == text.size() || text[at] != separator) return BadChar(whole, at);
        ++at;
        if (lettered && at < text.size() && Lower(text[at]) == 'c') ++at;
        if (std::optional<Message> wrong = TakeStates(text, at, rule)) return wrong;
    } else if (at < text.size()) {
        return BadChar(whole, at);
    }

    if (generations && parts[0].present[0])
        return Message(MessageKey::LifeRuleGenerationsBirthZero,
                       {static_cast<int64_t>(parts[0].position[0]) + 1});
    const bool anyLetters = parts[0].lettered || parts[1].lettered;
    if (separator == '_' && firstSeparator != std::string_view::npos && !anyLetters)
        return BadChar(whole, firstSeparator);
    if (rule.neighbourhood != LifeNeighbourhood::Moore) {
        if (anyLetters) return Message(MessageKey::LifeRuleLettersNeedMoore);
        const int most = LifeNeighbourCount(rule.neighbourhood);
        for (const PartCounts& part : parts)
            for (int n = most + 1; n <= kMaxCount; ++n)
                if (part.present[n])
                    return Message(MessageKey::LifeRuleCountBeyondNeighbourhood,
                                   {static_cast<int64_t>(part.position[n]) + 1, n, most});
    }
    rule.birth = rule.survival = 0;
    parts[0].Into(rule.birth, rule.birthShapes);
    parts[1].Into(rule.survival, rule.survivalShapes);
    return std::nullopt;
}

// Count n of counts with its letters, as Golly writes them.
void AppendCount(std::string& text, int n, uint16_t shapes) {
    text += static_cast<char>('0' + n);
    if (shapes == 0 || shapes == AllShapes(n)) return;
    std::string with, without;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const size_t shape = kShapeLetters[n].find(letter);
        if (shape == std::string_view::npos) continue;
        (shapes & (1u << shape) ? with : without) += letter;
    }
    text += with.size() <= without.size() + 1 ? with : "-" + without;
}

void AppendCounts(std::string& text, uint16_t counts, const std::array<uint16_t, 9>& shapes) {
    for (int n = 0; n <= kMaxCount; ++n)
        if (counts & (1u << n)) AppendCount(text, n, shapes[n]);
}

}  // namespace

int LifeNeighbourCount(LifeNeighbourhood neighbourhood) {
    switch (neighbourhood) {
        case LifeNeighbourhood::VonNeumann: return 4;
        case LifeNeighbourhood::Hexagonal: return 6;
        case LifeNeighbourhood::Moore: break;
    }
    return kMaxCount;
}

std::string_view HenselLetters(int count) {
    return count >= 0 && count <= kMaxCount ? kShapeLetters[count] : std::string_view();
}

bool IsOuterTotalisticMoore(const LifeRule& rule) {
    const auto none = [](const std::array<uint16_t, 9>& shapes) {
        return std::all_of(shapes.begin(), shapes.end(), [](uint16_t s) { return s == 0; });
    };
    return rule.neighbourhood == LifeNeighbourhood::Moore && rule.generationsStates == 0 &&
           rule.mapLength == 0 && none(rule.birthShapes) && none(rule.survivalShapes);
}

LifeRuleReading ReadLifeRule(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

    LifeRule rule;
    const size_t colon = std::min(text.find(':'), text.size());
    if (std::optional<Message> wrong = TakeRule(text, colon, rule))
        return Refused(text, std::move(*wrong));
    std::optional<LifeTorus> torus;
    if (colon < text.size())
        if (std::optional<Message> wrong = TakeTorus(text, colon + 1, torus))
            return Refused(text, std::move(*wrong));
    return {rule, {}, torus};
}

LifeRule TwoStatePart(const LifeRule& rule) {
    LifeRule twoStates = rule;
    twoStates.generationsStates = 0;
    return twoStates;
}

std::string LifeRuleText(const LifeRule& rule, const std::optional<LifeTorus>& torus) {
    std::string text;
    if (rule.mapLength != 0) {
        text = "MAP";
        for (int i = 0; i < rule.mapLength; ++i) text += kBase64[rule.mapDigits[i] & 63];
        if (rule.generationsStates != 0) text += '/' + std::to_string(rule.generationsStates);
    } else if (rule.generationsStates != 0) {
        AppendCounts(text, rule.survival, rule.survivalShapes);
        text += '/';
        AppendCounts(text, rule.birth, rule.birthShapes);
        text += '/' + std::to_string(rule.generationsStates);
    } else {
        text = "B";
        AppendCounts(text, rule.birth, rule.birthShapes);
        text += "/S";
        AppendCounts(text, rule.survival, rule.survivalShapes);
    }
    if (rule.mapLength == 0 && rule.neighbourhood == LifeNeighbourhood::VonNeumann) text += 'V';
    if (rule.mapLength == 0 && rule.neighbourhood == LifeNeighbourhood::Hexagonal) text += 'H';
    if (torus) text += ":T" + std::to_string(torus->width) + "," + std::to_string(torus->height);
    return text;
}

}  // namespace orvane
