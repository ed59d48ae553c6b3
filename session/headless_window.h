// SPDX-License-Identifier: GPL-3.0-or-later
// A window for hosts that have none (the batch runner, a script's module): every member does
// nothing or gives the neutral answer, so a host derives from it and overrides only what it uses.
#pragma once

#include <functional>
#include <string>

#include "core/window.h"

namespace orvane {

class HeadlessWindow : public IWindow {
public:
    // What a step shows: nothing to show it on.
    void SetStatusText(int, const Message&) override {}
    void RepaintGrid() override {}
    void SetIndicatorColor(TColor) override {}

    // The tool bar: an empty show-every box, no pause and no vacuum; the host hands its steps
    // their settings (StepSettings) itself.
    std::string ShowStepText() override { return {}; }
    void SetShowStepText(const std::string&) override {}
    std::string SleepTimeText() override { return "0"; }
    bool VacuumOn() override { return false; }
    void SetVacuumOn(bool) override {}

    // The commands' feedback: there is no other thread than the host's, so a task posted to the
    // window's thread runs at once; a command goes on as if every question had its OK.
    void ShowFieldKind(FieldKindId, const Message&) override {}
    void SetCaption(const Message&) override {}
    void SetActionCaption(ActionId, const Message&) override {}
    void SetActionEnabled(ActionId, bool) override {}
    void SetBusyCursor(bool) override {}
    void ReportError(const Message&) override {}
    bool AskOkCancel(const Message&) override { return true; }
    void PostToWindowThread(std::function<void()> task) override { task(); }

    // The set-up's questions, answered as a user who closes every dialog and takes the presets
    // for all points: the default G, the preset texts and colour.
    std::string InputQuery(const Message&, const Message&,
                           const std::string& defaultText) override {
        return defaultText;
    }
    bool AskPointValue(const Message&, const Message&, std::string&, bool) override {
        return false;
    }
    TColor PickColor(TColor preset) override { return preset; }
    void SetUpBoardChanged(bool) override {}
};

}  // namespace orvane
