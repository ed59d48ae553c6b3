// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots: the window at start-up, a Life board, bodies with their trails,
// each dialog, the chart panel beside a Life run and a potential-field run, a long step's
// progress, the window in English with its recent files, the first and last frames of a recorded
// animation, and in both languages the status bar of a large board and the set-up's prompt after
// a zero mass, that large board shown whole, a selection, a pasted pattern floating under the
// pointer, the glider gun pasted and turned while it floats, and the examples menu, written as PNG
// files (and the animation) into the folder given as the only argument. Menus are popups of their
// own: they are taken from the screen, under a real X server.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

#include "core/board_region.h"
#include "ui/about_dialog.h"
#include "ui/ask_begin_val_dialog.h"
#include "ui/board_grid.h"
#include "ui/field_length_dialog.h"
#include "ui/form_font.h"
#include "ui/language.h"
#include "ui/library_texts.h"
#include "ui/main_window.h"
#include "ui/rule_dialog.h"

using namespace orvane;

namespace {

QString folder;

void Save(QWidget* widget, const char* name) {
    QTest::qWait(200);
    widget->grab().save(QDir(folder).filePath(name));
}

/// The screen under the rectangle, popups included.
void SaveScreen(const QRect& area, const char* name) {
    QTest::qWait(300);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QDir(folder).filePath(name));
}

void Settle(TfmOrvane& window) {
    // A step still under way after a minute is taken as it stands.
    static_cast<void>(QTest::qWaitFor([&] { return !window.StepUnderWay(); }, 60000));
    QTest::qWait(100);
}

void Steps(TfmOrvane& window, int count) {
    for (int i = 0; i < count; ++i) {
        window.findChild<QAction*>("acStep")->trigger();
        Settle(window);
    }
}

struct BodyPlan {
    int x, y;
    double vx, vy, mass;
    TColor color;
};

/// Bodies set up as the dialogs would (G = 2), on a cleared board.
void PlaceBodies(TfmOrvane& window, const std::vector<BodyPlan>& bodies) {
    window.findChild<QAction*>("acClear")->trigger();
    QTest::qWait(100);
    window.Run().WithSession([&](Session& s) {
        SessionState state = s.Save();
        PotentialState& field = state.Potential;
        field.G = 2;
        field.Bodies.emplace();
        for (const BodyPlan& b : bodies) {
            field.Bodies->emplace_back(b.x, b.y, b.vx, b.vy, b.mass, "Body", b.color);
            state.board.Cells[b.x][b.y] = 1;
        }
        s.Restore(state);
    });
    window.Run().Republish();
}

/// Steps a board of one cell in the potential field, answering the set-up's questions as a user
/// would: everything for all points, but a mass of 0 first, so that the prompt asks again; that
/// prompt is taken as it shows.
void ZeroMassPrompt(TfmOrvane& window, const char* name) {
    window.findChild<QAction*>("acClear")->trigger();
    window.Run().ToggleCell(10, 10);
    bool massGiven = false;
    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* g = qobject_cast<QInputDialog*>(modal)) {
            g->setTextValue("1");
            QTimer::singleShot(0, g, &QDialog::accept);
        } else if (auto* picker = qobject_cast<QColorDialog*>(modal)) {
            picker->setCurrentColor(QColor(0, 0, 160));
            QTimer::singleShot(0, picker, &QDialog::accept);
        } else if (auto* ask = qobject_cast<TfmAskBeginVal*>(modal)) {
            QPushButton* answer = ask->buAll;
            if (ask->lParamName->text() == LibraryText(MessageKey::SetUpMass)) {
                ask->edVal->setText("0");
                massGiven = true;
            } else if (massGiven) {
                ask->grab().save(QDir(folder).filePath(name));
                ask->edVal->setText("5");
                massGiven = false;
            }
            QTimer::singleShot(0, answer, &QPushButton::click);
        } else {
            return;
        }
        answers.stop();
        QTimer::singleShot(300, &answers, qOverload<>(&QTimer::start));
    });
    answers.start(100);
    Steps(window, 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    folder = argc > 1 ? argv[1] : ".";

    TfmOrvane window;
    window.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    Save(&window, "startup.png");

    // Life: a glider gun's left half, a glider and a blinker, a few steps on.
    RunControl& rc = window.Run();
    window.findChild<QAction*>("miIsLife")->trigger();
    // The rows draw the cells, one string a row.
    // clang-format off
    const char* art[] = {
        "........................O...........",
        "......................O.O...........",
        "............OO......OO............OO",
        "...........O...O....OO............OO",
        "OO........O.....O...OO..............",
        "OO........O...O.OO....O.O...........",
        "..........O.....O.......O...........",
        "...........O...O....................",
        "............OO......................",
    };
    // clang-format on
    for (int r = 0; r < 9; ++r)
        for (int c = 0; art[r][c]; ++c)
            if (art[r][c] == 'O') rc.ToggleCell(c + 10, r + 10);
    for (int i = 0; i < 3; ++i) rc.ToggleCell(60, 40 + i);
    Steps(window, 40);
    Save(&window, "life.png");

    // The potential field: steps that leave trails.
    PlaceBodies(window, {{30, 30, 0.0, -0.6, 5, 0x0000FF},
                         {45, 30, 0.0, 0.6, 5, 0x00A000},
                         {60, 40, -0.4, 0.0, 1, 0xC000C0},
                         {20, 42, 0.3, -0.2, 2, 0x0080FF}});
    Steps(window, 40);
    auto* grid = window.findChild<TBoardGrid*>("sg");
    const std::shared_ptr<Frame> frame = rc.CurrentFrame();
    if (!frame->Bodies.empty()) {
        const CObj& b = frame->Bodies.front();
        QTest::mouseMove(grid->viewport(), grid->CellRect(b.X, b.Y).center());
    }
    Save(&window, "bodies.png");

    auto* size = window.findChild<TfmFieldLength*>();
    size->edNum->setText("90");
    size->edSize->setText("9");
    size->show();
    Save(size, "field_size.png");
    size->hide();

    auto* about = window.findChild<TfmAbout*>();
    about->show();
    Save(about, "about.png");
    about->hide();

    // HighLife chosen from the list, which fills the box.
    auto* rule = window.findChild<TfmLifeRule*>();
    rule->lvRules->setCurrentItem(
        rule->lvRules->findItems("Высокая жизнь", Qt::MatchExactly, 0).value(0));
    rule->show();
    Save(rule, "rule_dialog.png");
    rule->hide();

    auto* ask = window.findChild<TfmAskBeginVal*>();
    ask->setWindowTitle("Запрос данных для точки 2, 3");
    ask->lParamName->setText("Имя:");
    ask->edVal->setText("Альфа");
    ask->show();
    Save(ask, "point_data.png");
    ask->hide();

    QInputDialog query(&window);
    query.setWindowTitle("Ввод Гравитационной постоянной");
    query.setLabelText("G=");
    query.setTextValue("1");
    WidenForTitle(query, *query.findChild<QLineEdit*>());
    query.show();
    Save(&query, "gravity_constant.png");
    query.hide();

    // The chart panel beside a Life run from a sprayed board, then beside a potential-field run.
    window.findChild<QAction*>("miChart")->trigger();
    window.findChild<QAction*>("acClear")->trigger();
    window.findChild<QAction*>("miIsLife")->trigger();
    window.findChild<QAction*>("acSpray")->trigger();
    // The pointer's text of the bodies' picture would otherwise stay in the status bar.
    QTest::mouseMove(grid->viewport(), grid->CellRect(0, 0).center());
    Steps(window, 60);
    QTest::qWait(400);  // the chart redraws a few times a second
    Save(&window, "chart_life.png");

    // Bodies at rest close together fall onto each other and stick: the clusters and the energy
    // change as they meet.
    PlaceBodies(window, {{40, 40, 0.0, 0.0, 5, 0x0000FF},
                         {47, 40, 0.0, 0.0, 5, 0x00A000},
                         {40, 47, 0.0, 0.0, 5, 0xC000C0},
                         {48, 48, 0.0, 0.0, 5, 0x0080FF},
                         {53, 43, 0.0, 0.1, 3, 0x000000},
                         {44, 54, 0.1, 0.0, 3, 0x008080}});
    Steps(window, 120);
    QTest::qWait(400);
    Save(&window, "chart_potential.png");

    // Two heavy bodies touching at a corner: after a short first step each Step runs ten million
    // sub-steps, and the bar at the right of the status bar shows how far it has come.
    window.findChild<QAction*>("miChart")->trigger();
    PlaceBodies(window, {{44, 45, 0.0, 0.0, 10000, 0x0000FF}, {45, 44, 0.0, 0.0, 10000, 0xC00000}});
    Steps(window, 1);
    window.findChild<QAction*>("acStep")->trigger();
    QTest::qWait(1500);
    Save(&window, "progress.png");
    window.findChild<QAction*>("acClear")->trigger();
    Settle(window);

    // In English: the bodies again, then the recent files of a few saved boards.
    SetLanguage(Language::English);
    PlaceBodies(window, {{30, 30, 0.0, -0.6, 5, 0x0000FF},
                         {45, 30, 0.0, 0.6, 5, 0x00A000},
                         {60, 40, -0.4, 0.0, 1, 0xC000C0},
                         {20, 42, 0.3, -0.2, 2, 0x0080FF}});
    Steps(window, 40);
    QTest::mouseMove(grid->viewport(), grid->CellRect(0, 0).center());
    Save(&window, "english.png");

    QTemporaryDir boards;
    for (const char* name : {"orbits.ov", "glider_gun.ov", "pulsar.ov"})
        rc.SaveCommand(QDir(boards.path()).filePath(name).toStdString());
    for (const char* name : {"pulsar.ov", "glider_gun.ov", "orbits.ov"})
        window.OpenFile(QDir(boards.path()).filePath(name));
    auto* file = window.findChild<QMenu*>("N1");
    auto* recent = window.findChild<QMenu*>("mnRecent");
    file->popup(window.mapToGlobal(QPoint(8, 24)));
    QTest::qWait(300);
    file->setActiveAction(recent->menuAction());
    recent->popup(file->geometry().topRight() +
                  QPoint(0, file->actionGeometry(recent->menuAction()).top()));
    QTest::qWait(300);
    SaveScreen(window.frameGeometry().united(recent->geometry()).adjusted(0, 0, 0, 40),
               "recent_files.png");
    recent->hide();
    file->hide();

    // An animation of the glider gun's first 60 steps, and its first and last frames.
    SetLanguage(Language::Russian);
    window.findChild<QAction*>("acClear")->trigger();
    window.findChild<QAction*>("miIsLife")->trigger();
    rc.ResizeCommand(40, 30);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; art[r][c]; ++c)
            if (art[r][c] == 'O') rc.ToggleCell(c + 2, r + 2);
    Settle(window);
    const QString gif = QDir(folder).filePath("glider_gun.gif");
    rc.StartRecording(gif.toStdString(), {4, true}, 80, [] {});
    Steps(window, 60);
    rc.StopRecording();
    QImageReader frames(gif);
    frames.read().save(QDir(folder).filePath("gif_first.png"));
    QImage last;
    for (QImage next = frames.read(); !next.isNull(); next = frames.read()) last = next;
    last.save(QDir(folder).filePath("gif_last.png"));

    // The status bar of a 2048 by 2048 Life board a few steps on, and the prompt for a mass that
    // may not be zero, in both languages.
    window.findChild<QAction*>("acClear")->trigger();
    window.findChild<QAction*>("miIsLife")->trigger();
    rc.ResizeCommand(2048, 2048);
    window.findChild<QAction*>("acSpray")->trigger();
    Steps(window, 3);
    QTest::mouseMove(grid->viewport(), grid->CellRect(3, 4).center());
    const std::pair<Language, const char*> languages[] = {{Language::Russian, "ru"},
                                                          {Language::English, "en"}};
    for (const auto& [language, code] : languages) {
        SetLanguage(language);
        QTest::qWait(200);
        Save(window.statusBar(), QString("status_bar_%1.png").arg(code).toUtf8().constData());
    }
    // The same board further on, shown whole: a pixel for every block of cells where one lives.
    SetLanguage(Language::Russian);
    Steps(window, 150);
    // Tall enough for the board at 1:4.
    const QSize shown = window.size();
    window.resize(shown.width(), 720);
    QTest::qWait(200);
    window.findChild<QAction*>("acFitBoard")->trigger();
    Save(&window, "whole_board.png");
    window.resize(shown);
    rc.ResizeCommand(90, 90);
    for (const auto& [language, code] : languages) {
        SetLanguage(language);
        ZeroMassPrompt(window, QString("zero_mass_%1.png").arg(code).toUtf8().constData());
    }

    // Editing: the glider gun from the examples with a selection drawn over its left half, a
    // glider pasted and floating under the pointer, and the examples with one's description.
    SetLanguage(Language::Russian);
    auto* examples = window.findChild<QMenu*>("mnExamples");
    QAction* gun = window.findChild<QAction*>("miExample_gosper_glider_gun");
    // A pattern loads onto what the board holds, as Load does: the board is emptied first.
    window.findChild<QAction*>("acClear")->trigger();
    gun->trigger();
    static_cast<void>(QTest::qWaitFor([&] { return !window.Loading(); }, 10000));
    const CellRect live =
        rc.WithSession([](Session& s) { return LiveBounds(s.board().Cells).value_or(CellRect{}); });
    QWidget* view = grid->viewport();
    const QPoint from = grid->CellRect(live.Left - 1, live.Top - 1).center();
    const QPoint to = grid->CellRect(live.Left + 17, live.Top + live.Height).center();
    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(view, to);
    Save(&window, "selection.png");
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, to);
    // The text of Copy and Paste is made and read on the clipboard thread.
    auto paste = [&] {
        window.findChild<QAction*>("acPaste")->trigger();
        static_cast<void>(QTest::qWaitFor([&] { return !rc.Clipboard().Busy(); }, 10000));
        QTest::qWait(100);
    };
    QGuiApplication::clipboard()->setText("#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
    paste();
    QTest::mouseMove(view, grid->CellRect(live.Left + 8, live.Top + live.Height + 4).center());
    Save(&window, "paste.png");
    window.findChild<QAction*>("acDeselect")->trigger();
    // The gun copied, pasted and turned clockwise while it floats beside itself.
    window.findChild<QAction*>("acSelectAll")->trigger();
    window.findChild<QAction*>("acCopy")->trigger();
    static_cast<void>(QTest::qWaitFor([&] { return !rc.Clipboard().Busy(); }, 10000));
    QTest::qWait(100);
    paste();
    QTest::mouseMove(view, grid->CellRect(live.Left + live.Width + 6, live.Top - 14).center());
    window.findChild<QAction*>("acRotateClockwise")->trigger();
    Save(&window, "turned_paste.png");
    window.findChild<QAction*>("acDeselect")->trigger();
    file->popup(window.mapToGlobal(QPoint(8, 24)));
    QTest::qWait(300);
    file->setActiveAction(examples->menuAction());
    examples->popup(file->geometry().topRight() +
                    QPoint(0, file->actionGeometry(examples->menuAction()).top()));
    QTest::qWait(300);
    examples->setActiveAction(gun);
    gun->showStatusText(&window);
    SaveScreen(window.frameGeometry().united(examples->geometry()).adjusted(0, 0, 0, 40),
               "examples.png");
    examples->hide();
    file->hide();
    return 0;
}
