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
        for (int i = 0; i < StatusPanelCount; ++i) status_[i] = kInitialStatusTexts[i];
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
    void ShowFieldKind(FieldKindId, const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void SetStatusText(int panel, const std::string& text) override { status_[panel] = text; }
    void RepaintGrid() override {}
    void SetIndicatorColor(TColor) override { shown_ = true; }
    void SetActionCaption(ActionId, const std::string&) override {}
    void SetActionEnabled(ActionId, bool) override {}
    void SetBusyCursor(bool) override {}
    void ReportError(const std::string&) override {}
    void PostToWindowThread(std::function<void()> task) override { task(); }

    std::string InputQuery(const std::string&, const std::string&, const std::string&) override {
        return answers_.G;
    }
    bool AskPointValue(const std::string&, const std::string& label, std::string& text,
                       bool) override {
        const std::map<std::string, const std::string*> byLabel = {
            {"Имя:", &answers_.name},
            {"Масса:", &answers_.mass},
            {"Скорость по оси X:", &answers_.vx},
            {"Скорость по оси Y:", &answers_.vy}};
        if (auto it = byLabel.find(label); it != byLabel.end()) text = *it->second;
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
