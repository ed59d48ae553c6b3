// SPDX-License-Identifier: GPL-3.0-or-later
// A potential-field step of many bodies gives up within moments of the request, from inside one
// sub-step's pair loop (on one and on two threads) and from inside the shown step's sums, and puts
// back everything it changed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/random.h"
#include "potential/potential_internal.h"
#include "potential/step_rollback.h"
#include "support/prompt.h"

namespace orvane {
namespace {

using namespace potential_detail;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using testing::kGiveUp;

// Bodies at rest on every other cell of a 300 by 300 board, with masses that have no exact
// reciprocal, so that the pair loop divides.
struct ManyBodies {
    Board board;
    CovGravityTrue field;

    explicit ManyBodies(int threads = DefaultThreads()) : field(Rules::Fast, threads) {
        ResizeBoard(board, 300, 300);
        field.G = 1;
        field.Bodies.emplace();
        RandomGenerator random;
        for (int32_t c = 0; c < 300; ++c) {
            for (int32_t r = c % 2; r < 300; r += 2) {
                field.Bodies->emplace_back(c, r, 0, 0, 0.5 + random.NextReal(), "", 0);
                board.Cells[c][r] = true;
            }
        }
    }
};

// Runs the step on a thread of its own, asks it to give up once its first sub-step is under way
// (after `delay`), and returns how long it took to give up.
Clock::duration GiveUpAfter(ManyBodies& m, StepProgress& progress, std::atomic<bool>& flag,
                            bool shown, Clock::duration delay) {
    std::atomic<bool> cancelled{false};
    std::thread step([&] {
        StepContext context{&progress, nullptr};
        context.shown = shown;
        try {
            m.field.Step(m.board, {}, context);
        } catch (const StepCancelled&) {
            cancelled = true;
        }
    });
    while (progress.done.load() < 1) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(delay);
    const auto asked = Clock::now();
    flag = true;
    step.join();
    const auto took = Clock::now() - asked;
    EXPECT_TRUE(cancelled);
    return took;
}

TEST(GivingUp, InsideOneSubStepsPairLoop) {
    for (const int threads : {1, 2}) {
        for (const bool forGood : {false, true}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads, for good " << forGood);
            ManyBodies m(threads);
            const std::vector<CObj> bodies = *m.field.Bodies;
            const TBoolField cells = m.board.Cells;
            StepProgress progress;
            EXPECT_LT(GiveUpAfter(m, progress, forGood ? progress.cancel : progress.preempt, false,
                                  50ms),
                      kGiveUp);
            EXPECT_EQ(*m.field.Bodies, bodies);
            EXPECT_EQ(m.field.Time, 0);
            EXPECT_TRUE(m.board.Cells == cells);
            EXPECT_EQ(m.board.Trail.Count(), 0);
        }
    }
}

// The sums over every pair of bodies that a shown step writes to the status bar come after the
// sub-steps, within the step (so that giving them up puts the step back with them).
TEST(GivingUp, InsideTheShownStepsSums) {
    ManyBodies m;
    StepProgress progress;
    std::atomic<bool> cancelled{false};
    std::thread sums([&] {
        try {
            EnergyAndMomentum(m.field, &progress);
        } catch (const StepCancelled&) {
            cancelled = true;
        }
    });
    std::this_thread::sleep_for(100ms);
    const auto asked = Clock::now();
    progress.preempt = true;
    sums.join();
    EXPECT_LT(Clock::now() - asked, kGiveUp);
    EXPECT_TRUE(cancelled);
}

TEST(GivingUp, AShownStepKeepsItsSums) {
    for (const bool shown : {false, true}) {
        CovGravityTrue f;
        Board board;
        ResizeBoard(board, 10, 10);
        f.Bodies = std::vector<CObj>{CObj(1, 1, 0.5, 0, 2, "", 0), CObj(5, 7, 0, -1, 3, "", 0)};
        StepContext context;
        context.shown = shown;
        f.Step(board, {}, context);
        ASSERT_EQ(f.ShownStepTotals().has_value(), shown);
        if (!shown) continue;
        const CovGravityTrue::Totals t = EnergyAndMomentum(f);
        EXPECT_EQ(f.ShownStepTotals()->E, t.E);
        EXPECT_EQ(f.ShownStepTotals()->Px, t.Px);
        EXPECT_EQ(f.ShownStepTotals()->Py, t.Py);
    }
}

// The rollback keeps the blocks around the bodies, or the whole layers where those take less: a
// few bodies on the board and a crowd of them both come back exactly, layers, bodies and all.
TEST(GivingUp, TheRollbackPutsBackBlocksOrWholeLayers) {
    for (const int count : {1, 3000}) {
        SCOPED_TRACE(::testing::Message() << count << " bodies");
        Board board;
        ResizeBoard(board, 64, 64);
        CovGravityTrue field;
        field.G = 2;
        field.Time = 5;
        field.Bodies.emplace();
        for (int k = 0; k < count; ++k) {
            field.Bodies->emplace_back(1 + k * 5 % 62, 1 + k * 11 % 62, 0, 0, 1, "", 0);
            board.Cells[field.Bodies->back().X][field.Bodies->back().Y] = true;
        }
        board.Trail[0][0] = true;
        const Board before = board;
        const std::vector<CObj> bodies = *field.Bodies;
        const StepRollback rollback(field, board);

        // What a step may change: every cell next to a body, the bodies and the time.
        for (const CObj& b : bodies)
            for (int c = b.X - 1; c <= b.X + 1; ++c)
                for (int r = b.Y - 1; r <= b.Y + 1; ++r) {
                    board.Cells[c][r] = !board.Cells[c][r];
                    board.Trail[c][r] = !board.Trail[c][r];
                }
        for (CObj& b : *field.Bodies) b.X += 1;
        field.Time = 6;
        rollback.Restore(field, board);
        EXPECT_TRUE(board.Cells == before.Cells);
        EXPECT_TRUE(board.Trail == before.Trail);
        EXPECT_EQ(*field.Bodies, bodies);
        EXPECT_EQ(field.Time, 5);
    }
}

}  // namespace
}  // namespace orvane
