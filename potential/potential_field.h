// The potential field: bodies that sit in the board's cells, attract each other, move in sub-steps,
// meet box to box, exchange velocities and stick together in clusters.
#pragma once

#include <optional>
#include <vector>

#include "bodies.h"
#include "fields/orvane.h"

namespace orvane {

/// Divisor of SimpleRoundTo's rounding: comparisons of positions use ten decimal places.
constexpr int RoundDigit = -10;

class CovGravityTrue : public COrvane {
public:
    double G = 0;
    /// Absent until the set-up (the first step) or a file load creates it.
    std::optional<std::vector<CObj>> Bodies;
    CComplexObjList Clusters;
    double Time = 0;
    int32_t SubSteps = 0;

    void Step(StepContext& context, int32_t columns, int32_t rows, TBoolField& Cells,
              TBoolField& Trail, int32_t& Population, int32_t& Births, int32_t& Deaths) override;

    /// The first body in cell (column, row), or nullptr.
    const CObj* BodyAt(int32_t column, int32_t row) const;

    // The set-up, the physics, the timing and the collision response; public for their tests.
    void PlaceBodies(IWindow& window, int32_t columns, int32_t rows, TBoolField& Cells,
                     TBoolField& Trail);
    void ComputeAccelerations();
    void AttractPair(CObj& a, CObj& b) const;
    static void MoveBody(CObj& b, double dt);
    void AdvanceAll(double dt);
    static double QuadraticRoot(double a0, double a1, double a2);
    static double PairCollisionTime(const CObj& a, const CObj& b, double horizon);
    double HalfCellTime(double h);
    double FirstCollisionTime(double horizon) const;
    double FirstCollisionTimeOutsideClusters(double horizon) const;
    void ResolveCollisions(double dt);

    /// The sums the status bar shows: the energy (kinetic less the pair potential) and the momentum.
    struct Totals {
        double E = 0;
        double Px = 0;
        double Py = 0;
    };
    Totals EnergyAndMomentum() const;
};

}  // namespace orvane
