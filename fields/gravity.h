// The gravity rule: each cell acts on the one above it as OR and AND, bottom row first, so occupied
// cells fall one row per step and pass from the bottom row to the top.
#pragma once

#include "orvane.h"

namespace orvane {

/// The plain gravity rule, pair by pair in place; the reference for any faster version.
class CovGravity : public COrvane {
public:
    void Step(StepContext& context, int32_t columns, int32_t rows, TBoolField& Cells,
              TBoolField& Trail, int32_t& Population, int32_t& Births, int32_t& Deaths) override;
};

}  // namespace orvane
