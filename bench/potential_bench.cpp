// SPDX-License-Identifier: GPL-3.0-or-later
// The potential field, plain and fast: the accelerations of 4,000 bodies of mass 1 or of masses
// of their own, whose reciprocals are not exact (items are pairs), one
// whole sub-step of 4,000 bodies sprayed on a 90 by 90 board, one whole step of 200 bodies with
// their own velocities and masses spread over a 200 by 200 board, and boards sprayed as a user
// would, bodies at rest, whose touching bodies make one step run about a million sub-steps: the
// whole step, and its first sub-steps where the plain step would take too long (items are
// sub-steps). The fast accelerations run on one thread and on the default number, each quiet and
// with a busy process beside it for every processor but one (busy:1).
#include <benchmark/benchmark.h>

#include <limits>

#include "busy_processes.h"
#include "core/board.h"
#include "core/random.h"
#include "potential/potential_internal.h"

using namespace orvane;
using potential_detail::OpenField;

namespace {

// A field on the rules the benchmark's argument `arg` names: plain (0) or fast on that many
// threads.
OpenField FieldFor(const benchmark::State& state, int arg = 0) {
    const auto threads = static_cast<int>(state.range(arg));
    return threads == 0 ? OpenField(Rules::Plain, 1) : OpenField(Rules::Fast, threads);
}

// One body of mass 1 at rest in every cell a Spray of the board occupies, in the set-up's order;
// the generator starts afresh, as in a new orvane-batch --spray.
void SprayBodies(CovGravityTrue& field, int32_t side) {
    Board board;
    ResizeBoard(board, side, side);
    RandomGenerator random;
    Spray(board, random);
    field.G = 1;
    field.Bodies.emplace();
    for (int32_t c = 0; c < side; ++c)
        for (int32_t r = 0; r < side; ++r)
            if (board.Cells[c][r]) field.Bodies->emplace_back(c, r, 0.0, 0.0, 1.0, "", 0);
}

void PlaceMovingBodies(CovGravityTrue& field, int32_t count, int32_t side) {
    RandomGenerator random;
    field.G = 1;
    field.Bodies.emplace();
    for (int32_t k = 0; k < count; ++k)
        field.Bodies->emplace_back(random.NextInt(side), random.NextInt(side),
                                   2 * random.NextReal() - 1, 2 * random.NextReal() - 1,
                                   0.5 + 4 * random.NextReal(), "", 0);
}

// Arg 0: plain (0) or fast on that many threads; arg 1: masses of their own (1) or 1 (0); arg 2:
// with the busy processes (1) or quiet (0).
void BM_Accelerations(benchmark::State& state) {
    const bench::BusyProcesses busy(state.range(2) ? bench::BusyProcesses::ForAllButOne() : 0);
    OpenField field = FieldFor(state);
    SprayBodies(field, 90);
    field.Bodies->resize(4000);
    RandomGenerator random;
    if (state.range(1) == 1)
        for (CObj& b : *field.Bodies) b.Mass = 0.5 + 4 * random.NextReal();
    for (auto _ : state) {
        if (state.range(0) == 0)
            ComputeAccelerations(field);
        else
            field.ComputeAccelerationsFast();
        benchmark::DoNotOptimize(field.Bodies->front().AX);
    }
    const int64_t n = static_cast<int64_t>(field.Bodies->size());
    state.SetItemsProcessed(state.iterations() * n * (n - 1) / 2);
}

void BM_SubStep(benchmark::State& state) {
    CovGravityTrue start;
    SprayBodies(start, 90);
    OpenField field = FieldFor(state);
    SprayBodies(field, 90);
    state.counters["bodies"] = static_cast<double>(start.Bodies->size());
    for (auto _ : state) {
        state.PauseTiming();
        *field.Bodies = *start.Bodies;
        field.Time = 0;
        state.ResumeTiming();
        field.SubSteps = 1000;
        benchmark::DoNotOptimize(field.SubStep());
    }
    state.counters["clusters"] = static_cast<double>(field.Clusters.Items.size());
    state.SetItemsProcessed(state.iterations());
}

void BM_Step(benchmark::State& state) {
    CovGravityTrue start;
    PlaceMovingBodies(start, 200, 200);
    OpenField field = FieldFor(state);
    PlaceMovingBodies(field, 200, 200);
    Board board;
    ResizeBoard(board, 200, 200);
    int64_t subSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *field.Bodies = *start.Bodies;
        field.Time = 0;
        state.ResumeTiming();
        StepProgress progress;
        field.Step(board, {}, {&progress, nullptr});
        subSteps += progress.done.load();
    }
    state.counters["sub_steps"] = static_cast<double>(subSteps) /
                                  static_cast<double>(state.iterations());
    state.SetItemsProcessed(subSteps);
}

// Arg 0: the board's side; arg 1: plain (0) or fast on that many threads; arg 2: at most this many
// sub-steps (0: the whole step).
void BM_SprayedStep(benchmark::State& state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    CovGravityTrue start;
    SprayBodies(start, side);
    OpenField field = FieldFor(state, 1);
    SprayBodies(field, side);
    const int32_t limit = state.range(2) == 0 ? std::numeric_limits<int32_t>::max()
                                              : static_cast<int32_t>(state.range(2));
    int64_t subSteps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        *field.Bodies = *start.Bodies;
        field.Time = 0;
        Board board;
        ResizeBoard(board, side, side);
        for (const CObj& b : *field.Bodies) board.Cells[b.X][b.Y] = true;
        StepProgress progress;
        state.ResumeTiming();
        field.SubStepLoop(board, &progress, limit);
        subSteps += progress.done.load();
    }
    state.counters["bodies"] = static_cast<double>(start.Bodies->size());
    state.counters["sub_steps"] = static_cast<double>(subSteps) /
                                  static_cast<double>(state.iterations());
    state.SetItemsProcessed(subSteps);
}

void AccelerationArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"threads", "own_masses", "busy"});
    for (const int ownMasses : {0, 1}) {
        b->Args({0, ownMasses, 0});
        for (const int busy : {0, 1})
            for (const int threads : bench::OneAndDefaultThreads())
                b->Args({threads, ownMasses, busy});
    }
}

}  // namespace

BENCHMARK(BM_Accelerations)->Apply(AccelerationArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SubStep)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Step)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole steps of boards of 4 by 4, 6 by 6, 12 by 12 and 20 by 20 (about 8, 18, 70 and 200
// bodies; below 512 bodies one thread and two run alike), plain where that ends within a minute;
// then the plain and the fast first sub-steps of the larger boards, for the ratio.
BENCHMARK(BM_SprayedStep)
    ->ArgNames({"side", "threads", "limit"})
    ->Args({4, 0, 0})
    ->Args({4, 2, 0})
    ->Args({6, 0, 0})
    ->Args({6, 2, 0})
    ->Args({12, 2, 0})
    ->Args({20, 2, 0})
    ->Args({12, 0, 20000})
    ->Args({12, 2, 20000})
    ->Args({20, 0, 2000})
    ->Args({20, 2, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

BENCHMARK_MAIN();
