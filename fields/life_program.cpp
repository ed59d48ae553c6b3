// SPDX-License-Identifier: GPL-3.0-or-later
// A two-state Life rule as the kernels evaluate it (see life_program.h). The decision diagram is
// the rule's table of cases split cell by cell, equal halves merged and equal nodes kept once; of
// a few orders of the cells, the one that gives the fewest nodes is taken.
#include "life_program.h"

#include <array>
#include <map>
#include <tuple>

#include "life_cases.h"

namespace orvane {

namespace {

// The bit of cell `cell` in the index of a case (see LifeRuleCases): row by row from the upper
// left, the first the highest.
int CaseBit(int cell) {
    const int column = cell / 3, row = cell % 3;
    return 1 << (8 - (3 * row + column));
}

using Order = std::array<uint8_t, 9>;

// The orders tried: the cell first, then its neighbours round the ring or the edges before the
// corners, and the columns in turn, which the shapes of Hensel's letters and the MAP tables
// favour differently.
constexpr Order kOrders[] = {
    {kMiddle, kUpper, kUpperRight, kRight, kLowerRight, kLower, kLowerLeft, kLeft, kUpperLeft},
    {kMiddle, kUpper, kRight, kLower, kLeft, kUpperLeft, kUpperRight, kLowerRight, kLowerLeft},
    {kUpperLeft, kLeft, kLowerLeft, kUpper, kMiddle, kLower, kUpperRight, kRight, kLowerRight},
    {kUpper, kRight, kLower, kLeft, kUpperLeft, kUpperRight, kLowerRight, kLowerLeft, kMiddle},
};

class Diagram {
public:
    Diagram(const std::bitset<512>& cases, const Order& order) : cases_(cases), order_(order) {}

    uint16_t Node(int level, int index) {
        if (level == 9) return cases_[static_cast<size_t>(index)] ? 1 : 0;
        const uint8_t cell = order_[static_cast<size_t>(level)];
        const uint16_t no = Node(level + 1, index);
        const uint16_t yes = Node(level + 1, index | CaseBit(cell));
        if (no == yes) return no;
        const auto key = std::make_tuple(cell, no, yes);
        if (const auto found = known_.find(key); found != known_.end()) return found->second;
        nodes_.push_back({cell, no, yes});
        const uint16_t id = static_cast<uint16_t>(nodes_.size() + 1);
        known_.emplace(key, id);
        return id;
    }

    std::vector<LifeDecision> Nodes() && { return std::move(nodes_); }

private:
    const std::bitset<512>& cases_;
    const Order& order_;
    std::vector<LifeDecision> nodes_;
    std::map<std::tuple<uint8_t, uint16_t, uint16_t>, uint16_t> known_;
};

// The diagram's nodes, the last one the rule's value. A rule of one value for every case gets
// a node choosing between that value and itself.
std::vector<LifeDecision> Decisions(const std::bitset<512>& cases) {
    std::vector<LifeDecision> best;
    for (const Order& order : kOrders) {
        Diagram diagram(cases, order);
        const uint16_t root = diagram.Node(0, 0);
        std::vector<LifeDecision> nodes = std::move(diagram).Nodes();
        if (root < 2) nodes = {{kMiddle, root, root}};
        if (best.empty() || nodes.size() < best.size()) best = std::move(nodes);
    }
    return best;
}

}  // namespace

LifeProgram CompileLifeRule(const LifeRule& rule) {
    LifeProgram program;
    program.rule = rule;
    if (rule == kConwayRule) return program;
    if (IsOuterTotalisticMoore(rule)) {
        program.evaluation = LifeEvaluation::MooreCounts;
    } else if (rule.mapLength == 0 && rule.neighbourhood != LifeNeighbourhood::Moore) {
        program.evaluation = LifeEvaluation::NeighbourCounts;
    } else if (rule.mapLength == 0) {
        program.evaluation = LifeEvaluation::Shapes;
    } else {
        program.evaluation = LifeEvaluation::Decisions;
        program.nodes = Decisions(LifeRuleCases(rule));
    }
    return program;
}

int LifeColumnPlanes(const LifeProgram& program) {
    const bool counted = program.evaluation == LifeEvaluation::Conway ||
                         program.evaluation == LifeEvaluation::MooreCounts;
    return counted ? 2 : 3;
}

}  // namespace orvane
