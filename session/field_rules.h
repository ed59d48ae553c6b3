// SPDX-License-Identifier: GPL-3.0-or-later
// How each field kind's rule is made: the column of the table of field kinds (fields/field_kinds.h)
// that fields/ cannot fill, since the potential field's rule lives in potential/ above it. This is
// the lowest layer that sees every rule, so the makers of all three are here, one per kind.
#pragma once

#include <memory>

#include "core/window.h"
#include "fields/field_rule.h"
#include "fields/life_rule.h"

namespace orvane {

/// Makes the kind's rule, plain or fast, the fast one on `threads` threads; Life's runs lifeRule,
/// which the other kinds ignore. The potential field's is a CovGravityTrue.
std::unique_ptr<COrvane> NewFieldRule(FieldKindId kind, Rules rules, int threads,
                                      const LifeRule& lifeRule = kConwayRule);

}  // namespace orvane
