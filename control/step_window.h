// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a session under run control sees it: a repaint publishes a new frame first, and the
// set-up's questions asked away from the window's thread are carried there; the texts a step
// leaves in the status bar are kept for the Reset command.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "control/window_questions.h"
#include "core/window.h"

namespace orvane {

/// The status texts a step leaves: panels 0 to 5 (panel 6 belongs to the pointer).
using StepStatusTexts = std::array<Message, StatusPanelCount - 1>;

class StepWindow : public IWindow {
public:
    /// publish makes a frame of the board (the caller of a repaint holds the board lock); abandon
    /// tells a thread waiting for an answer that its step is to be given up.
    StepWindow(IWindow& window, WindowQuestions& questions, std::function<void()> publish,
               std::function<bool()> abandon)
        : window_(window), questions_(questions), publish_(std::move(publish)),
          abandon_(std::move(abandon)) {}

    // IStatusView
    void SetStatusText(int panel, const Message& text) override {
        {
            std::lock_guard lock(textsMutex_);
            if (panel >= 0 && panel < static_cast<int>(texts_.size())) texts_[panel] = text;
        }
        window_.SetStatusText(panel, text);
    }
    /// The texts of the step's panels as last written through here, the initial ones before.
    StepStatusTexts StatusTexts() {
        std::lock_guard lock(textsMutex_);
        return texts_;
    }
    void RepaintGrid() override {
        publish_();
        window_.RepaintGrid();
    }
    void SetIndicatorColor(TColor color) override { window_.SetIndicatorColor(color); }
    bool WantsStepFigures() override { return window_.WantsStepFigures(); }
    void StepShown(const StepFigures& figures) override { window_.StepShown(figures); }

    // IToolBar
    std::string ShowStepText() override { return window_.ShowStepText(); }
    void SetShowStepText(const std::string& text) override { window_.SetShowStepText(text); }
    std::string SleepTimeText() override { return window_.SleepTimeText(); }
    bool VacuumOn() override { return window_.VacuumOn(); }
    void SetVacuumOn(bool on) override { window_.SetVacuumOn(on); }

    // ICommandFeedback
    void ShowFieldKind(FieldKindId kind, const Message& caption) override {
        window_.ShowFieldKind(kind, caption);
    }
    void SetCaption(const Message& caption) override { window_.SetCaption(caption); }
    void ShowLifeRule(const std::string& rule) override { window_.ShowLifeRule(rule); }
    void SetActionCaption(ActionId action, const Message& caption) override {
        window_.SetActionCaption(action, caption);
    }
    void SetActionEnabled(ActionId action, bool enabled) override {
        window_.SetActionEnabled(action, enabled);
    }
    void SetBusyCursor(bool busy) override { window_.SetBusyCursor(busy); }
    void ReportError(const Message& message) override { window_.ReportError(message); }
    bool AskOkCancel(const Message& question) override { return window_.AskOkCancel(question); }
    void PostToWindowThread(std::function<void()> task) override {
        window_.PostToWindowThread(std::move(task));
    }

    // ISetUpQuestions
    std::string InputQuery(const Message& caption, const Message& prompt,
                           const std::string& defaultText) override;
    bool AskPointValue(const Message& caption, const Message& label, std::string& text,
                       bool showEdit) override;
    TColor PickColor(TColor preset) override;
    /// Shown a few times a second, and before every question: publishing copies every body, so
    /// a frame per body would make the set-up grow with the square of the bodies.
    void SetUpBoardChanged(bool finished) override;

private:
    /// Publishes a set-up change not shown yet.
    void ShowSetUpBoard();

    IWindow& window_;
    WindowQuestions& questions_;
    std::function<void()> publish_;
    std::function<bool()> abandon_;
    std::mutex textsMutex_;
    StepStatusTexts texts_{Message(kInitialStatusTexts[0]), Message(kInitialStatusTexts[1]),
                           Message(kInitialStatusTexts[2]), Message(kInitialStatusTexts[3]),
                           Message(kInitialStatusTexts[4]), Message(kInitialStatusTexts[5])};
    bool setUpUnshown_ = false;
    std::chrono::steady_clock::time_point setUpShown_{};
};

}  // namespace orvane
