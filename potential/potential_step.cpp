// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field's step: sub-steps until a body changes cell or the budget is spent, the
// cell pass that keeps the board's layers in line with the bodies, and the counters.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "core/message.h"
#include "fast_field.h"
#include "potential_internal.h"
#include "rounding.h"
#include "step_rollback.h"
#include "sub_step_repeat.h"

namespace orvane {

namespace {

using namespace potential_detail;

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

// Whether Recentre would move the cell.
bool Crosses(int32_t cell, double offset) {
    return (offset < -kCrossing && cell > std::numeric_limits<int32_t>::min()) ||
           (offset > kCrossing && cell < std::numeric_limits<int32_t>::max());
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

// The bodies' cells and offsets, as objects or as the fast field's arrays.
struct ObjectCells {
    std::vector<CObj>& bodies;
    size_t Count() const { return bodies.size(); }
    int32_t& X(size_t k) { return bodies[k].X; }
    int32_t& Y(size_t k) { return bodies[k].Y; }
    double& SX(size_t k) { return bodies[k].SX; }
    double& SY(size_t k) { return bodies[k].SY; }
};
struct ArrayCells {
    potential_detail::FastField& field;
    size_t Count() const { return field.Count(); }
    int32_t& X(size_t k) { return field.X()[k]; }
    int32_t& Y(size_t k) { return field.Y()[k]; }
    double& SX(size_t k) { return field.SX()[k]; }
    double& SY(size_t k) { return field.SY()[k]; }
};

// Whether any body sits in a cell, as the bodies stand now. Among a few bodies they are searched;
// among many, a count of the bodies by cell is made the first time it is asked (once per pass at
// most, since the loop ends with the pass in which a body changed cell) and kept up to date as the
// pass moves bodies on, so that a pass in which many bodies change cell stays linear in them.
template <class Bodies>
class Occupancy {
public:
    explicit Occupancy(Bodies& bodies) : bodies_(bodies) {}

    bool Any(int32_t column, int32_t row) {
        if (bodies_.Count() <= kSearchedBodies) {
            for (size_t k = 0; k < bodies_.Count(); ++k)
                if (bodies_.X(k) == column && bodies_.Y(k) == row) return true;
            return false;
        }
        if (!counted_) {
            counts_.reserve(bodies_.Count());
            for (size_t k = 0; k < bodies_.Count(); ++k) ++counts_[Key(bodies_.X(k), bodies_.Y(k))];
            counted_ = true;
        }
        const auto it = counts_.find(Key(column, row));
        return it != counts_.end() && it->second > 0;
    }
    void Moved(Cell from, int32_t column, int32_t row) {
        if (!counted_ || (from.column == column && from.row == row)) return;
        --counts_[Key(from.column, from.row)];
        ++counts_[Key(column, row)];
    }

private:
    static constexpr size_t kSearchedBodies = 256;
    static uint64_t Key(int32_t column, int32_t row) {
        return uint64_t{static_cast<uint32_t>(column)} << 32 | static_cast<uint32_t>(row);
    }

    Bodies& bodies_;
    bool counted_ = false;
    std::unordered_map<uint64_t, uint32_t> counts_;
};

// The board's layers follow the bodies: a body's old cell is marked, its new cell occupied. The
// previous cell outlives a body that is off the board, as the last cell left on the board.
template <class Bodies>
void CellPass(Bodies bodies, int32_t columns, int32_t rows, TBoolField& Cells, TBoolField& Trail,
              Cell& previous, bool& moved) {
    Occupancy<Bodies> occupancy(bodies);
    for (size_t k = 0; k < bodies.Count(); ++k) {
        int32_t& X = bodies.X(k);
        int32_t& Y = bodies.Y(k);
        if (OnBoard(X, Y, columns, rows)) {
            Cells[X][Y] = false;
            Trail[X][Y] = true;
            previous = {X, Y};
        }
        const Cell from{X, Y};
        Recentre(X, bodies.SX(k), moved);
        Recentre(Y, bodies.SY(k), moved);
        occupancy.Moved(from, X, Y);
        if (!OnBoard(X, Y, columns, rows)) continue;
        Cells[X][Y] = true;
        Trail[X][Y] = false;
        // Another body may still sit in the cell this one left.
        const bool left = previous.column != X || previous.row != Y;
        if (left && OnBoard(previous.column, previous.row, columns, rows) &&
            occupancy.Any(previous.column, previous.row)) {
            Cells[previous.column][previous.row] = true;
            Trail[previous.column][previous.row] = false;
        }
    }
}

// A pass in which no body changes cell only writes each body's cell as occupied again, which the
// pass before it (that moved nothing either) already did; the previous cell stays as it left it.
bool AnyCrossing(ArrayCells bodies) {
    for (size_t k = 0; k < bodies.Count(); ++k)
        if (Crosses(bodies.X(k), bodies.SX(k)) || Crosses(bodies.Y(k), bodies.SY(k))) return true;
    return false;
}

// The steps of one sub-step, on the plain operations or on the fast field's.
struct PlainOperations {
    CovGravityTrue& f;
    void FreeClusters() { f.Clusters.FreeAll(); }
    void Accelerations() { ComputeAccelerations(f); }
    double HalfCellTime() { return potential_detail::HalfCellTime(f, kHalfCell); }
    double FirstCollisionTime(double H) { return potential_detail::FirstCollisionTime(f, H); }
    double FirstCollisionTimeOutsideClusters(double H) {
        return potential_detail::FirstCollisionTimeOutsideClusters(f, H);
    }
    void ResolveCollisions(double dt) { potential_detail::ResolveCollisions(f, dt); }
    void Advance(double dt) { AdvanceAll(f, dt); }
};
struct FastOperations {
    CovGravityTrue& f;
    potential_detail::FastField& fast;
    Workers& workers;
    void FreeClusters() { fast.ClearClusters(); }
    void Accelerations() { fast.Accelerations(workers); }
    double HalfCellTime() { return fast.HalfCellTime(kHalfCell, f.SubSteps); }
    double FirstCollisionTime(double H) { return fast.FirstCollisionTime(H, false, workers); }
    double FirstCollisionTimeOutsideClusters(double H) {
        return fast.FirstCollisionTime(H, true, workers);
    }
    void ResolveCollisions(double dt) { fast.ResolveCollisions(dt); }
    void Advance(double dt) {
        fast.Advance(dt);
        f.Time = f.Time + dt;
    }
};

template <class Operations>
SubStepEnd RunSubStep(CovGravityTrue& f, Operations op) {
    using End = SubStepEnd;
    op.FreeClusters();
    op.Accelerations();

    double T = op.HalfCellTime();
    if (T == -1) return End::LastPass;

    double dt = T / f.SubSteps;
    double tc = op.FirstCollisionTime(dt);
    if (tc < 0) {
        op.Advance(dt);
    } else if (tc <= kContactNow) {
        op.ResolveCollisions(dt);
        T = op.HalfCellTime();
        if (T <= 0) return End::Abandon;
        dt = T / f.SubSteps;
        // Clusters move as blocks now; only a contact with another body can cut the sub-step short.
        tc = op.FirstCollisionTimeOutsideClusters(dt);
        op.Advance(tc != -1 ? tc : dt);
    } else {
        // Ends the sub-step exactly at the first contact.
        op.Advance(tc);
    }
    return End::Continue;
}

void CheckProgress(StepProgress* progress, int32_t k, int32_t subSteps) {
    if (!progress) return;
    if (progress->Preempted()) throw StepCancelled();
    progress->Report(StepProgress::SubSteps, k, subSteps);
}

}  // namespace

SubStepEnd CovGravityTrue::SubStep() {
    if (rules_ == Rules::Plain || !Bodies) return RunSubStep(*this, PlainOperations{*this});
    fast_->Load(*Bodies, G);
    const SubStepEnd end = RunSubStep(*this, FastOperations{*this, *fast_, workers_});
    fast_->Store(*Bodies);
    fast_->GiveClusters(*Bodies, Clusters);
    return end;
}

void CovGravityTrue::SubStepLoop(Board& board, StepProgress* progress, int32_t limit) {
    const int32_t columns = board.ColCount;
    const int32_t rows = board.RowCount;
    TBoolField& Cells = board.Cells;
    TBoolField& Trail = board.Trail;
    SubSteps = kStartSubSteps;
    bool moved = false;
    int32_t k = 0;
    Cell previous;
    if (rules_ == Rules::Plain) {
        // SubSteps is read afresh at every test: the half-cell time may raise it.
        while (!moved && k < SubSteps && k < limit) {
            k = k + 1;
            CheckProgress(progress, k, SubSteps);
            const SubStepEnd end = SubStep();
            if (end == SubStepEnd::Abandon) break;
            CellPass(ObjectCells{*Bodies}, columns, rows, Cells, Trail, previous, moved);
            if (end == SubStepEnd::LastPass) break;
        }
        return;
    }
    // The same loop on the fast field, which holds the bodies for the whole step, passing over
    // the sub-steps that only repeat earlier ones.
    fast_->Load(*Bodies, G);
    fast_->WatchFor(progress);
    struct Unwatch {
        potential_detail::FastField& fast;
        ~Unwatch() { fast.WatchFor(nullptr); }
    } unwatch{*fast_};
    Clusters.FreeAll();
    potential_detail::SubStepRepeat repeat;
    while (!moved && k < SubSteps && k < limit) {
        k = k + 1;
        CheckProgress(progress, k, SubSteps);
        const SubStepEnd end = RunSubStep(*this, FastOperations{*this, *fast_, workers_});
        if (end == SubStepEnd::Abandon) break;
        if (k == 1 || AnyCrossing(ArrayCells{*fast_}))
            CellPass(ArrayCells{*fast_}, columns, rows, Cells, Trail, previous, moved);
        if (end == SubStepEnd::LastPass) break;
        if (moved) continue;
        if (const int64_t passed = repeat.After(*fast_, Time, SubSteps, k, limit)) {
            k += static_cast<int32_t>(passed);
            if (progress) progress->Report(StepProgress::SubSteps, k, SubSteps);
        }
    }
    fast_->Store(*Bodies);
    fast_->GiveClusters(*Bodies, Clusters);
}

const CObj* CovGravityTrue::BodyAt(int32_t column, int32_t row) const {
    if (!Bodies) return nullptr;
    for (const CObj& b : *Bodies)
        if (b.X == column && b.Y == row) return &b;
    return nullptr;
}

StepCounts CovGravityTrue::Step(Board& board, const StepCounts& last, const StepContext& context) {
    // A step given up leaves nothing of itself behind. A set-up given up halfway is put back
    // too; a finished one stays, with the answers it was given, whatever becomes of the sub-steps.
    if (!Bodies) {
        if (!context.questions)
            throw MessageException<std::logic_error>(Message(MessageKey::SetUpNoOneToAsk));
        const StepRollback beforeSetUp(*this, board);
        try {
            PlaceBodies(*context.questions, board, context.format, context.progress);
        } catch (const StepCancelled&) {
            beforeSetUp.Restore(*this, board);
            throw;
        }
    }
    shownTotals_.reset();
    const StepRollback rollback(*this, board);
    try {
        SubStepLoop(board, context.progress);
        if (context.shown)
            shownTotals_ = rules_ == Rules::Plain
                               ? EnergyAndMomentum(*this, context.progress)
                               : EnergyAndMomentumShared(*this, workers_, context.progress);
    } catch (const StepCancelled&) {
        rollback.Restore(*this, board);
        throw;
    }
    return {CountToInt32(Bodies->size()), CountToInt32(Clusters.Items.size()), last.Deaths};
}

}  // namespace orvane
