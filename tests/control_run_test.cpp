// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: Start, Stop, Step, the replacement of the run thread, the delay, a run ended by an
// error, set-up questions from the run thread, and a stress run against the window's commands.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "control/run_control.h"
#include "core/board_region.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;
using namespace std::chrono_literals;

namespace {

/// A fake window that lets a test act on a status text as a step writes it, on the step's thread.
class HookedWindow : public FakeWindow {
public:
    void SetStatusText(int panel, const Message& text) override {
        FakeWindow::SetStatusText(panel, text);
        if (onStatus) onStatus(panel, text);
    }
    std::function<void(int panel, const Message& text)> onStatus;
};

class RunControlTest : public ::testing::Test {
protected:
    // Waits, serving posted tasks one at a time as the window's event loop would, until done() or
    // a deadline; a question posted after the one that makes done() true is left waiting.
    template <class F>
    bool PumpUntil(F done, std::chrono::milliseconds limit = 10s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (window.Pump(1) == 0) std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    int32_t StepNo() {
        return rc.WithSession([](Session& s) { return s.StepNo(); });
    }
    int32_t LoneCellRow() {
        return rc.WithSession([](Session& s) {
            for (int32_t r = 0; r < s.board().RowCount; ++r)
                if (s.board().Cells[0][r]) return r;
            return -1;
        });
    }

    HookedWindow window;
    RunControl rc{window};
};

}  // namespace

TEST_F(RunControlTest, StartUpIsStoppedWithThePotentialField) {
    EXPECT_FALSE(rc.Running());
    EXPECT_EQ(window.caption, Message(K::CaptionPotential));
    auto frame = rc.CurrentFrame();
    EXPECT_EQ(frame->ColCount, 90);
    EXPECT_EQ(frame->RowCount, 90);
    EXPECT_EQ(StepNo(), 0);
}

TEST_F(RunControlTest, StartThenStopCountsOnlyTheRunsSteps) {
    rc.ResizeCommand(1, 7);
    rc.SelectFieldKind(FieldKindId::Gravity);
    rc.ToggleCell(0, 0);
    window.showStep = "3";
    rc.StartStopCommand();
    EXPECT_TRUE(rc.Running());
    EXPECT_EQ(window.captions[int(ActionId::Start)], Message(K::ActionStop));
    EXPECT_FALSE(window.enabled[int(ActionId::FileLoad)]);
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= 5; }));
    rc.StartStopCommand();
    EXPECT_FALSE(rc.Running());
    const int32_t runSteps = StepNo();
    // A lone cell falls through rows 0 to 5 and wraps: its row tells how many steps were made.
    EXPECT_EQ(LoneCellRow(), (runSteps + 1) % 6);
    EXPECT_EQ(window.showStep, "1");
    EXPECT_EQ(window.status[0], Message(K::StatusStep, {runSteps}));
    EXPECT_EQ(window.captions[int(ActionId::Start)], Message(K::ActionStart));
    EXPECT_TRUE(window.enabled[int(ActionId::FileLoad)]);
    EXPECT_EQ(window.indicator, clBtnFace);
    EXPECT_FALSE(window.busyCursor);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(StepNo(), runSteps) << "a paused run thread makes no step";
}

// A rule set during a run pauses it as a stroke does: the run goes on, under the new rule. A
// blinker stays three cells under Conway's rule and grows under Life without Death.
TEST_F(RunControlTest, ARuleSetDuringARunAppliesFromTheRunsNextStep) {
    rc.SelectFieldKind(FieldKindId::Life);
    for (int c = 9; c <= 11; ++c) rc.ToggleCell(c, 10);
    const auto population = [&] {
        return rc.WithSession([](Session& s) { return s.board().Cells.Count(); });
    };
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= 4; }));
    EXPECT_EQ(population(), 3);
    EXPECT_TRUE(rc.LifeRuleCommand("B3/S012345678"));
    EXPECT_TRUE(rc.Running());
    ASSERT_TRUE(PumpUntil([&] { return population() > 3; }));
    rc.StartStopCommand();
    EXPECT_FALSE(rc.Running());
    EXPECT_TRUE(rc.UndoCommand()) << "the rule, taken back";
    EXPECT_EQ(rc.WithSession([](Session& s) { return s.LifeRuleText(); }), "B3/S23");
}

TEST_F(RunControlTest, StepCommandShowsTheWaitCaptionOnlyWhileItsStepRuns) {
    Message captionDuring;
    bool busyDuring = false;
    window.onDialog = [&] {
        captionDuring = window.captions[int(ActionId::Step)];
        busyDuring = window.busyCursor;
    };
    rc.StepCommand();  // the potential field's set-up asks for G, on this (the window's) thread
    EXPECT_EQ(captionDuring, Message(K::ActionWait));
    EXPECT_TRUE(busyDuring);
    EXPECT_EQ(window.captions[int(ActionId::Step)], Message(K::ActionStep));
    EXPECT_FALSE(window.busyCursor);
    EXPECT_EQ(StepNo(), 1);
}

TEST_F(RunControlTest, SelectingAKindOrResizingEndsARunButKeepsTheCaption) {
    rc.SelectFieldKind(FieldKindId::Gravity);
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= 2; }));
    rc.SelectFieldKind(FieldKindId::Life);
    EXPECT_FALSE(rc.Running());
    EXPECT_EQ(window.captions[int(ActionId::Start)], Message(K::ActionStop));
    EXPECT_FALSE(window.enabled[int(ActionId::FileLoad)]);
    const int32_t after = StepNo();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(StepNo(), after);
    // The next Start/Stop starts a run with Life.
    rc.StartStopCommand();
    EXPECT_TRUE(rc.Running());
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= after + 2; }));
    rc.ResizeCommand(50, 50);
    EXPECT_FALSE(rc.Running());
    EXPECT_EQ(rc.CurrentFrame()->ColCount, 50);
}

TEST_F(RunControlTest, SelectingOrResizingWhileStoppedMakesNoStep) {
    rc.SelectFieldKind(FieldKindId::Life);
    rc.ResizeCommand(20, 30);
    rc.SelectFieldKind(FieldKindId::Potential);
    EXPECT_EQ(StepNo(), 0);
    EXPECT_TRUE(window.log.empty()) << "no set-up question was asked";
}

TEST_F(RunControlTest, DelayTextDecidesThePause) {
    rc.SelectFieldKind(FieldKindId::Gravity);
    window.sleepTime = "-200";
    const auto start = std::chrono::steady_clock::now();
    rc.StartStopCommand();
    std::this_thread::sleep_for(300ms);
    const int32_t slow = StepNo();
    // Counted against the time that passed, which a busy machine may stretch past the sleep.
    const auto passed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(slow, 1);
    EXPECT_LE(slow, 2 + passed / 200ms) << "about one step per 200 ms";
    rc.StartStopCommand();
    window.sleepTime = "abc";
    const int32_t before = StepNo();
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= before + 50; }, 5s));
    rc.StartStopCommand();
}

namespace {

struct DelayCase {
    const char* name;
    std::string delay;
    bool passes;
};

class RunAheadTest : public RunControlTest, public ::testing::WithParamInterface<DelayCase> {};

}  // namespace

// A run without a delay passes over whole periods of a board that repeats between its shown
// steps, and leaves what stepping every step leaves; a delay (of either sign, as the run thread
// reads it) keeps the run's pace, computing every step.
TEST_P(RunAheadTest, ARunWithoutADelayPassesOverRepeats) {
    const DelayCase& c = GetParam();
    rc.ResizeCommand(20, 20);
    rc.SelectFieldKind(FieldKindId::Life);
    for (int32_t column : {3, 4, 5}) rc.ToggleCell(column, 3);  // a blinker
    window.showStep = "100";
    window.sleepTime = c.delay;
    // Shown step 200 holds the run: after it the run thread waits for its new, long delay.
    std::atomic<bool> reached{false};
    window.onStatus = [&](int panel, const Message& text) {
        if (panel != 0 || text != Message(K::StatusStep, {200}) || reached.load()) return;
        window.sleepTime = "1000000";
        reached.store(true);
    };
    const size_t logStart = window.statusLog.size();
    const uint32_t serialStart = rc.Progress().serial.load();
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return reached.load(); }));
    struct Snapshot {
        SessionState state;
        uint32_t computed = 0;
        int64_t period = 0;
        StatusLog log;
    };
    const Snapshot run = rc.WithSession([&](Session& s) {
        return Snapshot{s.Save(), rc.Progress().serial.load() - serialStart, s.RepeatPeriod(),
                        StatusLog(window.statusLog.begin() + logStart, window.statusLog.end())};
    });
    rc.StartStopCommand();
    ASSERT_EQ(run.state.StepNo, 200);
    EXPECT_EQ(run.period, 2) << "the watch runs with a delay as well";
    if (c.passes)
        EXPECT_LT(run.computed, 20u);
    else
        EXPECT_EQ(run.computed, 200u);

    FakeWindow plainWindow;
    Session plain(plainWindow);
    plain.Resize(20, 20);
    plain.SelectFieldKind(FieldKindId::Life);
    for (int32_t column : {3, 4, 5}) plain.ToggleCell(column, 3);
    const size_t plainStart = plainWindow.statusLog.size();
    for (int i = 0; i < 200; ++i) plain.DoStep({"100", false});
    EXPECT_EQ(run.state.board, plain.board());
    EXPECT_EQ(run.state.PrevPopulation, plain.PrevPopulation());
    EXPECT_EQ(run.state.Births, plain.Births());
    EXPECT_EQ(run.state.Deaths, plain.Deaths());
    EXPECT_EQ(run.log,
              StatusLog(plainWindow.statusLog.begin() + plainStart, plainWindow.statusLog.end()));
}

INSTANTIATE_TEST_SUITE_P(Delays, RunAheadTest,
                         ::testing::Values(DelayCase{"None", "0", true},
                                           DelayCase{"NoNumber", "abc", true},
                                           DelayCase{"OneMillisecond", "1", false},
                                           DelayCase{"NegativeMillisecond", "-1", false}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RunControlTest, VacuumTwiceLeavesItAsItWas) {
    rc.VacuumCommand();
    EXPECT_TRUE(window.vacuum);
    rc.VacuumCommand();
    EXPECT_FALSE(window.vacuum);
}

TEST_F(RunControlTest, ARunEndedByAnErrorLooksStopped) {
    window.showStep = "abc";  // the potential field's step reads it and fails
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return !rc.Running(); }));
    ASSERT_TRUE(PumpUntil([&] {
        return window.captions[int(ActionId::Start)] == Message(K::ActionStart);
    }));
    EXPECT_TRUE(window.enabled[int(ActionId::FileLoad)]);
    EXPECT_EQ(window.indicator, clBtnFace);
    ASSERT_EQ(window.errors.size(), 1u);
    EXPECT_EQ(window.errors[0], Message(K::NotInteger, {"abc"}));
    // The next Start starts a new run.
    window.showStep = "1";
    rc.StartStopCommand();
    EXPECT_TRUE(rc.Running());
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= 3; }));
    rc.StartStopCommand();
}

TEST_F(RunControlTest, FirstPotentialStepOnTheRunThreadAsksOnTheWindowsThread) {
    rc.ToggleCell(3, 4);
    rc.ToggleCell(5, 6);
    window.queryAnswers = {"2"};
    window.pointAnswers = {{"Луна", PointAnswer::All},
                           {"", PointAnswer::All},
                           {"3", PointAnswer::All},
                           {"0", PointAnswer::All},
                           {"0", PointAnswer::All}};
    const auto windowThread = std::this_thread::get_id();
    std::thread::id askedOn;
    window.onDialog = [&] { askedOn = std::this_thread::get_id(); };
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return StepNo() >= 1 && window.pointAnswers.empty(); }));
    rc.StartStopCommand();
    EXPECT_EQ(askedOn, windowThread);
    rc.WithSession([](Session& s) {
        const auto& bodies = *s.PotentialField()->Bodies;
        ASSERT_EQ(bodies.size(), 2u);
        EXPECT_EQ(s.PotentialField()->G, 2);
        EXPECT_EQ(bodies[1].Mass, 3);
        EXPECT_EQ(bodies[1].Name, "\xCB\xF3\xED\xE0");  // "Луна" in Windows-1251
    });
}

TEST_F(RunControlTest, DestroyingTheThreadWhileItsStepWaitsForAnAnswerDoesNotLockUp) {
    rc.ToggleCell(1, 1);
    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] { return !window.log.empty(); }));  // the G prompt is up
    window.queryAnswers.clear();
    rc.SelectFieldKind(FieldKindId::Life);  // returns: the question is abandoned
    EXPECT_FALSE(rc.Running());
    EXPECT_TRUE(window.errors.empty()) << "an abandoned step is not an error to report";
}

TEST_F(RunControlTest, ASetUpGivenUpLeavesTheBoardAsItWas) {
    rc.ToggleCell(1, 1);
    window.queryAnswers = {"2"};
    rc.StartStopCommand();
    // G is answered; the first point's question, posted right after, is left waiting with its
    // cell shown as marked.
    ASSERT_TRUE(PumpUntil([&] { return window.queryAnswers.empty(); }));
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (window.Waiting() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_GT(window.Waiting(), 0u);
    rc.ResizeCommand(90, 90);  // replaces the run thread; the question is abandoned
    rc.WithSession([](Session& s) {
        EXPECT_FALSE(s.PotentialField()->Bodies.has_value());
        EXPECT_EQ(s.PotentialField()->G, 0);
        EXPECT_EQ(s.StepNo(), 0);
        EXPECT_EQ(s.board().Cells[1][1], 1);
        EXPECT_EQ(s.board().Trail[1][1], 0);
    });
    EXPECT_TRUE(window.errors.empty());
}

// Two bodies on a 2 by 2 board: the first step ends with the pair in one cluster, the second runs
// hundreds of thousands of sub-steps and is given up partway when the run thread is replaced.
TEST_F(RunControlTest, AStepGivenUpMidwayLeavesNothingBehind) {
    rc.ResizeCommand(2, 2);
    rc.ToggleCell(1, 0);
    rc.ToggleCell(0, 1);
    window.answerEveryPoint = true;
    rc.StepCommand();
    struct Snapshot {
        SessionState state;
        std::vector<std::vector<CObj*>> clusters;
        std::vector<Message> status;
    };
    auto snapshot = [&] {
        return rc.WithSession([&](Session& s) {
            Snapshot shot{s.Save(), {}, {}};
            for (const auto& c : s.PotentialField()->Clusters.Items)
                shot.clusters.push_back(c->Members);
            window.Pump();
            shot.status.assign(window.status, window.status + StatusPanelCount);
            return shot;
        });
    };
    const Snapshot before = snapshot();
    ASSERT_EQ(before.state.StepNo, 1);
    ASSERT_EQ(before.clusters.size(), 1u);

    rc.StartStopCommand();
    ASSERT_TRUE(PumpUntil([&] {
        return rc.Progress().done.load() >= 100 && rc.Progress().total.load() >= 100000;
    }));
    rc.ResizeCommand(2, 2);  // replaces the run thread, giving its step up
    const Snapshot after = snapshot();
    EXPECT_EQ(after.state.StepNo, 1);
    EXPECT_EQ(after.state.Births, before.state.Births);
    EXPECT_TRUE(after.state.Potential == before.state.Potential);
    EXPECT_EQ(after.state.board.Cells, before.state.board.Cells);
    EXPECT_EQ(after.state.board.Trail, before.state.board.Trail);
    ASSERT_EQ(after.clusters.size(), 1u);
    EXPECT_EQ(after.clusters, before.clusters);
    EXPECT_EQ(after.status, before.status);
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(RunControlTest, StepOnTheWorkerWhileTheWindowPaintsAndAnswers) {
    rc.ToggleCell(3, 4);
    rc.ToggleCell(5, 6);
    window.queryAnswers = {"1"};
    window.answerEveryPoint = true;
    const auto windowThread = std::this_thread::get_id();
    std::thread::id askedOn;
    window.onDialog = [&] { askedOn = std::this_thread::get_id(); };
    Message error = Message::Text("<not done>");
    ASSERT_TRUE(rc.InBackground([&] { rc.StepCommand(); }, [&](const Message& e) { error = e; }));
    EXPECT_TRUE(rc.StepUnderWay());
    EXPECT_FALSE(rc.InBackground([] {}, [](const Message&) {})) << "one command at a time";
    // The window's thread paints from frames and answers the set-up while the step runs.
    int frames = 0;
    ASSERT_TRUE(PumpUntil([&] {
        frames += rc.CurrentFrame() != nullptr;
        return error != Message::Text("<not done>");
    }));
    EXPECT_EQ(error, Message());
    EXPECT_GT(frames, 0);
    EXPECT_EQ(askedOn, windowThread);
    EXPECT_FALSE(rc.StepUnderWay());
    EXPECT_EQ(StepNo(), 1);
    EXPECT_EQ(rc.WithSession([](Session& s) { return s.PotentialField()->Bodies->size(); }), 2u);
    EXPECT_TRUE(rc.CanUndo());
}

TEST(RunControlWorker, ClosingWhileTheWorkersStepWaitsForAnAnswerDoesNotLockUp) {
    FakeWindow window;
    bool reported = false;
    {
        RunControl rc(window);
        rc.ToggleCell(1, 1);
        ASSERT_TRUE(rc.InBackground([&] { rc.StepCommand(); },
                                    [&](const Message&) { reported = true; }));
        // The G prompt waits, unanswered, on the window's thread.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (window.Waiting() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_GT(window.Waiting(), 0u);
        rc.CancelStep();
    }  // the run control waits for its worker, whose question is abandoned
    window.Pump();
    EXPECT_FALSE(reported) << "the end of a command is not reported once its run control is gone";
    EXPECT_TRUE(window.log.empty()) << "the abandoned question is never asked";
}

TEST_F(RunControlTest, ToggleDuringARunIsAppliedBetweenSteps) {
    rc.ResizeCommand(12, 12);
    rc.SelectFieldKind(FieldKindId::Gravity);
    rc.StartStopCommand();
    for (int i = 0; i < 200; ++i) {
        rc.ToggleCell(i % 12, 0);
        window.Pump();
    }
    rc.StartStopCommand();
    // Gravity keeps every column's count: 200 toggles of row 0 leave each column's parity.
    rc.WithSession([](Session& s) {
        for (int c = 0; c < 12; ++c) {
            int count = 0;
            for (int r = 0; r < 12; ++r) count += s.board().Cells[c][r];
            const int toggles = 200 / 12 + (c < 200 % 12 ? 1 : 0);
            EXPECT_EQ(count % 2, toggles % 2) << "column " << c;
        }
    });
}

TEST_F(RunControlTest, StressRunAgainstEveryCommand) {
    rc.ResizeCommand(24, 24);
    rc.SelectFieldKind(FieldKindId::Life);
    window.vacuum = true;
    window.answerEveryPoint = true;  // Clear brings back a potential field that sets itself up
    rc.StartStopCommand();
    const auto end = std::chrono::steady_clock::now() + 3s;
    for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
        window.Pump();
        rc.ToggleCell(i % 24, (i / 24) % 24);
        auto frame = rc.CurrentFrame();
        for (int32_t c = 0; c < frame->ColCount; ++c)
            (void)frame->CellColor(c, c % frame->RowCount);
        switch (i % 9) {
            case 0: rc.SprayCommand(); break;
            case 1: rc.ClearCommand(); break;
            case 2: rc.ResizeCommand(16 + i % 11, 16 + i % 7); break;
            case 3: rc.SelectFieldKind(i % 2 ? FieldKindId::Gravity : FieldKindId::Life); break;
            case 4: rc.WithSession([](Session& s) { return s.board().Cells.Count(); }); break;
            case 5: rc.StepCommand(); break;
            default: break;
        }
        if (!rc.Running()) rc.StartStopCommand();
        if (i % 50 == 49) std::this_thread::sleep_for(1ms);
    }
    if (rc.Running()) rc.StartStopCommand();
    EXPECT_TRUE(window.errors.empty());
}

TEST_F(RunControlTest, FramesHoldOnlyTheCellsInView) {
    rc.ResizeCommand(500, 400);
    rc.ToggleCell(3, 4);
    rc.ToggleCell(200, 300);
    rc.SetView({190, 295, 20, 10});
    auto frame = rc.CurrentFrame();
    EXPECT_EQ(frame->ColCount, 500);
    EXPECT_EQ(frame->RowCount, 400);
    EXPECT_EQ(frame->Cells.Columns(), 20);
    EXPECT_EQ(frame->Cells.Rows(), 10);
    EXPECT_TRUE(frame->HoldsView({195, 300, 10, 5}));
    EXPECT_FALSE(frame->HoldsView({0, 0, 10, 10}));
    EXPECT_EQ(frame->CellColor(200, 300), clBackground);
    EXPECT_EQ(frame->CellColor(3, 4), clWhite) << "not held: shown empty";
    // A toggle outside the frame still reaches the board.
    EXPECT_FALSE(rc.ToggleCell(3, 4));
    EXPECT_EQ(rc.WithSession([](Session& s) { return s.board().Cells.Count(); }), 1);
    // A view reaching past the board is cut to it.
    rc.SetView({490, 390, 50, 50});
    frame = rc.CurrentFrame();
    EXPECT_EQ(frame->Cells.Columns(), 10);
    EXPECT_TRUE(frame->HoldsView({490, 390, 50, 50}));
}

// Zoomed out, a frame is the view's reduced picture: every cell shows its block's colour, as a
// plain look at each of the block's cells finds it, on a board whose sides are no multiples of the
// scale; a toggle shows at once whether its block is still lit.
TEST_F(RunControlTest, ZoomedOutFramesHoldEachBlocksColour) {
    rc.ResizeCommand(301, 203);
    rc.WithSession([](Session& s) {
        EditBoard(s, [](Board& b) {
            uint32_t seed = 12345;
            for (int32_t c = 0; c < b.ColCount; ++c) {
                for (int32_t r = 0; r < b.RowCount; ++r) {
                    seed = seed * 1103515245u + 12345u;
                    b.Cells[c][r] = seed % 997 == 0;
                    b.Trail[c][r] = seed % 991 == 0;
                }
            }
        });
    });
    const Board board = rc.ReadBoard([](const Board& b) { return b; });
    // Each block's colour, from one look at each cell.
    auto blocks = [&](int32_t scale) {
        const int32_t columns = (301 + scale - 1) / scale;
        std::vector<TColor> colours(static_cast<size_t>(columns * ((203 + scale - 1) / scale)),
                                    clWhite);
        for (int32_t c = 0; c < 301; ++c) {
            for (int32_t r = 0; r < 203; ++r) {
                TColor& colour = colours[static_cast<size_t>(r / scale * columns + c / scale)];
                if (board.Cells[c][r])
                    colour = clBackground;
                else if (board.Trail[c][r] && colour == clWhite)
                    colour = clBlue;
            }
        }
        return [colours, columns, scale](int32_t c, int32_t r) {
            return colours[static_cast<size_t>(r / scale * columns + c / scale)];
        };
    };
    const BoardView views[] = {
        {0, 0, 400, 300, 2}, {37, 70, 100, 90, 4}, {0, 0, 1024, 1024, 64}, {256, 128, 64, 128, 32}};
    for (const BoardView& view : views) {
        SCOPED_TRACE(view.Scale);
        rc.SetView(view);
        const auto frame = rc.CurrentFrame();
        ASSERT_EQ(frame->Scale, view.Scale);
        EXPECT_TRUE(frame->HoldsView(view));
        EXPECT_FALSE(frame->HoldsView({view.Left, view.Top, view.Width, view.Height,
                                       view.Scale * 2}));
        const auto expected = blocks(view.Scale);
        for (int32_t c = std::max(view.Left, 0); c < std::min(view.Left + view.Width, 301); ++c)
            for (int32_t r = std::max(view.Top, 0); r < std::min(view.Top + view.Height, 203); ++r)
                ASSERT_EQ(frame->CellColor(c, r), expected(c, r)) << c << ", " << r;
    }

    rc.WithSession([](Session& s) { EditBoard(s, [](Board& b) { ClearRect(b, {8, 8, 8, 8}); }); });
    rc.SetView({0, 0, 64, 64, 8});
    EXPECT_TRUE(rc.ToggleCell(8, 8));
    EXPECT_TRUE(rc.ToggleCell(15, 9));
    EXPECT_EQ(rc.CurrentFrame()->CellColor(15, 15), clBackground);
    EXPECT_FALSE(rc.ToggleCell(8, 8));
    EXPECT_EQ(rc.CurrentFrame()->CellColor(8, 8), clBackground) << "one live cell left";
    EXPECT_FALSE(rc.ToggleCell(15, 9));
    EXPECT_EQ(rc.CurrentFrame()->CellColor(8, 8), clWhite);
    EXPECT_EQ(rc.CurrentFrame()->CellColor(16, 8), blocks(8)(16, 8)) << "the next block as it was";
}

// Bodies in a frame: only those in view, the first of each cell (or zoomed out of each block)
// giving it its colour and its hover.
TEST_F(RunControlTest, FramesHoldOnlyTheBodiesInView) {
    rc.ResizeCommand(40, 30);
    rc.WithSession([](Session& s) {
        EditState(s, [](SessionState& state) {
            std::vector<CObj> bodies = {
                CObj(5, 6, 0, 0, 1, "a", 111), CObj(5, 6, 0, 0, 1, "b", 222),
                CObj(20, 20, 0, 0, 1, "c", 333), CObj(9, 9, 0, 0, 1, "d", 444)};
            for (const CObj& b : bodies) state.board.Cells[b.X][b.Y] = true;
            state.Potential.Bodies = std::move(bodies);
        });
    });
    rc.SetView({0, 0, 10, 10});
    auto frame = rc.CurrentFrame();
    ASSERT_TRUE(frame->ShowBodies);
    EXPECT_EQ(frame->Bodies.size(), 2u) << "the first body of (5, 6) and the one at (9, 9)";
    EXPECT_EQ(frame->CellColor(5, 6), 111u);
    ASSERT_NE(frame->BodyAt(5, 6), nullptr);
    EXPECT_EQ(frame->BodyAt(5, 6)->Name, "a");
    EXPECT_EQ(frame->CellColor(9, 9), 444u);
    EXPECT_EQ(frame->BodyAt(20, 20), nullptr) << "out of view";
    EXPECT_EQ(frame->BodyAt(10, 10), nullptr) << "no body";
    // A toggled cell shows as the board will have it, no longer in its body's colour.
    EXPECT_FALSE(rc.ToggleCell(5, 6));
    EXPECT_EQ(rc.CurrentFrame()->CellColor(5, 6), clWhite);
    EXPECT_TRUE(rc.ToggleCell(5, 6));
    EXPECT_EQ(rc.CurrentFrame()->CellColor(5, 6), clBackground);

    // Zoomed out, a block takes the colour of the first body in it, and hovering shows that body.
    rc.SetView({0, 0, 16, 16, 8});
    frame = rc.CurrentFrame();
    EXPECT_EQ(frame->CellColor(0, 0), 111u);
    EXPECT_EQ(frame->CellColor(15, 15), 444u);
    ASSERT_NE(frame->BodyAt(8, 8), nullptr);
    EXPECT_EQ(frame->BodyAt(8, 8)->Name, "d");
}
