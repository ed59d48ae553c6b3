// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the headless runner: it keeps the status texts and answers the potential field's
// set-up once for all points; the steps take their settings from the command line, not from a tool
// bar.
#pragma once

#include <map>
#include <string>

#include "core/window.h"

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

class BatchWindow : public IWindow {
public:
    explicit BatchWindow(SetupAnswers answers) : answers_(std::move(answers)) {
        for (int i = 0; i < StatusPanelCount; ++i)
            status_[i] = Message(kInitialStatusTexts[i]).Russian();
    }

    /// True once per shown step: the indicator is recoloured exactly on those.
    bool TakeShown() {
        const bool shown = shown_;
        shown_ = false;
        return shown;
    }
    const std::string& Status(int panel) const { return status_[panel]; }

    std::string ShowStepText() override { return {}; }
    void SetShowStepText(const std::string&) override {}
    std::string SleepTimeText() override { return "0"; }
    bool VacuumOn() override { return false; }
    void SetVacuumOn(bool) override {}
    void ShowFieldKind(FieldKindId, const Message&) override {}
    void SetCaption(const Message&) override {}
    void SetStatusText(int panel, const Message& text) override {
        status_[panel] = text.Russian();
    }
    void RepaintGrid() override {}
    void SetIndicatorColor(TColor) override { shown_ = true; }
    void SetActionCaption(ActionId, const Message&) override {}
    void SetActionEnabled(ActionId, bool) override {}
    void SetBusyCursor(bool) override {}
    void ReportError(const Message&) override {}
    void PostToWindowThread(std::function<void()> task) override { task(); }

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
    void SetUpBoardChanged(bool) override {}

private:
    SetupAnswers answers_;
    std::string status_[StatusPanelCount];
    bool shown_ = false;
};

}  // namespace orvane
