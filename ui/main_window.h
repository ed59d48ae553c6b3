// The main window: tool bar, menus, actions, the board grid and the status bar, as the user sees
// the run control.
#pragma once

#include <QFileDialog>
#include <QMainWindow>

#include <array>
#include <chrono>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control/run_control.h"
#include "session/chart_data.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

namespace orvane {

class TBoardGrid;
class TBoardStroke;
class TWindowBridge;
class TfmAbout;
class TfmAskBeginVal;
class TfmFieldLength;
class TRunIndicator;
class TStepChart;

/// The main window: every handler is a thin call into the run control. The libraries reach the
/// window through its bridge (window_bridge.h); mouse drawing is the stroke's (board_stroke.h). A
/// command that takes a step (Step, Stop's closing step) runs on the run control's step worker
/// while the window keeps painting and taking commands; a step that lasts shows its progress in a
/// bar at the right of the status bar.
class TfmOrvane : public QMainWindow {
    Q_OBJECT

public:
    explicit TfmOrvane(QWidget* parent = nullptr);
    ~TfmOrvane() override;

    RunControl& Run() { return *rc_; }
    /// The window as the libraries see it.
    IWindow& Bridge();
    /// True while a Step command or Stop's closing step runs on the step worker.
    bool StepUnderWay() const { return rc_ && rc_->StepUnderWay(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void WireActions();

    /// Runs a command of the window's thread, showing an error that leaves it.
    template <class F>
    void Guarded(F command);
    /// Runs a step-taking command on the step worker; the window keeps its event loop.
    void RunStepInBackground(std::function<void()> command);
    void StepFinished(const std::string& error);
    void ShowStepProgress();
    void UpdateEnabled();
    void ShowFlushed(const std::vector<StepFigures>& figures);

    void acStepExecute();
    void acStartExecute();
    void acClearExecute();
    /// Undo (or redo) of the last command that changed the board other than by a run.
    void MoveThroughHistory(bool undo);
    void ChartShown(bool shown);
    void RefreshChart();
    void acFieldLenExecute();
    void acAboutExecute();
    /// Shows odFiles for saving or loading with the formats that can be written or read; the
    /// chosen path and format, or an empty path when cancelled. The dialog keeps its folder between
    /// uses, the name is carried here.
    std::pair<QString, const FileFormat*> ChooseFile(const QString& title, bool save);
    void acFileSaveExecute();
    void acFileLoadExecute();
    void SelectFieldKind(FieldKindId kind);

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

    TWindowBridge* bridge_;
    TBoardStroke* stroke_;
    bool fileLoadEnabled_ = true;
    bool closePending_ = false;
    QString lastFileName_;
    /// Looks at the step's progress a few times a second; the bar shows once a step has lasted
    /// half a second (the step by its serial number, and when it was first seen).
    QTimer* progressTimer_;
    QProgressBar* pbStep;
    std::optional<std::pair<uint32_t, std::chrono::steady_clock::time_point>> progressShownFor_;
    /// The figures of the shown steps while the chart is visible, and the timer that redraws the
    /// chart from them a few times a second however fast the steps come.
    ChartData chartData_;
    QTimer* chartTimer_;
    std::unique_ptr<RunControl> rc_;
};

}  // namespace orvane
