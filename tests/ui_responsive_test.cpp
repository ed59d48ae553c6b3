// SPDX-License-Identifier: GPL-3.0-or-later
// The window never waits for a step: a stroke, Spray, Save and Clear during a long Step come back
// at once, closing ends a run, a long step or the set-up at once, the progress of a long step shows
// in a bar beside the panels, Escape and the Step button give a long step up, and saving copes with
// a file-size limit, a read-only file and a link.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <csignal>
#include <filesystem>

#include "core/numtext.h"
#include "support/prompt.h"
#include "support/window_fixture.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

constexpr qint64 kPromptMs = orvane::testing::kPrompt.count();
constexpr qint64 kClosingMs = orvane::testing::kClosing.count();

class ResponsiveTest : public WindowTest {
protected:
    // Two heavy bodies touching at a corner of a 2 by 2 board: after a first, short step every
    // Step runs ten million sub-steps, seconds on any machine.
    void HeavyPair() {
        window->Run().ResizeCommand(2, 2);
        Click(1, 0);
        Click(0, 1);
        ModalAnswers a({});
        ModalAnswers dialogs({a.Text("1"), a.Point("", true), a.Point("", true), a.Color(Qt::red),
                              a.Point("10000", true), a.Point("0", true), a.Point("0", true)});
        Step();
        ASSERT_TRUE(dialogs.AllAnswered());
    }
    // Starts a Step on the worker and waits until it is well into its sub-steps.
    void StartLongStep() {
        Trigger("acStep");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return window->Run().Progress().phase.load() == StepProgress::SubSteps &&
                       window->Run().Progress().done.load() > 1000;
            },
            20000));
        ASSERT_TRUE(window->StepUnderWay());
    }
    template <class F>
    static qint64 Ms(F command) {
        return orvane::testing::Timed(command).count();
    }
    // Closes the window and waits for it to be gone.
    qint64 CloseMs() {
        QElapsedTimer clock;
        clock.start();
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
        return clock.elapsed();
    }
    QProgressBar* Bar() { return window->findChild<QProgressBar*>("pbStep"); }
};

}  // namespace

TEST_F(ResponsiveTest, StrokeSprayAndClearDuringALongStepComeBackAtOnce) {
    HeavyPair();
    StartLongStep();
    const qint64 click = Ms([&] { Click(0, 0); });
    EXPECT_TRUE(Cell(0, 0)) << "the stroke acts on the last completed step";
    EXPECT_TRUE(window->StepUnderWay()) << "and the step is taken again from it";
    const qint64 spray = Ms([&] { Trigger("acSpray"); });
    const qint64 clear = Ms([&] { Trigger("acClear"); });
    ASSERT_TRUE(WaitForStep());
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(Population(), 0);
    // Against the same commands with no step under way, which a busy machine slows as much.
    EXPECT_LT(click - Ms([&] { Click(0, 0); }), kPromptMs);
    EXPECT_LT(spray - Ms([&] { Trigger("acSpray"); }), kPromptMs);
    EXPECT_LT(clear - Ms([&] { Trigger("acClear"); }), kPromptMs);
}

TEST_F(ResponsiveTest, SaveDuringALongStepWritesTheLastCompletedStepAtOnce) {
    HeavyPair();
    QTemporaryDir dir;
    const QString before = dir.filePath("before.ov");
    const QString during = dir.filePath("during.ov");
    qint64 alone = 0;
    {
        ModalAnswers a({});
        ModalAnswers dialogs({a.File(before, 0)});
        alone = Ms([&] { Trigger("acFileSave"); });
        ASSERT_TRUE(dialogs.AllAnswered());
    }
    StartLongStep();
    ModalAnswers a({});
    ModalAnswers dialogs({a.File(during, 0)});
    // Against the save before the step. The file dialog's own answer takes its polling; the save
    // itself waits for no step.
    EXPECT_LT(Ms([&] { Trigger("acFileSave"); }) - alone, 10 * kPromptMs);
    ASSERT_TRUE(dialogs.AllAnswered());
    QFile a1(before), a2(during);
    ASSERT_TRUE(a1.open(QIODevice::ReadOnly) && a2.open(QIODevice::ReadOnly));
    EXPECT_EQ(a2.readAll(), a1.readAll());
    EXPECT_TRUE(window->StepUnderWay());
}

TEST_F(ResponsiveTest, ALongStepShowsItsProgressBesideThePanels) {
    HeavyPair();
    const QString panel0 = Panel(0);
    StartLongStep();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bar()->isVisible(); }, 5000));
    EXPECT_EQ(Bar()->maximum(), 10'000'000);
    EXPECT_GT(Bar()->value(), 0);
    EXPECT_EQ(Bar()->format(), "Подшаг %v из %m");
    EXPECT_EQ(Panel(0), panel0) << "panel 0 keeps its own text";
    EXPECT_GT(Bar()->x(), window->findChild<QLabel*>("sbPanel6")->x());
    Trigger("acClear");  // gives the step up
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Bar()->isVisible(); }, 2000));
}

// Escape and a click on the Step button while it reads "ЖДИ" give the long step up: the board, the
// counter and the panels are those of the last completed step, the program goes on, and the step
// before the long one is still what undo takes back.
class GiveUpTest : public ResponsiveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GiveUpTest, GivesUpTheLongStepAndKeepsTheLastCompletedOne) {
    HeavyPair();
    const SessionState before = window->Run().WithSession([](Session& s) { return s.Save(); });
    QStringList panels;
    for (int i = 0; i < 6; ++i) panels << Panel(i);
    StartLongStep();
    auto* stepButton = window->findChild<QToolButton*>("sbStep");
    EXPECT_EQ(stepButton->text(), "ЖДИ");
    EXPECT_TRUE(stepButton->isEnabled()) << "the button that reads ЖДИ can be clicked";
    QElapsedTimer clock;
    clock.start();
    if (std::string(GetParam()) == "Escape")
        QTest::keyClick(window.get(), Qt::Key_Escape);
    else
        QTest::mouseClick(stepButton, Qt::LeftButton);
    ASSERT_TRUE(WaitForStep());
    EXPECT_LT(clock.elapsed(), 5000) << "given up, not waited for";
    EXPECT_EQ(window->Run().WithSession([](Session& s) { return s.Save(); }), before);
    QStringList after;
    for (int i = 0; i < 6; ++i) after << Panel(i);
    EXPECT_EQ(after, panels);
    EXPECT_EQ(stepButton->text(), "Шаг");
    EXPECT_TRUE(window->isVisible());
    // Only the first step is taken back: the bodies go, the two drawn cells stay.
    Trigger("acUndo");
    EXPECT_EQ(StepNo(), 0);
    EXPECT_EQ(Population(), 2);
    EXPECT_FALSE(window->Run().WithSession([](Session& s) {
        return s.PotentialField()->Bodies.has_value();
    }));
}

INSTANTIATE_TEST_SUITE_P(ByKeyAndButton, GiveUpTest, ::testing::Values("Escape", "StepButton"));

// During a run Escape keeps to the selection: the run goes on.
TEST_F(ResponsiveTest, EscapeDuringARunLeavesTheRunGoing) {
    HeavyPair();
    Trigger("acStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Run().Progress().done.load() > 1000; },
                                20000));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    Pump();
    EXPECT_TRUE(window->Run().Running());
    EXPECT_EQ(Action("acStart")->text(), "&Стоп");
}

TEST_F(ResponsiveTest, ClosingDuringALongStepEndsAtOnce) {
    HeavyPair();
    StartLongStep();
    EXPECT_LT(CloseMs(), kClosingMs);
}

TEST_F(ResponsiveTest, ClosingDuringARunEndsAtOnce) {
    HeavyPair();
    Trigger("acStart");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Run().Progress().done.load() > 1000; },
                                20000));
    EXPECT_LT(CloseMs(), kClosingMs);
}

// Half a million bodies, every question answered "for all" at the first point: the set-up runs on
// without the window, some tens of milliseconds, and is given up between two bodies. The wait
// looks at every turn of the event loop, as a wait by intervals could miss the set-up whole.
TEST_F(ResponsiveTest, ClosingDuringALongSetUpEndsAtOnce) {
    window->Run().ResizeCommand(1000, 1000);
    Trigger("acSpray");
    ModalAnswers a({});
    ModalAnswers dialogs({a.Text("1"), a.Point("", true), a.Point("", true), a.Color(Qt::red),
                          a.Point("1", true), a.Point("0", true), a.Point("0", true)});
    Trigger("acStep");
    QElapsedTimer waited;
    waited.start();
    const StepProgress& progress = window->Run().Progress();
    while (!(progress.phase.load() == StepProgress::SetUp && progress.done.load() > 100)) {
        ASSERT_LT(waited.elapsed(), 20000);
        QCoreApplication::processEvents();
    }
    EXPECT_LT(CloseMs(), kClosingMs);
}

// --- Saving through the window ---------------------------------------------------------------

TEST_F(ResponsiveTest, SaveBeyondTheFileSizeLimitIsReportedAndTheWindowLivesOn) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.ov");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit low = old;
    low.rlim_cur = 4096;  // a 90 by 90 board takes over 8 KB
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_DFL);
    ModalAnswers a({});
    ModalAnswers dialogs({a.File(path, 0), a.Message(QMessageBox::Ok)});
    Trigger("acFileSave");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(a.seen.value(0), "Orvane|Не удалось записать файл " + path + ": File too large");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ResponsiveTest, AReadOnlyFileIsKeptAndALinkLeadsToItsFile) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.ov");
    const QString real = dir.filePath("real.ov");
    const QString link = dir.filePath("link.ov");
    for (const QString& path : {kept, real}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QFile::setPermissions(kept, QFileDevice::ReadOwner);
    std::filesystem::create_symlink("real.ov", link.toStdString());

    ModalAnswers a({});
    ModalAnswers readOnly({a.File(kept, 0), a.Message(QMessageBox::Yes),
                           a.Message(QMessageBox::Ok)});
    Trigger("acFileSave");
    EXPECT_TRUE(readOnly.AllAnswered());
    EXPECT_EQ(a.seen.value(1), "Orvane|Не удалось записать файл " + kept +
                                   ": файл только для чтения, он не заменён");
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), "old");

    ModalAnswers throughLink({a.File(link, 0), a.Message(QMessageBox::Yes)});
    Trigger("acFileSave");
    EXPECT_TRUE(throughLink.AllAnswered());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QFile realFile(real);
    ASSERT_TRUE(realFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(realFile.readAll().startsWith("90\r\n90\r\n"));
}
