// SPDX-License-Identifier: GPL-3.0-or-later
// orvane-batch: runs a board for many steps without a window, printing the status texts of every
// shown step, and writes the board (and its picture or animation, when asked) at the end. Exit
// status: 0 done, 1 a load, option or step error, 2 bad usage.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/board_memory.h"
#include "core/numtext.h"
#include "session/answering_window.h"
#include "session/load_save.h"
#include "session/pictures.h"
#include "session/run_loop.h"
#include "session/session.h"

using namespace orvane;

namespace {

const char* const kUsage =
    "usage: orvane-batch [--kind potential|life|gravity] [--size C R] [--spray] [--vacuum]\n"
    "                    [--steps N] [--show-every N] [--sep C] [--output FILE]\n"
    "                    [--G g] [--mass m] [--vx v] [--vy v] [--color c] [--name s]\n"
    "                    [--time] [--png FILE] [--gif FILE] [--cell N] [--gif-delay MS] [INPUT]\n"
    "       orvane-batch --version | --help\n"
    "INPUT is a board file (.ov) or a Life pattern (.lif, .rle, .cells), a regular file or a pipe\n"
    "(such as <(command)) no larger than half the available memory; the board starts 90 by 90.\n"
    "Every shown step prints the status texts of panels 0 to 5, separated by tabs.\n"
    "--time prints on stderr, after the run, the steps computed and cell updates per second, for\n"
    "the potential field the sub-steps and body pairs (of the accelerations) per second, and the\n"
    "steps passed over when the board repeated.\n"
    "A Life or Gravity board (without --vacuum) that comes back to an earlier state repeats from\n"
    "there on: whole periods of steps that no shown step falls in are counted without computing\n"
    "them, and every shown step and the final board are what computing them all gives.\n"
    "--png writes the final board as a picture, --gif the board at the start and at every shown\n"
    "step as an animation (each frame shown --gif-delay ms, at least 20); one pixel per cell, or\n"
    "with --cell N, N pixels per cell with the window's grid lines between them. A picture larger\n"
    "than its format holds or than the memory allows is refused before the run, naming the "
    "largest\n"
    "cell size that fits.\n";

// Told by --help alone: the usage that follows an error is the one scripts have always seen.
const char* const kRuleUsage =
    "Life's rule: --rule B/S, such as B36/S23 or 23/36, the counts of live neighbours (0 to 8) at\n"
    "which a cell is born and survives; Conway's B3/S23 without it. Hensel's letters after a\n"
    "count name the shapes of its neighbours (B2-a/S12), V or H at the end counts the von\n"
    "Neumann or hexagonal neighbours (B2/S013V), and MAP with a table of every case (as Golly\n"
    "writes it) gives any two-state rule. A birth on 0 is taken as written: every empty cell\n"
    "without live neighbours is born. Generations rules as Golly writes them,\n"
    "survival/birth/states (345/2/4; /2/3 is Brian's Brain) or B2/S345/C4, up to 256 states: a\n"
    "live cell that does not survive fades through the states above 1 and empties after the last;\n"
    "they count no more as neighbours, and a board file keeps the live cells alone.\n"
    "A pattern's rule (RLE's rule = line, a #R line) becomes Life's rule; a torus in it\n"
    "(rule = B3/S23:T64,64) sizes an empty board. --output writes RLE when FILE ends in .rle (the\n"
    "whole board with the rule and the board's torus), otherwise a board file, which keeps no "
    "rule.\n";

// Not derived from std::exception, so main can tell it apart: it ends with status 2 and the usage
// text, other errors with status 1 and their message alone.
struct UsageError {
    std::string message;
};

struct Options {
    FieldKindId kind = kStartUpFieldKind;
    std::optional<std::string> rule;
    std::optional<std::pair<std::string, std::string>> size;
    bool spray = false;
    bool vacuum = false;
    std::string steps = "1";
    std::string showEvery = "1";
    std::optional<char> separator;
    std::string output;
    std::string input;
    SetupAnswers answers;
    // Kept apart from answers, whose color is already a TColor; CheckAnswers converts this text
    // into it.
    std::string color = "0";
    bool time = false;
    std::string png;
    std::string gif;
    // Unset differs from "1": without --cell the default layout is used, while --cell 1 asks for
    // the layout with grid lines.
    std::optional<std::string> cell;
    std::string gifDelay = "0";
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    auto value = [&](size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw UsageError{"option " + args[i] + " needs a value"};
        return args[++i];
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--kind") {
            const std::string& k = value(i);
            const FieldKind* kind = FieldKindByBatchName(k);
            if (!kind) throw UsageError{"unknown kind '" + k + "'"};
            o.kind = kind->id;
        } else if (a == "--rule") {
            o.rule = value(i);
        } else if (a == "--size") {
            const std::string& c = value(i);
            o.size = {c, value(i)};
        } else if (a == "--spray") {
            o.spray = true;
        } else if (a == "--vacuum") {
            o.vacuum = true;
        } else if (a == "--steps") {
            o.steps = value(i);
        } else if (a == "--show-every") {
            o.showEvery = value(i);
        } else if (a == "--sep") {
            const std::string& s = value(i);
            if (s.size() != 1) throw UsageError{"--sep takes one character"};
            o.separator = s[0];
        } else if (a == "--output") {
            o.output = value(i);
        } else if (a == "--G") {
            o.answers.G = value(i);
        } else if (a == "--mass") {
            o.answers.mass = value(i);
        } else if (a == "--vx") {
            o.answers.vx = value(i);
        } else if (a == "--vy") {
            o.answers.vy = value(i);
        } else if (a == "--color") {
            o.color = value(i);
        } else if (a == "--name") {
            o.answers.name = value(i);
        } else if (a == "--time") {
            o.time = true;
        } else if (a == "--png") {
            o.png = value(i);
        } else if (a == "--gif") {
            o.gif = value(i);
        } else if (a == "--cell") {
            o.cell = value(i);
        } else if (a == "--gif-delay") {
            o.gifDelay = value(i);
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage << kRuleUsage;
            std::exit(0);
        } else if (a == "--version") {
            std::cout << "orvane " ORVANE_VERSION "\n";
            std::exit(0);
        } else if (a.size() > 1 && a[0] == '-') {
            throw UsageError{"unknown option " + a};
        } else if (o.input.empty()) {
            o.input = a;
        } else {
            throw UsageError{"more than one input file"};
        }
    }
    return o;
}

// Refuses the set-up answers that the dialogs would refuse, before anything runs.
void CheckAnswers(Options& o) {
    // The results of these conversions are dropped: they are called for the exception that a
    // malformed text raises. The answers stay as text, since BatchWindow hands them to the set-up
    // in that form.
    StrToFloat(o.answers.G);
    if (StrToFloat(o.answers.mass) == 0) throw std::runtime_error("Масса не может быть нулевой");
    StrToFloat(o.answers.vx);
    StrToFloat(o.answers.vy);
    o.answers.color = static_cast<TColor>(StrToInt(o.color));
    Utf8ToCp1251(o.answers.name);
}

// What --time reports: the time spent in the steps alone (not in printing), the sub-steps the
// potential field ran and the body pairs its accelerations visited. A step's time includes passing
// over the repeats before it, a matter of a few operations.
struct RunTiming {
    std::chrono::steady_clock::time_point started;
    double seconds = 0;
    int64_t steps = 0;
    double cells = 0;
    int64_t subSteps = 0;
    double pairs = 0;

    void Start() { started = std::chrono::steady_clock::now(); }
    void Stop(Session& session) {
        seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ++steps;
        cells += static_cast<double>(session.board().ColCount) * session.board().RowCount;
        if (!session.PotentialFieldCurrent() || !session.PotentialField()->Bodies) return;
        const int32_t done = session.Progress().done.load(std::memory_order_relaxed);
        const double n = static_cast<double>(session.PotentialField()->Bodies->size());
        subSteps += done;
        pairs += done * n * (n - 1) / 2;
    }
    void Report(Session& session, int64_t passedOver, std::ostream& out) const {
        const double s = seconds > 0 ? seconds : 1e-9;
        char line[256];
        std::snprintf(line, sizeof line,
                      "orvane-batch: %lld steps in %.3f s: %.1f steps/s, %.4g cell updates/s\n",
                      static_cast<long long>(steps), seconds, steps / s, cells / s);
        out << line;
        if (session.PotentialFieldCurrent()) {
            std::snprintf(line, sizeof line,
                          "orvane-batch: %lld sub-steps: %.4g sub-steps/s, %.4g pairs/s\n",
                          static_cast<long long>(subSteps), subSteps / s, pairs / s);
            out << line;
        }
        if (passedOver > 0) {
            std::snprintf(
                line, sizeof line,
                "orvane-batch: %lld steps passed over: the board repeats every %lld steps\n",
                static_cast<long long>(passedOver), static_cast<long long>(session.RepeatPeriod()));
            out << line;
        }
    }
};

PictureLayout Layout(const Options& o) {
    if (!o.cell) return {};
    const int32_t size = StrToInt(*o.cell);
    if (size < 1 || size > 4096) throw UsageError{"--cell takes a size from 1 to 4096"};
    return {size, true};
}

int Run(Options& o) {
    CheckAnswers(o);
    const int32_t steps = StrToInt(o.steps);
    if (steps < 0) throw UsageError{"--steps must not be negative"};
    const PictureLayout layout = Layout(o);
    const int32_t gifDelay = StrToInt(o.gifDelay);
    if (gifDelay < 0) throw UsageError{"--gif-delay must not be negative"};

    AnsweringWindow window(o.answers);
    Session session(window);
    if (o.separator) session.SetFormat({*o.separator});
    if (o.size) session.Resize(StrToInt(o.size->first), StrToInt(o.size->second));
    if (o.rule) session.SetLifeRule(*o.rule);
    session.SelectFieldKind(o.kind);
    if (!o.input.empty()) {
        // A name with no known ending is read as a board file; so is a pipe given as /dev/fd/N.
        const FileFormat* format = FormatForPath(o.input);
        ReadOptions reading;
        reading.allowPipe = true;
        const FileResult loaded =
            LoadFile(session, o.input, format ? *format : BoardFileFormat(), reading);
        if (!loaded.ok) throw MessageError(loaded.error);
        if (!loaded.note.Empty()) std::cerr << "orvane-batch: " << loaded.note << "\n";
    }
    if (o.spray) session.Spray();
    // Steps never change the board's size: a picture too large is refused before the run.
    if (!o.png.empty()) CheckPictureFits(session.board(), PictureKind::Png, layout);
    std::optional<AnimationRecording> animation;
    if (!o.gif.empty()) {
        animation.emplace(session, layout, gifDelay);
        session.SetOnShownStep([&](const Session& shown) {
            if (!animation->Full() && !animation->Add(shown))
                std::cerr << "orvane-batch: анимация достигла предела в "
                          << (kAnimationByteCap >> 20)
                          << " МиБ, следующие шаги в неё не записаны\n";
        });
    }

    const bool progress = isatty(STDERR_FILENO) && steps > 1;
    auto lastReport = std::chrono::steady_clock::now();
    RunTiming timing;
    timing.Start();
    const StepSettings settings{o.showEvery, o.vacuum};
    const RunTotals totals =
        RunSteps(session, settings, steps, [&](const StepReport& step, int64_t done) {
            timing.Stop(session);
            if (step.shown) {
                std::string line = window.Status(0);
                for (int panel = 1; panel <= 5; ++panel) line += "\t" + window.Status(panel);
                std::cout << line << '\n';
            }
            if (progress &&
                std::chrono::steady_clock::now() - lastReport > std::chrono::milliseconds(500)) {
                lastReport = std::chrono::steady_clock::now();
                std::cerr << "\rшаг " << done << " из " << steps << std::flush;
            }
            timing.Start();
        });
    if (progress) std::cerr << "\r\033[K" << std::flush;
    if (o.time) timing.Report(session, totals.passedOver, std::cerr);
    std::cout.flush();
    if (!o.output.empty()) {
        // What the window asks before it writes, the batch runner says on stderr, and goes on.
        const Message warning = SaveWarning(session, FormatToWrite(o.output));
        if (!warning.Empty()) std::cerr << "orvane-batch: " << warning << "\n";
        const FileResult saved = SaveFile(session, o.output);
        if (!saved.ok) throw MessageError(saved.error);
    }
    if (!o.png.empty()) {
        const FileResult saved = SavePicture(session, o.png, PictureKind::Png, layout);
        if (!saved.ok) throw MessageError(saved.error);
    }
    if (animation) {
        const FileResult saved = animation->Finish(o.gif);
        if (!saved.ok) throw MessageError(saved.error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options = ParseOptions(argc, argv);
        return Run(options);
    } catch (const UsageError& e) {
        std::cerr << "orvane-batch: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "orvane-batch: " << MessageOf(e) << "\n";
        return 1;
    }
}
