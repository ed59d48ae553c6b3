// SPDX-License-Identifier: GPL-3.0-or-later
// The reference check's side of Generations: a session runs a board of many states under a rule
// for some generations, as the window does, and writes every cell's state. Standard input: "W H
// RULE GENERATIONS", then H rows of W states, blank-separated; standard output: the H rows after
// the generations, in the same form. With --rle: the board as it was read, as multi-state RLE
// (RleStatesText) instead, not run.
#include <iostream>
#include <string>

#include "files/pattern_text.h"
#include "session/headless_window.h"
#include "session/session.h"

int main(int argc, char** argv) {
    using namespace orvane;
    const bool rle = argc > 1 && std::string(argv[1]) == "--rle";
    int32_t width = 0, height = 0;
    std::string rule;
    int64_t generations = 0;
    if (!(std::cin >> width >> height >> rule >> generations)) return 2;
    HeadlessWindow window;
    Session session(window);
    session.Resize(width, height);
    session.SelectFieldKind(FieldKindId::Life);
    session.SetLifeRule(rule);
    bool read = true;
    session.EditCells([&](Board& board) {
        for (int32_t r = 0; r < height; ++r)
            for (int32_t c = 0; c < width; ++c) {
                int state = 0;
                read = read && static_cast<bool>(std::cin >> state);
                SetCellState(board, c, r, state);
            }
        return true;
    });
    if (!read) return 2;
    if (rle) {
        std::cout << RleStatesText(session.board(), session.LifeRuleText());
        return 0;
    }
    const StepSettings settings{"0", false};
    for (int64_t g = 0; g < generations; ++g) session.DoStep(settings);
    const Board& board = session.board();
    for (int32_t r = 0; r < height; ++r) {
        std::string line;
        for (int32_t c = 0; c < width; ++c) {
            if (c > 0) line += ' ';
            line += std::to_string(CellState(board, c, r));
        }
        std::cout << line << '\n';
    }
    return 0;
}
