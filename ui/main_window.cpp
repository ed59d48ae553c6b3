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
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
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
#include "colors.h"
#include "core/numtext.h"
#include "field_length_dialog.h"
#include "form_font.h"
#include "icons.h"
#include "run_indicator.h"
#include "step_chart.h"

namespace orvane {

namespace {

constexpr int kPanelWidths[StatusPanelCount - 1] = {80, 130, 350, 130, 140, 170};
// The application's title, the caption of its message boxes. It is not set as Qt's display name,
// which the window system would then see appended to every caption.
const QString kAppTitle = "Orvane";

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QAction* NewAction(QObject* parent, const char* name, const QString& caption,
                   const QKeySequence& shortcut, const QIcon& icon = {}) {
    auto* action = new QAction(icon, caption, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QToolButton* NewButton(QWidget* parent, const char* name, QAction* action, int minWidth,
                       bool raised) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumWidth(minWidth);
    button->setAutoRaise(!raised);
    button->setFocusPolicy(raised ? Qt::TabFocus : Qt::NoFocus);
    return button;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(51);
    return edit;
}

}  // namespace

TfmOrvane::TfmOrvane(QWidget* parent) : QMainWindow(parent) {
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
    dkChart = new QDockWidget("График", this);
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

    odFiles = new QFileDialog(this);
    odFiles->setObjectName("odFiles");
    odFiles->setOption(QFileDialog::DontUseNativeDialog);
    odFiles->setOption(QFileDialog::DontConfirmOverwrite);
    odFiles->setNameFilters({"Файлы Orvane (*.ov)", "Образцы Life 1.05 и 1.06 (*.lif)",
                             "Образцы RLE (*.rle)", "Образцы в виде текста (*.cells)"});
    odFiles->setDefaultSuffix("ov");

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(250);
    connect(progressTimer_, &QTimer::timeout, this, &TfmOrvane::ShowStepProgress);
    chartTimer_ = new QTimer(this);
    chartTimer_->setSingleShot(true);
    chartTimer_->setInterval(250);
    connect(chartTimer_, &QTimer::timeout, this, &TfmOrvane::RefreshChart);

    fmFieldLength = new TfmFieldLength(this);
    fmAbout = new TfmAbout(this);
    fmAskBeginVal = new TfmAskBeginVal(this);

    rc_ = std::make_unique<RunControl>(*this);
    sg->SetFrameSource([this] { return rc_ ? rc_->CurrentFrame() : nullptr; });
    sg->SetViewSink([this](const BoardView& view) {
        if (rc_) rc_->SetView(view);
    });
    connect(sg, &TBoardGrid::CellPressed, this, &TfmOrvane::sgMouseDown);
    connect(sg, &TBoardGrid::CellMoved, this, &TfmOrvane::sgMouseMove);
    connect(sg, &TBoardGrid::CellReleased, this, &TfmOrvane::sgMouseUp);
    UpdateEnabled();
    // The start-up's check mark and caption arrive before the window is first shown.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

TfmOrvane::~TfmOrvane() {
    closing_ = true;
    // Closing the widgets below hides the chart panel, whose action would otherwise call into
    // this half-destroyed window.
    disconnect(miChart, nullptr, this, nullptr);
    // The worker's step may wait for a set-up answer: serve it (the dialogs now refuse) until the
    // step, given up at its next sub-step, has ended.
    if (rc_ && StepUnderWay()) rc_->CancelStep();
    while (StepUnderWay()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (workerDone_.load()) {
            worker_.join();
            break;
        }
        QThread::msleep(1);
    }
    rc_.reset();
}

void TfmOrvane::CreateActions() {
    acStep = NewAction(this, "acStep", "&Шаг", QKeySequence("Ctrl+S"), StepIcon());
    acStart = NewAction(this, "acStart", "&Старт", QKeySequence("Ctrl+A"), StartIcon());
    acClear = NewAction(this, "acClear", "&Очистить", QKeySequence("Ctrl+C"), ClearIcon());
    acSpray = NewAction(this, "acSpray", "О&бсыпать", QKeySequence("Ctrl+Q"), SprayIcon());
    acVacuum = NewAction(this, "acVacuum", "&Вакуум", QKeySequence("Ctrl+V"));
    acVacuum->setCheckable(true);
    acFieldLen = NewAction(this, "acFieldLen", "&Размер поля", QKeySequence("Ctrl+N"));
    acAbout = NewAction(this, "acAbout", "О &программе", QKeySequence(Qt::Key_F1));
    acFileSave = NewAction(this, "acFileSave", "&Сохранить", QKeySequence(Qt::Key_F2));
    acFileLoad = NewAction(this, "acFileLoad", "&Загрузить", QKeySequence(Qt::Key_F3));
    acUndo = NewAction(this, "acUndo", "От&менить", QKeySequence("Ctrl+Z"));
    acRedo = NewAction(this, "acRedo", "Вер&нуть", QKeySequence("Ctrl+Y"));
    // The dock's own action keeps the check mark true to the panel, also when its close button
    // hides it.
    miChart = dkChart->toggleViewAction();
    miChart->setObjectName("miChart");
    miChart->setText("&График");
    miChart->setShortcut(QKeySequence("Ctrl+H"));

    miIsGravityTrue =
        NewAction(this, "miIsGravityTrue", "&Потенциальное поле", QKeySequence("Ctrl+P"));
    miIsLife = NewAction(this, "miIsLife", "&Жизнь", QKeySequence("Ctrl+L"));
    miIsGravity = NewAction(this, "miIsGravity", "&Гравитация", QKeySequence("Ctrl+G"));
    fieldKinds_ = new QActionGroup(this);
    for (QAction* item : {miIsGravityTrue, miIsLife, miIsGravity}) {
        item->setCheckable(true);
        fieldKinds_->addAction(item);
    }
    miIsGravityTrue->setChecked(true);

    // Shortcuts work wherever the focus is in the window, also while a menu is closed.
    addActions({acStep, acStart, acClear, acSpray, acVacuum, acFieldLen, acAbout, acFileSave,
                acFileLoad, acUndo, acRedo, miIsGravityTrue, miIsLife, miIsGravity, miChart});

    connect(acStep, &QAction::triggered, this, &TfmOrvane::acStepExecute);
    connect(acStart, &QAction::triggered, this, &TfmOrvane::acStartExecute);
    connect(acClear, &QAction::triggered, this, &TfmOrvane::acClearExecute);
    connect(acSpray, &QAction::triggered, this, [this] { Guarded([&] { rc_->SprayCommand(); }); });
    // Qt has already flipped the check mark; the command sets the state from the last one the
    // logic knows, so both agree.
    connect(acVacuum, &QAction::triggered, this, [this] { Guarded([&] { rc_->VacuumCommand(); }); });
    connect(acFieldLen, &QAction::triggered, this, &TfmOrvane::acFieldLenExecute);
    connect(acAbout, &QAction::triggered, this, &TfmOrvane::acAboutExecute);
    connect(acFileSave, &QAction::triggered, this, &TfmOrvane::acFileSaveExecute);
    connect(acFileLoad, &QAction::triggered, this, &TfmOrvane::acFileLoadExecute);
    connect(acUndo, &QAction::triggered, this, [this] { MoveThroughHistory(true); });
    connect(acRedo, &QAction::triggered, this, [this] { MoveThroughHistory(false); });
    connect(miChart, &QAction::toggled, this, &TfmOrvane::ChartShown);
    connect(miIsGravityTrue, &QAction::triggered, this,
            [this] { SelectFieldKind(FieldKindId::Potential); });
    connect(miIsLife, &QAction::triggered, this, [this] { SelectFieldKind(FieldKindId::Life); });
    connect(miIsGravity, &QAction::triggered, this,
            [this] { SelectFieldKind(FieldKindId::Gravity); });
}

void TfmOrvane::CreateMenus() {
    QMenu* file = menuBar()->addMenu("Файл");
    file->setObjectName("N1");
    file->addAction(acFileSave);
    file->addAction(acFileLoad);

    QMenu* play = menuBar()->addMenu("&Розыгрыш");
    play->setObjectName("N2");
    play->addActions({acStep, acStart, acClear, acSpray});
    play->addSeparator();
    play->addAction(acVacuum);
    play->addSeparator();
    play->addActions({acUndo, acRedo});

    QMenu* settings = menuBar()->addMenu("&Настройка");
    settings->setObjectName("N3");
    settings->addActions({miIsGravityTrue, miIsLife, miIsGravity});
    settings->addSeparator();
    settings->addAction(acFieldLen);
    settings->addSeparator();
    settings->addAction(miChart);

    menuBar()->addAction(acAbout);
}

void TfmOrvane::CreateToolBar() {
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* sbStep = NewButton(bar, "sbStep", acStep, 57, false);
    auto* bbStart = NewButton(bar, "bbStart", acStart, 64, true);
    shStart = new TRunIndicator(bar);
    shStart->setObjectName("shStart");
    auto* label1 = new QLabel("Показывать каждые (шаг):", bar);
    label1->setMinimumWidth(137);
    edShowStep = NewEdit(bar, "edShowStep", "1");
    auto* label2 = new QLabel("Задержка (мс):", bar);
    label2->setMinimumWidth(77);
    edSleepTime = NewEdit(bar, "edSleepTime", "0");
    auto* bbClear = NewButton(bar, "bbClear", acClear, 84, true);
    auto* bbRandom = NewButton(bar, "bbRandom", acSpray, 88, true);
    cbVacuum = new QCheckBox(acVacuum->text(), bar);
    cbVacuum->setObjectName("cbVacuum");
    cbVacuum->setMinimumWidth(68);

    bar->addWidget(sbStep);
    bar->addSeparator();
    bar->addWidget(bbStart);
    bar->addWidget(shStart);
    bar->addWidget(label1);
    bar->addSeparator();
    bar->addWidget(edShowStep);
    bar->addSeparator();
    bar->addWidget(label2);
    bar->addWidget(edSleepTime);
    bar->addSeparator();
    bar->addSeparator();
    bar->addWidget(bbClear);
    bar->addSeparator();
    bar->addWidget(bbRandom);
    bar->addSeparator();
    bar->addWidget(cbVacuum);
    bar->addSeparator();

    setTabOrder(edSleepTime, bbClear);
    setTabOrder(bbClear, bbRandom);
    setTabOrder(bbRandom, bbStart);
    setTabOrder(bbStart, cbVacuum);
    setTabOrder(cbVacuum, edShowStep);

    connect(cbVacuum, &QCheckBox::clicked, acVacuum, &QAction::trigger);
    connect(acVacuum, &QAction::toggled, cbVacuum, &QCheckBox::setChecked);
    connect(acVacuum, &QAction::changed, cbVacuum, [this] { cbVacuum->setText(acVacuum->text()); });
    connect(edShowStep, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::lock_guard lock(editsMutex_);
        showStepText_ = text.toStdString();
    });
    connect(edSleepTime, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::lock_guard lock(editsMutex_);
        sleepTimeText_ = text.toStdString();
    });
    edShowStep->installEventFilter(this);
    edSleepTime->installEventFilter(this);
}

void TfmOrvane::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbMain");
    bar->setSizeGripEnabled(false);
    // The panels' widths were measured for a narrower face than the desktop's usual one: a
    // slightly condensed text keeps the longest statistics within them.
    QFont narrow = FormFont();
    narrow.setStretch(90);
    bar->setFont(narrow);
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(kInitialStatusTexts[i], bar);
        panel->setObjectName(QString("sbPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < StatusPanelCount - 1) {
            panel->setFixedWidth(kPanelWidths[i]);
            bar->addWidget(panel);
        } else {
            panel->setMinimumWidth(100);
            bar->addWidget(panel, 1);
        }
        panels_[i] = panel;
    }
    panel0Text_ = kInitialStatusTexts[0];
}

// ---------------------------------------------------------------------------------------------
// IWindow: readers

std::string TfmOrvane::ShowStepText() {
    std::lock_guard lock(editsMutex_);
    return showStepText_;
}

std::string TfmOrvane::SleepTimeText() {
    std::lock_guard lock(editsMutex_);
    return sleepTimeText_;
}

bool TfmOrvane::VacuumOn() {
    std::lock_guard lock(editsMutex_);
    return vacuumOn_;
}

// ---------------------------------------------------------------------------------------------
// IWindow: writers. The copy changes at once, so a step that sets a text and then reads it sees
// its own text; the widgets follow on the window's thread.

template <class F>
void TfmOrvane::Post(F task) {
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void TfmOrvane::SetShowStepText(const std::string& text) {
    {
        std::lock_guard lock(editsMutex_);
        showStepText_ = text;
    }
    Post([this, text] { edShowStep->setText(Q(text)); });
}

void TfmOrvane::SetVacuumOn(bool on) {
    {
        std::lock_guard lock(editsMutex_);
        vacuumOn_ = on;
    }
    Post([this, on] { acVacuum->setChecked(on); });
}

void TfmOrvane::ShowFieldKind(FieldKindId kind, const std::string& caption) {
    Post([this, kind, caption] {
        QAction* item = kind == FieldKindId::Life      ? miIsLife
                        : kind == FieldKindId::Gravity ? miIsGravity
                                                       : miIsGravityTrue;
        item->setChecked(true);
        setWindowTitle(Q(caption));
    });
}

void TfmOrvane::SetCaption(const std::string& caption) {
    Post([this, caption] { setWindowTitle(Q(caption)); });
}

// A run with a show-every value of 1 and no delay writes far faster than anyone can read: the
// texts, the repaint and the indicator are kept as the latest values and shown by one flush.
template <class F>
void TfmOrvane::ScheduleView(F change) {
    bool post = false;
    {
        std::lock_guard lock(viewMutex_);
        change(pendingView_);
        post = !pendingView_.flushPosted;
        pendingView_.flushPosted = true;
    }
    if (post) Post([this] { FlushView(); });
}

void TfmOrvane::FlushView() {
    PendingView view;
    {
        std::lock_guard lock(viewMutex_);
        view = std::move(pendingView_);
        pendingView_ = {};
    }
    for (int i = 0; i < StatusPanelCount; ++i) {
        if (!view.status[i]) continue;
        panels_[i]->setText(Q(*view.status[i]));
        if (i == 0) panel0Text_ = *view.status[i];
    }
    if (view.indicator) shStart->SetColor(*view.indicator);
    if (view.repaint) sg->RepaintBoard();
    // Figures posted before the panel was hidden are no longer wanted.
    if (!view.figures.empty() && chartWanted_.load()) {
        for (const StepFigures& f : view.figures) chartData_.Add(f);
        if (!chartTimer_->isActive()) chartTimer_->start();
    }
    // A step, a run's end or a command may have changed what can be taken back.
    UpdateEnabled();
}

void TfmOrvane::SetStatusText(int panel, const std::string& text) {
    if (panel < 0 || panel >= StatusPanelCount) return;
    ScheduleView([&](PendingView& view) { view.status[panel] = text; });
}

void TfmOrvane::RepaintGrid() {
    ScheduleView([](PendingView& view) { view.repaint = true; });
}

void TfmOrvane::StepShown(const StepFigures& figures) {
    ScheduleView([&](PendingView& view) { view.figures.push_back(figures); });
}

void TfmOrvane::SetIndicatorColor(TColor color) {
    ScheduleView([&](PendingView& view) { view.indicator = color; });
}

void TfmOrvane::SetActionCaption(ActionId action, const std::string& caption) {
    Post([this, action, caption] {
        QAction* a = action == ActionId::Step    ? acStep
                     : action == ActionId::Start ? acStart
                                                 : acFileLoad;
        a->setText(Q(caption));
    });
}

void TfmOrvane::SetActionEnabled(ActionId action, bool enabled) {
    if (action != ActionId::FileLoad) return;
    Post([this, enabled] {
        fileLoadEnabled_ = enabled;
        UpdateEnabled();
    });
}

void TfmOrvane::SetBusyCursor(bool busy) {
    Post([this, busy] {
        if (busy == busyCursor_) return;
        busyCursor_ = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void TfmOrvane::ReportError(const std::string& message) {
    Post([this, message] { ShowError(Q(message)); });
}

void TfmOrvane::PostToWindowThread(std::function<void()> task) { Post(std::move(task)); }

// ---------------------------------------------------------------------------------------------
// IWindow: the set-up dialogs, on the window's thread only

void TfmOrvane::RefuseWhileClosing() const {
    if (closing_) throw std::runtime_error("Окно закрывается: шаг прерван");
}

std::string TfmOrvane::InputQuery(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText) {
    RefuseWhileClosing();
    QInputDialog dialog(this);
    dialog.setWindowTitle(Q(caption));
    dialog.setLabelText(Q(prompt));
    dialog.setTextValue(Q(defaultText));
    if (dialog.exec() != QDialog::Accepted) return defaultText;
    return dialog.textValue().toStdString();
}

bool TfmOrvane::AskPointValue(const std::string& caption, const std::string& label,
                              std::string& text, bool showEdit) {
    RefuseWhileClosing();
    QString edited = Q(text);
    const bool askAgain = fmAskBeginVal->Ask(Q(caption), Q(label), edited, showEdit);
    text = edited.toStdString();
    return askAgain;
}

TColor TfmOrvane::PickColor(TColor preset) {
    RefuseWhileClosing();
    QColorDialog* picker = fmAskBeginVal->cdColor;
    picker->setCurrentColor(ToQColor(preset));
    if (picker->exec() != QDialog::Accepted) return preset;
    return FromQColor(picker->currentColor());
}

// ---------------------------------------------------------------------------------------------
// Commands

template <class F>
void TfmOrvane::Guarded(F command) {
    if (!rc_) return;
    try {
        command();
    } catch (const std::exception& e) {
        ShowError(Q(e.what()));
    }
    UpdateEnabled();
}

void TfmOrvane::ShowError(const QString& message) {
    QMessageBox::critical(this, kAppTitle, message);
}

void TfmOrvane::RunStepInBackground(std::function<void()> command) {
    if (!rc_ || StepUnderWay()) return;
    Drawing = false;
    workerDone_.store(false);
    worker_ = std::thread([this, command] {
        QString error;
        try {
            command();
        } catch (const std::exception& e) {
            error = Q(e.what());
        }
        workerDone_.store(true);
        Post([this, error] { StepFinished(error); });
    });
    UpdateEnabled();
    progressTimer_->start();
}

void TfmOrvane::StepFinished(const QString& error) {
    if (!worker_.joinable()) return;
    worker_.join();
    progressTimer_->stop();
    // The step's own texts replace the progress shown meanwhile.
    FlushView();
    panels_[0]->setText(Q(panel0Text_));
    UpdateEnabled();
    if (closePending_) {
        close();
        return;
    }
    if (!error.isEmpty()) ShowError(error);
}

void TfmOrvane::ShowStepProgress() {
    if (!rc_ || closePending_) return;
    const int32_t total = rc_->Progress().total.load();
    if (total <= 0) return;
    panels_[0]->setText(
        QString("Шаг: подшаг %1 из %2").arg(rc_->Progress().done.load()).arg(total));
}

void TfmOrvane::UpdateEnabled() {
    const bool free = !StepUnderWay();
    for (QAction* a : {acStep, acStart, acClear, acSpray, acFieldLen, acFileSave})
        a->setEnabled(free);
    fieldKinds_->setEnabled(free);
    acFileLoad->setEnabled(free && fileLoadEnabled_);
    acUndo->setEnabled(free && rc_ && rc_->CanUndo());
    acRedo->setEnabled(free && rc_ && rc_->CanRedo());
}

void TfmOrvane::acStepExecute() {
    RunStepInBackground([this] { rc_->StepCommand(); });
}

void TfmOrvane::acStartExecute() {
    if (!rc_ || StepUnderWay()) return;
    // Start is instant; Stop ends with a closing step, which may be long.
    if (!rc_->Running())
        Guarded([&] { rc_->StartStopCommand(); });
    else
        RunStepInBackground([this] { rc_->StartStopCommand(); });
}

void TfmOrvane::acClearExecute() {
    Guarded([&] { rc_->ClearCommand(); });
}

void TfmOrvane::MoveThroughHistory(bool undo) {
    if (!rc_ || StepUnderWay()) return;
    Drawing = false;
    auto command = [this, undo] { undo ? rc_->UndoCommand() : rc_->RedoCommand(); };
    // During a run the command stops it first, and Stop ends with a closing step, which may be
    // long.
    if (rc_->Running())
        RunStepInBackground(command);
    else
        Guarded(command);
}

void TfmOrvane::ChartShown(bool shown) {
    chartWanted_.store(shown);
    if (shown) RefreshChart();
}

void TfmOrvane::RefreshChart() {
    if (chartWanted_.load()) chSteps->ShowData(chartData_);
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
    });
    sg->RepaintBoard();
}

void TfmOrvane::acAboutExecute() { fmAbout->exec(); }

QString TfmOrvane::ChooseFile(const QString& title, QFileDialog::AcceptMode accept,
                              QFileDialog::FileMode mode) {
    odFiles->setWindowTitle(title);
    odFiles->setAcceptMode(accept);
    odFiles->setFileMode(mode);
    odFiles->selectFile(lastFileName_);
    if (odFiles->exec() != QDialog::Accepted || odFiles->selectedFiles().isEmpty()) return {};
    const QString path = odFiles->selectedFiles().constFirst();
    lastFileName_ = QFileInfo(path).fileName();
    return path;
}

void TfmOrvane::acFileSaveExecute() {
    if (!rc_) return;
    const QString path = ChooseFile("Сохранить поле", QFileDialog::AcceptSave, QFileDialog::AnyFile);
    if (path.isEmpty()) return;
    // Replacing a file the user may still want is asked about first.
    if (QFileInfo::exists(path) &&
        QMessageBox::question(this, kAppTitle,
                              QString("Файл «%1» уже существует.\nЗаменить его?").arg(path)) !=
            QMessageBox::Yes)
        return;
    Guarded([&] { rc_->SaveCommand(QFile::encodeName(path).toStdString()); });
}

void TfmOrvane::acFileLoadExecute() {
    if (!rc_ || !acFileLoad->isEnabled()) return;
    const QString path =
        ChooseFile("Загрузить поле", QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    if (path.isEmpty()) return;
    // The chosen filter entry, not the file's extension, decides how the file is read.
    const int entry = odFiles->nameFilters().indexOf(odFiles->selectedNameFilter()) + 1;
    Guarded([&] { rc_->LoadCommand(QFile::encodeName(path).toStdString(), entry); });
    sg->RepaintBoard();
}

// ---------------------------------------------------------------------------------------------
// Drawing with the mouse

void TfmOrvane::sgMouseDown(int column, int row) {
    if (!rc_ || StepUnderWay()) return;
    Drawing = true;
    StrokeRecorded = false;
    ToggleCell(column, row);
    LastCol = column;
    LastRow = row;
}

void TfmOrvane::sgMouseMove(int column, int row) {
    ShowHover(column, row);
    if (Drawing && (column != LastCol || row != LastRow)) {
        ToggleCell(column, row);
        LastCol = column;
        LastRow = row;
    }
}

void TfmOrvane::sgMouseUp(int column, int row) {
    const bool wasDrawing = Drawing;
    Drawing = false;
    if (wasDrawing && (column != LastCol || row != LastRow)) ToggleCell(column, row);
}

void TfmOrvane::ToggleCell(int column, int row) {
    if (!rc_ || StepUnderWay()) return;
    // A press beside the cells that draws nothing leaves nothing to take back.
    if (!StrokeRecorded && column >= 0 && row >= 0) {
        StrokeRecorded = true;
        rc_->BeginStroke();
        UpdateEnabled();
    }
    rc_->ToggleCell(column, row);
    sg->RepaintCell(column, row);
}

void TfmOrvane::ShowHover(int column, int row) {
    if (!rc_) return;
    QString text = QString("X-Y: %1 - %2").arg(column).arg(row);
    QString hint;
    const std::shared_ptr<Frame> frame = rc_->CurrentFrame();
    if (const CObj* b = frame ? frame->BodyAt(column, row) : nullptr) {
        text = Q(IntToStr(b->X) + "-" + IntToStr(b->Y) + " m=" + FormatSci(b->Mass, 4) +
                 " vX=" + FormatSci(b->VX, 3) + " vY=" + FormatSci(b->VY, 3) +
                 " aX=" + FormatSci(b->AX, 4) + " aY=" + FormatSci(b->AY, 4) +
                 " sX=" + FormatFixed2(b->SX) + " sY=" + FormatFixed2(b->SY));
        hint = Q(Cp1251ToUtf8(b->Name) + " sX=" + FormatFixed2(b->SX) +
                 " sY=" + FormatFixed2(b->SY) +
                 " V=" + FormatSci(std::sqrt(b->VX * b->VX + b->VY * b->VY), 3));
    }
    panels_[6]->setText(text);
    sg->SetHint(hint);
}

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

void TfmOrvane::closeEvent(QCloseEvent* event) {
    if (StepUnderWay()) {
        // The step's dialogs now refuse and a long step is given up at its next sub-step; the
        // window closes once the step has ended.
        closing_ = true;
        closePending_ = true;
        rc_->CancelStep();
        panels_[0]->setText("Закрытие после конца шага…");
        event->ignore();
        return;
    }
    closing_ = true;
    rc_.reset();
    event->accept();
}

}  // namespace orvane
