// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up's questions carried to the window's thread (see step_window.h).
#include "step_window.h"

#include <utility>

namespace orvane {

void StepWindow::SetUpBoardChanged(bool finished) {
    setUpUnshown_ = true;
    if (finished ||
        std::chrono::steady_clock::now() - setUpShown_ >= std::chrono::milliseconds(100))
        ShowSetUpBoard();
}

void StepWindow::ShowSetUpBoard() {
    if (!setUpUnshown_) return;
    setUpUnshown_ = false;
    RepaintGrid();
    // Counted from the end of the repaint: a repaint slower than the interval would otherwise
    // come at every body.
    setUpShown_ = std::chrono::steady_clock::now();
}

std::string StepWindow::InputQuery(const Message& caption, const Message& prompt,
                                   const std::string& defaultText) {
    ShowSetUpBoard();
    return questions_.Ask<std::string>(
        [=, this] { return window_.InputQuery(caption, prompt, defaultText); }, abandon_);
}

bool StepWindow::AskPointValue(const Message& caption, const Message& label, std::string& text,
                               bool showEdit) {
    ShowSetUpBoard();
    auto answer = questions_.Ask<std::pair<bool, std::string>>(
        [=, this] {
            std::string edited = text;
            const bool forAll = window_.AskPointValue(caption, label, edited, showEdit);
            return std::pair{forAll, edited};
        },
        abandon_);
    text = answer.second;
    return answer.first;
}

TColor StepWindow::PickColor(TColor preset) {
    ShowSetUpBoard();
    return questions_.Ask<TColor>([=, this] { return window_.PickColor(preset); }, abandon_);
}

}  // namespace orvane
