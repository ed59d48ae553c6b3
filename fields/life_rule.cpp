// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule as a value (see life_rule.h).
#include "life_rule.h"

namespace orvane {

namespace {

constexpr int kMaxCount = 8;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsCount(char c) { return c >= '0' && c <= '0' + kMaxCount; }

// Reads counts from text at `at` on, into the bits of counts.
void TakeCounts(std::string_view text, size_t& at, uint16_t& counts) {
    for (; at < text.size() && IsCount(text[at]); ++at) counts |= uint16_t(1u << (text[at] - '0'));
}

LifeRuleReading Unreadable(std::string_view text, Message reason) {
    return {std::nullopt,
            Message(MessageKey::LifeRuleUnreadable, {InputExcerpt(text), std::move(reason)})};
}

LifeRuleReading BadChar(std::string_view text, size_t at) {
    const int64_t position = static_cast<int64_t>(at) + 1;
    return Unreadable(text, Message(MessageKey::LifeRuleBadChar,
                                    {position, InputExcerpt(text.substr(at, 1))}));
}

}  // namespace

LifeRuleReading ReadLifeRule(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return Unreadable(text, Message(MessageKey::LifeRuleEmpty));

    LifeRule rule{0, 0};
    size_t at = 0;
    const char first = Lower(text[0]);
    if (first == 'b' || first == 's') {
        // Each letter once, each followed by its counts; a slash only between the two parts.
        bool seen[2] = {false, false};
        while (at < text.size()) {
            const char letter = Lower(text[at]);
            const int part = letter == 'b' ? 0 : letter == 's' ? 1 : -1;
            if (part < 0 || seen[part]) return BadChar(text, at);
            seen[part] = true;
            ++at;
            TakeCounts(text, at, part == 0 ? rule.birth : rule.survival);
            const bool between = at + 1 < text.size() && !seen[1 - part];
            if (between && text[at] == '/') ++at;
        }
        return {rule, {}};
    }
    TakeCounts(text, at, rule.survival);
    if (at == text.size()) return Unreadable(text, Message(MessageKey::LifeRuleNoSlash));
    if (text[at] != '/') return BadChar(text, at);
    ++at;
    TakeCounts(text, at, rule.birth);
    if (at < text.size()) return BadChar(text, at);
    return {rule, {}};
}

LifeRuleReading ReadLifeFieldRule(std::string_view text) {
    // The Life field runs every outer-totalistic Moore rule, which is every rule read.
    return ReadLifeRule(text);
}

std::string LifeRuleText(const LifeRule& rule) {
    std::string text = "B";
    for (int n = 0; n <= kMaxCount; ++n)
        if (rule.birth & (1u << n)) text += static_cast<char>('0' + n);
    text += "/S";
    for (int n = 0; n <= kMaxCount; ++n)
        if (rule.survival & (1u << n)) text += static_cast<char>('0' + n);
    return text;
}

}  // namespace orvane
