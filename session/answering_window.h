// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a host without one that keeps what a step shows (the batch runner, a script's
// module): the headless window that keeps the status panels' messages and answers the potential
// field's set-up once for all points.
#pragma once

#include <map>
#include <string>

#include "session/headless_window.h"

namespace orvane {

/// The set-up answers a host was given, given to every point as if each question had been
/// answered "Для всех" at the first one.
struct SetupAnswers {
    std::string G = "1";
    std::string name;  // UTF-8
    TColor color = 0;
    std::string mass = "1";
    std::string vx = "0";
    std::string vy = "0";
};

class AnsweringWindow : public HeadlessWindow {
public:
    explicit AnsweringWindow(SetupAnswers answers = {}) : answers_(std::move(answers)) {
        for (int i = 0; i < StatusPanelCount; ++i) status_[i] = Message(kInitialStatusTexts[i]);
    }

    /// The panel's text in the catalogue's Russian, as the program shows it.
    std::string Status(int panel) const { return status_[panel].Russian(); }
    const Message& StatusMessage(int panel) const { return status_[panel]; }
    const SetupAnswers& Answers() const { return answers_; }
    void SetAnswers(SetupAnswers answers) { answers_ = std::move(answers); }

    void SetStatusText(int panel, const Message& text) override { status_[panel] = text; }
    std::string InputQuery(const Message&, const Message&, const std::string&) override {
        return answers_.G;
    }
    bool AskPointValue(const Message&, const Message& label, std::string& text, bool) override {
        const std::map<MessageKey, const std::string*> byLabel = {
            {MessageKey::SetUpName, &answers_.name},
            {MessageKey::SetUpMass, &answers_.mass},
            {MessageKey::SetUpVelocityX, &answers_.vx},
            {MessageKey::SetUpVelocityY, &answers_.vy}};
        if (auto it = byLabel.find(label.Key()); it != byLabel.end()) text = *it->second;
        return false;
    }
    TColor PickColor(TColor) override { return answers_.color; }

private:
    SetupAnswers answers_;
    Message status_[StatusPanelCount];
};

}  // namespace orvane
