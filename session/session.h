// The step driver: the board's state as the main window owns it (the layers, the step counter, the
// counters, the field kinds) and the operations on it that are not about threads: one step with
// its statistics (DoStep), resizing, Spray, Clear's board part and the field-kind selection. It is
// the one place that writes the status panels; the rules and the file readers only report.
//
// A Session is not thread-safe by itself; the run control keeps the run thread, the step worker and
// the window's thread apart around it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/board.h"
#include "core/window.h"
#include "fields/gravity_fast.h"
#include "fields/life_fast.h"
#include "potential/potential_field.h"

namespace orvane {

class Session {
public:
    /// A 90 by 90 empty board with no field kind selected yet; the start-up selects the potential
    /// field.
    explicit Session(IWindow& window);

    Board board;
    int32_t StepNo = 0;
    int32_t PrevPopulation = 0;
    int32_t Births = 0;
    int32_t Deaths = 0;

    std::unique_ptr<CovLifeFast> LifeField;
    std::unique_ptr<CovGravityFast> GravityField;
    std::unique_ptr<CovGravityTrue> PotentialField;
    COrvane* FieldKind = nullptr;
    FieldKindId Kind = FieldKindId::Potential;
    /// Progress of the step under way, for a window that waits for it.
    StepProgress Progress;
    /// The potential field's sums of the last shown step, as panels 4 and 5 show them.
    CovGravityTrue::Totals ShownTotals;

    /// Called on every shown step, once the board is final and before the status texts, with the
    /// session as the step leaves it (an animation records it). The caller of DoStep owns it.
    std::function<void(const Session&)> OnShownStep;

    bool PotentialFieldCurrent() const { return FieldKind && Kind == FieldKindId::Potential; }

    /// One step: count it, apply the current rule, the vacuum when it is on, then on every N-th
    /// step (N from the show-every box) the indicator, the repaint and the status texts. A step
    /// given up (StepCancelled) leaves the session as it was before the step.
    void DoStep();

    /// Resizes both layers, keeping the overlap (strong guarantee: see orvane::ResizeBoard).
    void Resize(int32_t columns, int32_t rows);
    void Spray();
    /// Empties both layers, sets the step counter to 0 and writes panels 0 and 3 to 5; the caller
    /// selects the potential field afterwards.
    void ClearBoard();
    /// Panel 0 with the step counter alone, as after a load or an undo.
    void ShowStepNo();
    /// Panel 3 with the simulated time read from a file (four digits after the point).
    void ShowLoadedTime(double time);
    /// Panel 2 with a remark on a loaded file, such as a pattern's rule that is not Conway's.
    void ShowLoadNote(const Message& note);
    /// Puts the kind's check mark and caption on the window and makes it current: Life and Gravity
    /// are created at their first selection, the potential field anew at every selection.
    void SelectFieldKind(FieldKindId kind);

private:
    /// Whether the potential field's status after this step shows its time and sums, as far as the
    /// show-every box can tell before the step (a text that is no number is reported after it).
    bool ShownPotentialStep();
    /// Panel 0 with the steps left to the next shown one and, on a shown step, the time, energy
    /// and momentum; throws on a show-every text that is not a non-zero integer.
    void ShowPotentialStatus();
    void Display(int32_t population);
    StepFigures Figures(int32_t population) const;

    IWindow& window_;
};

}  // namespace orvane
