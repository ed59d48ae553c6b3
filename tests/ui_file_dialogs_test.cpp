// SPDX-License-Identifier: GPL-3.0-or-later
// The window's save dialogs: whatever filter is selected, a name ending in a format's ending holds
// that format and any other name gets the selected filter's ending; each dialog offers its own last
// name and folder, and keeps its folder in the settings; Save writes RLE too, and asks before a
// board file drops the rule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include "support/window_fixture.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

constexpr char kPng[] = "\x89PNG";
constexpr char kSvg[] = "<?xml";
constexpr char kBoard[] = "90\r\n90\r\n";
constexpr char kCsv[] = "Шаг,Популяция";
constexpr char kGif[] = "GIF89a";

class FileDialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The chart's commands need the chart, and its figures a Life step.
        Trigger("miIsLife");
        Trigger("miChart");
        Step();
    }
    // Answers the action's dialog with a name and a filter, as a user types it; the animation is
    // stopped again, which writes it.
    void Save(const char* action, const QString& path, int filter, ModalAnswers& answers) {
        ModalAnswers dialogs({answers.File(path, filter)});
        Trigger(action);
        ASSERT_TRUE(dialogs.AllAnswered()) << action;
        if (window->Run().Recording()) Trigger("acRecordAnimation");
        ASSERT_TRUE(WaitForExport());
    }
    QByteArray Read(const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(FileDialogTest, ASavedFilesContentMatchesItsNameWhateverTheFilter) {
    struct Case {
        const char* action;
        int filter;
        const char* typed;
        const char* written;
        const char* content;
    };
    const Case cases[] = {
        // The picture: PNG first, SVG second.
        {"acSavePicture", 0, "a", "a.png", kPng},
        {"acSavePicture", 0, "b.png", "b.png", kPng},
        {"acSavePicture", 0, "c.svg", "c.svg", kSvg},
        {"acSavePicture", 0, "d.SVG", "d.SVG", kSvg},
        {"acSavePicture", 0, "e.gif", "e.gif.png", kPng},
        {"acSavePicture", 1, "f", "f.svg", kSvg},
        {"acSavePicture", 1, "g.png", "g.png", kPng},
        {"acSavePicture", 1, "h.PNG", "h.PNG", kPng},
        {"acSavePicture", 1, "i.svg", "i.svg", kSvg},
        {"acSavePicture", 1, "j.board", "j.board.svg", kSvg},
        // One format each: its own ending, or it is appended.
        {"acFileSave", 0, "k", "k.ov", kBoard},
        {"acFileSave", 0, "l.OV", "l.OV", kBoard},
        {"acFileSave", 0, "m.png", "m.png.ov", kBoard},
        {"acSaveChartData", 0, "chart_pot.png", "chart_pot.png.csv", kCsv},
        {"acSaveChartData", 0, "n", "n.csv", kCsv},
        {"acSaveChartData", 0, "o.csv", "o.csv", kCsv},
        {"acSaveChartPicture", 0, "p", "p.png", kPng},
        {"acSaveChartPicture", 0, "q.svg", "q.svg.png", kPng},
        {"acSaveChartPicture", 0, "r.png", "r.png", kPng},
        {"acRecordAnimation", 0, "s", "s.gif", kGif},
        {"acRecordAnimation", 0, "t.png", "t.png.gif", kGif},
        {"acRecordAnimation", 0, "u.gif", "u.gif", kGif},
    };
    ModalAnswers answers({});
    for (const Case& c : cases) {
        Save(c.action, dir.filePath(c.typed), c.filter, answers);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{c.written})
            << c.action << " " << c.filter << " " << c.typed;
        EXPECT_TRUE(Read(c.written).startsWith(c.content))
            << c.written << ": " << Read(c.written).left(16).toStdString();
        QFile::remove(dir.filePath(c.written));
    }
}

TEST_F(FileDialogTest, EachDialogOffersItsOwnLastNameAndFolder) {
    QTemporaryDir pictures, figures;
    ModalAnswers a({});
    Save("acSavePicture", pictures.filePath("board.svg"), 1, a);
    Save("acSaveChartData", figures.filePath("figures"), 0, a);
    Save("acSavePicture", pictures.filePath("again.png"), 0, a);
    Save("acSaveChartData", figures.filePath("more.csv"), 0, a);
    Save("acSaveChartPicture", dir.filePath("chart"), 0, a);
    Save("acRecordAnimation", dir.filePath("run"), 0, a);
    Save("acSaveChartPicture", dir.filePath("chart2"), 0, a);
    ASSERT_EQ(a.offered.size(), 7);
    // Each dialog offers nothing at first, and afterwards the name and folder chosen in it last.
    EXPECT_TRUE(a.offered[0].startsWith("odPicture|") && a.offered[0].endsWith("|"));
    EXPECT_TRUE(a.offered[1].startsWith("odChartData|") && a.offered[1].endsWith("|"));
    EXPECT_EQ(a.offered[2], "odPicture|" + pictures.path() + "|board.svg");
    EXPECT_EQ(a.offered[3], "odChartData|" + figures.path() + "|figures.csv");
    EXPECT_TRUE(a.offered[4].endsWith("|")) << a.offered[4].toStdString();
    EXPECT_TRUE(a.offered[5].startsWith("odAnimation|") && a.offered[5].endsWith("|"));
    EXPECT_EQ(a.offered[6], "odChartPicture|" + dir.path() + "|chart.png");

    // Boards are saved and loaded through one dialog; a pattern's name is offered for saving with
    // the board's ending.
    const QString pattern = dir.filePath("glider.lif");
    {
        QFile f(pattern);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#Life 1.05\r\n#P -1 -1\r\n.*.\r\n..*\r\n***\r\n");
    }
    ModalAnswers load({a.File(pattern, 1)});
    Trigger("acFileLoad");
    ASSERT_TRUE(load.AllAnswered());
    ASSERT_TRUE(WaitForLoad());
    Save("acFileSave", dir.filePath("board"), 0, a);
    EXPECT_EQ(a.offered.value(8), "odFiles|" + dir.path() + "|glider.ov");
}

// Save writes RLE by its filter or ending, with the rule; a board file asks first whether to drop
// a rule other than Conway's, and Cancel writes nothing.
TEST_F(FileDialogTest, SaveWritesRleWithTheRuleAndABoardFileAsksBeforeItDropsIt) {
    window->Run().WithSession([](Session& s) { s.SetLifeRule("B36/S23"); });
    ModalAnswers a({});
    const QString question =
        "Orvane|В файле поля (.ov) правило не хранится: правило B36/S23 не будет сохранено, "
        "только клетки.";
    {
        ModalAnswers dialogs({a.File(dir.filePath("board"), 0), a.Message(QMessageBox::Cancel)});
        Trigger("acFileSave");
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
        EXPECT_FALSE(QFile::exists(dir.filePath("board.ov"))) << "cancelled";
    }
    {
        ModalAnswers dialogs({a.File(dir.filePath("board"), 0), a.Message(QMessageBox::Ok)});
        Trigger("acFileSave");
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 5000));
        EXPECT_TRUE(Read("board.ov").startsWith(kBoard));
    }
    EXPECT_EQ(a.seen, (QStringList{question, question}));
    Save("acFileSave", dir.filePath("pattern"), 1, a);
    EXPECT_TRUE(Read("pattern.rle").startsWith("x = 90, y = 90, rule = B36/S23:T90,90\n"));
    EXPECT_EQ(a.seen.size(), 2) << "RLE keeps the rule: nothing asked";
}

TEST_F(FileDialogTest, EachDialogKeepsItsFolderInTheSettings) {
    QTemporaryDir settingsDir, boards, pictures, figures;
    QSettings settings(settingsDir.filePath("orvane.conf"), QSettings::IniFormat);
    // The key all dialogs once shared is every dialog's folder until it has its own.
    settings.setValue("files/folder", boards.path());
    settings.setValue("files/pictureFolder", pictures.path());
    window = std::make_unique<TfmOrvane>(nullptr, &settings);
    auto folder = [&](const char* dialog) {
        return window->findChild<QFileDialog*>(dialog)->directory().absolutePath();
    };
    EXPECT_EQ(folder("odFiles"), boards.path());
    EXPECT_EQ(folder("odPicture"), pictures.path());
    for (const char* dialog : {"odAnimation", "odChartData", "odChartPicture"})
        EXPECT_EQ(folder(dialog), boards.path()) << dialog;

    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Pump();
    Trigger("miChart");
    ModalAnswers a({});
    Save("acSaveChartData", figures.filePath("figures.csv"), 0, a);
    window->close();
    window.reset();
    EXPECT_EQ(settings.value("files/folder").toString(), boards.path());
    EXPECT_EQ(settings.value("files/pictureFolder").toString(), pictures.path());
    EXPECT_EQ(settings.value("files/chartDataFolder").toString(), figures.path());
    EXPECT_EQ(settings.value("files/animationFolder").toString(), boards.path());
}
