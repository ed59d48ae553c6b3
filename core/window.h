// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the libraries see it, split by role: what a step shows (status texts, the repaint,
// the indicator, the chart's figures), what it reads from the tool bar, how commands report back,
// and the set-up's questions (core/setup_questions.h). Every text crosses as a message
// (core/message.h), which the window words in its language by the key. The Qt window implements
// all of them as IWindow; tests use a fake; hosts without a window derive from HeadlessWindow
// (session/headless_window.h), whose every member does nothing. The rules and the
// file readers see none of this but the set-up's questions; the step driver writes every status
// panel.
//
// Threads: a step can run on the run thread or the step worker, so every member but the set-up's
// questions may be called from them. Writers must not wait for the window's thread; readers of the
// tool bar return the last text the user typed. The questions are asked on the window's thread
// only: the run control carries a question from another thread there with PostToWindowThread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/color.h"
#include "core/message.h"
#include "core/setup_questions.h"

namespace orvane {

/// The actions whose caption or enabled state the logic changes.
enum class ActionId { Step, Start, FileLoad };

/// The field kinds, as the three radio items of the settings menu name them.
enum class FieldKindId { Potential, Life, Gravity };

/// The status bar's panels: 0 step, 1 population, 2 births/deaths or clusters, 3 birth note or
/// time, 4 death note or energy, 5 stationary note or momentum, 6 the cell under the pointer.
constexpr int StatusPanelCount = 7;
inline constexpr MessageKey kInitialStatusTexts[StatusPanelCount] = {
    MessageKey::StatusStepTitle,         MessageKey::StatusPopulationTitle,
    MessageKey::StatusBirthsDeathsTitle, MessageKey::StatusBirthTitle,
    MessageKey::StatusDeathTitle,        MessageKey::StatusStationaryTitle,
    MessageKey::StatusPointerTitle};

/// The figures of one shown step, for a window that charts them.
struct StepFigures {
    int32_t StepNo = 0;
    FieldKindId Kind = FieldKindId::Life;
    int32_t Population = 0;
    int32_t Births = 0;  // the number of clusters in the potential field
    int32_t Deaths = 0;
    double Time = 0;  // the potential field only
    double Energy = 0;
    double MomentumX = 0;
    double MomentumY = 0;
};

/// What a step shows.
class IStatusView {
public:
    virtual ~IStatusView() = default;
    virtual void SetStatusText(int panel, const Message& text) = 0;
    /// Repaint the whole grid from the board as it now stands.
    virtual void RepaintGrid() = 0;
    virtual void SetIndicatorColor(TColor color) = 0;
    /// Whether the window charts the shown steps' figures; nothing is computed for it otherwise.
    virtual bool WantsStepFigures() { return false; }
    /// The figures of a step that has just been shown.
    virtual void StepShown(const StepFigures&) {}
};

/// The tool bar's edit boxes and the vacuum switch.
class IToolBar {
public:
    virtual ~IToolBar() = default;
    virtual std::string ShowStepText() = 0;
    virtual void SetShowStepText(const std::string& text) = 0;
    virtual std::string SleepTimeText() = 0;
    virtual bool VacuumOn() = 0;
    virtual void SetVacuumOn(bool on) = 0;
};

/// How commands report back: captions, enabled states, the cursor, errors, and the way to the
/// window's thread.
class ICommandFeedback {
public:
    virtual ~ICommandFeedback() = default;
    /// The check mark of the settings menu's radio group and the window caption that goes with it.
    virtual void ShowFieldKind(FieldKindId kind, const Message& caption) = 0;
    /// The window caption alone (after loading a file).
    virtual void SetCaption(const Message& caption) = 0;
    /// Life's rule in its canonical text ("B36/S23"), each time it is set or a state brought back
    /// holds it; a window without a place for it ignores it.
    virtual void ShowLifeRule(const std::string&) {}
    virtual void SetActionCaption(ActionId action, const Message& caption) = 0;
    virtual void SetActionEnabled(ActionId action, bool enabled) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    /// Shows an error that left a command or a run, as a message box titled "Orvane".
    virtual void ReportError(const Message& message) = 0;
    /// Puts a question before a command goes on, as a message box titled "Orvane" with OK and
    /// Cancel: true for OK. Window's thread only.
    virtual bool AskOkCancel(const Message& question) = 0;
    /// Runs task on the window's thread, later, in order; never waits for it.
    virtual void PostToWindowThread(std::function<void()> task) = 0;
};

/// The whole window.
class IWindow : public IStatusView,
                public IToolBar,
                public ICommandFeedback,
                public ISetUpQuestions {};

}  // namespace orvane
