// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule as a value: the neighbour counts at which an empty cell is born and a live cell
// survives, read from the texts Golly accepts for a totalistic rule and written in one canonical
// form ("B3/S23"). The Life field runs Conway's rule alone; the value is what the session keeps
// and shows, and what the pattern readers compare a file's rule with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/message.h"

namespace orvane {

/// One bit per neighbour count 0 to 8: bit n set when n live neighbours give birth (survival).
struct LifeRule {
    uint16_t birth = 1u << 3;
    uint16_t survival = (1u << 2) | (1u << 3);

    bool operator==(const LifeRule&) const = default;
};

/// Conway's rule, B3/S23: the one the Life field runs.
inline constexpr LifeRule kConwayRule{};

/// A rule read from text, or the message that says what is wrong with the text.
struct LifeRuleReading {
    std::optional<LifeRule> rule;
    Message error;
};

/// Reads the B/S notation ("B3/S23": the letters in either case, either part first, the slash
/// optional, the counts in any order and each 0 to 8) or the older survival/birth one ("23/3");
/// blanks around the text are ignored. A text that is neither gets LifeRuleUnreadable with the
/// reason.
LifeRuleReading ReadLifeRule(std::string_view text);

/// Reads a rule the Life field runs: as ReadLifeRule, and a rule read that is not Conway's gets
/// LifeRuleNotConway with its canonical text.
LifeRuleReading ReadLifeFieldRule(std::string_view text);

/// The canonical text: "B", the birth counts ascending, "/S", the survival counts ascending.
std::string LifeRuleText(const LifeRule& rule);

}  // namespace orvane
