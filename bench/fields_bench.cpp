// SPDX-License-Identifier: GPL-3.0-or-later
// Life and Gravity on a sprayed 2048 by 2048 torus, plain and fast, with the counters of every
// step; items per second are cell updates per second.
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "fields/gravity.h"
#include "fields/gravity_fast.h"
#include "fields/life.h"
#include "fields/life_fast.h"

using namespace orvane;

namespace {

// Measures the plain and the fast Life and Gravity steps on equally large boards filled by Spray.
// Each benchmark builds its field object and hands it to RunSteps, which prepares a board outside
// the timed loop and then steps that same board on, so later iterations work on later generations.
constexpr int32_t kSide = 2048;

Board SprayedBoard() {
    Board board;
    ResizeBoard(board, kSide, kSide);
    RandomGenerator random;
    Spray(board, random);
    return board;
}

void RunSteps(benchmark::State& state, COrvane& kind) {
    Board board = SprayedBoard();
    StepCounts counts;
    int64_t sumBirths = 0;
    for (auto _ : state) {
        // The previous counts go back in with the board, so each step continues from the last one.
        counts = kind.Step(board, counts, {});
        sumBirths += counts.Births;
        benchmark::DoNotOptimize(counts.Deaths);
    }
    // One iteration updates 2048 * 2048 = 4,194,304 cells.
    state.SetItemsProcessed(state.iterations() * int64_t{kSide} * kSide);
    state.counters["population"] = counts.Population;
    benchmark::DoNotOptimize(sumBirths);
}

void BM_LifePlain(benchmark::State& state) {
    CovLife life;
    RunSteps(state, life);
}
void BM_LifeFast(benchmark::State& state) {
    CovLifeFast life(static_cast<int>(state.range(0)));
    RunSteps(state, life);
}
void BM_GravityPlain(benchmark::State& state) {
    CovGravity gravity;
    RunSteps(state, gravity);
}
void BM_GravityFast(benchmark::State& state) {
    CovGravityFast gravity(static_cast<int>(state.range(0)));
    RunSteps(state, gravity);
}

}  // namespace

BENCHMARK(BM_LifePlain)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
// The argument becomes the thread count through state.range(0). Rates use wall-clock time, because
// the main thread's CPU time would miss work done on other threads.
BENCHMARK(BM_LifeFast)->ArgName("threads")->Arg(1)->Arg(2)->Iterations(1000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GravityPlain)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GravityFast)->ArgName("threads")->Arg(1)->Arg(2)->Iterations(1000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
