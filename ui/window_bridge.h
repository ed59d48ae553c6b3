// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the libraries see it (IWindow): what crosses from the run thread and the step
// worker to the widgets, and the set-up's dialogs on the window's thread.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/window.h"
#include "fields/field_kinds.h"

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;

namespace orvane {

class TBoardGrid;
class TfmAskBeginVal;
class TRunIndicator;

/// The widgets the bridge writes to; they belong to the main window.
struct BridgeWidgets {
    QMainWindow* window = nullptr;
    std::array<QLabel*, StatusPanelCount> panels{};
    TRunIndicator* indicator = nullptr;
    TBoardGrid* grid = nullptr;
    QLineEdit* showStep = nullptr;
    QLineEdit* sleepTime = nullptr;
    QAction* vacuum = nullptr;
    QAction* step = nullptr;
    QAction* start = nullptr;
    QAction* fileLoad = nullptr;
    /// The field kinds' radio items, by their place in the table of field kinds.
    std::array<QAction*, kFieldKindCount> kinds{};
    TfmAskBeginVal* askBeginVal = nullptr;
};

/// Writers may be called from any thread: they change a copy at once (so a step that sets a text
/// and reads it back sees its own) and post the change to the window's thread, keeping their order.
/// Status texts, the repaint and the indicator of a fast run are kept as the latest values and
/// shown by one flush, so the event queue is never flooded. The readers of the edit boxes and the
/// vacuum switch return a copy kept under a mutex. The set-up's dialogs run on the window's thread
/// only, and refuse once the window is closing.
class TWindowBridge : public QObject, public IWindow {
    Q_OBJECT

public:
    TWindowBridge(const BridgeWidgets& widgets, QObject* parent);

    /// The application's title, the caption of its message boxes. It is not set as Qt's display
    /// name, which the window system would then see appended to every caption.
    static QString AppTitle() { return "Orvane"; }

    /// The dialogs refuse from now on, which gives up a step that asks.
    void SetClosing() { closing_ = true; }
    /// Whether the shown steps' figures are wanted (the chart panel is visible).
    void SetChartWanted(bool wanted) { chartWanted_.store(wanted); }
    /// Shows what is waiting to be shown, at once.
    void Flush();
    /// Shows a library's error in the window's language, as a message box titled "Orvane".
    void ShowError(const Message& message);
    /// Shows again, in the language now current, every library text the bridge has put on the
    /// widgets: the status panels, the caption and the run's action captions.
    void Retranslate();

    // IStatusView
    void SetStatusText(int panel, const Message& text) override;
    void RepaintGrid() override;
    void SetIndicatorColor(TColor color) override;
    bool WantsStepFigures() override { return chartWanted_.load(); }
    void StepShown(const StepFigures& figures) override;

    // IToolBar
    std::string ShowStepText() override;
    void SetShowStepText(const std::string& text) override;
    std::string SleepTimeText() override;
    bool VacuumOn() override;
    void SetVacuumOn(bool on) override;

    // ICommandFeedback
    void ShowFieldKind(FieldKindId kind, const Message& caption) override;
    void SetCaption(const Message& caption) override;
    void ShowLifeRule(const std::string& rule) override;
    void SetActionCaption(ActionId action, const Message& caption) override;
    void SetActionEnabled(ActionId action, bool enabled) override;
    void SetBusyCursor(bool busy) override;
    void ReportError(const Message& message) override;
    bool AskOkCancel(const Message& question) override;
    void PostToWindowThread(std::function<void()> task) override;

    // ISetUpQuestions
    std::string InputQuery(const Message& caption, const Message& prompt,
                           const std::string& defaultText) override;
    bool AskPointValue(const Message& caption, const Message& label, std::string& text,
                       bool showEdit) override;
    TColor PickColor(TColor preset) override;
    void SetUpBoardChanged(bool) override { RepaintGrid(); }

signals:
    /// Load's enabled state as the logic wants it (during a run it is off).
    void FileLoadAllowed(bool allowed);
    /// A field kind has been selected (its item checked, its caption shown).
    void FieldKindShown(FieldKindId kind);
    /// Life's rule, in its canonical text, has been set or brought back.
    void LifeRuleShown(const QString& rule);
    /// A flush has shown new texts or figures; the figures are those of the steps shown since the
    /// last flush, when wanted.
    void Flushed(const std::vector<StepFigures>& figures);

private:
    /// The latest status texts, repaint request and indicator colour, waiting for one flush.
    struct PendingView {
        std::array<std::optional<Message>, StatusPanelCount> status;
        bool repaint = false;
        std::optional<TColor> indicator;
        std::vector<StepFigures> figures;  // every shown step counts, unlike the latest texts
        bool flushPosted = false;
    };

    template <class F>
    void Post(F task);
    template <class F>
    void ScheduleView(F change);
    void RefuseWhileClosing() const;

    /// Puts a library text on a panel, remembering it for Retranslate.
    void ShowPanelText(int panel, const Message& text);
    void ShowCaption(const Message& caption);
    void ShowActionCaption(ActionId action, const Message& caption);
    QAction* ActionOf(ActionId action) const;

    BridgeWidgets w_;

    // The library texts on the widgets, as the libraries made them, and what the panels showed
    // of them (a panel that something else has written since keeps its text).
    std::array<Message, StatusPanelCount> panelSources_;
    std::array<QString, StatusPanelCount> panelShown_;
    std::optional<Message> captionSource_;
    std::array<Message, 3> actionSources_ = {Message(MessageKey::ActionStep),
                                             Message(MessageKey::ActionStart),
                                             Message(MessageKey::ActionLoad)};

    // What other threads read of the tool bar.
    std::mutex editsMutex_;
    std::string showStepText_ = "1";
    std::string sleepTimeText_ = "0";
    bool vacuumOn_ = false;

    std::mutex viewMutex_;
    PendingView pendingView_;

    bool busyCursor_ = false;
    bool closing_ = false;
    std::atomic<bool> chartWanted_{false};
};

}  // namespace orvane
