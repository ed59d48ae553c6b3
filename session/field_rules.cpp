// SPDX-License-Identifier: GPL-3.0-or-later
// How each field kind's rule is made (see field_rules.h).
#include "field_rules.h"

#include <array>

#include "fields/falling_columns_fast.h"
#include "fields/field_kinds.h"
#include "fields/gravity.h"
#include "fields/life.h"
#include "fields/life_fast.h"
#include "potential/potential_field.h"

namespace orvane {

namespace {

struct RuleMaker {
    FieldKindId id;
    std::unique_ptr<COrvane> (*make)(Rules rules, int threads);
};

template <class Plain, class Fast>
std::unique_ptr<COrvane> NewCellRule(Rules rules, int threads) {
    if (rules == Rules::Plain) return std::make_unique<Plain>();
    return std::make_unique<Fast>(threads);
}

std::unique_ptr<COrvane> NewPotentialRule(Rules rules, int threads) {
    return std::make_unique<CovGravityTrue>(rules, threads);
}

constexpr std::array<RuleMaker, kFieldKindCount> kRuleMakers = {{
    {FieldKindId::Potential, NewPotentialRule},
    {FieldKindId::Life, NewCellRule<CovLife, CovLifeFast>},
    {FieldKindId::Gravity, NewCellRule<CovGravity, CovFallingColumnsFast>},
}};

static_assert(InFieldKindOrder(kRuleMakers), "the makers are in the order of the table of kinds");

}  // namespace

std::unique_ptr<COrvane> NewFieldRule(FieldKindId kind, Rules rules, int threads) {
    return kRuleMakers.at(FieldKindIndex(kind)).make(rules, threads);
}

}  // namespace orvane
