// SPDX-License-Identifier: GPL-3.0-or-later
// The Load command with the file read on the load thread: the same board, bodies, counters, texts
// and undo as the Load command on the window's thread; its progress; and a load given up by
// closing, which puts nothing in place.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "control/history.h"
#include "control/run_control.h"
#include "core/numtext.h"
#include "support/fake_window.h"
#include "support/prompt.h"

using namespace orvane;
using namespace orvane::testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

class LoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("orvane-load-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A board with two bodies that have stepped, saved to path.
    void SaveBodies(const std::string& path) {
        FakeWindow window;
        RunControl rc(window);
        rc.ResizeCommand(12, 9);
        rc.ToggleCell(2, 3);
        rc.ToggleCell(7, 5);
        window.queryAnswers = {"0.5"};
        window.pointAnswers = {{"a", PointAnswer::All},
                               {"", PointAnswer::All},
                               {"2", PointAnswer::All},
                               {"0.25", PointAnswer::All},
                               {"0", PointAnswer::All}};
        rc.StepCommand();
        ASSERT_TRUE(rc.SaveCommand(path));
    }
    // Loads on the load thread and waits for the window's thread to put the file in place.
    static bool LoadInBackground(RunControl& rc, FakeWindow& window, const std::string& path,
                                 const FileFormat& format) {
        std::optional<bool> loaded;
        EXPECT_TRUE(rc.LoadInBackground(path, format, [&](bool ok) { loaded = ok; }));
        const auto deadline = Clock::now() + 30s;
        while (!loaded && Clock::now() < deadline) {
            window.Pump();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(rc.LoadUnderWay());
        return loaded.value_or(false);
    }
    static SessionState State(RunControl& rc) {
        return rc.WithSession([](Session& s) { return s.Save(); });
    }

    std::filesystem::path dir_;
};

TEST_F(LoadTest, InTheBackgroundAsOnTheWindowsThread) {
    const std::string bodies = Path("bodies.ov");
    SaveBodies(bodies);
    const std::string glider = Path("glider.rle");
    Write(glider, "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n");
    const std::string broken = Path("broken.ov");
    Write(broken, "4\r\n2\r\n1111\r\n");  // its second row is missing
    struct Case {
        const std::string& path;
        const FileFormat& format;
        bool ok;
    };
    for (const Case& c :
         {Case{bodies, FileFormats()[0], true}, Case{glider, FileFormats()[2], true},
          Case{broken, FileFormats()[0], false}}) {
        SCOPED_TRACE(c.path);
        FakeWindow here, there;
        RunControl now(here), later(there);
        for (RunControl* rc : {&now, &later}) {
            rc->ToggleCell(1, 1);
            rc->ToggleCell(40, 40);
        }
        const SessionState before = State(later);
        EXPECT_EQ(now.LoadCommand(c.path, c.format), c.ok);
        EXPECT_EQ(LoadInBackground(later, there, c.path, c.format), c.ok);

        const SessionState a = State(now), b = State(later);
        EXPECT_TRUE(a.board.Cells == b.board.Cells);
        EXPECT_TRUE(a.board.Trail == b.board.Trail);
        EXPECT_EQ(a.StepNo, b.StepNo);
        EXPECT_EQ(a.lifeRule, b.lifeRule);
        EXPECT_EQ(LifeRuleText(b.lifeRule), &c.path == &glider ? "B36/S23" : "B3/S23");
        EXPECT_TRUE(a.Potential == b.Potential);
        EXPECT_EQ(here.caption, there.caption);
        EXPECT_EQ(here.errors, there.errors);
        for (int panel = 0; panel < StatusPanelCount; ++panel)
            EXPECT_EQ(here.status[panel], there.status[panel]) << panel;
        EXPECT_FALSE(b.board.Cells == before.board.Cells);

        // Undo brings back the board the file went onto, and the rule with it.
        ASSERT_TRUE(later.UndoCommand());
        EXPECT_TRUE(State(later).board.Cells == before.board.Cells);
        EXPECT_EQ(State(later).lifeRule, kConwayRule);
    }
}

// The board file keeps no rule: saving one other than Conway's in it asks first, and Cancel
// writes nothing; RLE keeps the rule and asks nothing.
TEST_F(LoadTest, SavingARuleTheBoardFileDropsAsksFirstAndCancelWritesNothing) {
    FakeWindow window;
    RunControl rc(window);
    rc.ToggleCell(3, 3);
    const std::string conway = Path("conway.ov");
    EXPECT_TRUE(rc.SaveCommand(conway));
    EXPECT_TRUE(window.questions.empty());
    EXPECT_TRUE(std::filesystem::exists(conway));

    rc.WithSession([](Session& s) { s.SetLifeRule("B36/S23"); });
    const std::string board = Path("highlife.ov");
    const Message question(MessageKey::BoardFileDropsRule, {"B36/S23"});
    window.okAnswers = {false};
    EXPECT_FALSE(rc.SaveCommand(board));
    EXPECT_FALSE(std::filesystem::exists(board)) << "cancelled";
    EXPECT_EQ(window.questions, std::vector<Message>{question});
    EXPECT_TRUE(window.errors.empty());
    window.okAnswers = {true};
    EXPECT_TRUE(rc.SaveCommand(board));
    EXPECT_TRUE(std::filesystem::exists(board));
    EXPECT_EQ(window.questions, (std::vector<Message>{question, question}));

    const std::string rle = Path("highlife.rle");
    EXPECT_TRUE(rc.SaveCommand(rle));
    EXPECT_EQ(window.questions.size(), 2u);
    std::ifstream in(rle);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "x = 90, y = 90, rule = B36/S23:T90,90");
}

TEST_F(LoadTest, ProgressCountsTheReadingAndTheParsing) {
    const std::string big = Path("big.ov");
    // Four MiB of a board file: one column, a cell a line.
    std::string bytes = "1\r\n" + std::to_string((4 << 20) / 3) + "\r\n";
    while (bytes.size() < (4u << 20)) bytes += "1\r\n";
    Write(big, bytes);
    FakeWindow window;
    RunControl rc(window);
    LoadInBackground(rc, window, big, BoardFileFormat());
    EXPECT_EQ(rc.Load().Total(), 2 * static_cast<int64_t>(bytes.size()));
    EXPECT_GE(rc.Load().Done(), rc.Load().Total() - (int64_t{1} << 20));
}

// Closing while a large file is read: at once, and the board stays as it was.
TEST_F(LoadTest, ClosingGivesTheLoadUpAndPutsNothingInPlace) {
    const std::string big = Path("big.ov");
    {
        const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, int64_t{256} << 20), 0);
        ::close(fd);
    }
    FakeWindow window;
    auto rc = std::make_unique<RunControl>(window);
    rc->ToggleCell(3, 3);
    bool called = false;
    ASSERT_TRUE(rc->LoadInBackground(big, BoardFileFormat(), [&](bool) { called = true; }));
    const auto deadline = Clock::now() + 30s;
    while (rc->Load().Done() == 0 && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(rc->LoadUnderWay()) << "the read of 256 MiB is still under way";
    const auto start = Clock::now();
    rc->CancelStep();
    EXPECT_EQ(rc->WithSession([](Session& s) { return s.board().Cells.Count(); }), 1);
    rc.reset();
    EXPECT_LT(Clock::now() - start, kClosing);
    window.Pump();
    EXPECT_FALSE(called);
}

// Given up once its file was read, before the window's thread took its end (as closing with a
// step under way leaves the window a while): the read file is not put in place, loaded is never
// called, and there is nothing to undo.
TEST_F(LoadTest, GivenUpAfterTheReadItPutsNothingInPlace) {
    const std::string glider = Path("glider.rle");
    Write(glider, "x = 3, y = 3\nbo$2bo$3o!\n");
    FakeWindow window;
    RunControl rc(window);
    rc.ToggleCell(3, 3);
    window.Pump();
    const SessionState before = State(rc);
    const bool couldUndo = rc.CanUndo();
    const Message caption = window.caption;
    bool called = false;
    ASSERT_TRUE(rc.LoadInBackground(glider, FileFormats()[2], [&](bool) { called = true; }));
    // The load thread's last act is to post its end to the window's thread, which takes it only
    // when pumped.
    const auto deadline = Clock::now() + 30s;
    while (window.Waiting() == 0 && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(window.Waiting(), 1u);
    rc.CancelStep();
    EXPECT_EQ(window.Pump(), 1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(rc.LoadUnderWay());
    const SessionState after = State(rc);
    EXPECT_TRUE(after.board.Cells == before.board.Cells);
    EXPECT_EQ(after.board.ColCount, before.board.ColCount);
    EXPECT_EQ(rc.CanUndo(), couldUndo);
    EXPECT_EQ(window.caption, caption);
    EXPECT_TRUE(window.errors.empty());
}

}  // namespace
