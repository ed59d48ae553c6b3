// SPDX-License-Identifier: GPL-3.0-or-later
// Life and Gravity on a sprayed 2048 by 2048 torus, plain and fast, with the counters of every
// step; items per second are cell updates per second. The fast rules run on one thread and on the
// default number, each quiet and with a busy process beside it for every processor but one
// (threads:N/busy:1); Life under rules other than Conway's, on one thread; and Life on boards of
// 32 by 32 and 2 by 40 cells, where the threads must cost nothing.
#include <benchmark/benchmark.h>

#include <iterator>

#include "busy_processes.h"
#include "core/random.h"
#include "fields/falling_columns_fast.h"
#include "fields/gravity.h"
#include "fields/life.h"
#include "fields/life_fast.h"

using namespace orvane;

namespace {

using bench::BusyProcesses;

// Measures the plain and the fast Life and Gravity steps on equally large boards filled by Spray.
// Each benchmark builds its field object and hands it to RunSteps, which prepares a board outside
// the timed loop and then steps that same board on, so later iterations work on later generations.
constexpr int32_t kSide = 2048;

Board SprayedBoard(int32_t columns = kSide, int32_t rows = kSide) {
    Board board;
    ResizeBoard(board, columns, rows);
    RandomGenerator random;
    Spray(board, random);
    return board;
}

void RunSteps(benchmark::State& state, COrvane& kind, Board board = SprayedBoard()) {
    const int64_t cells = int64_t{board.ColCount} * board.RowCount;
    StepCounts counts;
    int64_t sumBirths = 0;
    for (auto _ : state) {
        counts = kind.Step(board, counts, {});
        sumBirths += counts.Births;
        benchmark::DoNotOptimize(counts.Deaths);
    }
    state.SetItemsProcessed(state.iterations() * cells);
    state.counters["population"] = counts.Population;
    benchmark::DoNotOptimize(sumBirths);
}

void BM_LifePlain(benchmark::State& state) {
    CovLife life;
    RunSteps(state, life);
}
// Arg 0: threads; arg 1: with the busy processes (1) or quiet (0).
void BM_LifeFast(benchmark::State& state) {
    const BusyProcesses busy(state.range(1) ? BusyProcesses::ForAllButOne() : 0);
    CovLifeFast life(static_cast<int>(state.range(0)));
    RunSteps(state, life);
}
// Arg 0: the rule, from kOtherRules: two-state ones, then Generations ones (whose boards start with
// live and empty cells alone; the dying states follow from the first steps on).
constexpr const char* kOtherRules[] = {
    "B36/S23",
    "B3678/S34678",
    "B2/S",
    "B0123478/S01234678",
    "B2-a/S12",
    "B3/S2a34",
    "B2/S013V",
    "B245/S3H",
    "B2ce3ai4nq5-r6k/S1e2-a3j4yz5ej6i7",
    "MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAaIDogIAAgACAAIAAAAAAAA",
    "345/2/4",
    "/2/3",
    "23/3/256",
    "345/2/256",
    "B2-a/S12/8"};
void BM_LifeRule(benchmark::State& state) {
    const char* text = kOtherRules[state.range(0)];
    state.SetLabel(text);
    CovLifeFast life(1, ReadLifeRule(text).rule.value());
    RunSteps(state, life);
}
void BM_GravityPlain(benchmark::State& state) {
    CovGravity gravity;
    RunSteps(state, gravity);
}
void BM_FallingColumnsFast(benchmark::State& state) {
    const BusyProcesses busy(state.range(1) ? BusyProcesses::ForAllButOne() : 0);
    CovFallingColumnsFast gravity(static_cast<int>(state.range(0)));
    RunSteps(state, gravity);
}
// Arg 0, 1: the board's columns and rows; then threads and busy as above.
void BM_LifeSmall(benchmark::State& state) {
    const BusyProcesses busy(state.range(3) ? BusyProcesses::ForAllButOne() : 0);
    CovLifeFast life(static_cast<int>(state.range(2)));
    RunSteps(state, life,
             SprayedBoard(static_cast<int32_t>(state.range(0)),
                          static_cast<int32_t>(state.range(1))));
}

// One thread and the default number, quiet and busy.
void ThreadsAndLoad(benchmark::internal::Benchmark* b) {
    b->ArgNames({"threads", "busy"});
    for (const int busy : {0, 1})
        for (const int threads : bench::OneAndDefaultThreads()) b->Args({threads, busy});
}
void SmallBoards(benchmark::internal::Benchmark* b) {
    b->ArgNames({"columns", "rows", "threads", "busy"});
    for (const auto& [columns, rows] : {std::pair{32, 32}, std::pair{2, 40}})
        for (const int busy : {0, 1})
            for (const int threads : bench::OneAndDefaultThreads())
                b->Args({columns, rows, threads, busy});
}

}  // namespace

BENCHMARK(BM_LifePlain)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LifeFast)
    ->Apply(ThreadsAndLoad)
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LifeRule)
    ->DenseRange(0, std::size(kOtherRules) - 1)
    ->Iterations(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_GravityPlain)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FallingColumnsFast)
    ->Apply(ThreadsAndLoad)
    ->Iterations(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_LifeSmall)
    ->Apply(SmallBoards)
    ->Iterations(100000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

BENCHMARK_MAIN();
