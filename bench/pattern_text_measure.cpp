// SPDX-License-Identifier: GPL-3.0-or-later
// Times the pattern text of the clipboard, one operation per run so that the peak memory of each
// can be read from outside (/usr/bin/time -v):
//   measure_pattern_text read FILE [COLUMNS ROWS]   ReadPatternText of the file's text
//   measure_pattern_text write SIDE                  RleText of a random SIDE x SIDE layer
//   measure_pattern_text rle COLUMNS PERCENT BYTES   writes to stdout a random RLE of rows of
//                                                    COLUMNS cells, PERCENT of them live, of at
//                                                    least BYTES bytes (for the batch runner)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "core/message.h"
#include "core/random.h"
#include "files/file_io.h"
#include "files/pattern_text.h"

using namespace orvane;

namespace {

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rows of random cells as RLE runs, in lines of at most 70 characters, the header last known:
// the rows are written first and the header put before them.
void WriteRandomRle(int64_t columns, double live, int64_t bytes) {
    RandomGenerator random;
    const uint64_t threshold = RandomGenerator::RealThreshold(live);
    std::string body, line;
    const auto put = [&](int64_t count, char tag) {
        std::string run = count > 1 ? std::to_string(count) : std::string();
        run += tag;
        if (line.size() + run.size() > 70) {
            body += line + "\n";
            line.clear();
        }
        line += run;
    };
    int64_t rows = 0;
    while (static_cast<int64_t>(body.size()) < bytes) {
        bool alive = random.NextRealBelow(threshold);
        int64_t run = 1;
        for (int64_t c = 1; c < columns; ++c) {
            const bool next = random.NextRealBelow(threshold);
            if (next == alive) {
                ++run;
                continue;
            }
            put(run, alive ? 'o' : 'b');
            alive = next;
            run = 1;
        }
        put(run, alive ? 'o' : 'b');
        put(1, '$');
        ++rows;
    }
    put(1, '!');
    body += line + "\n";
    std::printf("x = %lld, y = %lld, rule = B3/S23\n", static_cast<long long>(columns),
                static_cast<long long>(rows));
    std::fwrite(body.data(), 1, body.size(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "read" && (argc == 3 || argc == 5)) {
            const std::string text = ReadWholeFile(argv[2]);
            PatternTextLimits limits;
            if (argc == 5) limits = {std::atoll(argv[3]), std::atoll(argv[4])};
            TextPattern pattern;
            std::string outcome = "read";
            const double s = SecondsOf([&] {
                try {
                    pattern = ReadPatternText(text, limits);
                } catch (const std::exception& e) {
                    outcome = MessageOf(e).Russian();
                }
            });
            std::printf("%zu bytes: %.4f s, %d x %d: %s\n", text.size(), s, pattern.cells.Columns(),
                        pattern.cells.Rows(), outcome.c_str());
            return 0;
        }
        if (mode == "write" && argc == 3) {
            const int32_t side = std::atoi(argv[2]);
            Board board;
            ResizeBoard(board, side, side);
            RandomGenerator random;
            Spray(board, random);
            std::string rle;
            const double s = SecondsOf([&] { rle = RleText(board.Cells, "B3/S23"); });
            std::printf("RleText of %d x %d: %.4f s, %zu bytes\n", side, side, s, rle.size());
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", MessageOf(e).Russian().c_str());
        return 1;
    }
    if (mode == "rle" && argc == 5) {
        WriteRandomRle(std::atoll(argv[2]), std::atof(argv[3]) / 100, std::atoll(argv[4]));
        return 0;
    }
    std::fprintf(stderr,
                 "usage: measure_pattern_text read FILE [COLUMNS ROWS] | write SIDE | "
                 "rle COLUMNS PERCENT BYTES\n");
    return 2;
}
