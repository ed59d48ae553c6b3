// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: its actions, menus, tool bar and status bar, with their sizes,
// shortcuts and tab order, and their texts in the current language.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "examples_menu.h"
#include "form_font.h"
#include "icons.h"
#include "library_texts.h"
#include "main_window.h"
#include "run_indicator.h"
#include "status_panels.h"

namespace orvane {

namespace {

/// The board's least height in the smallest window: a few rows of cells beside the scroll bar.
constexpr int kLeastBoardHeight = 120;

QAction* NewAction(QObject* parent, const char* name, const QKeySequence& shortcut = {},
                   const QIcon& icon = {}) {
    auto* action = new QAction(icon, QString(), parent);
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

QLabel* NewLabel(QWidget* parent, const char* name, int minWidth) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setMinimumWidth(minWidth);
    return label;
}

QMenu* NewMenu(QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    return menu;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setFixedWidth(51);
    return edit;
}

}  // namespace

void TfmOrvane::CreateActions() {
    // The run's captions (Step, Start/Stop, Load) are the logic's: the bridge writes them.
    acStep = NewAction(this, "acStep", QKeySequence("Ctrl+S"), StepIcon());
    acStart = NewAction(this, "acStart", QKeySequence("Ctrl+A"), StartIcon());
    acClear = NewAction(this, "acClear", QKeySequence("Ctrl+C"), ClearIcon());
    acSpray = NewAction(this, "acSpray", QKeySequence("Ctrl+Q"), SprayIcon());
    acVacuum = NewAction(this, "acVacuum", QKeySequence("Ctrl+V"));
    acVacuum->setCheckable(true);
    acFieldLen = NewAction(this, "acFieldLen", QKeySequence("Ctrl+N"));
    acAbout = NewAction(this, "acAbout", QKeySequence(Qt::Key_F1));
    acFileSave = NewAction(this, "acFileSave", QKeySequence(Qt::Key_F2));
    acFileLoad = NewAction(this, "acFileLoad", QKeySequence(Qt::Key_F3));
    acUndo = NewAction(this, "acUndo", QKeySequence("Ctrl+Z"));
    acRedo = NewAction(this, "acRedo", QKeySequence("Ctrl+Y"));
    acReset = NewAction(this, "acReset", QKeySequence("Ctrl+R"));
    // The dock's own action keeps the check mark true to the panel, also when its close button
    // hides it.
    miChart = dkChart->toggleViewAction();
    miChart->setObjectName("miChart");
    miChart->setShortcut(QKeySequence("Ctrl+H"));

    fieldKinds_ = new QActionGroup(this);
    for (const FieldKind& kind : FieldKinds()) {
        QAction* item = NewAction(this, std::string(kind.itemName).c_str(),
                                  QKeySequence(QString::fromUtf8(kind.shortcut)));
        item->setCheckable(true);
        fieldKinds_->addAction(item);
        miFieldKinds[FieldKindIndex(kind.id)] = item;
    }
    miFieldKinds[FieldKindIndex(kStartUpFieldKind)]->setChecked(true);
    // Beside Life's own Ctrl+L.
    acLifeRule = NewAction(this, "acLifeRule", QKeySequence("Ctrl+Shift+L"));

    acSavePicture = NewAction(this, "acSavePicture");
    acRecordAnimation = NewAction(this, "acRecordAnimation");
    acRecordAnimation->setCheckable(true);
    acSaveChartData = NewAction(this, "acSaveChartData");
    acSaveChartPicture = NewAction(this, "acSaveChartPicture");
    acClearRecent = NewAction(this, "acClearRecent");
    // Each language is named in itself, so that it can be found from either.
    miRussian = NewAction(this, "miRussian");
    miRussian->setText("Русский");
    miEnglish = NewAction(this, "miEnglish");
    miEnglish->setText("English");
    auto* languages = new QActionGroup(this);
    for (QAction* item : {miRussian, miEnglish}) {
        item->setCheckable(true);
        languages->addAction(item);
    }

    // Shortcuts work wherever the focus is in the window, also while a menu is closed.
    addActions({acStep, acStart, acClear, acSpray, acVacuum, acFieldLen, acAbout, acFileSave,
                acFileLoad, acUndo, acRedo, acReset, acLifeRule});
    for (QAction* item : miFieldKinds) addAction(item);
    addAction(miChart);
}

void TfmOrvane::CreateMenus() {
    mnFile = NewMenu(this, "N1");
    mnFile->addAction(acFileSave);
    mnFile->addAction(acFileLoad);
    mnRecent = NewMenu(mnFile, "mnRecent");
    mnFile->addMenu(mnRecent);
    mnExamples = new TExamplesMenu(mnFile);
    mnFile->addMenu(mnExamples);
    mnFile->addSeparator();
    mnFile->addActions({acSavePicture, acRecordAnimation});
    mnFile->addSeparator();
    mnFile->addActions({acSaveChartData, acSaveChartPicture});
    menuBar()->addMenu(mnFile);

    mnPlay = NewMenu(this, "N2");
    mnPlay->addActions({acStep, acStart, acClear, acSpray, acReset});
    mnPlay->addSeparator();
    mnPlay->addAction(acVacuum);
    mnPlay->addSeparator();
    mnPlay->addActions({acUndo, acRedo});
    menuBar()->addMenu(mnPlay);

    mnSettings = NewMenu(this, "N3");
    for (QAction* item : miFieldKinds) mnSettings->addAction(item);
    mnSettings->addAction(acLifeRule);
    mnSettings->addSeparator();
    mnSettings->addAction(acFieldLen);
    mnSettings->addSeparator();
    mnSettings->addAction(miChart);
    menuBar()->addMenu(mnSettings);

    // Named in both languages, so that a user who reads only one of them finds it.
    mnLanguage = NewMenu(this, "mnLanguage");
    mnLanguage->setTitle("Язык / Language");
    mnLanguage->addActions({miRussian, miEnglish});
    menuBar()->addMenu(mnLanguage);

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
    lbShowStep = NewLabel(bar, "lbShowStep", 137);
    edShowStep = NewEdit(bar, "edShowStep", "1");
    lbSleepTime = NewLabel(bar, "lbSleepTime", 77);
    edSleepTime = NewEdit(bar, "edSleepTime", "0");
    auto* bbClear = NewButton(bar, "bbClear", acClear, 84, true);
    auto* bbRandom = NewButton(bar, "bbRandom", acSpray, 88, true);
    cbVacuum = new QCheckBox(bar);
    cbVacuum->setObjectName("cbVacuum");
    cbVacuum->setMinimumWidth(68);

    bar->addWidget(sbStep);
    bar->addSeparator();
    bar->addWidget(bbStart);
    bar->addWidget(shStart);
    bar->addWidget(lbShowStep);
    bar->addSeparator();
    bar->addWidget(edShowStep);
    bar->addSeparator();
    bar->addWidget(lbSleepTime);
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
    // As high as its rows of panels: a fixed height would show only the first row.
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A slightly condensed face keeps the panels, each as wide as its longest text, to fewer rows.
    QFont narrow = FormFont();
    narrow.setStretch(90);
    bar->setFont(narrow);
    statusPanels_ = new TStatusPanels(bar);
    statusPanels_->setObjectName("statusPanels");
    bar->addWidget(statusPanels_, 1);
    panels_ = statusPanels_->Panels();
    // After the panels, and only while a step lasts: the panels keep their own texts.
    pbStep = new QProgressBar(statusPanels_);
    pbStep->setObjectName("pbStep");
    pbStep->setFixedWidth(220);
    pbStep->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pbStep->setTextVisible(true);
    pbStep->hide();
    statusPanels_->Append(pbStep);
}

void TfmOrvane::FitMinimumSize() {
    // Every control of the tool bar in view, every status panel whole beside a few rows of cells,
    // on a screen that can hold it.
    const QToolBar* tools = findChild<QToolBar*>("ToolBar1");
    const int width = std::max(tools->sizeHint().width(), statusBar()->minimumSizeHint().width());
    const int height = menuBar()->heightForWidth(width) + tools->sizeHint().height() +
                       kLeastBoardHeight + statusBar()->heightForWidth(width);
    setMinimumSize(QSize(width, height).boundedTo(screen()->availableGeometry().size()));
}

void TfmOrvane::RetranslateUi() {
    acClear->setText(tr("&Очистить"));
    acSpray->setText(tr("О&бсыпать"));
    acVacuum->setText(tr("&Вакуум"));
    acFieldLen->setText(tr("&Размер поля"));
    acAbout->setText(tr("О &программе"));
    acFileSave->setText(tr("&Сохранить"));
    acUndo->setText(tr("От&менить"));
    acRedo->setText(tr("Вер&нуть"));
    acReset->setText(tr("Вернуть к на&чалу"));
    // The dock gives its title to its action: the action's own text comes after.
    dkChart->setWindowTitle(tr("График"));
    miChart->setText(tr("&График"));
    for (const FieldKind& kind : FieldKinds())
        miFieldKinds[FieldKindIndex(kind.id)]->setText(LibraryText(kind.itemText));
    ShowLifeRuleInMenu();
    acLifeRule->setText(tr("Прав&ило…"));
    acSavePicture->setText(tr("Сохранить &изображение…"));
    acRecordAnimation->setText(tr("Записать &анимацию…"));
    acSaveChartData->setText(tr("Сохранить &данные графика…"));
    acSaveChartPicture->setText(tr("Сохранить изображение &графика…"));
    acClearRecent->setText(tr("&Очистить список"));
    mnFile->setTitle(tr("Файл"));
    mnRecent->setTitle(tr("&Последние файлы"));
    mnPlay->setTitle(tr("&Розыгрыш"));
    mnSettings->setTitle(tr("&Настройка"));
    lbShowStep->setText(tr("Показывать каждые (шаг):"));
    lbSleepTime->setText(tr("Задержка (мс):"));
    cbVacuum->setText(acVacuum->text());
    ShowRecentFiles();
    statusPanels_->FitToTexts();
    FitMinimumSize();
}

}  // namespace orvane
