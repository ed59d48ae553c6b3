// SPDX-License-Identifier: GPL-3.0-or-later
// A two-state Life rule by its definition (see life_cases.h).
#include "life_cases.h"

#include <array>
#include <string_view>

namespace orvane {

namespace {

// One shape of each of Hensel's letters for 1 to 4 live neighbours, in HenselLetters' order, as
// the block's rows top to bottom ('o' live; the middle, the cell itself, is never live here). The
// letters of 5 to 7 neighbours name the complements of those of 8 - n.
constexpr std::string_view kShapes[5][13] = {
    {},
    {"o.. ... ...", ".o. ... ..."},
    {"o.o ... ...", ".o. o.. ...", "o.. ..o ...", "oo. ... ...", ".o. ... .o.", "o.. ... ..o"},
    {"o.o ... o..", ".o. o.o ...", "o.. ..o .o.", "oo. o.. ...", "ooo ... ...", "o.o ..o ...",
     "o.o ... .o.", "oo. ... ..o", "oo. ..o ...", "oo. ... .o."},
    {"o.o ... o.o", ".o. o.o .o.", "o.o o.. .o.", "oo. o.. o..", "o.o o.o ...", "ooo ... o..",
     "o.o ..o o..", "oo. o.. ..o", "oo. ..o .o.", "oo. o.o ...", "ooo ... .o.", "oo. ..o ..o",
     "oo. ... .oo"},
};

using Cells = std::array<std::array<bool, 3>, 3>;

Cells Neighbours(const LifeBlock& block) {
    Cells cells{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) cells[r][c] = block[r][c] && !(r == 1 && c == 1);
    return cells;
}

Cells ShapeCells(std::string_view shape, bool complement) {
    Cells cells{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cells[r][c] = !(r == 1 && c == 1) && ((shape[4 * r + c] == 'o') != complement);
    return cells;
}

// The eight turns and mirror images of the block about its middle.
Cells Turned(const Cells& cells, int symmetry) {
    Cells out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            int y = r - 1, x = c - 1;
            if (symmetry & 4) x = -x;
            for (int k = 0; k < (symmetry & 3); ++k) {
                const int t = x;
                x = -y;
                y = t;
            }
            out[y + 1][x + 1] = cells[r][c];
        }
    return out;
}

int LiveNeighbours(const Cells& cells) {
    int n = 0;
    for (const auto& row : cells)
        for (const bool cell : row) n += cell ? 1 : 0;
    return n;
}

// The block's cells in the neighbourhood, each with its bit in a MAP rule's case, the first the
// highest: the Moore neighbourhood's nine row by row from the top, von Neumann's five (the cell and
// its four edges) the same way, and the hexagonal one's seven (its corners but the upper right and
// the lower left) row by row from the bottom, as Golly numbers them.
int CaseOf(const LifeBlock& block, LifeNeighbourhood neighbourhood) {
    int index = 0;
    for (int k = 0; k < 3; ++k) {
        const int r = neighbourhood == LifeNeighbourhood::Hexagonal ? 2 - k : k;
        for (int c = 0; c < 3; ++c) {
            const bool corner = r != 1 && c != 1;
            if (neighbourhood == LifeNeighbourhood::VonNeumann && corner) continue;
            if (neighbourhood == LifeNeighbourhood::Hexagonal && corner && r + c == 2) continue;
            index = 2 * index + (block[r][c] ? 1 : 0);
        }
    }
    return index;
}

int NeighbourCount(const LifeBlock& block, LifeNeighbourhood neighbourhood) {
    int n = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            if (r == 1 && c == 1) continue;
            const bool corner = r != 1 && c != 1;
            if (neighbourhood == LifeNeighbourhood::VonNeumann && corner) continue;
            if (neighbourhood == LifeNeighbourhood::Hexagonal && corner && r + c == 2) continue;
            n += block[r][c] ? 1 : 0;
        }
    return n;
}

}  // namespace

int HenselShape(const LifeBlock& block) {
    const Cells cells = Neighbours(block);
    const int n = LiveNeighbours(cells);
    const int base = n <= 4 ? n : 8 - n;
    for (int shape = 0; shape < static_cast<int>(HenselLetters(n).size()); ++shape)
        for (int symmetry = 0; symmetry < 8; ++symmetry)
            if (Turned(ShapeCells(kShapes[base][shape], n > 4), symmetry) == cells) return shape;
    return 0;
}

bool LifeCellNext(const LifeRule& rule, const LifeBlock& block) {
    if (rule.mapLength != 0) {
        const int index = CaseOf(block, rule.neighbourhood);
        return (rule.mapDigits[static_cast<size_t>(index / 6)] >> (5 - index % 6)) & 1;
    }
    const bool alive = block[1][1];
    const int n = NeighbourCount(block, rule.neighbourhood);
    if (!(((alive ? rule.survival : rule.birth) >> n) & 1)) return false;
    const uint16_t shapes =
        (alive ? rule.survivalShapes : rule.birthShapes)[static_cast<size_t>(n)];
    return rule.neighbourhood != LifeNeighbourhood::Moore || shapes == 0 ||
           ((shapes >> HenselShape(block)) & 1);
}

std::bitset<512> LifeRuleCases(const LifeRule& rule) {
    std::bitset<512> cases;
    for (int index = 0; index < 512; ++index) {
        LifeBlock block;
        for (int k = 0; k < 9; ++k) block[k / 3][k % 3] = (index >> (8 - k)) & 1;
        cases[static_cast<size_t>(index)] = LifeCellNext(rule, block);
    }
    return cases;
}

}  // namespace orvane
