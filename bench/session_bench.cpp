// SPDX-License-Identifier: GPL-3.0-or-later
// What watching for a repeat costs a step on a 2048 by 2048 board that never repeats within the
// run: a sprayed Life torus (its population changes), a glider on an empty one and a sprayed
// Gravity board (their populations never change, so every step is compared). Each iteration steps
// the board untimed on one thread and times RepeatWatch::Observe alone, from the first step on, so
// that the copies taken at steps 1, 2, 4, ... are counted; the time per iteration is the watch's
// cost per step, to be set against a step's own time (bench_fields).
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/random.h"
#include "fields/falling_columns_fast.h"
#include "fields/life_fast.h"
#include "session/repeat_watch.h"

using namespace orvane;

namespace {

constexpr int32_t kSide = 2048;

enum Start { Sprayed, Glider };

void WatchSteps(benchmark::State& state, COrvane& kind, Start start) {
    Board board;
    ResizeBoard(board, kSide, kSide);
    if (start == Sprayed) {
        RandomGenerator random;
        Spray(board, random);
    } else {
        for (auto [c, r] : {std::pair{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
            board.Cells[c][r] = true;
    }
    RepeatWatch watch;
    int64_t stepNo = 0;
    for (auto _ : state) {
        const StepCounts counts = kind.Step(board, {}, {});
        const auto begin = std::chrono::steady_clock::now();
        watch.Observe(board, ++stepNo, counts.Population);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    if (watch.Period() != 0) state.SkipWithError("the board repeated");
}

void BM_WatchSprayedLife(benchmark::State& state) {
    CovLifeFast life(1);
    WatchSteps(state, life, Sprayed);
}
void BM_WatchGliderOnEmptyLife(benchmark::State& state) {
    CovLifeFast life(1);
    WatchSteps(state, life, Glider);
}
void BM_WatchSprayedGravity(benchmark::State& state) {
    CovFallingColumnsFast gravity(1);
    WatchSteps(state, gravity, Sprayed);
}

}  // namespace

BENCHMARK(BM_WatchSprayedLife)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WatchGliderOnEmptyLife)
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WatchSprayedGravity)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
