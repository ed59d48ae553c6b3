// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: tool bar, menus, actions, the board grid and the status bar.
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <stdexcept>

#include "about_dialog.h"
#include "ask_begin_val_dialog.h"
#include "board_grid.h"
#include "board_stroke.h"
#include "colors.h"
#include "core/numtext.h"
#include "edit_menu.h"
#include "examples_menu.h"
#include "field_length_dialog.h"
#include "focus_return.h"
#include "form_font.h"
#include "icons.h"
#include "rule_dialog.h"
#include "run_indicator.h"
#include "step_chart.h"
#include "view_navigation.h"
#include "window_bridge.h"

namespace orvane {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

TfmOrvane::TfmOrvane(QWidget* parent, QSettings* settings)
    : QMainWindow(parent), fileDialogs_(this), settings_(settings) {
    setObjectName("fmOrvane");
    setWindowTitle("Orvane (Orvane)");
    setWindowIcon(QIcon::fromTheme("orvane", SprayIcon()));
    setFont(FormFont());
    move(289, 103);
    resize(1226, 600);

    sg = new TBoardGrid(this);
    sg->setObjectName("sg");
    setCentralWidget(sg);
    // Hidden until asked for, so that nothing is computed for it meanwhile.
    dkChart = new QDockWidget(this);
    dkChart->setObjectName("dkChart");
    chSteps = new TStepChart(dkChart);
    chSteps->setObjectName("chSteps");
    dkChart->setWidget(chSteps);
    addDockWidget(Qt::RightDockWidgetArea, dkChart);
    dkChart->hide();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    WireActions();

    setAcceptDrops(true);

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(250);
    connect(progressTimer_, &QTimer::timeout, this, &TfmOrvane::ShowStepProgress);
    progressTimer_->start();
    chartTimer_ = new QTimer(this);
    chartTimer_->setSingleShot(true);
    chartTimer_->setInterval(250);
    connect(chartTimer_, &QTimer::timeout, this, &TfmOrvane::RefreshChart);

    fmFieldLength = new TfmFieldLength(this);
    fmLifeRule = new TfmLifeRule(this);
    lifeRule_ = QString::fromUtf8(FieldKindOf(FieldKindId::Life).ruleText);
    fmAbout = new TfmAbout(this);
    fmAskBeginVal = new TfmAskBeginVal(this);

    BridgeWidgets widgets;
    widgets.window = this;
    widgets.panels = panels_;
    widgets.indicator = shStart;
    widgets.grid = sg;
    widgets.showStep = edShowStep;
    widgets.sleepTime = edSleepTime;
    widgets.vacuum = acVacuum;
    widgets.step = acStep;
    widgets.start = acStart;
    widgets.fileLoad = acFileLoad;
    widgets.kinds = miFieldKinds;
    widgets.askBeginVal = fmAskBeginVal;
    bridge_ = new TWindowBridge(widgets, this);
    connect(bridge_, &TWindowBridge::FileLoadAllowed, this, [this](bool allowed) {
        fileLoadEnabled_ = allowed;
        UpdateEnabled();
    });
    connect(bridge_, &TWindowBridge::Flushed, this, &TfmOrvane::ShowFlushed);
    connect(bridge_, &TWindowBridge::FieldKindShown, this, &TfmOrvane::ShowFieldKind);
    connect(bridge_, &TWindowBridge::LifeRuleShown, this, &TfmOrvane::ShowLifeRule);
    new TFocusReturn(this, sg);
    stroke_ = new TBoardStroke(
        sg, panels_[6], [this] { return rc_.get(); }, this);
    connect(stroke_, &TBoardStroke::Recorded, this, &TfmOrvane::UpdateEnabled);
    // Before the stroke's, so that the selection sees the mouse first.
    mnEdit = new TEditMenu(
        this, sg, panels_[6], [this] { return rc_.get(); },
        [this](const Message& message) { bridge_->ShowError(message); });
    connect(mnEdit, &TEditMenu::Edited, this, &TfmOrvane::UpdateEnabled);
    mnView = new TViewNavigation(this, sg, [this] { return rc_.get(); });
    menuBar()->insertMenu(mnPlay->menuAction(), mnEdit);
    menuBar()->insertMenu(mnPlay->menuAction(), mnView);

    rc_ = std::make_unique<RunControl>(*bridge_);
    sg->SetFrameSource([this] { return rc_ ? rc_->CurrentFrame() : nullptr; });
    sg->SetViewSink([this](const BoardView& view) {
        if (rc_) rc_->SetView(view);
    });
    RetranslateUi();
    RestoreSettings();
    mnView->SetChosenCellSize(sg->CellSize());
    UpdateEnabled();
    // The start-up's check mark and caption arrive before the window is first shown.
    QCoreApplication::sendPostedEvents(bridge_, QEvent::MetaCall);
}

TfmOrvane::~TfmOrvane() {
    bridge_->SetClosing();
    // Closing the widgets below hides the chart panel, whose action would otherwise call into
    // this half-destroyed window.
    disconnect(miChart, nullptr, this, nullptr);
    // A step under way is given up at its next sub-step and its questions abandoned; the run
    // control waits for its threads.
    if (rc_) rc_->CancelStep();
    rc_.reset();
}

IWindow& TfmOrvane::Bridge() { return *bridge_; }

void TfmOrvane::WireActions() {
    connect(acStep, &QAction::triggered, this, &TfmOrvane::acStepExecute);
    connect(acStart, &QAction::triggered, this, &TfmOrvane::acStartExecute);
    connect(acClear, &QAction::triggered, this, &TfmOrvane::acClearExecute);
    connect(acSpray, &QAction::triggered, this,
            [this] { Guarded([this] { rc_->SprayCommand(); }); });
    // Qt has already flipped the check mark; the command sets the state from the last one the
    // logic knows, so both agree.
    connect(acVacuum, &QAction::triggered, this,
            [this] { Guarded([this] { rc_->VacuumCommand(); }); });
    connect(acFieldLen, &QAction::triggered, this, &TfmOrvane::acFieldLenExecute);
    connect(acLifeRule, &QAction::triggered, this, &TfmOrvane::acLifeRuleExecute);
    connect(acAbout, &QAction::triggered, this, &TfmOrvane::acAboutExecute);
    connect(acFileSave, &QAction::triggered, this, &TfmOrvane::acFileSaveExecute);
    connect(acFileLoad, &QAction::triggered, this, &TfmOrvane::acFileLoadExecute);
    connect(acUndo, &QAction::triggered, this, [this] { MoveThroughHistory(true); });
    connect(acRedo, &QAction::triggered, this, [this] { MoveThroughHistory(false); });
    connect(acReset, &QAction::triggered, this, [this] {
        stroke_->Cancel();
        Guarded([this] { rc_->ResetCommand(); });
    });
    connect(mnExamples, &TExamplesMenu::ExampleChosen, this, &TfmOrvane::OpenExample);
    connect(miChart, &QAction::toggled, this, &TfmOrvane::ChartShown);
    for (const FieldKind& kind : FieldKinds())
        connect(miFieldKinds[FieldKindIndex(kind.id)], &QAction::triggered, this,
                [this, id = kind.id] { SelectFieldKind(id); });
    connect(acSavePicture, &QAction::triggered, this, &TfmOrvane::acSavePictureExecute);
    connect(acRecordAnimation, &QAction::triggered, this, &TfmOrvane::acRecordAnimationExecute);
    connect(acSaveChartData, &QAction::triggered, this, &TfmOrvane::acSaveChartDataExecute);
    connect(acSaveChartPicture, &QAction::triggered, this, &TfmOrvane::acSaveChartPictureExecute);
    connect(acClearRecent, &QAction::triggered, this, [this] {
        recent_.Clear();
        if (settings_) recent_.Write(*settings_);
        ShowRecentFiles();
    });
    connect(miRussian, &QAction::triggered, this, [this] { ChooseLanguage(Language::Russian); });
    connect(miEnglish, &QAction::triggered, this, [this] { ChooseLanguage(Language::English); });
    // The chart's figures and picture are also offered where the chart is.
    chSteps->setContextMenuPolicy(Qt::ActionsContextMenu);
    chSteps->addActions({acSaveChartData, acSaveChartPicture});
}

// ---------------------------------------------------------------------------------------------
// Commands

void TfmOrvane::Guarded(const std::function<void()>& command) {
    if (!rc_) return;
    try {
        command();
    } catch (const std::exception& e) {
        bridge_->ShowError(MessageOf(e));
    }
    UpdateEnabled();
}

void TfmOrvane::RunStepInBackground(WorkerJob job, std::function<void()> command) {
    if (!rc_ || StepUnderWay()) return;
    if (rc_->InBackground(std::move(command),
                          [this](const Message& error) { StepFinished(error); }))
        workerJob_ = job;
    UpdateEnabled();
}

void TfmOrvane::GiveUpStep() {
    Guarded([this] { rc_->GiveUpStepCommand(); });
}

void TfmOrvane::StepFinished(const Message& error) {
    workerJob_ = WorkerJob::None;
    bridge_->Flush();
    UpdateEnabled();
    if (closePending_) {
        close();
        return;
    }
    if (!error.Empty()) bridge_->ShowError(error);
}

void TfmOrvane::ShowStepProgress() {
    if (!rc_) return;
    const StepProgress& step = rc_->Progress();
    const int32_t phase = step.phase.load();
    const QString stepText = closePending_ ? tr("Закрытие после конца шага…")
                             : phase == StepProgress::SetUp ? tr("Тела: %v из %m")
                                                            : tr("Подшаг %v из %m");
    const PictureExport& exporting = rc_->Export();
    const FileLoad& loading = rc_->Load();
    const ClipboardJob& clipboard = rc_->Clipboard();
    if (!ShowJobProgress(stepSeen_, phase != StepProgress::Quiet, step.serial.load(),
                         step.done.load(), step.total.load(), stepText) &&
        !ShowJobProgress(exportSeen_, rc_->ExportUnderWay(), exporting.Serial(),
                         exporting.RowsDone(), exporting.RowsTotal(),
                         tr("Изображение: %v из %m строк")) &&
        !ShowJobProgress(loadSeen_, rc_->LoadUnderWay(), loading.Serial(), loading.Done(),
                         loading.Total(), tr("Загрузка файла: %p%")) &&
        !ShowJobProgress(clipboardSeen_, clipboard.Busy(), clipboard.Serial(), clipboard.Done(),
                         clipboard.Total(),
                         clipboard.JobKind() == ClipboardJob::Kind::Copy ? tr("Копирование: %p%")
                         : clipboard.JobKind() == ClipboardJob::Kind::Cut ? tr("Вырезание: %p%")
                                                                          : tr("Вставка: %p%")))
        pbStep->hide();
}

bool TfmOrvane::ShowJobProgress(SeenJob& seen, bool underWay, uint32_t serial, int64_t done,
                                int64_t total, const QString& format) {
    if (!underWay) {
        seen.reset();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!seen || seen->first != serial) {
        seen = std::pair{serial, now};
        return false;
    }
    if (total <= 0 || now - seen->second < std::chrono::milliseconds(500)) return false;
    // The bar counts in int: a count of bytes is taken in larger units.
    while (total > INT32_MAX) {
        total >>= 10;
        done >>= 10;
    }
    pbStep->setRange(0, static_cast<int>(total));
    pbStep->setValue(static_cast<int>(std::min(done, total)));
    pbStep->setFormat(format);
    pbStep->show();
    return true;
}

void TfmOrvane::UpdateEnabled() {
    // The step worker takes one command at a time; every other command goes on during its step,
    // which gives way to it. While a file loads, the board it will replace is not edited.
    const bool loading = Loading();
    const bool free = !StepUnderWay() && !loading;
    // The Step button, reading "ЖДИ" meanwhile, gives its own step up.
    acStep->setEnabled(free || workerJob_ == WorkerJob::Step);
    acStart->setEnabled(free);
    for (QAction* edit :
         {acClear, acSpray, acFieldLen, acLifeRule, acFileSave, acSavePicture, acRecordAnimation})
        edit->setEnabled(!loading);
    for (QAction* item : miFieldKinds) item->setEnabled(!loading);
    acFileLoad->setEnabled(fileLoadEnabled_ && !loading);
    mnRecent->setEnabled(fileLoadEnabled_ && !loading && !recent_.Paths().isEmpty());
    acUndo->setEnabled(rc_ && rc_->CanUndo() && !loading);
    acRedo->setEnabled(rc_ && rc_->CanRedo() && !loading);
    acReset->setEnabled(rc_ && rc_->CanReset() && !loading);
    mnExamples->setEnabled(fileLoadEnabled_ && !loading && !mnExamples->isEmpty());
    // The check mark, not the panel: the panel shows only after the mark's signal has come here.
    acSaveChartData->setEnabled(miChart->isChecked());
    acSaveChartPicture->setEnabled(miChart->isChecked());
    // Escape gives a step up as well as the selection.
    if (mnEdit) mnEdit->UpdateEnabled();
    // A recording ends with the run it has seen going.
    if (rc_ && rc_->Recording()) {
        if (rc_->Running())
            runSeenWhileRecording_ = true;
        else if (runSeenWhileRecording_ && !StepUnderWay())
            StopRecording();
    }
}

void TfmOrvane::acStepExecute() {
    if (workerJob_ == WorkerJob::Step) {
        GiveUpStep();
        return;
    }
    RunStepInBackground(WorkerJob::Step, [this] { rc_->StepCommand(); });
}

void TfmOrvane::acStartExecute() {
    if (!rc_ || StepUnderWay()) return;
    // Start is instant; Stop ends with a closing step, which may be long.
    bool started = false;
    Guarded([&] { started = rc_->StartOrPause(); });
    if (!started) RunStepInBackground(WorkerJob::ClosingStep, [this] { rc_->ClosingStep(); });
}

void TfmOrvane::acClearExecute() {
    Guarded([&] { rc_->ClearCommand(); });
}

void TfmOrvane::MoveThroughHistory(bool undo) {
    stroke_->Cancel();
    Guarded([this, undo] { undo ? rc_->UndoCommand() : rc_->RedoCommand(); });
}

void TfmOrvane::ChartShown(bool shown) {
    bridge_->SetChartWanted(shown);
    if (shown) RefreshChart();
    UpdateEnabled();
}

void TfmOrvane::RefreshChart() {
    if (bridge_->WantsStepFigures()) chSteps->ShowData(chartData_);
}

void TfmOrvane::ShowFlushed(const std::vector<StepFigures>& figures) {
    if (!figures.empty()) {
        for (const StepFigures& f : figures) chartData_.Add(f);
        if (!chartTimer_->isActive()) chartTimer_->start();
    }
    // A step, a run's end or a command may have changed what can be taken back.
    UpdateEnabled();
}

void TfmOrvane::ShowFieldKind(FieldKindId kind) {
    // The chart shows the kind's own figures from its selection on, before its first step; a kind
    // selected again keeps what it has charted.
    if (kind == chartData_.Kind()) return;
    chartData_.Clear(kind);
    RefreshChart();
}

void TfmOrvane::SelectFieldKind(FieldKindId kind) {
    Guarded([&] { rc_->SelectFieldKind(kind); });
    // Bodies are shown in their colours only while the potential field is current.
    sg->RepaintBoard();
}

void TfmOrvane::acFieldLenExecute() {
    if (!rc_) return;
    const std::shared_ptr<Frame> frame = rc_->CurrentFrame();
    fmFieldLength->edNum->setText(Q(IntToStr(frame->ColCount)));
    fmFieldLength->edSize->setText(Q(IntToStr(sg->CellSize())));
    fmFieldLength->edNum->setFocus();
    fmFieldLength->exec();
    if (fmFieldLength->edNum->text() == TfmFieldLength::kCancelMark) return;
    Guarded([&] {
        const int32_t count = StrToInt(fmFieldLength->edNum->text().toStdString());
        if (count != frame->ColCount) rc_->ResizeCommand(count, count);
        const int32_t size = StrToInt(fmFieldLength->edSize->text().toStdString());
        if (size != sg->CellSize()) sg->SetCellSize(size);
        mnView->SetChosenCellSize(size);
    });
    sg->RepaintBoard();
}

void TfmOrvane::acAboutExecute() { fmAbout->exec(); }

// ---------------------------------------------------------------------------------------------
// Keys and closing

bool TfmOrvane::eventFilter(QObject* watched, QEvent* event) {
    // An edit box claims Ctrl+C, Ctrl+V, Ctrl+A for itself; the window's commands come first.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : actions()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfmOrvane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        bridge_->Retranslate();
        RefreshChart();
        miRussian->setChecked(CurrentLanguage() == Language::Russian);
        miEnglish->setChecked(CurrentLanguage() == Language::English);
    }
    QMainWindow::changeEvent(event);
}

void TfmOrvane::closeEvent(QCloseEvent* event) {
    bridge_->SetClosing();
    if (StepUnderWay()) {
        // The step's dialogs now refuse and a long step is given up at its next sub-step; the
        // window closes once the step has ended.
        closePending_ = true;
        rc_->CancelStep();
        ShowStepProgress();
        event->ignore();
        return;
    }
    if (rc_->Recording()) StopRecording();
    SaveSettings();
    rc_.reset();
    event->accept();
}

}  // namespace orvane
