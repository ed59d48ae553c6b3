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
    std::unique_ptr<COrvane> (*make)(Rules rules, int threads, const LifeRule& lifeRule);
};

std::unique_ptr<COrvane> NewLifeRule(Rules rules, int threads, const LifeRule& lifeRule) {
    if (rules == Rules::Plain) return std::make_unique<CovLife>(lifeRule);
    return std::make_unique<CovLifeFast>(threads, lifeRule);
}

std::unique_ptr<COrvane> NewGravityRule(Rules rules, int threads, const LifeRule&) {
    if (rules == Rules::Plain) return std::make_unique<CovGravity>();
    return std::make_unique<CovFallingColumnsFast>(threads);
}

std::unique_ptr<COrvane> NewPotentialRule(Rules rules, int threads, const LifeRule&) {
    return std::make_unique<CovGravityTrue>(rules, threads);
}

constexpr std::array<RuleMaker, kFieldKindCount> kRuleMakers = {{
    {FieldKindId::Potential, NewPotentialRule},
    {FieldKindId::Life, NewLifeRule},
    {FieldKindId::Gravity, NewGravityRule},
}};

static_assert(InFieldKindOrder(kRuleMakers), "the makers are in the order of the table of kinds");

}  // namespace

std::unique_ptr<COrvane> NewFieldRule(FieldKindId kind, Rules rules, int threads,
                                      const LifeRule& lifeRule) {
    return kRuleMakers.at(FieldKindIndex(kind)).make(rules, threads, lifeRule);
}

}  // namespace orvane
