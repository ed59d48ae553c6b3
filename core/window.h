// The window as the simulation, the files and the run control see it: everything that crosses from
// the plain-C++ libraries to the user interface goes through IWindow. The Qt window implements it;
// tests use a fake; the batch runner a console stand-in.
//
// Threads: a step can run on the run thread, so every member but the dialogs may be called from it.
// Writers (status texts, repaint, indicator, captions, errors) must not wait for the window's
// thread; readers of the edit boxes return the last text the user typed. The set-up dialogs are
// called on the window's thread only: the run control brings a question from another thread there
// with PostToWindowThread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orvane {

/// A Windows colour value: red + 256 * green + 65536 * blue, or a system colour (high byte 0xFF).
using TColor = uint32_t;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clBackground = 0xFF000001;  // system colour: the desktop background
constexpr TColor clBtnFace = 0xFF00000F;     // system colour: the face of buttons

inline constexpr bool IsSystemColor(TColor c) { return (c & 0xFF000000u) == 0xFF000000u; }

/// The actions whose caption or enabled state the logic changes.
enum class ActionId { Step, Start, FileLoad };

/// The field kinds, as the three radio items of the settings menu name them.
enum class FieldKindId { Potential, Life, Gravity };

/// The status bar's panels: 0 step, 1 population, 2 births/deaths or clusters, 3 birth note or time,
/// 4 death note or energy, 5 stationary note or momentum, 6 the cell under the pointer.
constexpr int StatusPanelCount = 7;
inline constexpr const char* kInitialStatusTexts[StatusPanelCount] = {
    "Шаг:", "Популяция:", "Рождаемость и Смертность за шаг", "Зарождение:", "Смерть:",
    "Стационар:", "XY:"};

/// The figures of one shown step, for a window that charts them.
struct StepFigures {
    int32_t StepNo = 0;
    FieldKindId Kind = FieldKindId::Life;
    int32_t Population = 0;
    int32_t Births = 0;  // the number of clusters in the potential field
    int32_t Deaths = 0;
    double Time = 0;     // the potential field only
    double Energy = 0;
    double MomentumX = 0;
    double MomentumY = 0;
};

class IWindow {
public:
    virtual ~IWindow() = default;

    /// Whether the window charts the shown steps' figures; nothing is computed for it otherwise.
    virtual bool WantsStepFigures() { return false; }
    /// The figures of a step that has just been shown.
    virtual void StepShown(const StepFigures&) {}

    // Tool-bar edit boxes and the vacuum switch.
    virtual std::string ShowStepText() = 0;
    virtual void SetShowStepText(const std::string& text) = 0;
    virtual std::string SleepTimeText() = 0;
    virtual bool VacuumOn() = 0;
    virtual void SetVacuumOn(bool on) = 0;

    /// The check mark of the settings menu's radio group and the window caption that goes with it.
    virtual void ShowFieldKind(FieldKindId kind, const std::string& caption) = 0;
    /// The window caption alone (after loading a file).
    virtual void SetCaption(const std::string& caption) = 0;

    virtual void SetStatusText(int panel, const std::string& text) = 0;
    /// Repaint the whole grid from the board as it now stands.
    virtual void RepaintGrid() = 0;
    virtual void SetIndicatorColor(TColor color) = 0;
    virtual void SetActionCaption(ActionId action, const std::string& caption) = 0;
    virtual void SetActionEnabled(ActionId action, bool enabled) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    /// Shows an error that left a command or a run, as a message box titled "Orvane".
    virtual void ReportError(const std::string& message) = 0;
    /// Runs task on the window's thread, later, in order; never waits for it.
    virtual void PostToWindowThread(std::function<void()> task) = 0;

    // The potential field's set-up dialogs. They block the caller until the user answers.
    /// The text prompt: the edited text on OK, the default text on cancel or close.
    virtual std::string InputQuery(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) = 0;
    /// The point-data dialog: shows caption and label, with the edit box holding text (hidden when
    /// showEdit is false); on return text holds the edit box's text. Returns the state of the
    /// dialog's hidden choice: true after "&Да", false after "Для &всех", unchanged when the dialog
    /// was closed otherwise.
    virtual bool AskPointValue(const std::string& caption, const std::string& label,
                               std::string& text, bool showEdit) = 0;
    /// The colour picker preset to preset: the picked colour, or preset when cancelled.
    virtual TColor PickColor(TColor preset) = 0;
};

}  // namespace orvane
