// The main window's controls: its actions, menus, tool bar and status bar, with their texts, sizes,
// shortcuts and tab order.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "form_font.h"
#include "icons.h"
#include "main_window.h"
#include "run_indicator.h"

namespace orvane {

namespace {

constexpr int kPanelWidths[StatusPanelCount - 1] = {80, 130, 350, 130, 140, 170};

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
    // Right of the panels, and only while a step lasts: the panels keep their own texts.
    pbStep = new QProgressBar(bar);
    pbStep->setObjectName("pbStep");
    pbStep->setFixedWidth(220);
    pbStep->setTextVisible(true);
    pbStep->hide();
    bar->addPermanentWidget(pbStep);
}

}  // namespace orvane
