// The main window driven as a user drives it: mouse strokes, the menus and shortcuts, Step and
// Start/Stop, Clear, the size dialog, saving and loading through the file dialog, the potential
// field's set-up dialogs and the hover texts over a body.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include "core/numtext.h"
#include "ui/ask_begin_val_dialog.h"
#include "ui/board_grid.h"
#include "ui/colors.h"
#include "ui/field_length_dialog.h"
#include "ui/main_window.h"
#include "ui/run_indicator.h"

using namespace orvane;

namespace {

/// Answers the modal dialogs the code under test opens, one after the other. An answer looks at
/// the active modal widget; when it is the dialog it expects, it fills it in and returns how to
/// close it. The closing runs from the event loop, outside the polling timer, so that a dialog it
/// opens in turn is answered too. After the deadline every dialog is rejected, so a missing or
/// unexpected dialog fails the test instead of hanging it.
class ModalAnswers {
public:
    using Answer = std::function<std::function<void()>(QWidget*)>;

    explicit ModalAnswers(std::vector<Answer> answers)
        : answers_(answers.begin(), answers.end()) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }

    bool AllAnswered() const { return answers_.empty(); }
    /// What the dialogs showed: "title|label" per answered dialog.
    QStringList seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (clock_.elapsed() > 20000) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            return;
        }
        if (closing_ || !modal || answers_.empty()) return;
        std::function<void()> close = answers_.front()(modal);
        if (!close) return;
        answers_.pop_front();
        closing_ = true;
        QTimer::singleShot(0, [this, close] {
            closing_ = false;
            close();
        });
    }

    std::deque<Answer> answers_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool closing_ = false;

public:
    // Answers for the program's dialogs.
    Answer Text(const QString& text) {
        return [this, text](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<QInputDialog*>(w);
            if (!d) return {};
            seen << d->windowTitle() + "|" + d->labelText() + "|" + d->textValue();
            d->setTextValue(text);
            return [d] { d->accept(); };
        };
    }
    Answer Point(const QString& text, bool forAll) {
        return [this, text, forAll](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<TfmAskBeginVal*>(w);
            if (!d) return {};
            seen << d->windowTitle() + "|" + d->lParamName->text() +
                        (d->edVal->isVisible() ? "|" + d->edVal->text() : QString());
            if (d->edVal->isVisible()) d->edVal->setText(text);
            QPushButton* button = forAll ? d->buAll : d->buOk;
            return [button] { button->click(); };
        };
    }
    Answer Color(const QColor& color) {
        return [color](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<QColorDialog*>(w);
            if (!d) return {};
            d->setCurrentColor(color);
            return [d] { d->accept(); };
        };
    }
    Answer Message(QMessageBox::StandardButton button) {
        return [this, button](QWidget* w) -> std::function<void()> {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return {};
            seen << box->windowTitle() + "|" + box->text();
            QAbstractButton* b = box->button(button);
            return [b] { b->click(); };
        };
    }
    Answer File(const QString& path, int filter) {
        return [path, filter](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) return {};
            d->selectNameFilter(d->nameFilters().at(filter));
            // Typed into the name box, as a user would: selectFile() on a folder the dialog is
            // still loading can be undone by the loading.
            d->setDirectory(QFileInfo(path).absolutePath());
            d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
            QDialog* dialog = d;
            return [dialog] { dialog->accept(); };
        };
    }
    Answer Size(const QString& count, const QString& size, bool ok) {
        return [this, count, size, ok](QWidget* w) -> std::function<void()> {
            auto* d = qobject_cast<TfmFieldLength*>(w);
            if (!d) return {};
            seen << d->windowTitle() + "|" + d->edNum->text() + "|" + d->edSize->text();
            d->edNum->setText(count);
            d->edSize->setText(size);
            QPushButton* button = ok ? d->bbOk : d->bbCancel;
            return [button] { button->click(); };
        };
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TfmOrvane>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Pump();
    }

    /// Lets the window's thread show what was posted to it.
    static void Pump() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    /// Waits for a step on the worker thread to end, then for its texts.
    bool WaitForStep() {
        const bool ended = QTest::qWaitFor([&] { return !window->StepUnderWay(); }, 30000);
        Pump();
        return ended;
    }

    TBoardGrid* Grid() { return window->findChild<TBoardGrid*>("sg"); }
    QWidget* View() { return Grid()->viewport(); }
    QPoint At(int c, int r) { return Grid()->CellRect(c, r).center(); }
    void Click(int c, int r) { QTest::mouseClick(View(), Qt::LeftButton, {}, At(c, r)); }
    QRgb Pixel(int c, int r) { return View()->grab().toImage().pixel(At(c, r)); }
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    QLineEdit* Edit(const char* name) { return window->findChild<QLineEdit*>(name); }
    QString Panel(int i) {
        return window->findChild<QLabel*>(QString("sbPanel%1").arg(i))->text();
    }
    bool Cell(int c, int r) {
        return window->Run().WithSession([&](Session& s) { return s.board.Cells[c][r] != 0; });
    }
    int64_t Population() {
        return window->Run().WithSession([](Session& s) { return s.board.Cells.Count(); });
    }
    int32_t StepNo() {
        return window->Run().WithSession([](Session& s) { return s.StepNo; });
    }
    void Trigger(const char* action) {
        Action(action)->trigger();
        Pump();
    }

    std::unique_ptr<TfmOrvane> window;
};

TEST_F(WindowTest, StrokeForthAndBackLeavesOnlyTheFifthCell) {
    QTest::mousePress(View(), Qt::LeftButton, {}, At(10, 5));
    for (int c = 11; c <= 14; ++c) QTest::mouseMove(View(), At(c, 5));
    for (int c = 13; c >= 10; --c) QTest::mouseMove(View(), At(c, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(10, 5));

    EXPECT_TRUE(Cell(14, 5));
    for (int c = 10; c <= 13; ++c) EXPECT_FALSE(Cell(c, 5)) << c;
    EXPECT_EQ(Population(), 1);
}

TEST_F(WindowTest, ClickTogglesACellAndPaintsItAtOnce) {
    Click(3, 3);
    EXPECT_TRUE(Cell(3, 3));
    EXPECT_EQ(Pixel(3, 3), kDesktopBackground);
    Click(3, 3);
    EXPECT_FALSE(Cell(3, 3));
    EXPECT_EQ(Pixel(3, 3), qRgb(255, 255, 255));

    // Press on one cell and release on another: both toggle.
    QTest::mousePress(View(), Qt::LeftButton, {}, At(5, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, At(7, 5));
    EXPECT_TRUE(Cell(5, 5));
    EXPECT_TRUE(Cell(7, 5));
    EXPECT_EQ(Population(), 2);

    // Off the cells the pointer is at -1, -1.
    const QPoint beyond = Grid()->CellRect(89, 89).bottomRight() + QPoint(5, 5);
    EXPECT_EQ(Grid()->CellAt(beyond), QPoint(-1, -1));
}

TEST_F(WindowTest, LifeStepsABlinkerWithItsStatusTexts) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);

    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(Cell(9, 10) && Cell(10, 10) && Cell(11, 10));
    EXPECT_EQ(Population(), 3);
    EXPECT_EQ(Panel(0), "Шаг: 1");
    EXPECT_EQ(Panel(1), "Популяция (шт.): 3");
    EXPECT_EQ(Panel(2), "Рождаемость (шт.): 2, смертность (шт.): 2, прирост (шт.): 0");
    EXPECT_EQ(Panel(3), "Зарождение (шаг.): 1");
    EXPECT_EQ(Action("acStep")->text(), "&Шаг");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(Cell(10, 9) && Cell(10, 10) && Cell(10, 11));
    EXPECT_EQ(Panel(0), "Шаг: 2");
    EXPECT_EQ(Panel(5), "Стационар (шаг.): 2");
}

TEST_F(WindowTest, StartThenStopEndsWithAnUncountedClosingStep) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);
    Edit("edShowStep")->setText("2");
    Edit("edSleepTime")->setText("5");

    Trigger("acStart");
    EXPECT_EQ(Action("acStart")->text(), "&Стоп");
    EXPECT_FALSE(Action("acFileLoad")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 4; }, 10000));

    Trigger("acStart");
    ASSERT_TRUE(WaitForStep());
    EXPECT_FALSE(window->Run().Running());
    const int32_t steps = StepNo();
    EXPECT_EQ(Panel(0), QString("Шаг: %1").arg(steps));
    // The board has made one step more than the counter says: a blinker shows it by its phase.
    const bool vertical = (steps + 1) % 2 == 0;
    EXPECT_EQ(Cell(10, 9), vertical);
    EXPECT_EQ(Cell(9, 10), !vertical);
    EXPECT_EQ(Edit("edShowStep")->text(), "1");
    EXPECT_EQ(Action("acStart")->text(), "&Старт");
    EXPECT_TRUE(Action("acFileLoad")->isEnabled());
    EXPECT_EQ(window->findChild<TRunIndicator*>("shStart")->Color(), clBtnFace);
}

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
    QTest::keyClick(window.get(), k.key, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(window->windowTitle(), k.caption);
    for (const char* item : {"miIsGravityTrue", "miIsLife", "miIsGravity"})
        EXPECT_EQ(Action(item)->isChecked(), item == std::string(k.item)) << item;
}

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
    const char* initial[] = {"Шаг:", "Популяция:", "Рождаемость и Смертность за шаг",
                             "Зарождение:", "Смерть:", "Стационар:", "XY:"};
    for (int i = 0; i < StatusPanelCount; ++i) EXPECT_EQ(Panel(i), initial[i]);
    EXPECT_EQ(window->geometry().size(), QSize(1226, 600));
}

TEST_F(WindowTest, ClearDuringARunEndsItAndSelectsThePotentialField) {
    Trigger("miIsLife");
    for (int r = 9; r <= 11; ++r) Click(10, r);
    Trigger("acStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 2; }, 10000));

    Trigger("acClear");
    // The run thread may make one more step on the empty board before it ends, as a run thread
    // told to end always may.
    EXPECT_FALSE(window->Run().Running());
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
    edit->selectAll();
    QApplication::clipboard()->setText("untouched");

    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    Pump();
    EXPECT_FALSE(Cell(4, 4));
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");

    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(edit->text(), "1");
    EXPECT_TRUE(window->VacuumOn());
    EXPECT_TRUE(Action("acVacuum")->isChecked());

    // Ordinary typing still reaches the box.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->text(), "15");
    EXPECT_EQ(window->ShowStepText(), "15");
}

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
    ModalAnswers answers({});
    std::vector<ModalAnswers::Answer> script{answers.Size(k.count, k.size, k.ok)};
    if (k.refused) script.push_back(answers.Message(QMessageBox::Ok));
    ModalAnswers dialogs(script);
    Trigger("acFieldLen");
    EXPECT_TRUE(dialogs.AllAnswered());
    // The answers were made by `answers`; its log holds what the dialogs showed.
    ASSERT_GE(answers.seen.size(), 1);
    EXPECT_EQ(answers.seen[0], "Размер поля|90|9");
    if (k.refused) {
        EXPECT_EQ(answers.seen.value(1),
                  "Ошибка|Размер ячейки или количество ячеек должен быть положительным целым "
                  "числом.");
    }
    EXPECT_EQ(window->Run().CurrentFrame()->ColCount, k.columns);
    EXPECT_EQ(window->Run().CurrentFrame()->RowCount, k.columns);
    EXPECT_EQ(Grid()->CellSize(), k.cellSize);
    EXPECT_TRUE(Cell(1, 1));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SizeDialogTest,
                         ::testing::Values(SizeCase{"120", "9", true, false, 120, 9},
                                           SizeCase{"90", "5", true, false, 90, 5},
                                           SizeCase{"0", "9", true, true, 90, 9},
                                           SizeCase{"120", "-3", true, true, 90, 9},
                                           SizeCase{"abc", "9", true, true, 90, 9},
                                           SizeCase{"50", "20", false, false, 90, 9}));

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
    }
    EXPECT_EQ(Population(), 5);
}

TEST_F(WindowTest, FirstPotentialStepAsksForEveryPointThenHoverShowsTheBody) {
    SetDecimalSeparator('.');
    Click(2, 3);
    Click(2, 6);
    Click(5, 4);

    ModalAnswers a({});
    ModalAnswers dialogs({
        a.Text("2"),
        // Point 2, 3: everything asked; the mass is given for all points.
        a.Point("Альфа", false), a.Point("", false), a.Color(Qt::red), a.Point("5", true),
        a.Point("0", false), a.Point("0", true),
        // Point 2, 6: a name Windows-1251 cannot hold is refused and the dialog stays open.
        a.Point("日本", false), a.Message(QMessageBox::Ok), a.Point("Бета", false),
        a.Point("", true), a.Color(Qt::green), a.Point("0", true),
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
    EXPECT_EQ(window->Run().WithSession([](Session& s) { return s.PotentialField->G; }), 2);

    // Hovering over the first body: its nine values, and its name in the tool tip.
    const CObj& alpha = frame->Bodies[0];
    QTest::mouseMove(View(), At(alpha.X, alpha.Y));
    const QString sci = R"(-?\d\.\d+E[+-]\d{3})";
    const QString fix = R"(-?\d+\.\d\d)";
    const QRegularExpression bodyText(
        QString("^%1-%2 m=5\\.000E\\+000 vX=%3 vY=%3 aX=%3 aY=%3 sX=%4 sY=%4$")
            .arg(alpha.X).arg(alpha.Y).arg(sci, fix));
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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setApplicationDisplayName("Orvane");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
