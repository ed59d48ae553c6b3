// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window leaves its event loop unanswered while the editor copies, pastes, turns,
// places, cuts and deletes a sprayed Life board of the side given (90 when none): a timer ticks
// every 100 ms, and the largest gap between two ticks from the command to its end, and to a second
// after it, is printed with the command's own time and the peak resident memory (VmHWM, reset
// before each command), and the time one paint of the board takes while the paste floats. Run it
// under a real X server for the clipboard as the desktop has it; given "paste" after the side, it
// only pastes what another program put on the clipboard onto an empty board.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ui/board_grid.h"
#include "ui/board_selection.h"
#include "ui/edit_menu.h"
#include "ui/main_window.h"

using namespace orvane;

namespace {

QElapsedTimer clock_;
std::vector<qint64> ticks;

long StatusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// Runs command, then the event loop until done() and a second more; prints the largest gap.
template <class Command, class Done>
void Measure(const char* what, Command command, Done done) {
    ResetPeak();
    const long before = StatusKiB("VmRSS:");
    ticks.clear();
    const qint64 start = clock_.elapsed();
    ticks.push_back(start);
    QElapsedTimer own;
    own.start();
    command();
    const qint64 ownMs = own.elapsed();
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 end = clock_.elapsed();
    QTest::qWait(1000);
    ticks.push_back(clock_.elapsed());
    // Up to the command's end, and up to a second after it (the paints it asked for).
    qint64 gapToEnd = 0, gap = 0;
    for (size_t i = 1; i < ticks.size(); ++i) {
        gap = std::max(gap, ticks[i] - ticks[i - 1]);
        if (ticks[i - 1] < end)
            gapToEnd = std::max(gapToEnd, std::min(ticks[i], end) - ticks[i - 1]);
    }
    std::printf(
        "%-30s click %5lld ms, to the end %5lld ms, largest gap %5lld ms to the end, "
        "%5lld ms with a second more, RSS %5ld -> peak %5ld MiB\n",
        what, static_cast<long long>(ownMs), static_cast<long long>(end - start),
        static_cast<long long>(gapToEnd), static_cast<long long>(gap), before / 1024,
        StatusKiB("VmHWM:") / 1024);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int side = argc > 1 ? std::stoi(argv[1]) : 90;
    clock_.start();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [] { ticks.push_back(clock_.elapsed()); });
    tick.start(100);
    // A refusal (a pattern beyond the memory, say) is printed and closed.
    QTimer modal;
    QObject::connect(&modal, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message: %s\n", box->text().toStdString().c_str());
            box->accept();
        }
    });
    modal.start(50);

    TfmOrvane window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    RunControl& rc = window.Run();
    auto action = [&](const char* name) { window.findChild<QAction*>(name)->trigger(); };
    TBoardSelection& selection = window.findChild<TEditMenu*>("mnEdit")->Selection();
    QWidget* view = window.findChild<TBoardGrid*>("sg")->viewport();
    auto clipboardDone = [&] { return !rc.Clipboard().Busy(); };
    auto now = [] { return true; };

    action("miIsLife");
    rc.ResizeCommand(side, side);
    // "paste" after the side pastes what another program holds on the clipboard, nothing else.
    if (argc < 3 || std::string(argv[2]) != "paste") {
        action("acSpray");
        action("acSelectAll");
        Measure(
            "Copy", [&] { action("acCopy"); }, clipboardDone);
        std::printf("clipboard: %lld characters\n",
                    static_cast<long long>(QGuiApplication::clipboard()->text().size()));
        Measure(
            "Delete", [&] { action("acDelete"); }, now);
        action("acUndo");
        Measure(
            "Cut", [&] { action("acCut"); }, clipboardDone);
    }
    Measure(
        "Paste (read, floated)", [&] { action("acPaste"); }, clipboardDone);
    if (!selection.Floating()) return 1;
    QTest::mouseMove(view, QPoint(5, 5));
    // What the floating pattern's drawing costs, apart from the commands.
    Measure(
        "Paint with the paste floating", [&] { view->repaint(); }, now);
    Measure(
        "Turn the floating paste", [&] { action("acRotateClockwise"); }, now);
    Measure(
        "Turn it back", [&] { action("acRotateAnticlockwise"); }, now);
    Measure(
        "Place it", [&] { QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5)); }, now);
    return 0;
}
