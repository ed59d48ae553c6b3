// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint of a shown step: publishing the frame and painting the cells in view, for a small and
// a huge board in the same window; the two should cost about the same. Zoomed out, a 20000 by
// 20000 sprayed board: the reduced frame alone at several scales, and the repaint of the whole
// board shown at the scale that fits it.
#include <benchmark/benchmark.h>

#include <QAction>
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
    state.counters["cells_in_view"] = static_cast<double>(rc.CurrentFrame()->Cells.Columns()) *
                                      rc.CurrentFrame()->Cells.Rows();
}

/// One window with a sprayed 20000 by 20000 Life board for the zoomed-out benchmarks: spraying
/// it takes seconds.
TfmOrvane& HugeBoardWindow() {
    static TfmOrvane* window = [] {
        auto* w = new TfmOrvane;
        w->resize(1226, 1000);
        w->show();
        QApplication::processEvents();
        w->Run().SelectFieldKind(FieldKindId::Life);
        w->Run().ResizeCommand(20000, 20000);
        w->Run().SprayCommand();
        return w;
    }();
    return *window;
}

// The frame of a view 1002 pixels a side at 1:scale, as the window asks for it.
void ReducedFrame(benchmark::State& state) {
    RunControl& rc = HugeBoardWindow().Run();
    const auto scale = static_cast<int32_t>(state.range(0));
    const BoardView view{0, 0, 1002 * scale, 1002 * scale, scale};
    for (auto _ : state) {
        std::shared_ptr<Frame> frame =
            rc.WithSession([&](Session& s) { return MakeFrame(s, view); });
        benchmark::DoNotOptimize(frame);
    }
    const std::shared_ptr<Frame> frame =
        rc.WithSession([&](Session& s) { return MakeFrame(s, view); });
    state.counters["board_cells_in_view"] = static_cast<double>(frame->Cells.Columns()) *
                                            frame->Cells.Rows() * scale * scale;
}

// Publishing and painting the whole board, zoomed out as "Всё поле" leaves it.
void WholeBoardRepaint(benchmark::State& state) {
    TfmOrvane& window = HugeBoardWindow();
    RunControl& rc = window.Run();
    auto* grid = window.findChild<TBoardGrid*>("sg");
    window.findChild<QAction*>("acFitBoard")->trigger();
    grid->viewport()->grab();
    for (auto _ : state) {
        rc.Republish();
        QPixmap painted = grid->viewport()->grab();
        benchmark::DoNotOptimize(painted);
    }
    state.counters["scale"] = grid->Scale();
}

}  // namespace

BENCHMARK(ShownStepRepaint)->Arg(90)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(ReducedFrame)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeBoardRepaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
