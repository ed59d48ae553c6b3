// SPDX-License-Identifier: GPL-3.0-or-later
// The board's picture through the window: a 10000 by 10000 board is exported while the window keeps
// answering, with the export's rows in the progress bar; a second export is refused with a
// message; closing gives the export up and leaves no file; a failed write is reported; a picture
// beyond the memory is refused at once, still and animated alike.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>

#include <csignal>

#include "support/board_budget.h"
#include "support/png_rows.h"
#include "support/prompt.h"
#include "support/window_fixture.h"
#include "ui/language.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::PngHeader;
using orvane::testing::ReadPngRows;
using orvane::testing::ScopedBoardBudget;
using orvane::testing::WindowTest;

namespace {

// Generous: the window answers in milliseconds while an export runs, and waited seconds before; a
// stroke is timed against the same stroke without an export.
constexpr qint64 kAnswerMs = orvane::testing::kSanitized ? 5000 : 1000;
constexpr qint64 kClosingMs = orvane::testing::kClosing.count();

class ExportTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // A sprayed Life board, larger than any screen: pictured at one pixel a cell.
    void SprayedLife(int side) {
        Trigger("miIsLife");
        window->Run().ResizeCommand(side, side);
        Trigger("acSpray");
    }
    void StartExport(const QString& path) {
        ModalAnswers a({});
        ModalAnswers dialogs({a.File(path, 0)});
        Trigger("acSavePicture");
        ASSERT_TRUE(dialogs.AllAnswered());
    }
    template <class F>
    static qint64 Ms(F command) {
        return orvane::testing::Timed(command).count();
    }
    QProgressBar* Bar() { return window->findChild<QProgressBar*>("pbStep"); }
    QStringList Entries() {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(ExportTest, ALargeExportLeavesTheWindowAnsweringAndShowsItsRows) {
    SprayedLife(10000);
    // The stroke below without an export, for its baseline; twice, to leave the board as it was.
    const qint64 alone = Ms([&] { Click(0, 0); });
    Click(0, 0);
    const Board before = window->Run().WithSession([](Session& s) { return s.board(); });
    const QString png = dir.filePath("board.png");
    StartExport(png);
    ASSERT_TRUE(window->Run().ExportUnderWay());

    // The event loop runs, and a stroke is taken at once.
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, static_cast<int>(kAnswerMs)));
    EXPECT_LT(Ms([&] { Click(0, 0); }) - alone, kAnswerMs);
    EXPECT_NE(Cell(0, 0), before.Cells[0][0]);

    // Once the export has lasted half a second, its rows show in the status bar.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->isVisible(); }, 10000));
    EXPECT_EQ(Bar()->format(), "Изображение: %v из %m строк");
    EXPECT_EQ(Bar()->maximum(), 10000);

    // A second export is refused before its dialog.
    ASSERT_TRUE(window->Run().ExportUnderWay());
    {
        ModalAnswers a({});
        ModalAnswers dialogs({a.Message(QMessageBox::Ok)});
        Trigger("acSavePicture");
        EXPECT_TRUE(dialogs.AllAnswered());
        EXPECT_EQ(a.seen.value(0),
                  "Orvane|Предыдущее изображение ещё записывается. Сохраните "
                  "это, когда запись кончится.");
    }

    // A step is taken meanwhile.
    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    EXPECT_EQ(StepNo(), 1);

    // Seconds here, but a sanitizer beside busy processes took over a minute and a half.
    ASSERT_TRUE(WaitForExport(300000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Bar()->isVisible(); }, 2000));
    EXPECT_EQ(Entries(), QStringList{"board.png"});
    // The file is the board as it was asked for, before the stroke and the step.
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    PngHeader header;
    int64_t wrong = 0;
    ASSERT_TRUE(ReadPngRows({bytes.constData(), static_cast<size_t>(bytes.size())}, header,
                            [&](int64_t y, const std::vector<uint32_t>& row) {
                                const auto r = static_cast<int32_t>(y);
                                for (int32_t c = 0; c < 10000; ++c)
                                    wrong += row[c] != (before.Cells[c][r] ? 0x008080u : 0xFFFFFFu);
                            }));
    EXPECT_EQ(header.width, 10000);
    EXPECT_EQ(header.height, 10000);
    EXPECT_EQ(wrong, 0);
}

TEST_F(ExportTest, ClosingDuringAnExportEndsAtOnceAndLeavesNoFile) {
    SprayedLife(10000);
    StartExport(dir.filePath("board.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Run().Export().RowsDone() > 0; }, 20000));
    ASSERT_LT(window->Run().Export().RowsDone(), 10000);
    const qint64 ms = Ms([&] {
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
    });
    EXPECT_LT(ms, kClosingMs);
    EXPECT_EQ(Entries(), QStringList()) << "neither the picture nor a temporary file";
}

TEST_F(ExportTest, AFailedWriteIsReportedWhenTheExportEnds) {
    SprayedLife(400);  // at one pixel a cell, some 40 KB however it is packed
    const QString path = dir.filePath("board.png");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit low = old;
    low.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_DFL);
    ModalAnswers a({});
    ModalAnswers dialogs({a.File(path, 0), a.Message(QMessageBox::Ok)});
    Trigger("acSavePicture");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.AllAnswered(); }, 30000));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(a.seen.value(0), "Orvane|Не удалось записать файл " + path + ": File too large");
    EXPECT_TRUE(WaitForExport());
    EXPECT_EQ(Entries(), QStringList());
}

TEST_F(ExportTest, PicturesBeyondTheMemoryAreRefusedAtOnceStillAndAnimated) {
    // 1000 by 1000 pixels: 3019000 bytes for PNG, 8005000 for an animation's frames.
    Trigger("miIsLife");
    window->Run().ResizeCommand(1000, 1000);
    struct Case {
        const char* action;
        const char* name;
        int64_t budget;
        const char* refusal;  // empty: written
    };
    const Case cases[] = {
        {"acSavePicture", "fits.png", int64_t{3} << 20, ""},
        {"acSavePicture", "large.png", int64_t{2} << 20,
         "Orvane|Изображение 1000 x 1000 пикселей не поместится в память: ему нужно 3 МиБ, а "
         "изображению можно отдать 2 МиБ; оно не поместится даже при одном пикселе на клетку"},
        {"acRecordAnimation", "large.gif", int64_t{7} << 20,
         "Orvane|Изображение 1000 x 1000 пикселей не поместится в память: ему нужно 8 МиБ, а "
         "изображению можно отдать 7 МиБ; оно не поместится даже при одном пикселе на клетку"},
        {"acRecordAnimation", "fits.gif", int64_t{8} << 20, ""},
    };
    for (const Case& c : cases) {
        ScopedBoardBudget budget(c.budget);
        const bool written = std::string(c.refusal).empty();
        ModalAnswers a({});
        std::vector<ModalAnswers::Answer> answers{a.File(dir.filePath(c.name), 0)};
        if (!written) answers.push_back(a.Message(QMessageBox::Ok));
        ModalAnswers dialogs(answers);
        Trigger(c.action);
        EXPECT_TRUE(dialogs.AllAnswered()) << c.name;
        if (written) {
            if (window->Run().Recording()) Trigger("acRecordAnimation");
            ASSERT_TRUE(WaitForExport());
            EXPECT_EQ(QImage(dir.filePath(c.name)).size(), QSize(1000, 1000)) << c.name;
        } else {
            EXPECT_EQ(a.seen.value(0), c.refusal);
            EXPECT_FALSE(window->Run().ExportUnderWay() || window->Run().Recording()) << c.name;
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.name))) << c.name;
        }
    }
}

TEST_F(ExportTest, ARefusalSpeaksEnglish) {
    window->Run().ResizeCommand(1000, 1000);
    Trigger("miEnglish");
    ScopedBoardBudget budget(int64_t{2} << 20);
    ModalAnswers a({});
    ModalAnswers dialogs({a.File(dir.filePath("large.png"), 0), a.Message(QMessageBox::Ok)});
    Trigger("acSavePicture");
    SetLanguage(Language::Russian);
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(
        a.seen.value(0),
        "Orvane|An image of 1000 x 1000 pixels does not fit in memory: it needs 3 MiB, and an "
        "image may take 2 MiB; it does not fit even at one pixel per cell");
}
