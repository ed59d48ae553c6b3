// The potential field's step: sub-steps until a body changes cell or the budget is spent, the
// cell pass that keeps the board's layers in line with the bodies, and the counters.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "potential_field.h"
#include "rounding.h"
#include "step_rollback.h"

namespace orvane {

namespace {

using potential_detail::Rounded;

constexpr int32_t kStartSubSteps = 1000;
constexpr double kHalfCell = 0.5;
constexpr double kContactNow = 1e-20;
// Offsets are carried into the neighbouring cell a hair before half a cell, so that a body that has
// travelled exactly half a cell by accumulated sub-steps does cross.
constexpr double kCrossing = 0.4999999999;

struct Cell {
    int32_t column = 0;
    int32_t row = 0;
};

bool OnBoard(int32_t column, int32_t row, int32_t columns, int32_t rows) {
    return column >= 0 && row >= 0 && column < columns && row < rows;
}

// Carries an offset that has passed half a cell into the neighbouring cell; the second test looks
// at the offset as the first left it. A cell at the edge of the 32-bit range keeps its body (and
// the offset) rather than wrap around.
void Recentre(int32_t& cell, double& offset, bool& moved) {
    if (offset < -kCrossing && cell > std::numeric_limits<int32_t>::min()) {
        cell = cell - 1;
        offset = offset + 1;
        moved = true;
    }
    if (offset > kCrossing && cell < std::numeric_limits<int32_t>::max()) {
        cell = cell + 1;
        offset = offset - 1;
        moved = true;
    }
}

int32_t CountToInt32(size_t n) {
    return static_cast<int32_t>(std::min<size_t>(n, std::numeric_limits<int32_t>::max()));
}

// The board's layers follow the bodies: a body's old cell is marked, its new cell occupied. The
// previous cell outlives a body that is off the board, as the last cell left on the board.
void CellPass(CovGravityTrue& field, int32_t columns, int32_t rows, TBoolField& Cells,
              TBoolField& Trail, Cell& previous, bool& moved) {
    for (CObj& b : *field.Bodies) {
        if (OnBoard(b.X, b.Y, columns, rows)) {
            Cells[b.X][b.Y] = false;
            Trail[b.X][b.Y] = true;
            previous = {b.X, b.Y};
        }
        Recentre(b.X, b.SX, moved);
        Recentre(b.Y, b.SY, moved);
        if (!OnBoard(b.X, b.Y, columns, rows)) continue;
        Cells[b.X][b.Y] = true;
        Trail[b.X][b.Y] = false;
        // Another body may still sit in the cell this one left.
        const bool left = previous.column != b.X || previous.row != b.Y;
        if (left && OnBoard(previous.column, previous.row, columns, rows) &&
            field.BodyAt(previous.column, previous.row) != nullptr) {
            Cells[previous.column][previous.row] = true;
            Trail[previous.column][previous.row] = false;
        }
    }
}

}  // namespace

CovGravityTrue::SubStepEnd CovGravityTrue::SubStep() {
    Clusters.FreeAll();
    if (Plain) ComputeAccelerations();
    else ComputeAccelerationsFast();

    double T = HalfCellTime(kHalfCell);
    if (T == -1) return SubStepEnd::LastPass;

    double dt = T / SubSteps;
    double tc = Plain ? FirstCollisionTime(dt) : FirstCollisionTimeFast(dt);
    if (tc < 0) {
        AdvanceAll(dt);
    } else if (tc <= kContactNow) {
        if (Plain) ResolveCollisions(dt);
        else ResolveCollisionsFast(dt);
        T = HalfCellTime(kHalfCell);
        if (T <= 0) return SubStepEnd::Abandon;
        dt = T / SubSteps;
        // Clusters move as blocks now; only a contact with another body can cut the sub-step short.
        tc = Plain ? FirstCollisionTimeOutsideClusters(dt) : FirstCollisionTimeOutsideClustersFast(dt);
        AdvanceAll(tc != -1 ? tc : dt);
    } else {
        // Ends the sub-step exactly at the first contact.
        AdvanceAll(tc);
    }
    return SubStepEnd::Continue;
}

void CovGravityTrue::SubStepLoop(Board& board, StepProgress* progress) {
    SubSteps = kStartSubSteps;
    bool moved = false;
    int32_t k = 0;
    Cell previous;
    // SubSteps is read afresh at every test: the half-cell time may raise it.
    while (!moved && k < SubSteps) {
        k = k + 1;
        if (progress) {
            if (progress->Preempted()) throw StepCancelled();
            progress->Report(StepProgress::SubSteps, k, SubSteps);
        }
        const SubStepEnd end = SubStep();
        if (end == SubStepEnd::Abandon) break;
        CellPass(*this, board.ColCount, board.RowCount, board.Cells, board.Trail, previous, moved);
        if (end == SubStepEnd::LastPass) break;
    }
}

const CObj* CovGravityTrue::BodyAt(int32_t column, int32_t row) const {
    if (!Bodies) return nullptr;
    for (const CObj& b : *Bodies)
        if (b.X == column && b.Y == row) return &b;
    return nullptr;
}

// Each term is rounded before it is added. A pair at one and the same position has no finite
// potential; it is left out so the sum stays a number.
CovGravityTrue::Totals CovGravityTrue::EnergyAndMomentum() const {
    Totals t;
    if (!Bodies) return t;
    const std::vector<CObj>& bodies = *Bodies;
    const size_t n = bodies.size();
    for (size_t i = 0; i < n; ++i) {
        const CObj& b = bodies[i];
        t.E = t.E + Rounded(b.Mass * (b.VX * b.VX + b.VY * b.VY) / 2);
        t.Px = t.Px + Rounded(b.Mass * b.VX);
        t.Py = t.Py + Rounded(b.Mass * b.VY);
        for (size_t j = i + 1; j < n; ++j) {
            const CObj& c = bodies[j];
            const double dx = (b.X + b.SX) - (c.X + c.SX);
            const double dy = (b.Y + b.SY) - (c.Y + c.SY);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d == 0) continue;
            t.E = t.E - Rounded(G * b.Mass * c.Mass / d);
        }
    }
    return t;
}

StepCounts CovGravityTrue::Step(Board& board, const StepCounts& last, const StepContext& context) {
    // A step given up leaves nothing of itself behind. A set-up given up halfway is put back
    // too; a finished one stays, with the answers it was given, whatever becomes of the sub-steps.
    if (!Bodies) {
        if (!context.questions) throw std::logic_error("Установке некого спросить");
        const StepRollback beforeSetUp(*this, board);
        try {
            PlaceBodies(*context.questions, board, context.progress);
        } catch (const StepCancelled&) {
            beforeSetUp.Restore(*this, board);
            throw;
        }
    }
    const StepRollback rollback(*this, board);
    try {
        SubStepLoop(board, context.progress);
    } catch (const StepCancelled&) {
        rollback.Restore(*this, board);
        throw;
    }
    return {CountToInt32(Bodies->size()), CountToInt32(Clusters.Items.size()), last.Deaths};
}

}  // namespace orvane

