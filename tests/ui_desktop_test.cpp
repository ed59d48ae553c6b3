// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop program: a file named on the command line or dropped on the window, the
// settings one window writes and the next reads, the recent files, the chart's figures as CSV, the
// board's picture, and the switch to English and back.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "support/window_fixture.h"
#include "ui/colors.h"
#include "ui/command_line.h"
#include "ui/recent_files.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

// Drives a window through its actions, dialogs and events, then judges it from outside: by title,
// population, pixels, written files and stored settings. Pattern files are written into a
// temporary directory first, and dialog replies are queued before the action that asks for them.
// Loads and exports may end after the call that starts them, so the tests wait before looking at
// the result. Where settings matter, the fixture's window is replaced by one given a QSettings
// object, and that window is destroyed before the settings object goes out of scope.
void WriteText(const QString& path, const QByteArray& text) {
    QFile f(path);
    // A fatal assertion returns from this helper only: the test is marked as failed, but its body
    // goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A file that cannot be opened reads as empty, so its absence shows up in the caller's check of
// the content.
QByteArray ReadText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kBlock = "!Name: block\nOO\nOO\n";
// One, one and three live cells make the population of 5 expected after the drop. The lines end in
// CR LF, unlike those of kBlock.
const QByteArray kGlider = "#Life 1.05\r\n#P -1 -1\r\n.*.\r\n..*\r\n***\r\n";

// googletest builds a new fixture for each test, so files with the same name, such as block.cells,
// do not meet across tests.
class DesktopTest : public WindowTest {
protected:
    // A fatal failure here keeps the test body from running, so no test works with an unusable
    // directory.
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString File(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        WriteText(path, text);
        return path;
    }
    // Sends the enter event before the drop because Qt delivers a drop to the widget that accepted
    // the drag. The value stored in accepted is the answer to the enter event, not to the drop.
    // Both events are handled inside sendEvent, so data may live on the stack.
    void Drop(const QString& path, bool* accepted = nullptr) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (accepted) *accepted = enter.isAccepted();
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        Pump();
    }

    QTemporaryDir dir;
};

TEST_F(DesktopTest, AFileOnTheCommandLineLoadsAsLoadWould) {
    const QString pattern = File("block.cells", kBlock);
    const StartOptions options = ParseCommandLine({"orvane", pattern});
    EXPECT_FALSE(options.language);
    window->OpenFile(options.file);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(Population(), 4);
    EXPECT_EQ(window->windowTitle(), "Orvane - файл " + pattern);

    // No known ending: read as a board file, as the batch runner does.
    const QString board = File("board.txt", "3\r\n1\r\n101\r\n");
    // The file must be found behind an option and its value. Its row 101 gives live cells in
    // columns 0 and 2 of row 0.
    window->OpenFile(ParseCommandLine({"orvane", "--lang", "en", board}).file);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_TRUE(Cell(0, 0) && Cell(2, 0));

    // A file that cannot be read: the load error's message box, and the window goes on.
    ModalAnswers answers({});
    // The reply is made by answers, whose seen list is read for the box's text, while dialogs
    // tells whether the queued reply was used.
    ModalAnswers dialogs({answers.Message(QMessageBox::Ok)});
    window->OpenFile(dir.filePath("missing.ov"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
    // The reason after the colon comes from outside the test's control, so only the start is
    // compared. If no box was seen, value(0) is an empty string and the check fails without an
    // index error.
    EXPECT_TRUE(answers.seen.value(0).startsWith("Orvane|Не удалось открыть файл " +
                                                 dir.filePath("missing.ov") + ": "))
        << answers.seen.value(0).toStdString();
    EXPECT_TRUE(window->isVisible());

    EXPECT_EQ(ParseCommandLine({"orvane", "--lang", "en"}).language, Language::English);
    EXPECT_EQ(StartLanguage({"orvane", "--lang=en"}, nullptr), Language::English);
    // With neither a language option nor settings, the choice falls back to Russian.
    EXPECT_EQ(StartLanguage({"orvane", "x.ov"}, nullptr), Language::Russian);
}

TEST_F(DesktopTest, ADroppedFileLoadsExceptDuringARun) {
    bool accepted = false;
    Drop(File("glider.lif", kGlider), &accepted);
    EXPECT_TRUE(accepted);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(Population(), 5);

    Trigger("miIsLife");
    Trigger("acStart");
    const QString block = File("block.cells", kBlock);
    Drop(block, &accepted);
    EXPECT_FALSE(accepted);
    // The same action starts and stops a run. The wait lets the step under way finish, so the
    // title check and the second drop meet a window at rest.
    Trigger("acStart");
    ASSERT_TRUE(WaitForStep());
    EXPECT_NE(window->windowTitle(), "Orvane - файл " + block);

    Drop(block, &accepted);
    EXPECT_TRUE(accepted);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(window->windowTitle(), "Orvane - файл " + block);
}

TEST(RecentFilesTest, KeepsTheNewestFirstOnceEachAndAtMostEight) {
    RecentFiles recent;
    recent.Add("/a/one.ov");
    recent.Add("/a/two.ov");
    // The path is cleaned before it is compared, so this moves the first entry to the front and
    // adds no third one.
    recent.Add("/a/../a/one.ov");
    EXPECT_EQ(recent.Paths(), QStringList({"/a/one.ov", "/a/two.ov"}));
    // Twelve different paths have now been added. The newest eight stay, 9 down to 2, which pushes
    // out 0, 1 and both files from /a.
    for (int i = 0; i < 10; ++i) recent.Add(QString("/b/%1.ov").arg(i));
    ASSERT_EQ(recent.Paths().size(), RecentFiles::kMax);
    EXPECT_EQ(recent.Paths().front(), "/b/9.ov");
    EXPECT_EQ(recent.Paths().back(), "/b/2.ov");
    recent.Remove("/b/5.ov");
    EXPECT_FALSE(recent.Paths().contains("/b/5.ov"));
}

TEST_F(DesktopTest, RecentFilesOpenAndAMissingOneIsTakenOffWithAMessage) {
    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath("orvane.conf"), QSettings::IniFormat);
    window = std::make_unique<TfmOrvane>(nullptr, &settings);
    window->show();
    Pump();
    const QString glider = File("glider.lif", kGlider);
    const QString block = File("block.cells", kBlock);
    // Opening the first file again moves it to the front, so three loads leave two entries.
    for (const QString& file : {glider, block, glider}) {
        window->OpenFile(file);
        ASSERT_TRUE(WaitForLoad());
    }

    auto* menu = window->findChild<QMenu*>("mnRecent");
    auto entries = [&] {
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a != Action("acClearRecent")) texts << a->text();
        return texts;
    };
    EXPECT_EQ(entries(), QStringList({"&1 " + glider, "&2 " + block}));
    EXPECT_EQ(settings.value("recentFiles").toStringList(), QStringList({glider, block}));

    // Empties the board, so the population of 4 below comes from the reopened block.
    Trigger("acClear");
    menu->actions().at(1)->trigger();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(Population(), 4);
    EXPECT_EQ(entries(), QStringList({"&1 " + block, "&2 " + glider}));

    QFile::remove(glider);
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.Message(QMessageBox::Ok)});
    // The block moved to the front when it was reopened, so the removed glider is now at index 1.
    // The message is answered before trigger returns, hence no wait.
    menu->actions().at(1)->trigger();
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(answers.seen.value(0),
              "Orvane|Файл «" + glider + "» не найден; он убран из списка последних файлов.");
    EXPECT_EQ(entries(), QStringList({"&1 " + block}));
    EXPECT_EQ(settings.value("recentFiles").toStringList(), QStringList({block}));
    // The window belongs to the fixture and would outlive the local settings object it was given a
    // pointer to.
    window.reset();
}

TEST_F(DesktopTest, SettingsWrittenByOneWindowAreReadByTheNext) {
    QTemporaryDir settingsDir;
    QSettings settings(settingsDir.filePath("orvane.conf"), QSettings::IniFormat);
    window = std::make_unique<TfmOrvane>(nullptr, &settings);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Pump();
    window->setGeometry(QRect(40, 50, 900, 500));
    // Differs from the 9 of a window without settings, checked at the end, so a size that was not
    // stored cannot pass.
    Grid()->SetCellSize(13);
    Edit("edShowStep")->setText("5");
    Edit("edSleepTime")->setText("20");
    Trigger("miChart");
    Trigger("acVacuum");
    const QString pattern = File("block.cells", kBlock);
    window->OpenFile(pattern);
    ASSERT_TRUE(WaitForLoad());
    {
        ModalAnswers answers({});
        ModalAnswers dialogs({answers.File(dir.filePath("saved"), 0)});
        Trigger("acFileSave");
        EXPECT_TRUE(dialogs.AllAnswered());
    }
    Trigger("miEnglish");
    // Read back, not assumed, since the window system may adjust the requested rectangle.
    const QRect geometry = window->geometry();
    window->close();
    window.reset();
    EXPECT_EQ(StartLanguage({"orvane"}, &settings), Language::English);
    // The language is set for the whole process, not for one window, so the switch made through
    // the menu has to be undone here.
    SetLanguage(Language::Russian);

    window = std::make_unique<TfmOrvane>(nullptr, &settings);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Pump();
    EXPECT_EQ(window->geometry(), geometry);
    EXPECT_EQ(Grid()->CellSize(), 13);
    EXPECT_EQ(Edit("edShowStep")->text(), "5");
    EXPECT_EQ(Edit("edSleepTime")->text(), "20");
    EXPECT_EQ(window->Bridge().ShowStepText(), "5");
    EXPECT_TRUE(window->findChild<QDockWidget*>("dkChart")->isVisible());
    EXPECT_TRUE(Action("miChart")->isChecked());
    EXPECT_TRUE(window->Bridge().VacuumOn());
    EXPECT_TRUE(Action("acVacuum")->isChecked());
    EXPECT_EQ(window->findChild<QFileDialog*>("odFiles")->directory().absolutePath(), dir.path());
    // The name was given as "saved"; the ending .ov was added on saving. A saved file counts as
    // recent too, ahead of the pattern loaded before it.
    EXPECT_EQ(settings.value("recentFiles").toStringList(),
              QStringList({dir.filePath("saved.ov"), pattern}));
    window.reset();

    // A window given no settings reads and writes none.
    window = std::make_unique<TfmOrvane>();
    EXPECT_EQ(Grid()->CellSize(), 9);
}

TEST_F(DesktopTest, TheChartsFiguresHaveOneRowPerShownStep) {
    Trigger("miIsLife");
    Trigger("acSpray");
    Trigger("miChart");
    Edit("edShowStep")->setText("2");
    std::vector<QByteArray> expected;
    for (int i = 1; i <= 7; ++i) {
        Step();
        if (i % 2 == 0)
            expected.push_back(QByteArray::number(i) + "," + QByteArray::number(Population()));
    }
    const QString csv = dir.filePath("figures.csv");
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.File(csv, 0)});
    Trigger("acSaveChartData");
    EXPECT_TRUE(dialogs.AllAnswered());
    const QList<QByteArray> lines = ReadText(csv).split('\n');
    ASSERT_EQ(lines.size(),
              1 + 3 + 1);  // the header, steps 2, 4 and 6, and the end of the last line
    EXPECT_EQ(lines[0], "Шаг,Популяция,Рождаемость,Смертность\r");
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[static_cast<qsizetype>(i) + 1].startsWith(expected[i] + ","))
            << lines[static_cast<qsizetype>(i) + 1].toStdString();

    const QString png = dir.filePath("chart.png");
    ModalAnswers picture({answers.File(png, 0)});
    Trigger("acSaveChartPicture");
    EXPECT_TRUE(picture.AllAnswered());
    EXPECT_FALSE(QImage(png).isNull());
}

TEST_F(DesktopTest, TheBoardsPictureIsTheBoardAtTheCellSizeShown) {
    Click(1, 2);
    Click(3, 0);
    Grid()->SetCellSize(4);
    const QString png = dir.filePath("board.png");
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.File(png, 0)});
    Trigger("acSavePicture");
    EXPECT_TRUE(dialogs.AllAnswered());
    ASSERT_TRUE(WaitForExport());
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(90 * 5, 90 * 5));
    EXPECT_EQ(image.pixel(1 * 5 + 1, 2 * 5 + 1), kDesktopBackground);
    EXPECT_EQ(image.pixel(3 * 5 + 3, 0), kDesktopBackground);
    EXPECT_EQ(image.pixel(2 * 5 + 1, 2 * 5 + 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(4, 7), qRgb(0xC0, 0xC0, 0xC0));

    // Larger than the screen at the chosen size: one pixel per cell.
    Grid()->SetCellSize(20);
    ASSERT_GT(90 * 21, window->screen()->availableGeometry().height());
    ModalAnswers large({answers.File(png, 0), answers.Message(QMessageBox::Yes)});
    Trigger("acSavePicture");
    EXPECT_TRUE(large.AllAnswered());
    ASSERT_TRUE(WaitForExport());
    EXPECT_EQ(QImage(png).size(), QSize(90, 90));
    EXPECT_EQ(QImage(png).pixel(1, 2), kDesktopBackground);

    Grid()->SetCellSize(4);
    const QString svg = dir.filePath("board.svg");
    ModalAnswers drawing({answers.File(svg, 1)});
    Trigger("acSavePicture");
    EXPECT_TRUE(drawing.AllAnswered());
    ASSERT_TRUE(WaitForExport());
    EXPECT_TRUE(ReadText(svg).contains(
        "<rect x=\"5\" y=\"10\" width=\"5\" height=\"4\" fill=\"#008080\"/>"));
}

TEST_F(DesktopTest, AnAnimationRecordsTheBoardAndEveryShownStepUntilChosenAgain) {
    Trigger("miIsLife");
    // A vertical bar of three cells, which Life turns into a horizontal one at the next step.
    for (int r = 9; r <= 11; ++r) Click(10, r);
    Edit("edSleepTime")->setText("250");
    Grid()->SetCellSize(4);
    const QString gif = dir.filePath("blinker.gif");
    ModalAnswers answers({});
    ModalAnswers dialogs({answers.File(gif, 0)});
    Trigger("acRecordAnimation");
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_TRUE(Action("acRecordAnimation")->isChecked());
    for (int i = 0; i < 3; ++i) Step();
    Trigger("acRecordAnimation");
    EXPECT_FALSE(Action("acRecordAnimation")->isChecked());
    EXPECT_FALSE(window->Run().Recording());

    QImageReader reader(gif);
    EXPECT_EQ(reader.imageCount(), 4);  // the board when recording started, then three steps
    const QImage first = reader.read();
    EXPECT_EQ(reader.nextImageDelay(), 250);
    ASSERT_EQ(first.size(), QSize(90 * 5, 90 * 5));
    const int pitch = 5;
    EXPECT_EQ(first.pixel(10 * pitch + 1, 9 * pitch + 1), kDesktopBackground);
    // Cell (9, 10) comes alive at step 1, so white here shows that the first frame was taken
    // before any step.
    EXPECT_EQ(first.pixel(9 * pitch + 1, 10 * pitch + 1), qRgb(255, 255, 255));

    // A run's end ends the recording too.
    ModalAnswers again({answers.File(dir.filePath("run.gif"), 0)});
    Trigger("acRecordAnimation");
    EXPECT_TRUE(again.AllAnswered());
    Edit("edSleepTime")->setText("5");
    Trigger("acStart");
    // The counter stood at 3, so reaching 6 takes at least three more steps; with the starting
    // board that makes at least 4 images.
    ASSERT_TRUE(QTest::qWaitFor([&] { return StepNo() >= 6; }, 10000));
    Trigger("acStart");
    ASSERT_TRUE(WaitForStep());
    // The recording may close shortly after the last step, so its end is waited for before the
    // file is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Run().Recording(); }, 5000));
    EXPECT_FALSE(Action("acRecordAnimation")->isChecked());
    EXPECT_GE(QImageReader(dir.filePath("run.gif")).imageCount(), 4);
}

}  // namespace
