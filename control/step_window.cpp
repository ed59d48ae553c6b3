// The set-up's questions carried to the window's thread (see step_window.h).
#include "step_window.h"

#include <utility>

namespace orvane {

std::string StepWindow::InputQuery(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) {
    return questions_.Ask<std::string>(
        [=, this] { return window_.InputQuery(caption, prompt, defaultText); }, abandon_);
}

bool StepWindow::AskPointValue(const std::string& caption, const std::string& label,
                               std::string& text, bool showEdit) {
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
    return questions_.Ask<TColor>([=, this] { return window_.PickColor(preset); }, abandon_);
}

}  // namespace orvane
