// orvane-batch: runs a board for many steps without a window, printing the status texts of every
// shown step, and writes the board at the end. Exit status: 0 done, 1 a load, option or step error,
// 2 bad usage.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_window.h"
#include "core/numtext.h"
#include "core/session.h"
#include "files/file_commands.h"

using namespace orvane;

namespace {

const char* const kUsage =
    "usage: orvane-batch [--kind potential|life|gravity] [--size C R] [--spray] [--vacuum]\n"
    "                    [--steps N] [--show-every N] [--sep C] [--output FILE]\n"
    "                    [--G g] [--mass m] [--vx v] [--vy v] [--color c] [--name s]\n"
    "                    [INPUT]\n"
    "INPUT is a board file (.ov) or a Life pattern (.lif); the board starts 90 by 90.\n"
    "Every shown step prints the status texts of panels 0 to 5, separated by tabs.\n";

struct UsageError {
    std::string message;
};

struct Options {
    FieldKindId kind = FieldKindId::Potential;
    std::optional<std::pair<std::string, std::string>> size;
    bool spray = false;
    bool vacuum = false;
    std::string steps = "1";
    std::string showEvery = "1";
    std::optional<char> separator;
    std::string output;
    std::string input;
    SetupAnswers answers;
    std::string color = "0";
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
            if (k == "potential") o.kind = FieldKindId::Potential;
            else if (k == "life") o.kind = FieldKindId::Life;
            else if (k == "gravity") o.kind = FieldKindId::Gravity;
            else throw UsageError{"unknown kind '" + k + "'"};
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
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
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
    StrToFloat(o.answers.G);
    if (StrToFloat(o.answers.mass) == 0) throw ConvertError("Масса не может быть нулевой");
    StrToFloat(o.answers.vx);
    StrToFloat(o.answers.vy);
    o.answers.color = static_cast<TColor>(StrToInt(o.color));
    Utf8ToCp1251(o.answers.name);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int Run(Options& o) {
    if (o.separator) SetDecimalSeparator(*o.separator);
    CheckAnswers(o);
    const int32_t steps = StrToInt(o.steps);
    if (steps < 0) throw UsageError{"--steps must not be negative"};

    BatchWindow window(o.showEvery, o.vacuum, o.answers);
    Session session(window);
    if (o.size) session.Resize(StrToInt(o.size->first), StrToInt(o.size->second));
    session.SelectFieldKind(o.kind);
    if (!o.input.empty()) {
        const LoadEntry entry = EndsWith(o.input, ".lif") ? LoadEntry::LifePattern : LoadEntry::BoardFile;
        const LoadResult loaded = LoadFile(session, o.input, static_cast<int>(entry));
        if (!loaded.ok) throw std::runtime_error(loaded.error);
    }
    if (o.spray) session.Spray();

    const bool progress = isatty(STDERR_FILENO) && steps > 1;
    auto lastReport = std::chrono::steady_clock::now();
    for (int32_t i = 1; i <= steps; ++i) {
        session.DoStep();
        if (window.TakeShown()) {
            std::string line = window.Status(0);
            for (int panel = 1; panel <= 5; ++panel) line += "\t" + window.Status(panel);
            std::cout << line << '\n';
        }
        if (progress && std::chrono::steady_clock::now() - lastReport > std::chrono::milliseconds(500)) {
            lastReport = std::chrono::steady_clock::now();
            std::cerr << "\rшаг " << i << " из " << steps << std::flush;
        }
    }
    if (progress) std::cerr << "\r\033[K" << std::flush;
    std::cout.flush();
    if (!o.output.empty()) SaveFile(session, o.output);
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
        std::cerr << "orvane-batch: " << e.what() << "\n";
        return 1;
    }
}
