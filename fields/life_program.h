// SPDX-License-Identifier: GPL-3.0-or-later
// A two-state Life rule as the kernels evaluate it, made once per rule: Conway's rule; a rule
// that counts Moore neighbours (read by the count of the 3 by 3 block); one that counts von
// Neumann or hexagonal neighbours; an isotropic one (by the count, and at the counts whose shapes
// differ, by the shapes); or any other (MAP tables) as a decision diagram over the nine cells of
// the block, each node choosing between two nodes by one cell.
#pragma once

#include <cstdint>
#include <vector>

#include "life_rule.h"

namespace orvane {

/// The cells of a block as the kernels name them: the column left of the cell (its row above,
/// its own row, its row below), then the cell's own column, then the column right of it.
enum LifeCell : uint8_t {
    kUpperLeft,
    kLeft,
    kLowerLeft,
    kUpper,
    kMiddle,
    kLower,
    kUpperRight,
    kRight,
    kLowerRight,
};

enum class LifeEvaluation : uint8_t {
    Conway,
    MooreCounts,      // rule.birth and rule.survival by the block's count
    NeighbourCounts,  // rule.birth and rule.survival by the count of von Neumann or hexagonal
                      // neighbours
    Shapes,           // rule.birth and rule.survival by the count, and Hensel's shapes of counts
    Decisions,        // the diagram in `nodes`
};

/// A node of the decision diagram: its value is that of node `yes` where cell `cell` is live, of
/// node `no` elsewhere. Nodes 0 and 1 are the constants dead and live, and come first; every
/// node comes after the two it chooses between; the last node is the rule's value.
struct LifeDecision {
    uint8_t cell;
    uint16_t no;
    uint16_t yes;
};

struct LifeProgram {
    LifeEvaluation evaluation = LifeEvaluation::Conway;
    LifeRule rule;                    // MooreCounts, NeighbourCounts, Shapes
    std::vector<LifeDecision> nodes;  // Decisions: the nodes from 2 on
};

/// The rule's program; a two-state rule only (generationsStates 0).
LifeProgram CompileLifeRule(const LifeRule& rule);

/// The number of columns of words the kernels keep of each column of the board for the program:
/// two (each row's count of live cells among it and its vertical neighbours, in two bits) for the
/// rules read by the block's count, three (the rows above, at and below each row) for the others.
int LifeColumnPlanes(const LifeProgram& program);

}  // namespace orvane
