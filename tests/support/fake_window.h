// SPDX-License-Identifier: GPL-3.0-or-later
// A window for tests: records what the logic writes, each message as its key and arguments, and
// answers the set-up dialogs from scripted answers.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/window.h"
#include "support/message_text.h"

namespace orvane::testing {

/// One scripted answer of the point-data dialog: the text left in the edit box and how the dialog
/// was closed.
struct PointAnswer {
    enum Close { Ok, All, Closed };
    std::string text;
    Close close = Ok;
};

/// One dialog the logic showed.
struct Dialog {
    enum Kind { Query, Ask, Color };
    Kind kind = Query;
    Message caption;
    Message prompt;
    /// The text offered (the point question's "<hidden>" without its edit box), or the picker's
    /// preset colour.
    std::string text;
    bool operator==(const Dialog&) const = default;
};

inline void PrintTo(const Dialog& d, std::ostream* out) {
    *out << (d.kind == Dialog::Query ? "query " : d.kind == Dialog::Ask ? "ask " : "color ");
    if (d.kind != Dialog::Color) {
        PrintKeyAndArgs(d.caption, out);
        *out << " | ";
        PrintKeyAndArgs(d.prompt, out);
        *out << " | ";
    }
    *out << '"' << d.text << '"';
}

/// The status texts as written: (panel, text), in order.
using StatusLog = std::vector<std::pair<int, Message>>;

class FakeWindow : public IWindow {
    std::mutex mutex_;
    template <class F>
    auto Locked(F f) {
        std::lock_guard lock(mutex_);
        return f();
    }

public:
    FakeWindow() {
        for (int i = 0; i < StatusPanelCount; ++i) status[i] = Message(kInitialStatusTexts[i]);
    }

    std::string ShowStepText() override {
        return Locked([&] { return showStep; });
    }
    void SetShowStepText(const std::string& text) override {
        Locked([&] { showStep = text; });
    }
    std::string SleepTimeText() override {
        return Locked([&] { return sleepTime; });
    }
    bool VacuumOn() override {
        return Locked([&] { return vacuum; });
    }
    void SetVacuumOn(bool on) override {
        Locked([&] { vacuum = on; });
    }
    void ShowFieldKind(FieldKindId kind, const Message& text) override {
        Locked([&] { checkedKind = kind, caption = text; });
    }
    void SetCaption(const Message& text) override {
        Locked([&] { caption = text; });
    }
    void ShowLifeRule(const std::string& rule) override {
        Locked([&] { lifeRule = rule; });
    }
    void SetStatusText(int panel, const Message& text) override {
        Locked([&] {
            status[panel] = text;
            statusLog.emplace_back(panel, text);
        });
    }
    void RepaintGrid() override {
        Locked([&] { ++repaints; });
    }
    void SetUpBoardChanged(bool) override { RepaintGrid(); }
    void SetIndicatorColor(TColor color) override {
        Locked([&] { indicator = color; });
    }
    void SetActionCaption(ActionId action, const Message& text) override {
        Locked([&] { captions[static_cast<int>(action)] = text; });
    }
    void SetActionEnabled(ActionId action, bool enabled) override {
        Locked([&] { this->enabled[static_cast<int>(action)] = enabled; });
    }
    void SetBusyCursor(bool busy) override {
        Locked([&] { busyCursor = busy; });
    }
    void ReportError(const Message& message) override {
        Locked([&] { errors.push_back(message); });
    }
    /// Logs the question; the next scripted answer, OK when there is none.
    bool AskOkCancel(const Message& question) override {
        return Locked([&] {
            questions.push_back(question);
            if (okAnswers.empty()) return true;
            const bool ok = okAnswers.front();
            okAnswers.pop_front();
            return ok;
        });
    }
    void PostToWindowThread(std::function<void()> task) override {
        Locked([&] { posted.push_back(std::move(task)); });
    }
    /// How many posted tasks wait for the window's thread.
    size_t Waiting() {
        return Locked([&] { return posted.size(); });
    }
    /// Runs what was posted (at most `most` tasks), as the window's event loop would; returns how
    /// many tasks ran.
    int Pump(int most = INT32_MAX) {
        int ran = 0;
        while (ran < most) {
            std::function<void()> task;
            {
                std::lock_guard lock(mutex_);
                if (posted.empty()) return ran;
                task = std::move(posted.front());
                posted.pop_front();
            }
            task();
            ++ran;
        }
        return ran;
    }

    std::string InputQuery(const Message& c, const Message& prompt,
                           const std::string& defaultText) override {
        std::lock_guard lock(mutex_);
        log.push_back({Dialog::Query, c, prompt, defaultText});
        if (onDialog) onDialog();
        if (queryAnswers.empty()) return defaultText;
        std::string answer = queryAnswers.front();
        queryAnswers.pop_front();
        return answer;
    }
    bool AskPointValue(const Message& c, const Message& label, std::string& text,
                       bool showEdit) override {
        std::lock_guard lock(mutex_);
        log.push_back({Dialog::Ask, c, label, showEdit ? text : std::string("<hidden>")});
        if (onDialog) onDialog();
        if (pointAnswers.empty()) {
            if (!answerEveryPoint)
                throw std::logic_error("unexpected point question: " + label.Russian());
            return forAll;  // the offered text stays, the choice as it was
        }
        PointAnswer answer = pointAnswers.front();
        pointAnswers.pop_front();
        if (showEdit) text = answer.text;
        if (answer.close == PointAnswer::Ok) forAll = true;
        if (answer.close == PointAnswer::All) forAll = false;
        return forAll;
    }
    TColor PickColor(TColor preset) override {
        std::lock_guard lock(mutex_);
        log.push_back({Dialog::Color, {}, {}, std::to_string(preset)});
        if (colorAnswers.empty()) return preset;
        const int answer = colorAnswers.front();
        colorAnswers.pop_front();
        return answer < 0 ? preset : static_cast<TColor>(answer);
    }

    // What the logic wrote, and the answers it will get; read and set while no step runs.
    std::string showStep = "1";
    std::string sleepTime = "0";
    bool vacuum = false;
    FieldKindId checkedKind = FieldKindId::Potential;
    Message caption;
    /// The Life rule last shown; none shown yet at start-up.
    std::string lifeRule;
    Message status[StatusPanelCount];
    StatusLog statusLog;
    int repaints = 0;
    TColor indicator = clBtnFace;
    Message captions[3] = {MessageKey::ActionStep, MessageKey::ActionStart, MessageKey::ActionLoad};
    bool enabled[3] = {true, true, true};
    bool busyCursor = false;

    std::deque<std::string> queryAnswers;
    std::deque<PointAnswer> pointAnswers;
    std::deque<int> colorAnswers;   // -1 cancels the picker
    bool forAll = false;            // the point dialog's hidden choice
    bool answerEveryPoint = false;  // unscripted point questions take the offered answer
    std::vector<Dialog> log;
    std::vector<Message> errors;
    std::deque<bool> okAnswers;      // for AskOkCancel: true OK, false Cancel
    std::vector<Message> questions;  // what AskOkCancel was asked
    std::function<void()> onDialog;  // called (under the fake's lock) whenever a dialog shows
    std::deque<std::function<void()>> posted;
};

}  // namespace orvane::testing
