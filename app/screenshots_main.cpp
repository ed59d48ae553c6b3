// Takes the README's screenshots: the window at start-up, a Life board, bodies with their trails,
// and each dialog, written as PNG files into the folder given as the only argument.
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setApplicationDisplayName("Orvane");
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
    for (int i = 0; i < 40; ++i) {
        window.findChild<QAction*>("acStep")->trigger();
        Settle(window);
    }
    Save(&window, "life.png");

    // The potential field: bodies set up as the dialogs would, then steps that leave trails.
    window.findChild<QAction*>("acClear")->trigger();
    QTest::qWait(100);
    rc.WithSessionReplacingThread([](Session& s) {
        auto& field = *s.PotentialField;
        field.G = 2;
        field.Bodies.emplace();
        const struct {
            int x, y;
            double vx, vy, mass;
            TColor color;
        } bodies[] = {{30, 30, 0.0, -0.6, 5, 0x0000FF}, {45, 30, 0.0, 0.6, 5, 0x00A000},
                      {60, 40, -0.4, 0.0, 1, 0xC000C0}, {20, 42, 0.3, -0.2, 2, 0x0080FF}};
        for (const auto& b : bodies) {
            field.Bodies->emplace_back(b.x, b.y, b.vx, b.vy, b.mass, "Body", b.color);
            s.board.Cells[b.x][b.y] = 1;
        }
    });
    for (int i = 0; i < 40; ++i) {
        window.findChild<QAction*>("acStep")->trigger();
        Settle(window);
    }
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
    return 0;
}
