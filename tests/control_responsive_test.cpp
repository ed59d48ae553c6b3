// SPDX-License-Identifier: GPL-3.0-or-later
// The window never waits for a step: commands issued during a long potential-field step come back
// at once and act on the last completed step, the worker's step can be given up alone, and closing
// ends a run, a long step or the set-up at once.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "control/run_control.h"
#include "core/numtext.h"
#include "support/fake_window.h"
#include "support/prompt.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Two heavy bodies touching at a corner of a 2 by 2 board: the first step ends after a few
// sub-steps, every later one runs ten million, seconds on any machine.
class LongStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("orvane-responsive-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        HeavyPair(rc, window);
        HeavyPair(idle, idleWindow);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static void HeavyPair(RunControl& r, FakeWindow& w) {
        r.ResizeCommand(2, 2);
        r.ToggleCell(1, 0);
        r.ToggleCell(0, 1);
        w.queryAnswers = {"1"};
        w.pointAnswers = {{"", PointAnswer::All},
                          {"", PointAnswer::All},
                          {"10000", PointAnswer::All},
                          {"0", PointAnswer::All},
                          {"0", PointAnswer::All}};
        r.StepCommand();
    }

    // Starts the run and waits until its step is well into its sub-steps.
    void StartLongStep() {
        const uint32_t serial = rc.Progress().serial.load();
        rc.StartStopCommand();
        ASSERT_TRUE(Wait([&] {
            return rc.Progress().serial.load() != serial &&
                   rc.Progress().phase.load() == StepProgress::SubSteps &&
                   rc.Progress().done.load() > 1000;
        }));
    }
    template <class F>
    bool Wait(F done, std::chrono::milliseconds limit = 20s) {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline) return false;
            window.Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // The board file of the last completed step, as Save writes it during a run.
    std::string Saved(const std::string& name, RunControl* on = nullptr) {
        const auto path = dir_ / name;
        EXPECT_TRUE((on ? *on : rc).SaveCommand(path.string()));
        return ReadAll(path);
    }
    // How much longer a command takes during the step than the same command on the idle twin,
    // timed just before it.
    template <class F>
    milliseconds Slower(F command) {
        const milliseconds alone = Timed([&] { command(idle); });
        return Timed([&] { command(rc); }) - alone;
    }

    FakeWindow window;
    std::unique_ptr<RunControl> run = std::make_unique<RunControl>(window);
    RunControl& rc = *run;
    // The same board with no step under way: what a command takes there is its baseline.
    FakeWindow idleWindow;
    RunControl idle{idleWindow};
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(LongStepTest, StrokeSprayAndSaveDuringAStepComeBackAtOnceAndTheRunGoesOn) {
    const std::string last = Saved("last.ov");
    StartLongStep();

    // Save: the last completed step, at once.
    std::string during;
    EXPECT_LT(Slower([&](RunControl& r) { during = Saved("during.ov", &r); }), kPrompt);
    EXPECT_EQ(during, last);

    // A stroke: the cell toggled on the last completed step. In the file the first Cells row is
    // the third line, the empty corner its first character.
    EXPECT_LT(Slower([](RunControl& r) { r.ToggleCell(0, 0, true); }), kPrompt);
    std::string stroked = last;
    const size_t corner = stroked.find("\r\n", stroked.find("\r\n") + 2) + 2;
    ASSERT_EQ(stroked[corner], '0');
    stroked[corner] = '1';
    EXPECT_EQ(Saved("stroked.ov"), stroked);

    // Spray: new cells, the bodies, the step number and the time of the last completed step.
    EXPECT_LT(Slower([](RunControl& r) { r.SprayCommand(); }), kPrompt);
    const std::string sprayed = Saved("sprayed.ov");
    const size_t layers = 2 * 3 + 2 * 2 * 4;  // two size lines, then two rows of two cells a layer
    ASSERT_GT(sprayed.size(), layers);
    EXPECT_EQ(sprayed.substr(layers), last.substr(layers));

    EXPECT_TRUE(rc.Running()) << "the run goes on from the board the commands left";
    EXPECT_TRUE(rc.CanUndo());
}

TEST_F(LongStepTest, ClearDuringAStepComesBackAtOnceAndEndsTheRun) {
    StartLongStep();
    EXPECT_LT(Slower([](RunControl& r) { r.ClearCommand(); }), kPrompt);
    EXPECT_FALSE(rc.Running());
    rc.WithSession([](Session& s) {
        EXPECT_EQ(s.board().Cells.Count(), 0);
        EXPECT_EQ(s.StepNo(), 0);
        EXPECT_FALSE(s.PotentialField()->Bodies.has_value());
    });
}

TEST_F(LongStepTest, ACommandDuringTheWorkersStepComesBackAtOnceAndTheStepGoesOn) {
    const std::string last = Saved("last.ov");
    Message error = Message::Text("<not done>");
    ASSERT_TRUE(rc.InBackground([&] { rc.StepCommand(); }, [&](const Message& e) { error = e; }));
    ASSERT_TRUE(Wait([&] { return rc.Progress().done.load() > 1000; }));
    std::string during;
    EXPECT_LT(Slower([&](RunControl& r) { during = Saved("during.ov", &r); }), kPrompt);
    EXPECT_EQ(during, last);
    EXPECT_TRUE(rc.StepUnderWay()) << "the Step command is taken again after the Save";
    // Selecting a kind ends stepping: the Step command is given up, quietly.
    EXPECT_LT(Slower([](RunControl& r) { r.SelectFieldKind(FieldKindId::Life); }), kPrompt);
    ASSERT_TRUE(Wait([&] { return error != Message::Text("<not done>"); }));
    EXPECT_EQ(error, Message());
    EXPECT_EQ(rc.WithSession([](Session& s) { return s.StepNo(); }), 1);
}

// Giving the worker's step up ends it at once with the board of the last completed step and
// nothing recorded; the next Step command is not given up by it, and a run is left alone.
TEST_F(LongStepTest, GivingUpTheWorkersStepKeepsTheLastCompletedStep) {
    const SessionState before = rc.WithSession([](Session& s) { return s.Save(); });
    Message error = Message::Text("<not done>");
    ASSERT_TRUE(rc.InBackground([&] { rc.StepCommand(); }, [&](const Message& e) { error = e; }));
    ASSERT_TRUE(Wait([&] { return rc.Progress().done.load() > 1000; }));
    EXPECT_LT(Timed([&] { rc.GiveUpStepCommand(); }), kGiveUp);
    ASSERT_TRUE(Wait([&] { return error != Message::Text("<not done>"); }, kGiveUp));
    EXPECT_EQ(error, Message());
    EXPECT_FALSE(rc.StepUnderWay());
    EXPECT_EQ(rc.WithSession([](Session& s) { return s.Save(); }), before);

    // Undo takes back the first step, the one before the step given up.
    ASSERT_TRUE(rc.UndoCommand());
    rc.WithSession([](Session& s) {
        EXPECT_EQ(s.StepNo(), 0);
        EXPECT_FALSE(s.PotentialField()->Bodies.has_value());
    });
    ASSERT_TRUE(rc.RedoCommand());

    const uint32_t serial = rc.Progress().serial.load();
    ASSERT_TRUE(rc.InBackground([&] { rc.StepCommand(); }, [](const Message&) {}));
    ASSERT_TRUE(Wait([&] {
        return rc.Progress().serial.load() != serial && rc.Progress().done.load() > 1000;
    }));
    EXPECT_TRUE(rc.StepUnderWay()) << "a new Step command is not given up by the old give-up";
    rc.GiveUpStepCommand();
    ASSERT_TRUE(Wait([&] { return !rc.StepUnderWay(); }, kGiveUp));

    // With the worker idle it gives nothing up: the run goes on.
    StartLongStep();
    rc.GiveUpStepCommand();
    EXPECT_TRUE(rc.Running());
}

TEST_F(LongStepTest, ClosingDuringARunEndsAtOnce) {
    StartLongStep();
    EXPECT_LT(Timed([&] {
                  rc.CancelStep();
                  run.reset();
              }),
              kClosing);
}

TEST_F(LongStepTest, ClosingDuringTheWorkersStepEndsAtOnce) {
    ASSERT_TRUE(rc.InBackground([&] { rc.StepCommand(); }, [](const Message&) {}));
    ASSERT_TRUE(Wait([&] { return rc.Progress().done.load() > 1000; }));
    EXPECT_LT(Timed([&] {
                  rc.CancelStep();
                  run.reset();
              }),
              kClosing);
}

// Half a million bodies, every question answered "for all" at the first point: the set-up runs on
// without the window, some tens of milliseconds, and is given up between two bodies. The wait looks
// without pause, as a wait by intervals could miss the set-up whole.
TEST(ClosingTest, ClosingDuringALongSetUpEndsAtOnce) {
    FakeWindow window;
    window.answerEveryPoint = true;
    auto rc = std::make_unique<RunControl>(window);
    rc->ResizeCommand(1000, 1000);
    rc->SprayCommand();
    rc->StartStopCommand();
    const auto deadline = Clock::now() + 20s;
    while (!(rc->Progress().phase.load() == StepProgress::SetUp &&
             rc->Progress().done.load() > 100)) {
        ASSERT_LT(Clock::now(), deadline);
        window.Pump();
    }
    const auto start = Clock::now();
    rc->CancelStep();
    rc.reset();
    EXPECT_LT(Clock::now() - start, kClosing);
}

// A sprayed 450 by 450 board: some hundred thousand bodies, five billion pairs a sub-step.
// Inside a sub-step a command waits for the step to give up at its next check and to put the
// bodies back, work that a busy machine stretches several times over: generous, where a step that
// gave up only between sub-steps would keep the command for the rest of one (some four seconds).
constexpr milliseconds kInsideASubStep = 4 * kGiveUp;

class ManyBodiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rc->ResizeCommand(450, 450);
        rc->SprayCommand();
        ASSERT_GT(rc->WithSession([](Session& s) { return s.board().Cells.Count(); }), 100'000);
        ASSERT_TRUE(rc->InBackground([&] { rc->StepCommand(); }, [](const Message&) {}));
    }
    template <class F>
    void Wait(F done) {
        const auto deadline = Clock::now() + 120s;
        while (!done()) {
            ASSERT_LT(Clock::now(), deadline);
            window.Pump();
            std::this_thread::sleep_for(1ms);
        }
    }
    size_t Asked(Dialog::Kind kind) {
        return std::count_if(window.log.begin(), window.log.end(),
                             [&](const Dialog& d) { return d.kind == kind; });
    }

    FakeWindow window;
    std::unique_ptr<RunControl> rc = std::make_unique<RunControl>(window);
};

TEST_F(ManyBodiesTest, ACommandAndClosingInsideOneLongSubStep) {
    window.queryAnswers = {"1"};
    window.pointAnswers = {{"", PointAnswer::All},
                           {"", PointAnswer::All},
                           {"1", PointAnswer::All},
                           {"0", PointAnswer::All},
                           {"0", PointAnswer::All}};
    Wait([&] { return rc->Progress().phase.load() == StepProgress::SubSteps; });
    std::this_thread::sleep_for(100ms);  // well into the first sub-step's pairs
    EXPECT_LT(Timed([&] { rc->ToggleCell(0, 0, true); }), kInsideASubStep);
    EXPECT_TRUE(rc->StepUnderWay()) << "the step is taken again from the stroke's board";
    Wait([&] { return rc->Progress().phase.load() == StepProgress::SubSteps; });
    std::this_thread::sleep_for(100ms);
    EXPECT_LT(Timed([&] {
                  rc->CancelStep();
                  rc.reset();
              }),
              kInsideASubStep);
}

// Every point is asked about, so the set-up waits on the window at every one of them: a command
// comes back at once, and the set-up taken again afterwards asks neither G nor a point again.
TEST_F(ManyBodiesTest, ACommandAndClosingDuringTheSetUp) {
    window.answerEveryPoint = true;
    window.forAll = true;  // every answer "OK": the next point is asked again
    Wait([&] {
        return rc->Progress().phase.load() == StepProgress::SetUp &&
               rc->Progress().done.load() > 50;
    });
    EXPECT_LT(Timed([&] { rc->SprayCommand(); }), kGiveUp);
    const int32_t reached = rc->Progress().done.load();
    Wait([&] {
        return rc->Progress().phase.load() == StepProgress::SetUp &&
               rc->Progress().done.load() > reached + 50;
    });
    EXPECT_LT(Timed([&] {
                  rc->CancelStep();
                  rc.reset();
              }),
              kGiveUp);
    EXPECT_EQ(Asked(Dialog::Query), 1u);
    std::vector<std::string> names;
    for (const Dialog& d : window.log)
        if (d.kind == Dialog::Ask && d.prompt == Message(K::SetUpName))
            names.push_back(KeyAndArgs(d.caption) + "|" + d.text);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a point asked twice";
    EXPECT_GT(names.size(), static_cast<size_t>(reached) + 50);
}
