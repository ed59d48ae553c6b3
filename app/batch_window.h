// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the batch runner: the headless window that keeps the status texts, answers the
// potential field's set-up from the command line once for all points and a command's question
// with a warning on stderr, going on.
#pragma once

#include <iostream>
#include <map>
#include <string>

#include "session/headless_window.h"

namespace orvane {

/// The set-up answers of the command line, given to every point as if each question had been
/// answered "Для всех" at the first one.
struct SetupAnswers {
    std::string G = "1";
    std::string name;  // UTF-8
    TColor color = 0;
    std::string mass = "1";
    std::string vx = "0";
    std::string vy = "0";
};

class BatchWindow : public HeadlessWindow {
public:
    explicit BatchWindow(SetupAnswers answers) : answers_(std::move(answers)) {
        for (int i = 0; i < StatusPanelCount; ++i)
            status_[i] = Message(kInitialStatusTexts[i]).Russian();
    }

    const std::string& Status(int panel) const { return status_[panel]; }

    void SetStatusText(int panel, const Message& text) override { status_[panel] = text.Russian(); }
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
    bool AskOkCancel(const Message& question) override {
        std::cerr << "orvane-batch: " << question << "\n";
        return true;
    }

private:
    SetupAnswers answers_;
    std::string status_[StatusPanelCount];
};

}  // namespace orvane
