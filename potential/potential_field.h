// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field: bodies that sit in the board's cells, attract each other, move in sub-steps,
// meet box to box, exchange velocities and stick together in clusters.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "bodies.h"
#include "fields/field_rule.h"
#include "fields/workers.h"
#include "set_up_answers.h"

namespace orvane {

/// Divisor of SimpleRoundTo's rounding: comparisons of positions use ten decimal places.
constexpr int RoundDigit = -10;

namespace potential_detail {
class FastField;
class OpenField;
/// How a sub-step ends: with the cell pass and the loop going on, with the cell pass as the last
/// thing the loop does (nothing moves any more), or at once (a collision brought everything to
/// rest).
enum class SubStepEnd { Continue, LastPass, Abandon };
}  // namespace potential_detail

/// The field's state is its public data; the operations of its step, one named step of the rules
/// each, are in potential_internal.h, for this folder and the tests.
class CovGravityTrue : public COrvane {
public:
    /// The plain rules are the reference; the fast ones give the same bodies, time and clusters to
    /// the last bit, on `threads` threads, which results never depend on.
    explicit CovGravityTrue(Rules rules = Rules::Fast, int threads = DefaultThreads());
    ~CovGravityTrue() override;
    CovGravityTrue(CovGravityTrue&& other);

    double G = 0;
    /// Absent until the set-up (the first step) or a file load creates it.
    std::optional<std::vector<CObj>> Bodies;
    CComplexObjList Clusters;
    double Time = 0;
    int32_t SubSteps = 0;

    /// Runs the set-up first when there are no bodies yet (asking context.questions), then the
    /// sub-steps; reports the bodies as the population and the clusters as births.
    StepCounts Step(Board& board, const StepCounts& last, const StepContext& context) override;

    /// The first body in cell (column, row), or nullptr.
    const CObj* BodyAt(int32_t column, int32_t row) const;

    /// The sums the status bar shows: the energy (kinetic less the pair potential) and the
    /// momentum.
    struct Totals {
        double E = 0;
        double Px = 0;
        double Py = 0;
    };
    /// The sums of the last step, taken within it when that step was a shown one
    /// (StepContext::shown).
    const std::optional<Totals>& ShownStepTotals() const { return shownTotals_; }
    /// The same sums for the bodies as they stand now, whenever a host asks (zero without bodies).
    Totals TotalsNow() const;

private:
    friend class potential_detail::OpenField;

    /// The set-up: G and one body per occupied cell, as the questions are answered. Gives up
    /// (StepCancelled) between two points when progress asks it to; given up for a command (not for
    /// good), it keeps its answers, and the next set-up asks only the points not answered yet.
    /// The questions' preset reals are written in `format`.
    void PlaceBodies(ISetUpQuestions& questions, Board& board, NumberFormat format,
                     StepProgress* progress = nullptr);

    // The fast operations one at a time (Step keeps the bodies in the fast field's arrays for all
    // its sub-steps instead): the plain ones' results, with the pair loops vectorised, shared among
    // threads, or limited to the pairs that can meet.
    void ComputeAccelerationsFast();
    double FirstCollisionTimeFast(double horizon);
    double FirstCollisionTimeOutsideClustersFast(double horizon);
    void ResolveCollisionsFast(double dt);

    /// One sub-step up to its cell pass, with the plain or the fast operations as the rules say.
    potential_detail::SubStepEnd SubStep();
    /// The sub-steps of one Step with their cell passes, at most `limit` of them (Step sets none);
    /// throws StepCancelled between two of them when asked to give the step up, for good or to let
    /// a command have the board.
    void SubStepLoop(Board& board, StepProgress* progress,
                     int32_t limit = std::numeric_limits<int32_t>::max());

    Rules rules_;
    Workers workers_;
    // Behind a pointer, so that the fast field's kernels and vectors stay inside this folder.
    std::unique_ptr<potential_detail::FastField> fast_;
    std::optional<Totals> shownTotals_;
    std::optional<potential_detail::SetUpAnswers> setUpAnswers_;
};

}  // namespace orvane
