// SPDX-License-Identifier: GPL-3.0-or-later
// The editor on a sprayed board of 16384 by 16384 cells: Copy makes its text while the window
// answers, with its progress in the status bar and Copy, Cut and Paste greyed meanwhile; closing
// during a Copy or a Paste gives it up at once, the clipboard as it was.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QProgressBar>

#include "support/prompt.h"
#include "support/window_fixture.h"

namespace orvane::testing {
namespace {

constexpr int kSide = 16384;
// Generous: the window answers in milliseconds while the text is made.
constexpr int kAnswerMs = kSanitized ? 5000 : 1000;
constexpr int kWorkMs = kSanitized ? 600000 : 120000;

class LargeEditTest : public WindowTest {
protected:
    QProgressBar* Bar() { return window->findChild<QProgressBar*>("pbStep"); }
    bool Busy() { return window->Run().Clipboard().Busy(); }
    void NewLifeBoard(bool sprayed) {
        Trigger("miIsLife");
        window->Run().ResizeCommand(kSide, kSide);
        if (sprayed) Trigger("acSpray");
        Trigger("acSelectAll");
    }
    /// Closes the window while the clipboard job is under way; how long the closing took.
    int64_t CloseDuringTheJob() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->Run().Clipboard().Done() > 0; }, kWorkMs));
        EXPECT_TRUE(Busy()) << "the job has begun and is far from its end";
        return Timed([&] {
                   window->close();
                   EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, kWorkMs));
               })
            .count();
    }
};

TEST_F(LargeEditTest, ALongCopyShowsItsProgressWhileTheWindowAnswersAndClosingGivesItUp) {
    NewLifeBoard(true);
    ASSERT_GT(window->Run().WithSession([](Session& s) { return s.board().Cells.Count(); }), 0);
    QGuiApplication::clipboard()->setText("before");
    const auto start = std::chrono::steady_clock::now();
    Action("acCopy")->trigger();
    ASSERT_TRUE(Busy());
    EXPECT_FALSE(Action("acCopy")->isEnabled() || Action("acCut")->isEnabled() ||
                 Action("acPaste")->isEnabled())
        << "one clipboard job at a time";
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, kAnswerMs)) << "the window answers";
    // Once the job has lasted half a second, its progress shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Bar()->isVisible() || !Busy(); }, kWorkMs));
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(Bar()->format(), "Копирование: %p%");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Busy(); }, kWorkMs));
    const int64_t fullMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                              start)
            .count();
    Pump();
    const QString rle = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(rle.startsWith("x = 16384, y = 16384, rule = B3/S23\n"))
        << rle.left(80).toStdString();
    EXPECT_TRUE(rle.endsWith("!\n"));
    EXPECT_TRUE(Action("acPaste")->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Bar()->isVisible(); }, 2000));

    // The same copy again, closed during it: the window ends long before the copy would have.
    QGuiApplication::clipboard()->setText("before");
    Action("acCopy")->trigger();
    EXPECT_LT(CloseDuringTheJob(), fullMs / 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    // A paste of the copy's text, closed while it is read.
    window = std::make_unique<TfmOrvane>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    NewLifeBoard(false);
    QGuiApplication::clipboard()->setText(rle);
    Action("acPaste")->trigger();
    ASSERT_TRUE(Busy());
    EXPECT_LT(CloseDuringTheJob(), kClosing.count());
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), rle.size());
}

}  // namespace
}  // namespace orvane::testing
