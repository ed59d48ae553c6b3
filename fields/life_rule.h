// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule as a value: the neighbour counts (and, for an isotropic rule, the shapes of the
// neighbours at each count) at which an empty cell is born and a live cell survives, on the
// Moore, von Neumann or hexagonal neighbourhood, with two states or Generations' many; read
// from the texts Golly reads and written in the canonical form it writes ("B3/S23", "B2-a/S12",
// "345/2/4", "B2/S013V"); or a MAP rule's outcome for every case of the neighbourhood; with the
// torus Golly writes after the rule (":T64,64") as a value of its own. The Life field runs the
// two-state rules and their Generations (ReadLifeRule); the value is what the session keeps and
// shows, and what the pattern readers compare a file's rule with.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/message.h"

namespace orvane {

enum class LifeNeighbourhood : uint8_t {
    Moore,       // the 8 cells around
    VonNeumann,  // the 4 orthogonal ones ("V")
    Hexagonal,   // the Moore ones but the NE and SW corners ("H")
};

/// The largest count of a neighbourhood: 8, 4 or 6.
int LifeNeighbourCount(LifeNeighbourhood neighbourhood);

/// Hensel's letters for the shapes n live Moore neighbours can take up to rotation and
/// reflection, in the order the shape masks of LifeRule number them: "ce" for 1 and 7,
/// "cekain" for 2 and 6, "cekainyqjr" for 3 and 5, "cekainyqjrtwz" for 4, "" for 0 and 8 (one
/// shape each). 51 shapes in all, each for birth and for survival.
std::string_view HenselLetters(int count);

/// The base64 digits of a Moore MAP rule, the longest.
inline constexpr int kLifeMapDigits = 86;

struct LifeRule {
    /// One bit per neighbour count 0 to 8: bit n set when n live neighbours give birth (survive).
    uint16_t birth = 1u << 3;
    uint16_t survival = (1u << 2) | (1u << 3);
    LifeNeighbourhood neighbourhood = LifeNeighbourhood::Moore;
    /// For an isotropic non-totalistic rule: at a count whose bit is set above, the shapes that
    /// give birth (survive), bit i for HenselLetters(n)[i]; 0 when every shape of the count does.
    /// The reader keeps only a proper, non-empty set here, so that equal rules compare equal.
    std::array<uint16_t, 9> birthShapes{};
    std::array<uint16_t, 9> survivalShapes{};
    /// 0 for a two-state rule; 2 to 256 for a Generations rule with that many states (a cell
    /// that does not survive ages through the states above 1 before it dies).
    int generationsStates = 0;
    /// A MAP rule: its base64 digits (values 0 to 63), mapLength of them: 86 for the Moore
    /// neighbourhood's 512 cases, 22 for the hexagonal one's 128, 6 for von Neumann's 32 (the
    /// last digit's spare bits kept as written, as Golly keeps them). Birth and survival are 0
    /// then; 0 digits for a rule of counts.
    std::array<uint8_t, kLifeMapDigits> mapDigits{};
    uint8_t mapLength = 0;

    bool operator==(const LifeRule&) const = default;
};

/// Conway's rule, B3/S23: the one the Life field runs.
inline constexpr LifeRule kConwayRule{};

/// The largest count of states a Generations rule has.
inline constexpr int kMaxGenerationsStates = 256;

/// True when the rule is a two-state rule on the Moore neighbourhood that only counts: birth and
/// survival say it all.
bool IsOuterTotalisticMoore(const LifeRule& rule);

/// The bounded grid Golly writes after a rule (":T64,64"): a torus of width by height cells.
struct LifeTorus {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const LifeTorus&) const = default;
};

/// The largest side of a torus: the largest side of a board.
inline constexpr int64_t kMaxLifeTorusSide = INT32_MAX;

/// A rule read from text, or the message that says what is wrong with the text.
struct LifeRuleReading {
    std::optional<LifeRule> rule;
    Message error;
    /// The torus the text names after the rule, if it names one.
    std::optional<LifeTorus> torus = std::nullopt;
};

/// Reads the texts Golly reads (blanks around the text ignored, letters in either case):
/// - B/S: "B3/S23", either part first, the slash optional, the counts in any order; the older
///   survival/birth "23/3";
/// - Hensel's isotropic letters after a count ("B2-a/S12", "B3/S2a34"), "-" taking the
///   letters' complement, "_" for the slash in such a rule;
/// - "V" or "H" at the end for the von Neumann or hexagonal neighbourhood (counts up to 4 or 6,
///   no letters);
/// - Generations: survival/birth/states ("345/2/4"), "B2/S345/4", or LifeViewer's "B2/S345/C4";
/// - MAP and the base64 of the outcome of every case of the neighbourhood ("MAPARYX...",
///   "=" padding allowed), "/" and the states after it for Generations;
/// - after any of them, ":T" and the torus's width and height (":T64,64"; ":T64" for a square).
/// A text that is none of them gets LifeRuleUnreadable with the reason; Wolfram's rules, and
/// bounded grids other than the torus, are refused by name.
LifeRuleReading ReadLifeRule(std::string_view text);

/// The rule with two states: a Generations rule's births and survivals on their own (the rule
/// itself for a two-state one).
LifeRule TwoStatePart(const LifeRule& rule);

/// The canonical text, as Golly writes it: "B", the birth counts ascending, "/S", the survival
/// counts ascending (a Generations rule: survival, "/", birth, "/", the states), each count with
/// its letters alphabetically, or "-" and the letters it lacks when that is shorter; "V" or "H"
/// last; then the torus's ":T" width "," height.
std::string LifeRuleText(const LifeRule& rule, const std::optional<LifeTorus>& torus = {});

}  // namespace orvane
