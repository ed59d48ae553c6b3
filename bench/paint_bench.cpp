// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint of a shown step: publishing the frame and painting the cells in view, for a small and
// a huge board in the same window; the two should cost about the same.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "ui/board_grid.h"
#include "ui/main_window.h"

using namespace orvane;

namespace {

void ShownStepRepaint(benchmark::State& state) {
    const int32_t side = static_cast<int32_t>(state.range(0));
    TfmOrvane window;
    window.resize(1226, 600);
    window.show();
    QApplication::processEvents();
    RunControl& rc = window.Run();
    rc.SelectFieldKind(FieldKindId::Life);
    rc.ResizeCommand(side, side);
    rc.SprayCommand();
    auto* grid = window.findChild<TBoardGrid*>("sg");
    grid->viewport()->grab();  // the view is known from the first paint on
    for (auto _ : state) {
        rc.Republish();
        QPixmap painted = grid->viewport()->grab();
        benchmark::DoNotOptimize(painted);
    }
    state.counters["cells_in_view"] =
        static_cast<double>(rc.CurrentFrame()->Cells.Columns()) * rc.CurrentFrame()->Cells.Rows();
}

}  // namespace

BENCHMARK(ShownStepRepaint)->Arg(90)->Arg(4096)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
