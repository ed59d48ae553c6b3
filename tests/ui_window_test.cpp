// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: mouse strokes, the menus and shortcuts, Step and
// Start/Stop, Clear, the size dialog, saving and loading through the file dialog, the potential
// field's set-up dialogs and the hover texts over a body, undo and redo, the chart panel and
// zooming with Ctrl and the wheel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <deque>
#include <functional>
#include <memory>

#include "core/numtext.h"
#include "support/board_budget.h"
#include "support/window_fixture.h"
#include "ui/ask_begin_val_dialog.h"
#include "ui/board_grid.h"
#include "ui/colors.h"
#include "ui/field_length_dialog.h"
#include "ui/main_window.h"
#include "ui/run_indicator.h"
#include "ui/step_chart.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

// Each cell the pointer enters is toggled once. Cells 10 to 13 are crossed on the way out and
// again on the way back, so they end dead, while 14 is entered once and stays alive. The release
// on cell 10, where the pointer already is, must not toggle again, or 10 would end alive.
TEST_F(WindowTest, StrokeForthAndBackLeavesOnlyTheFifthCell) {
    QTest::mousePress(View(), Qt::LeftButton, {}, At(10, 5));
    for (int c = 11; c <= 14; ++c) QTest::mouseMove(View(), At(c, 5));
    for (int c = 13; c >= 10; --c) QTest::mouseMove(View(), At(c, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(10, 5));

    EXPECT_TRUE(Cell(14, 5));
    for (int c = 10; c <= 13; ++c) EXPECT_FALSE(Cell(c, 5)) << c;
    EXPECT_EQ(Population(), 1);
}

// A press and release on one cell count as a single toggle, so two clicks bring the cell back. The
// pixel is read right after each click, which ties the repaint to the click itself and not to a
// later event.
TEST_F(WindowTest, ClickTogglesACellAndPaintsItAtOnce) {
    Click(3, 3);
    EXPECT_TRUE(Cell(3, 3));
    EXPECT_EQ(Pixel(3, 3), kDesktopBackground);
    Click(3, 3);
    EXPECT_FALSE(Cell(3, 3));
    EXPECT_EQ(Pixel(3, 3), qRgb(255, 255, 255));

    // Press on one cell and release on another: both toggle.
    QTest::mousePress(View(), Qt::LeftButton, {}, At(5, 5));
    // No move is sent between press and release, so cell 6 is never entered. The population of 2
    // shows that a jump toggles its end points and does not fill the gap.
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(7, 5));
    EXPECT_TRUE(Cell(5, 5));
    EXPECT_TRUE(Cell(7, 5));
    EXPECT_EQ(Population(), 2);

    // Off the cells the pointer is at -1, -1.
    const QPoint beyond = Grid()->CellRect(89, 89).bottomRight() + QPoint(5, 5);
    // Cell 89, 89 is the last one of the 90 by 90 board, so five pixels past its corner no cell is
    // left to hit.
    EXPECT_EQ(Grid()->CellAt(beyond), QPoint(-1, -1));
}

// The three cells in column 10 turn into three in row 10. The two ends die and two side cells are
// born, so the panel shows births 2, deaths 2 and growth 0 while the population stays 3.
TEST_F(WindowTest, LifeStepsABlinkerWithItsStatusTexts) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);

    Trigger("acStep");
    // The step's result arrives later than the trigger, so the board and panels may be read only
    // after this wait.
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(Cell(9, 10) && Cell(10, 10) && Cell(11, 10));
    EXPECT_EQ(Population(), 3);
    EXPECT_EQ(Panel(0), "Шаг: 1");
    EXPECT_EQ(Panel(1), "Популяция (шт.): 3");
    EXPECT_EQ(Panel(2), "Рождаемость (шт.): 2, смертность (шт.): 2, прирост (шт.): 0");
    EXPECT_EQ(Panel(3), "Зарождение (шаг.): 1");
    // When the step is over the action has its ordinary caption and no override cursor is left on
    // the application.
    EXPECT_EQ(Action("acStep")->text(), "&Шаг");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    // The second step brings the blinker back to its starting phase, and from then on panel 5
    // carries a text with step 2.
    EXPECT_TRUE(Cell(10, 9) && Cell(10, 10) && Cell(10, 11));
    EXPECT_EQ(Panel(0), "Шаг: 2");
    EXPECT_EQ(Panel(5), "Стационар (шаг.): 2");
}

TEST_F(WindowTest, StartThenStopEndsWithAnUncountedClosingStep) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);
    // The box is set to 2 so that its return to 1 after the stop can be told from a value that
    // never changed.
    Edit("edShowStep")->setText("2");
    Edit("edSleepTime")->setText("5");

    Trigger("acStart");
    EXPECT_EQ(Action("acStart")->text(), "&Стоп");
    EXPECT_FALSE(Action("acFileLoad")->isEnabled());
    // Only a lower bound can be waited for, since the run goes on by itself and the counter may
    // already be past 4 when the condition is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 4; }, 10000));

    // The same action starts and stops the run. The counter is read after the wait, because until
    // the closing step is done the run can still change it.
    Trigger("acStart");
    ASSERT_TRUE(WaitForStep());
    EXPECT_FALSE(window->Run().Running());
    const int32_t steps = StepNo();
    EXPECT_EQ(Panel(0), QString("Шаг: %1").arg(steps));
    // The board has made one step more than the counter says: a blinker shows it by its phase.
    const bool vertical = (steps + 1) % 2 == 0;
    // With a counter of 4 the board has made 5 steps. An odd number of steps turns the vertical
    // start horizontal, so 10, 9 is dead and 9, 10 alive; with a counter of 5 it is the other way
    // round.
    EXPECT_EQ(Cell(10, 9), vertical);
    EXPECT_EQ(Cell(9, 10), !vertical);
    EXPECT_EQ(Edit("edShowStep")->text(), "1");
    EXPECT_EQ(Action("acStart")->text(), "&Старт");
    EXPECT_TRUE(Action("acFileLoad")->isEnabled());
    EXPECT_EQ(window->findChild<TRunIndicator*>("shStart")->Color(), clBtnFace);
}

// One field kind: the object name of its menu action, the key pressed with Ctrl, and the whole
// window title expected afterwards.
struct KindCase {
    const char* item;
    Qt::Key key;
    const char* caption;
};

class FieldKindTest : public WindowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FieldKindTest, ShortcutChecksTheItemAndSetsTheCaption) {
    const KindCase& k = GetParam();
    // From another kind, so that the check mark has to move.
    Trigger(k.item == std::string("miIsGravity") ? "miIsLife" : "miIsGravity");
    // The key goes to the window itself and not to the menu, so the shortcut is what selects the
    // kind.
    QTest::keyClick(window.get(), k.key, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(window->windowTitle(), k.caption);
    // Every kind's action is checked, not only the chosen one, so a mark left on the previous kind
    // fails too. Turning one side into std::string makes the comparison one of text and not of
    // pointers.
    for (const char* item : {"miIsGravityTrue", "miIsLife", "miIsGravity"})
        EXPECT_EQ(Action(item)->isChecked(), item == std::string(k.item)) << item;
}

// Each case is a test of its own. A new field kind needs an entry here and its action name in the
// list the test loops over.
INSTANTIATE_TEST_SUITE_P(
    WindowKinds, FieldKindTest,
    ::testing::Values(KindCase{"miIsGravityTrue", Qt::Key_P,
                               "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\""},
                      KindCase{"miIsLife", Qt::Key_L, "Orvane - Orvane \"ЖИЗНЬ\""},
                      KindCase{"miIsGravity", Qt::Key_G, "Orvane - Orvane \"ГРАВИТАЦИЯ\""}));

TEST_F(WindowTest, StartUpShowsThePotentialFieldOnAnEmptyBoard) {
    EXPECT_EQ(window->windowTitle(), "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\"");
    EXPECT_TRUE(Action("miIsGravityTrue")->isChecked());
    EXPECT_EQ(window->Run().CurrentFrame()->ColCount, 90);
    EXPECT_EQ(window->Run().CurrentFrame()->RowCount, 90);
    EXPECT_EQ(Population(), 0);
    const char* initial[] = {"Шаг:",        "Популяция:", "Рождаемость и Смертность за шаг",
                             "Зарождение:", "Смерть:",    "Стационар:",
                             "XY:"};
    for (int i = 0; i < StatusPanelCount; ++i) EXPECT_EQ(Panel(i), initial[i]);
    EXPECT_EQ(window->geometry().size(), QSize(1226, 600));
}

TEST_F(WindowTest, ClearDuringARunEndsItAndSelectsThePotentialField) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);
    Trigger("acStart");
    // At least two steps ensure that Clear meets a run in full course and not one that is only
    // starting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 2; }, 10000));

    Trigger("acClear");
    // The run thread may make one more step on the empty board before it ends, as a run thread
    // told to end always may.
    EXPECT_FALSE(window->Run().Running());
    // The step counter and its panel are left out here, because a late step may still change them.
    // They are checked after the second Clear, when no run can interfere.
    EXPECT_EQ(Population(), 0);
    EXPECT_TRUE(Action("miIsGravityTrue")->isChecked());
    EXPECT_EQ(window->windowTitle(), "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\"");
    // The run was ended by replacing its thread: the caption stays until Start/Stop is used.
    EXPECT_EQ(Action("acStart")->text(), "&Стоп");

    // With no run, Clear's own texts stand.
    Trigger("acClear");
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(Panel(0), "Шаг: 0");
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(Panel(i), "") << i;
}

TEST_F(WindowTest, ShortcutsWinOverTheEditBoxes) {
    Click(4, 4);
    QLineEdit* edit = Edit("edShowStep");
    edit->setFocus();
    // The selection gives both shortcuts something to act on: a copy would put "1" on the
    // clipboard, and a paste would replace it with "untouched".
    edit->selectAll();
    QApplication::clipboard()->setText("untouched");

    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    Pump();
    // The board was cleared and the clipboard kept its text, so Ctrl+C reached the window's action
    // and the box did not handle it as well.
    EXPECT_FALSE(Cell(4, 4));
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");

    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Pump();
    // The text is still "1", so nothing was pasted. The vacuum state is checked both in the bridge
    // and on the action, which have to agree.
    EXPECT_EQ(edit->text(), "1");
    EXPECT_TRUE(window->Bridge().VacuumOn());
    EXPECT_TRUE(Action("acVacuum")->isChecked());

    // Ordinary typing still reaches the box.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->text(), "15");
    // The bridge has the new text as soon as it is typed, with no Enter and no change of focus.
    // End drops the selection first; otherwise the 5 would replace the "1" and not follow it.
    EXPECT_EQ(window->Bridge().ShowStepText(), "15");
}

// One use of the size dialog. The count and size are typed texts, so they may be no numbers at
// all; `ok` tells whether the dialog is accepted and `refused` whether an error message follows.
// The last two are the values expected afterwards, and `columns` stands for the rows too, as one
// count sets both.
struct SizeCase {
    const char* count;
    const char* size;
    bool ok;
    bool refused;
    int columns;
    int cellSize;
};

class SizeDialogTest : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeDialogTest, AppliesOnlyPositiveIntegers) {
    const SizeCase& k = GetParam();
    Click(1, 1);
    // This object has no script of its own. It makes the answers and keeps the log, while
    // `dialogs` plays them, so it has to outlive `dialogs`.
    ModalAnswers answers({});
    std::vector<ModalAnswers::Answer> script{answers.Size(k.count, k.size, k.ok)};
    // A message box comes up only for refused input, so only those cases have an answer for it in
    // the script.
    if (k.refused) script.push_back(answers.Message(QMessageBox::Ok));
    ModalAnswers dialogs(script);
    Trigger("acFieldLen");
    EXPECT_TRUE(dialogs.AllAnswered());
    // The answers were made by `answers`; its log holds what the dialogs showed.
    ASSERT_GE(answers.seen.size(), 1);
    // The dialog opens with the current values, 90 cells of 9 pixels, whatever is typed into it
    // next.
    EXPECT_EQ(answers.seen[0], "Размер поля|90|9");
    if (k.refused) {
        EXPECT_EQ(answers.seen.value(1),
                  "Ошибка|Размер ячейки или количество ячеек должен быть положительным целым "
                  "числом.");
    }
    EXPECT_EQ(window->Run().CurrentFrame()->ColCount, k.columns);
    EXPECT_EQ(window->Run().CurrentFrame()->RowCount, k.columns);
    EXPECT_EQ(Grid()->CellSize(), k.cellSize);
    // The cell drawn before the dialog is there in every case: after growth, after a new cell
    // size, after a refusal and after a cancel.
    EXPECT_TRUE(Cell(1, 1));
}

// The two values are taken together or not at all: "120" with "-3" leaves the count at 90 although
// 120 alone would do. The last case has valid numbers but is cancelled, so it changes nothing and
// brings no message.
INSTANTIATE_TEST_SUITE_P(WindowSizes, SizeDialogTest,
                         ::testing::Values(SizeCase{"120", "9", true, false, 120, 9},
                                           SizeCase{"90", "5", true, false, 90, 5},
                                           SizeCase{"0", "9", true, true, 90, 9},
                                           SizeCase{"120", "-3", true, true, 90, 9},
                                           SizeCase{"abc", "9", true, true, 90, 9},
                                           SizeCase{"50", "20", false, false, 90, 9}));

TEST_F(WindowTest, SizeBeyondTheMemoryIsRefusedWithTheCheckMessage) {
    const orvane::testing::ScopedBoardBudget budget(BoardBytes(200, 200));
    Click(1, 1);
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.Size("300", "9", true), answers.Message(QMessageBox::Ok)});
    Trigger("acFieldLen");
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(answers.seen.value(1),
              "Orvane|" +
                  QString::fromStdString(orvane::testing::NoRoomMessage(300, 300).Russian()));
    EXPECT_EQ(window->Run().CurrentFrame()->ColCount, 90);
    EXPECT_TRUE(Cell(1, 1));
}

TEST_F(WindowTest, TheLargestCellSizePaintsAndHitsTheFarEnd) {
    ModalAnswers answers({});
    // 4097 is the first size over the limit and 4096, used further down, the last one allowed, so
    // the two dialogs test both sides of the boundary.
    ModalAnswers tooLarge({answers.Size("90", "4097", true), answers.Message(QMessageBox::Ok)});
    Trigger("acFieldLen");
    EXPECT_TRUE(tooLarge.AllAnswered());
    EXPECT_EQ(answers.seen.value(1), "Ошибка|Размер ячейки не может быть больше 4096 пикселей.");
    EXPECT_EQ(Grid()->CellSize(), 9);

    // A row of 600000 cells (a board file may bring one): at 4097 pixels a cell, the far right
    // lies beyond what an int holds.
    window->Run().ResizeCommand(600000, 1);
    // The count typed is the number of columns the board already has, so the cell size is the only
    // new value.
    ModalAnswers largest({answers.Size("600000", "4096", true)});
    Trigger("acFieldLen");
    EXPECT_TRUE(largest.AllAnswered());
    ASSERT_EQ(Grid()->CellSize(), 4096);
    // The last column starts at 599999 * 4097 = 2458195903 pixels, above the 2147483647 an int
    // holds. At the end of the scroll range, painting and hit testing must both cope with such
    // offsets.
    Grid()->horizontalScrollBar()->setValue(Grid()->horizontalScrollBar()->maximum());
    const QPoint nearEnd(View()->width() - 10, 10);
    const QPoint cell = Grid()->CellAt(nearEnd);
    ASSERT_GT(cell.x(), 500000);
    EXPECT_EQ(cell.y(), 0);
    // The two conversions have to be inverse to each other out here: the pixel gives a cell, and
    // that cell's rectangle in the viewport has to contain the pixel.
    EXPECT_TRUE(Grid()->CellRect(cell.x(), 0).contains(nearEnd));
    window->Run().ToggleCell(cell.x(), 0);
    // grab() renders the viewport at once, so the toggled cell shows in the image without waiting
    // for a paint event.
    EXPECT_EQ(QColor(View()->grab().toImage().pixel(nearEnd)), ToQColor(clBackground));
}

TEST_F(WindowTest, SavesAndLoadsThroughTheFileDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString board = dir.filePath("board.ov");
    Click(2, 3);
    Click(4, 5);

    ModalAnswers saved({});
    {
        ModalAnswers dialogs({saved.File(dir.filePath("board"), 0)});
        Trigger("acFileSave");
        EXPECT_TRUE(dialogs.AllAnswered());
    }
    ASSERT_TRUE(QFile::exists(board));
    auto contents = [&] {
        QFile f(board);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray first = contents();
    EXPECT_TRUE(first.startsWith("90\r\n90\r\n"));

    // Saving over the file asks first; "No" leaves it as it was.
    Click(6, 6);
    for (auto [button, changed] : {std::pair{QMessageBox::No, false}, {QMessageBox::Yes, true}}) {
        ModalAnswers dialogs({saved.File(board, 0), saved.Message(button)});
        Trigger("acFileSave");
        EXPECT_TRUE(dialogs.AllAnswered());
        EXPECT_EQ(contents() != first, changed);
    }
    EXPECT_TRUE(saved.seen.value(0).startsWith("Orvane|"));

    Trigger("acClear");
    {
        ModalAnswers dialogs({saved.File(board, 0)});
        Trigger("acFileLoad");
        EXPECT_TRUE(dialogs.AllAnswered());
        ASSERT_TRUE(WaitForLoad());
    }
    EXPECT_TRUE(Cell(2, 3) && Cell(4, 5) && Cell(6, 6));
    EXPECT_EQ(Population(), 3);
    EXPECT_EQ(window->windowTitle(), "Orvane - файл " + board);

    // The second filter entry reads a Life pattern, whatever the file is called.
    const QString pattern = dir.filePath("pattern.txt");
    QFile lif(pattern);
    ASSERT_TRUE(lif.open(QIODevice::WriteOnly));
    lif.write("#Life 1.05\r\n#P -1 -1\r\n.*.\r\n..*\r\n***\r\n");
    lif.close();
    Trigger("acClear");
    {
        ModalAnswers dialogs({saved.File(pattern, 1)});
        Trigger("acFileLoad");
        EXPECT_TRUE(dialogs.AllAnswered());
        ASSERT_TRUE(WaitForLoad());
    }
    EXPECT_EQ(Population(), 5);

    // The third and fourth entries read RLE and plain text; the rule selected is noted.
    struct Pattern {
        const char* name;
        QByteArray text;
        int filter;
        int population;
        bool note;
    };
    for (const Pattern& p :
         {Pattern{"block.cells", "!Name: block\nOO\nOO\n", 3, 4, false},
          Pattern{"glider.rle", "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n", 2, 5, true}}) {
        QFile f(dir.filePath(p.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.text);
        f.close();
        Trigger("acClear");
        ModalAnswers dialogs({saved.File(dir.filePath(p.name), p.filter)});
        Trigger("acFileLoad");
        EXPECT_TRUE(dialogs.AllAnswered());
        ASSERT_TRUE(WaitForLoad());
        EXPECT_EQ(Population(), p.population) << p.name;
        EXPECT_EQ(Panel(2).contains("B36/S23"), p.note) << Panel(2).toStdString();
    }
}

TEST_F(WindowTest, FirstPotentialStepAsksForEveryPointThenHoverShowsTheBody) {
    window->Run().WithSession([](Session& s) { s.SetFormat({'.'}); });
    Click(2, 3);
    Click(2, 6);
    Click(5, 4);

    ModalAnswers a({});
    ModalAnswers dialogs({
        a.Text("2"),
        // Point 2, 3: everything asked; the mass is given for all points.
        a.Point("Альфа", false),
        a.Point("", false),
        a.Color(Qt::red),
        a.Point("5", true),
        a.Point("0", false),
        a.Point("0", true),
        // Point 2, 6: a name Windows-1251 cannot hold is refused and the dialog stays open.
        a.Point("日本", false),
        a.Message(QMessageBox::Ok),
        a.Point("Бета", false),
        a.Point("", true),
        a.Color(Qt::green),
        a.Point("0", true),
        // Point 5, 4: only the name is still asked.
        a.Point("Гамма", true),
    });
    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(dialogs.AllAnswered());

    const QStringList expected{
        "Ввод Гравитационной постоянной|G=|1",
        "Запрос данных для точки 2, 3|Имя:|",
        "Запрос данных для точки 2, 3|Выберите Цвет",
        "Запрос данных для точки 2, 3|Масса:|1",
        "Запрос данных для точки 2, 3|Скорость по оси X:|0",
        "Запрос данных для точки 2, 3|Скорость по оси Y:|0",
        "Запрос данных для точки 2, 6|Имя:|Альфа",
        "Orvane|Символ '日' нельзя сохранить в кодировке Windows-1251.\nИмя может состоять из "
        "русских и латинских букв, цифр и обычных знаков.",
        "Запрос данных для точки 2, 6|Имя:|日本",
        "Запрос данных для точки 2, 6|Выберите Цвет",
        "Запрос данных для точки 2, 6|Скорость по оси X:|0",
        "Запрос данных для точки 5, 4|Имя:|Бета",
    };
    EXPECT_EQ(a.seen, expected);

    const std::shared_ptr<Frame> frame = window->Run().CurrentFrame();
    ASSERT_TRUE(frame->ShowBodies);
    ASSERT_EQ(frame->Bodies.size(), 3u);
    EXPECT_EQ(Cp1251ToUtf8(frame->Bodies[0].Name), "Альфа");
    EXPECT_EQ(Cp1251ToUtf8(frame->Bodies[1].Name), "Бета");
    EXPECT_EQ(Cp1251ToUtf8(frame->Bodies[2].Name), "Гамма");
    EXPECT_EQ(frame->Bodies[0].Color, FromQColor(Qt::red));
    EXPECT_EQ(frame->Bodies[1].Color, FromQColor(Qt::green));
    EXPECT_EQ(frame->Bodies[2].Color, FromQColor(Qt::green));
    for (const CObj& b : frame->Bodies) EXPECT_EQ(b.Mass, 5);
    EXPECT_EQ(window->Run().WithSession([](Session& s) { return s.PotentialField()->G; }), 2);

    // Hovering over the first body: its nine values, and its name in the tool tip.
    const CObj& alpha = frame->Bodies[0];
    QTest::mouseMove(View(), At(alpha.X, alpha.Y));
    const QString sci = R"(-?\d\.\d+E[+-]\d{3})";
    const QString fix = R"(-?\d+\.\d\d)";
    const QRegularExpression bodyText(
        QString("^%1-%2 m=5\\.000E\\+000 vX=%3 vY=%3 aX=%3 aY=%3 sX=%4 sY=%4$")
            .arg(alpha.X)
            .arg(alpha.Y)
            .arg(sci, fix));
    EXPECT_TRUE(bodyText.match(Panel(6)).hasMatch()) << Panel(6).toStdString();
    const QRegularExpression hint(QString("^Альфа sX=%1 sY=%1 V=%2$").arg(fix, sci));
    EXPECT_TRUE(hint.match(Grid()->Hint()).hasMatch()) << Grid()->Hint().toStdString();
    EXPECT_EQ(Pixel(alpha.X, alpha.Y), QColor(Qt::red).rgb());

    QTest::mouseMove(View(), At(0, 0));
    EXPECT_EQ(Panel(6), "X-Y: 0 - 0");
    EXPECT_TRUE(Grid()->Hint().isEmpty());

    // With Life current the same cell shows only its coordinates.
    Trigger("miIsLife");
    QTest::mouseMove(View(), At(alpha.X, alpha.Y));
    EXPECT_EQ(Panel(6), QString("X-Y: %1 - %2").arg(alpha.X).arg(alpha.Y));
}

TEST_F(WindowTest, UndoAndRedoTakeBackAStrokeAStepAndClear) {
    QMenu* play = window->findChild<QMenu*>("N2");
    const QList<QAction*> items = play->actions();
    // The three entries at the end are reached by index, so a shorter menu has to end the test
    // here.
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items[items.size() - 3]->isSeparator());
    EXPECT_EQ(items[items.size() - 2], Action("acUndo"));
    EXPECT_EQ(items.back(), Action("acRedo"));
    EXPECT_EQ(Action("acUndo")->text(), "От&менить");
    EXPECT_EQ(Action("acRedo")->text(), "Вер&нуть");
    EXPECT_FALSE(Action("acUndo")->isEnabled());
    EXPECT_FALSE(Action("acRedo")->isEnabled());

    Trigger("miIsLife");
    // A press beside the cells draws nothing and leaves nothing to take back.
    QTest::mouseClick(View(), Qt::LeftButton, {},
                      Grid()->CellRect(89, 89).bottomRight() + QPoint(5, 5));
    // Selecting Life came before this too, so changing the field kind leaves nothing to undo
    // either.
    EXPECT_FALSE(Action("acUndo")->isEnabled());

    // The three cells are toggled by a press, a move and a release, so a stroke that recorded each
    // event would need three undos.
    QTest::mousePress(View(), Qt::LeftButton, {}, At(10, 9));
    QTest::mouseMove(View(), At(10, 10));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(10, 11));
    ASSERT_TRUE(VerticalBlinker());
    EXPECT_TRUE(Action("acUndo")->isEnabled());

    // One undo takes back the whole stroke, and the grid shows it.
    Key(window.get(), Qt::Key_Z);
    EXPECT_EQ(Population(), 0);
    EXPECT_EQ(Pixel(10, 10), qRgb(255, 255, 255));
    // Nothing is left to undo after a single one, which proves that the stroke was one entry.
    EXPECT_FALSE(Action("acUndo")->isEnabled());
    EXPECT_TRUE(Action("acRedo")->isEnabled());
    Key(window.get(), Qt::Key_Y);
    EXPECT_TRUE(VerticalBlinker());
    EXPECT_EQ(Population(), 3);
    EXPECT_EQ(Pixel(10, 10), kDesktopBackground);
    EXPECT_FALSE(Action("acRedo")->isEnabled());

    Step();
    ASSERT_TRUE(HorizontalBlinker());
    Trigger("acUndo");
    EXPECT_TRUE(VerticalBlinker());
    // A step's entry holds the counter as well as the cells, so undo sets both back, along with
    // the panel that shows the step.
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(Panel(0), "Шаг: 0");
    Trigger("acRedo");
    EXPECT_TRUE(HorizontalBlinker());
    EXPECT_EQ(StepNo(), 1);

    Trigger("acClear");
    EXPECT_EQ(Population(), 0);
    Trigger("acUndo");
    EXPECT_TRUE(HorizontalBlinker());
    EXPECT_EQ(Population(), 3);
}

// The line edit has an undo of its own, which would turn "15" back into "1". The text has to stay
// through both keys while the cell goes and comes back.
TEST_F(WindowTest, CtrlZInAnEditBoxUndoesTheBoardNotTheText) {
    Click(4, 4);
    QLineEdit* edit = Edit("edShowStep");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    ASSERT_EQ(edit->text(), "15");

    Key(edit, Qt::Key_Z);
    EXPECT_FALSE(Cell(4, 4));
    EXPECT_EQ(edit->text(), "15");
    Key(edit, Qt::Key_Y);
    EXPECT_TRUE(Cell(4, 4));
    EXPECT_EQ(edit->text(), "15");
}

TEST_F(WindowTest, UndoDuringARunStopsItFirst) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);
    Edit("edSleepTime")->setText("5");
    Trigger("acStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 2; }, 10000));

    Trigger("acUndo");
    // Undo stops the run, but its thread may still be busy, so the board is read only after this
    // wait.
    ASSERT_TRUE(WaitForStep());
    EXPECT_FALSE(window->Run().Running());
    EXPECT_EQ(Action("acStart")->text(), "&Старт");
    EXPECT_EQ(window->findChild<TRunIndicator*>("shStart")->Color(), clBtnFace);
    // The last click is taken back: the board before it, at its step.
    EXPECT_EQ(Population(), 2);
    // Three clicks drew rows 9, 10 and 11; without the last one rows 9 and 10 remain. A single
    // undo therefore goes back past all steps of the run as well as the click, and the counter is
    // 0 again.
    EXPECT_TRUE(Cell(10, 9) && Cell(10, 10));
    EXPECT_EQ(StepNo(), 0);
}

TEST_F(WindowTest, ChartPanelChartsTheShownStepsOnlyWhileVisible) {
    auto* dock = window->findChild<QDockWidget*>("dkChart");
    auto* chart = window->findChild<TStepChart*>("chSteps");
    ASSERT_TRUE(dock && chart);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(Action("miChart")->isChecked());
    // While the panel is hidden the bridge does not ask for the figures at all, so the run has
    // none to gather.
    EXPECT_FALSE(window->Bridge().WantsStepFigures());

    Trigger("miIsLife");
    Trigger("acSpray");
    for (int i = 0; i < 3; ++i) Step();

    // Shown from an edit box, as the other shortcuts are.
    Key(Edit("edShowStep"), Qt::Key_H);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(Action("miChart")->isChecked());
    EXPECT_TRUE(window->Bridge().WantsStepFigures());
    // The series are fetched from the chart on each call, so no pointer is kept from before an
    // update.
    auto lines = [&] {
        std::vector<QLineSeries*> all;
        for (QAbstractSeries* s : chart->chart()->series())
            all.push_back(qobject_cast<QLineSeries*>(s));
        return all;
    };
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0]->count(), 0);  // the steps taken while hidden left nothing

    constexpr int kSteps = 5;
    std::vector<QPointF> expected;
    for (int i = 0; i < kSteps; ++i) {
        Step();
        // The expected points are noted step by step, x being the step number and y the
        // population. After the three hidden steps they start at step 4 and end at step 8.
        expected.emplace_back(StepNo(), Population());
    }
    // The chart gets its points some time after the step, so the count is awaited before the
    // points are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines()[0]->count() == kSteps; }, 5000));
    EXPECT_EQ(lines()[0]->points(), QList<QPointF>(expected.begin(), expected.end()));
    EXPECT_EQ(lines()[0]->name(), "Популяция");
    EXPECT_EQ(lines()[1]->name(), "Рождаемость");
    EXPECT_EQ(lines()[2]->name(), "Смертность");
    EXPECT_EQ(lines()[1]->count(), kSteps);
    // value(0) gives null when there is no horizontal axis, and the cast does so for one of
    // another type; the check below catches both.
    auto* x = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->titleText(), "Шаг");
    // The axis may reach beyond the data, so only its covering the first and the last step is
    // required.
    EXPECT_LE(x->min(), expected.front().x());
    EXPECT_GE(x->max(), expected.back().x());

    Key(window.get(), Qt::Key_H);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(window->Bridge().WantsStepFigures());
    for (int i = 0; i < 2; ++i) Step();
    Key(window.get(), Qt::Key_H);
    // That nothing is added cannot be waited for as a condition, so a fixed pause gives a late
    // update time to appear. The five old points stay, and the two steps taken while hidden are
    // not filled in.
    QTest::qWait(400);
    EXPECT_EQ(lines()[0]->count(), kSteps);
}

TEST_F(WindowTest, CtrlWheelZoomsAroundTheCellUnderThePointer) {
    auto wheel = [&](QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
        // The event is built by hand to set its angle exactly, 120 being one notch of a common
        // wheel. sendEvent delivers it before returning, so the new size can be read at once.
        QWheelEvent event(at, View()->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &event);
    };
    // Zoomed in from the top left corner first, so that the board overhangs the view on every
    // side of the pointer and the scroll bars can keep its cell in place.
    wheel(At(0, 0), 120 * 4, Qt::ControlModifier);
    // Each notch adds a quarter, rounded down: 9, 11, 13, 16, 20.
    ASSERT_EQ(Grid()->CellSize(), 20);
    EXPECT_EQ(Grid()->CellAt(At(0, 0)), QPoint(0, 0));
    const QPoint pointer = View()->rect().center();
    const QPoint cell = Grid()->CellAt(pointer);
    ASSERT_GT(cell.x(), 0);
    ASSERT_GT(cell.y(), 0);

    struct Turn {
        int angle;
        int size;
    };
    // Every turn starts from the size the one before left, so the order matters. Two notches take
    // 25 to 31 and 38; one back takes four fifths of 38, which is 30. The first half notch of 60
    // changes nothing, the second completes a notch and gives 37.
    for (const Turn t : {Turn{120, 25}, Turn{240, 38}, Turn{-120, 30}, Turn{60, 30}, Turn{60, 37},
                         Turn{-240, 23}}) {
        wheel(pointer, t.angle, Qt::ControlModifier);
        EXPECT_EQ(Grid()->CellSize(), t.size) << t.angle;
        EXPECT_EQ(Grid()->CellAt(pointer), cell) << t.angle;
    }
    // Twenty notches would go far past either limit, so the size has to stop there. The cell under
    // the pointer is not compared: at size 1 the board is only 90 * 2 = 180 pixels wide and cannot
    // be scrolled to hold it.
    for (const Turn t : {Turn{120 * 20, TBoardGrid::kMaxZoomSize}, Turn{-120 * 20, 1}}) {
        wheel(pointer, t.angle, Qt::ControlModifier);
        EXPECT_EQ(Grid()->CellSize(), t.size) << t.angle;
    }

    // A plain wheel still scrolls.
    wheel(At(0, 0), 120 * 8, Qt::ControlModifier);
    const int size = Grid()->CellSize();
    QScrollBar* bar = Grid()->verticalScrollBar();
    // The view starts at the bottom, because a positive angle scrolls up and would change nothing
    // at the top.
    bar->setValue(bar->maximum());
    const int before = bar->value();
    ASSERT_GT(before, 0);
    wheel(At(0, 0), 120, Qt::NoModifier);
    EXPECT_EQ(Grid()->CellSize(), size);
    EXPECT_LT(bar->value(), before);
}

}  // namespace

int main(int argc, char** argv) {
    // The tests' own settings scope: nothing reaches the user's settings, not even what Qt's file
    // dialog keeps.
    QTemporaryDir settings;
    // Offscreen, on two screens side by side as on a desk (the primary one on the left) rather
    // than the platform's one small screen, unless the environment names another platform.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // The variable has to be set before QApplication is constructed, since the platform plugin is
    // chosen there.
    if (platform.isEmpty() || platform == "offscreen") {
        QFile screens(settings.filePath("screens.json"));
        if (screens.open(QIODevice::WriteOnly)) {
            screens.write(R"({"screens": [
                {"name": "left", "x": 0, "y": 0, "width": 1600, "height": 900,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "right", "x": 1600, "y": 0, "width": 1280, "height": 1024,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            screens.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
        } else {
            // If the screen description cannot be written, the tests still run offscreen, with the
            // platform's own screen.
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    // Both formats are redirected, and before any window is made, so whichever one a QSettings
    // object uses, it lands in the temporary directory. That directory was declared before the
    // application and is therefore removed after it is gone.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
