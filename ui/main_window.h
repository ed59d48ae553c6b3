// The main window: tool bar, menus, actions, the board grid and the status bar, as the user sees
// the run control. It implements IWindow, through which the logic reaches it from any thread.
#pragma once

#include <QFileDialog>
#include <QMainWindow>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/chart_data.h"
#include "core/run_control.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QTimer;

namespace orvane {

class TBoardGrid;
class TfmAbout;
class TfmAskBeginVal;
class TfmFieldLength;
class TRunIndicator;
class TStepChart;

/// Every handler is a thin call into RunControl. The IWindow writers may be called from the run
/// thread or from a step's worker thread: they post to the window's thread and return, keeping
/// their order; the readers of the edit boxes and the vacuum switch return a copy kept under a
/// mutex. Long steps (the Step command and Stop's closing step) run on a worker thread while the
/// window keeps painting; meanwhile the commands that need the board are disabled. The figures
/// of shown steps reach the chart panel by the same flush as the status texts, and only while the
/// panel is visible.
class TfmOrvane : public QMainWindow, public IWindow {
    Q_OBJECT

public:
    explicit TfmOrvane(QWidget* parent = nullptr);
    ~TfmOrvane() override;

    RunControl& Run() { return *rc_; }
    /// True while a Step command or Stop's closing step runs on the worker thread.
    bool StepUnderWay() const { return worker_.joinable(); }

    // IWindow
    bool WantsStepFigures() override { return chartWanted_.load(); }
    void StepShown(const StepFigures& figures) override;
    std::string ShowStepText() override;
    void SetShowStepText(const std::string& text) override;
    std::string SleepTimeText() override;
    bool VacuumOn() override;
    void SetVacuumOn(bool on) override;
    void ShowFieldKind(FieldKindId kind, const std::string& caption) override;
    void SetCaption(const std::string& caption) override;
    void SetStatusText(int panel, const std::string& text) override;
    void RepaintGrid() override;
    void SetIndicatorColor(TColor color) override;
    void SetActionCaption(ActionId action, const std::string& caption) override;
    void SetActionEnabled(ActionId action, bool enabled) override;
    void SetBusyCursor(bool busy) override;
    void ReportError(const std::string& message) override;
    void PostToWindowThread(std::function<void()> task) override;
    std::string InputQuery(const std::string& caption, const std::string& prompt,
                           const std::string& defaultText) override;
    bool AskPointValue(const std::string& caption, const std::string& label, std::string& text,
                       bool showEdit) override;
    TColor PickColor(TColor preset) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();

    /// The latest status texts, repaint request and indicator colour, waiting for one flush.
    struct PendingView {
        std::array<std::optional<std::string>, StatusPanelCount> status;
        bool repaint = false;
        std::optional<TColor> indicator;
        std::vector<StepFigures> figures;  // every shown step counts, unlike the latest texts
        bool flushPosted = false;
    };

    template <class F>
    void Post(F task);
    template <class F>
    void ScheduleView(F change);
    void FlushView();
    /// Runs a command of the window's thread, showing an error that leaves it.
    template <class F>
    void Guarded(F command);
    void ShowError(const QString& message);
    /// Runs a step-taking command on the worker thread; the window keeps its event loop.
    void RunStepInBackground(std::function<void()> command);
    void StepFinished(const QString& error);
    void ShowStepProgress();
    void UpdateEnabled();
    /// The dialogs a step asks refuse to open once the window is closing, which ends that step.
    void RefuseWhileClosing() const;

    void acStepExecute();
    void acStartExecute();
    void acClearExecute();
    /// Undo (or redo) of the last command that changed the board other than by a run.
    void MoveThroughHistory(bool undo);
    void ChartShown(bool shown);
    void RefreshChart();
    void acFieldLenExecute();
    void acAboutExecute();
    /// Shows odFiles for saving or loading; the chosen path, or empty when cancelled. The dialog
    /// keeps its folder and filter between uses, the name is carried here.
    QString ChooseFile(const QString& title, QFileDialog::AcceptMode accept,
                       QFileDialog::FileMode mode);
    void acFileSaveExecute();
    void acFileLoadExecute();
    void SelectFieldKind(FieldKindId kind);

    void sgMouseDown(int column, int row);
    void sgMouseMove(int column, int row);
    void sgMouseUp(int column, int row);
    void ToggleCell(int column, int row);
    void ShowHover(int column, int row);

    // Actions, named as the commands they carry.
    QAction* acStep;
    QAction* acStart;
    QAction* acClear;
    QAction* acSpray;
    QAction* acVacuum;
    QAction* acFieldLen;
    QAction* acAbout;
    QAction* acFileSave;
    QAction* acFileLoad;
    QAction* acUndo;
    QAction* acRedo;
    QAction* miChart;
    QAction* miIsGravityTrue;
    QAction* miIsLife;
    QAction* miIsGravity;
    QActionGroup* fieldKinds_;

    QLineEdit* edShowStep;
    QLineEdit* edSleepTime;
    QCheckBox* cbVacuum;
    TRunIndicator* shStart;
    TBoardGrid* sg;
    QDockWidget* dkChart;
    TStepChart* chSteps;
    std::array<QLabel*, StatusPanelCount> panels_{};
    QFileDialog* odFiles;
    TfmFieldLength* fmFieldLength;
    TfmAbout* fmAbout;
    TfmAskBeginVal* fmAskBeginVal;

    // The stroke being drawn with the mouse.
    bool Drawing = false;
    int LastCol = 0;
    int LastRow = 0;
    /// Whether the stroke has recorded the board for undo: it does so before its first toggle.
    bool StrokeRecorded = false;

    // What other threads read of the tool bar.
    std::mutex editsMutex_;
    std::string showStepText_ = "1";
    std::string sleepTimeText_ = "0";
    bool vacuumOn_ = false;

    std::mutex viewMutex_;
    PendingView pendingView_;

    bool busyCursor_ = false;
    bool fileLoadEnabled_ = true;
    bool closing_ = false;
    bool closePending_ = false;
    QString lastFileName_;
    /// Panel 0's text as the logic last wrote it; progress texts only stand in for it.
    std::string panel0Text_;
    QTimer* progressTimer_;
    /// The figures of the shown steps while the chart is visible, and the timer that redraws the
    /// chart from them a few times a second however fast the steps come.
    ChartData chartData_;
    std::atomic<bool> chartWanted_{false};
    QTimer* chartTimer_;
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::unique_ptr<RunControl> rc_;
};

}  // namespace orvane
