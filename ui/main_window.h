// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: tool bar, menus, actions, the board grid and the status bar, as the user sees
// the run control.
#pragma once

#include <QMainWindow>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/run_control.h"
#include "session/chart_data.h"
#include "ui/file_dialogs.h"
#include "ui/language.h"
#include "ui/recent_files.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QSettings;
class QTimer;

namespace orvane {

class TBoardGrid;
class TBoardStroke;
class TEditMenu;
class TExamplesMenu;
class TViewNavigation;
class TWindowBridge;
class TfmAbout;
class TfmAskBeginVal;
class TfmFieldLength;
class TfmLifeRule;
class TRunIndicator;
class TStatusPanels;
class TStepChart;

/// The main window: every handler is a thin call into the run control. The libraries reach the
/// window through its bridge (window_bridge.h); mouse drawing is the stroke's (board_stroke.h). A
/// command that takes a step (Step, Stop's closing step) runs on the run control's step worker
/// while the window keeps painting and taking commands; a step that lasts shows its progress in a
/// bar at the right of the status bar.
///
/// What the window remembers between starts (geometry, each file dialog's folder, the cell size,
/// the tool bar's boxes, the chart panel, the vacuum switch, the language, the recent files, Life's
/// rule) goes to the settings it is given, and nowhere when it is given none, as in tests.
class TfmOrvane : public QMainWindow {
    Q_OBJECT

public:
    explicit TfmOrvane(QWidget* parent = nullptr, QSettings* settings = nullptr);
    ~TfmOrvane() override;

    /// Loads the file as the Load command would, in the format its name ends with (a board file
    /// when no known ending): for the command line, a dropped file and the recent files.
    void OpenFile(const QString& path);

    RunControl& Run() { return *rc_; }
    /// The window as the libraries see it.
    IWindow& Bridge();
    /// True while a Step command or Stop's closing step runs on the step worker.
    bool StepUnderWay() const { return rc_ && rc_->StepUnderWay(); }
    /// True while a file is read on the load thread: the board is not to be edited meanwhile.
    bool Loading() const { return rc_ && rc_->LoadUnderWay(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    /// The smallest size that shows the tool bar and every status panel whole, in the current
    /// language, within the screen.
    void FitMinimumSize();
    void WireActions();
    /// Puts every text of the window's own in the current language.
    void RetranslateUi();

    // Settings (main_window_settings.cpp).
    void RestoreSettings();
    void SaveSettings();
    void ChooseLanguage(Language language);

    /// Runs a command of the window's thread, showing an error that leaves it.
    void Guarded(const std::function<void()>& command);
    /// The command on the step worker; the Step command's button reads "ЖДИ" meanwhile and gives
    /// its step up.
    enum class WorkerJob { None, Step, ClosingStep };
    /// Runs a step-taking command on the step worker; the window keeps its event loop.
    void RunStepInBackground(WorkerJob job, std::function<void()> command);
    /// Gives up the step on the step worker, leaving the board at the last completed step.
    void GiveUpStep();
    void StepFinished(const Message& error);
    /// The progress bar: a step's progress, else an export's, a load's or a clipboard job's, once
    /// it has lasted half a second.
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
    /// Asks before a file that exists is replaced; true to go on.
    bool MayReplace(const QString& path);
    void acFileSaveExecute();
    void acFileLoadExecute();
    /// Reads the file on the load thread; with a field kind, as an example opened alone in it
    /// (which the recent files do not list, being in the examples menu).
    void LoadWith(const QString& path, const FileFormat& format,
                  std::optional<FieldKindId> example = std::nullopt);
    void OpenExample(const QString& path, FieldKindId kind);
    void RememberFile(const QString& path);
    void ShowRecentFiles();
    void OpenRecent(const QString& path);
    void SelectFieldKind(FieldKindId kind);
    /// What follows the selection of a field kind, whoever selected it.
    void ShowFieldKind(FieldKindId kind);

    // Life's rule (main_window_rule.cpp).
    /// The rule dialog, then the rule chosen set as one step for undo.
    void acLifeRuleExecute();
    /// Life's rule as the logic has set it or brought it back, in its canonical text.
    void ShowLifeRule(const QString& rule);
    /// The Life item's text: its own, and after it the rule when that is not Conway's.
    void ShowLifeRuleInMenu();

    // Pictures and figures (main_window_export.cpp).
    /// The cell size and grid lines as shown (one pixel a cell when zoomed out), or one pixel per
    /// cell (no grid) for a board larger than the screen.
    PictureLayout ShownLayout();
    void acSavePictureExecute();
    void acRecordAnimationExecute();
    void StopRecording();
    void acSaveChartDataExecute();
    void acSaveChartPictureExecute();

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
    QAction* acReset;
    QAction* acLifeRule;
    QAction* miChart;
    /// The settings menu's radio items of the field kinds (miIsGravityTrue, miIsLife, miIsGravity),
    /// by their place in the table of field kinds.
    std::array<QAction*, kFieldKindCount> miFieldKinds;
    QActionGroup* fieldKinds_;
    QAction* acSavePicture;
    QAction* acRecordAnimation;
    QAction* acSaveChartData;
    QAction* acSaveChartPicture;
    QAction* acClearRecent;
    QAction* miRussian;
    QAction* miEnglish;
    QMenu* mnFile;
    QMenu* mnPlay;
    QMenu* mnSettings;
    QMenu* mnRecent;
    TExamplesMenu* mnExamples;
    TEditMenu* mnEdit = nullptr;
    TViewNavigation* mnView;
    QMenu* mnLanguage;
    QLabel* lbShowStep;
    QLabel* lbSleepTime;

    QLineEdit* edShowStep;
    QLineEdit* edSleepTime;
    QCheckBox* cbVacuum;
    TRunIndicator* shStart;
    TBoardGrid* sg;
    QDockWidget* dkChart;
    TStepChart* chSteps;
    TStatusPanels* statusPanels_;
    std::array<QLabel*, StatusPanelCount> panels_{};
    TFileDialogs fileDialogs_;
    TfmFieldLength* fmFieldLength;
    TfmLifeRule* fmLifeRule;
    /// Life's rule as last shown, in its canonical text; the settings keep it.
    QString lifeRule_;
    TfmAbout* fmAbout;
    TfmAskBeginVal* fmAskBeginVal;

    TWindowBridge* bridge_;
    TBoardStroke* stroke_;
    QSettings* settings_;
    RecentFiles recent_;
    /// Whether a run was seen going while an animation records: its end ends the recording.
    bool runSeenWhileRecording_ = false;
    bool fileLoadEnabled_ = true;
    bool closePending_ = false;
    WorkerJob workerJob_ = WorkerJob::None;
    /// Looks at the progress of the window's jobs (a step, an export, a load, a clipboard job) a
    /// few times a second; the bar shows a job once it has lasted half a second.
    QTimer* progressTimer_;
    QProgressBar* pbStep;
    /// A job as the bar has seen it: its serial number, and when it was first seen.
    using SeenJob = std::optional<std::pair<uint32_t, std::chrono::steady_clock::time_point>>;
    SeenJob stepSeen_, exportSeen_, loadSeen_, clipboardSeen_;
    /// Shows a job's progress in the bar once it has lasted half a second; false when it is not
    /// shown (not under way, too young, or its total not known yet).
    bool ShowJobProgress(SeenJob& seen, bool underWay, uint32_t serial, int64_t done, int64_t total,
                         const QString& format);
    /// The figures of the shown steps while the chart is visible, and the timer that redraws the
    /// chart from them a few times a second however fast the steps come.
    ChartData chartData_;
    QTimer* chartTimer_;
    std::unique_ptr<RunControl> rc_;
};

}  // namespace orvane
