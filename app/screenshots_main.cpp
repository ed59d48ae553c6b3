// Takes the README's screenshots: the window at start-up, a Life board, bodies with their trails,
// each dialog, the chart panel beside a Life run and a potential-field run, and a long step's
// progress, written as PNG files into the folder given as the only argument.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

#include "ui/about_dialog.h"
#include "ui/ask_begin_val_dialog.h"
#include "ui/board_grid.h"
#include "ui/field_length_dialog.h"
#include "ui/main_window.h"

using namespace orvane;

namespace {

QString folder;

void Save(QWidget* widget, const char* name) {
    QTest::qWait(200);
    widget->grab().save(QDir(folder).filePath(name));
}

void Settle(TfmOrvane& window) {
    QTest::qWaitFor([&] { return !window.StepUnderWay(); }, 60000);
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
        auto& field = *s.PotentialField;
        field.G = 2;
        field.Bodies.emplace();
        for (const BodyPlan& b : bodies) {
            field.Bodies->emplace_back(b.x, b.y, b.vx, b.vy, b.mass, "Body", b.color);
            s.board.Cells[b.x][b.y] = 1;
        }
    });
    window.Run().Republish();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    folder = argc > 1 ? argv[1] : ".";

    TfmOrvane window;
    window.show();
    QTest::qWaitForWindowExposed(&window);
    Save(&window, "startup.png");

    // Life: a glider gun's left half, a glider and a blinker, a few steps on.
    RunControl& rc = window.Run();
    window.findChild<QAction*>("miIsLife")->trigger();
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
    return 0;
}
