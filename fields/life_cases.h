// SPDX-License-Identifier: GPL-3.0-or-later
// A two-state Life rule by its definition: a cell's next state from its 3 by 3 block, for every
// family the rule's value holds but Generations (counts on the Moore, von Neumann or hexagonal
// neighbourhood, Hensel's shapes, MAP tables); and the shape of a Moore neighbourhood by Hensel's
// letters. The plain Life rule runs on it, and the fast one is compiled from its table of cases.
#pragma once

#include <bitset>
#include <cstdint>

#include "life_rule.h"

namespace orvane {

/// A cell's 3 by 3 block, block[row][column] with row 0 above and column 0 to the left; the cell
/// itself is block[1][1].
using LifeBlock = bool[3][3];

/// The index of HenselLetters(n) that names the shape of n live neighbours (the eight cells of
/// the block but the middle): the letter whose shape, turned or mirrored, is this one; 0 for 0 and
/// 8 live neighbours.
int HenselShape(const LifeBlock& block);

/// The cell's next state under a two-state rule (generationsStates 0).
bool LifeCellNext(const LifeRule& rule, const LifeBlock& block);

/// The rule's next state for each of the 512 blocks, numbered as Golly numbers a Moore MAP
/// rule's cases: the nine cells row by row from the upper left, the first the highest bit.
std::bitset<512> LifeRuleCases(const LifeRule& rule);

}  // namespace orvane
