// SPDX-License-Identifier: GPL-3.0-or-later
// The step worker: the thread on which a window command that takes a step (the Step command, Stop's
// closing step, undo during a run) runs, so that the window's thread keeps its event loop through a
// step that may take minutes. The export thread (picture_export.h) is one more of these.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/window.h"

namespace orvane {

class StepWorker {
public:
    explicit StepWorker(ICommandFeedback& window) : window_(window) {}
    /// Waits for a command under way; its owner has asked the command's step to give up first.
    ~StepWorker();
    StepWorker(const StepWorker&) = delete;
    StepWorker& operator=(const StepWorker&) = delete;

    /// Starts command on the worker; false, doing nothing, while another is under way. Once the
    /// command has ended, done runs on the window's thread with the message of the error that left
    /// the command (empty when none). Window's thread only.
    bool Start(std::function<void()> command, std::function<void(const Message& error)> done);
    /// True from Start until done is called. Window's thread only.
    bool Busy() const { return state_->thread.joinable(); }

private:
    // Shared with the task that reports the end, which may reach the window's thread after the
    // worker is gone.
    struct State {
        std::thread thread;
        bool alive = true;
    };

    ICommandFeedback& window_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace orvane
