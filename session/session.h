// SPDX-License-Identifier: GPL-3.0-or-later
// The step driver: the board's state as the main window owns it (the layers, the step counter, the
// counters, the field kinds), kept private, and the operations on it that are not about threads:
// one step with its statistics, reported (DoStep), the periods of a Life or Gravity board that
// repeats passed over (PassOverRepeats), resizing, Spray, Clear's board part, a drawn cell, a load
// put in place, the field-kind selection, Life's rule, and the state saved and restored whole
// (SessionState). It owns its random generator and its number format, so sessions side by side do
// not disturb each other.
// It is the one place that writes the status panels; the rules and the file readers only report.
//
// A Session is not thread-safe by itself; the run control keeps the run thread, the step worker and
// the window's thread apart around it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/board.h"
#include "core/numtext.h"
#include "core/random.h"
#include "core/window.h"
#include "fields/field_kinds.h"
#include "fields/field_rule.h"
#include "fields/workers.h"
#include "potential/potential_field.h"
#include "session/repeat_watch.h"
#include "session/session_state.h"
#include "session/step_report.h"
#include "session/vacuum.h"

namespace orvane {

/// What a step reads from the tool bar, read once by whoever asks for the step (the run control
/// from the window, the batch runner from its options), so that the step itself never asks.
struct StepSettings {
    /// The show-every box's text N: the step is shown when it is a non-zero integer that divides
    /// the step number (-1 shows every step). The potential field's status takes any other text
    /// for an error.
    std::string showEvery;
    bool vacuum = false;

    static StepSettings From(IToolBar& toolBar) {
        return {toolBar.ShowStepText(), toolBar.VacuumOn()};
    }
};

/// The first step after stepNo that the show-every text shows (N shows the steps that |N|
/// divides), counted in 64 bits so that it may lie past the 32-bit counter; none for a text that
/// shows no step (0 or no integer).
std::optional<int64_t> NextShownStep(const std::string& showEvery, int32_t stepNo);

class Session {
public:
    /// A 90 by 90 empty board with no field kind selected yet; the start-up selects the potential
    /// field. Every field kind runs the rules given (the plain ones are the reference the fast ones
    /// are tested against), the fast ones on `threads` threads; results never depend on either.
    explicit Session(IWindow& window, Rules rules = Rules::Fast, int threads = DefaultThreads());

    // The state, read. The board is board() (Board() would hide the type); the rest go by the
    // names of the main window's state.
    const Board& board() const { return own_.board; }
    int32_t StepNo() const { return own_.StepNo; }
    int32_t PrevPopulation() const { return own_.PrevPopulation; }
    int32_t Births() const { return own_.Births; }
    int32_t Deaths() const { return own_.Deaths; }
    FieldKindId Kind() const { return own_.Kind; }
    /// The current field kind's rule, null before the first selection; it follows the kind.
    const COrvane* FieldKind() const { return CurrentField(); }
    /// Null until the potential field is first selected; it may be current or not.
    const CovGravityTrue* PotentialField() const { return Potential(); }
    bool PotentialFieldCurrent() const { return FieldKindOf(own_.Kind).hasBodies && Potential(); }
    /// Life's rule in its canonical text ("B3/S23").
    std::string LifeRuleText() const;
    /// Life's rule as a value.
    const LifeRule& CurrentLifeRule() const { return own_.lifeRule; }
    /// Sets Life's rule from its text (see ReadLifeRule), which the Life field runs from the
    /// next step on; a period seen under another rule is forgotten. A text that is no rule is
    /// refused with a MessageError saying why, and nothing changes. The window is shown the rule
    /// (ShowLifeRule), as it is by Restore.
    void SetLifeRule(std::string_view text);

    /// The session's own generator: Spray, the vacuum and the indicator's colours draw from it.
    RandomGenerator& Random() { return random_; }
    const RandomGenerator& Random() const { return random_; }
    /// How the session writes reals: its status texts, the board files saved from it and the
    /// set-up's presets. The user's (LC_NUMERIC) unless set; set it while no step runs.
    const NumberFormat& Format() const { return format_; }
    void SetFormat(NumberFormat format) { format_ = format; }

    /// Progress of the step under way, for a window that waits for it, and the requests to give
    /// the step up, which other threads write while the step runs.
    StepProgress& Progress() { return progress_; }
    const StepProgress& Progress() const { return progress_; }

    /// The whole state, as a value.
    SessionState Save() const;
    /// Puts a saved state back; the field kind is selected anew (the window shows its check mark
    /// and caption) and the potential field is rebuilt with the saved state. A board that has no
    /// room in memory now is refused (see CheckBoardGrowth) with nothing changed.
    void Restore(const SessionState& state);

    /// Called on every shown step, once the board is final and before the status texts, with the
    /// session as the step leaves it (an animation records it). Null: nothing is called.
    void SetOnShownStep(std::function<void(const Session&)> onShownStep) {
        onShownStep_ = std::move(onShownStep);
    }

    /// One step: count it, apply the current rule, the vacuum when it is on, then on every N-th
    /// step (N from settings.showEvery) the indicator, the repaint and the status texts. A step
    /// given up (StepCancelled) leaves the session as it was before the step. Reports whether it
    /// was shown and its counts.
    StepReport DoStep(const StepSettings& settings);
    /// Stop's closing step: the step counter is taken back by one first, so that the step shows
    /// the number of the last step again. Given up, it leaves the counter as it was.
    StepReport DoClosingStep(const StepSettings& settings);

    /// The period of a Life or Gravity board that has come back to an earlier state since its
    /// last change (see RepeatWatch), 0 while none is known.
    int64_t RepeatPeriod() const { return repeat_.Period(); }
    /// Counts whole periods of steps as done without computing them: the board, the population,
    /// births and deaths after them are those of now, since the step before now lies within the
    /// period as well, so only the step counter moves. As many periods as fit in `limit` steps,
    /// before the next step the show-every text shows (so every shown step is computed and shows
    /// what stepping shows) and without the counter passing 2^31 - 1; none while the vacuum is on,
    /// since its steps draw random numbers. Returns the steps passed over.
    int64_t PassOverRepeats(const StepSettings& settings, int64_t limit);

    /// Resizes both layers, keeping the overlap (strong guarantee: see orvane::ResizeBoard).
    void Resize(int32_t columns, int32_t rows);
    void Spray();
    /// Empties both layers and the dying states, sets the step counter to 0 and writes panels 0 and
    /// 3 to 5; the caller selects the potential field afterwards.
    void ClearBoard();
    /// Inverts a cell of the Cells layer and returns its new state; a dying cell becomes live, and
    /// a cell that is no longer live is empty. A cell off the board is left alone (false).
    bool ToggleCell(int32_t column, int32_t row);
    /// Changes the layers as strokes change them, many cells at once (an editing command): the
    /// counters and the bodies stay. edit(Board&) returns whether it changed anything.
    template <class Edit>
    bool EditCells(Edit&& edit) {
        if (!edit(own_.board)) return false;
        repeat_.Forget();
        return true;
    }
    /// Puts what a load read in place of the board; while the potential field is current, the G
    /// and time read into `read` become its own, and so do its bodies when the file had them (the
    /// old clusters go with the old bodies). A board file's step number becomes the session's and
    /// shows in panel 0.
    void PutLoaded(Board board, CovGravityTrue* read, std::optional<int32_t> stepNo);
    /// Panel 0 with the step counter alone, as after a load or an undo.
    void ShowStepNo();
    /// Panel 3 with the simulated time read from a file (four digits after the point).
    void ShowLoadedTime(double time);
    /// Panel 2 with a remark on a loaded or pasted pattern, such as the rule it selected.
    void ShowLoadNote(const Message& note);
    /// Panels 1 and 2 with their titles alone, as at start-up: the figures they held were of a
    /// board that is gone.
    void ShowNoFigures();
    /// Puts the kind's check mark and caption on the window and makes it current: Life and Gravity
    /// are created at their first selection, the potential field anew at every selection.
    void SelectFieldKind(FieldKindId kind);

private:
    /// Whether the potential field's status after this step shows its time and sums (a text that
    /// is no number is reported after the step).
    bool ShownPotentialStep(const std::string& showEvery) const;
    /// Panel 0 with the steps left to the next shown one and, on a shown step, the time, energy
    /// and momentum; throws on a show-every text that is not a non-zero integer.
    void ShowPotentialStatus(const std::string& showEvery);
    /// Shows a step that the show-every text shows; returns whether it did.
    bool Display(int32_t population, const std::string& showEvery);
    StepFigures Figures(int32_t population) const;
    COrvane* CurrentField() const;
    /// Makes the Life field anew, when it is current, if it runs a rule other than the state's:
    /// the rule set since it was made, or one that a restored state brought back.
    void FollowLifeRule();
    /// The potential field's rule, as its maker made it (see field_rules.h).
    CovGravityTrue* Potential() const;

    IWindow& window_;
    const Rules rules_;
    const int threads_;

    /// Its Kind is the one field-kind identity: the current rule is the field of this kind, once
    /// selected.
    BoardAndCounters own_;
    /// Each kind's rule, by its place in the table of field kinds; null until first selected.
    std::array<std::unique_ptr<COrvane>, kFieldKindCount> fields_;
    /// The rule the Life field, once made, runs.
    LifeRule lifeFieldRule_ = kConwayRule;
    /// Watches the Life and Gravity steps since the board's last change for a repeat.
    RepeatWatch repeat_;
    FastVacuum vacuum_;
    RandomGenerator random_;
    NumberFormat format_ = NumberFormat::Locale();

    StepProgress progress_;
    std::function<void(const Session&)> onShownStep_;
};

}  // namespace orvane
