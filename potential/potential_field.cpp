// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's construction, where the fast field it holds behind a pointer is complete.
#include "potential_field.h"

#include "fast_field.h"

namespace orvane {

CovGravityTrue::CovGravityTrue(Rules rules, int threads)
    : rules_(rules), workers_(threads), fast_(std::make_unique<potential_detail::FastField>()) {}

CovGravityTrue::~CovGravityTrue() = default;
CovGravityTrue::CovGravityTrue(CovGravityTrue&& other) = default;

}  // namespace orvane
