// SPDX-License-Identifier: GPL-3.0-or-later
// The step worker (see step_worker.h).
#include "step_worker.h"

#include <exception>

namespace orvane {

StepWorker::~StepWorker() {
    state_->alive = false;
    if (state_->thread.joinable()) state_->thread.join();
}

bool StepWorker::Start(std::function<void()> command,
                       std::function<void(const Message& error)> done) {
    if (Busy()) return false;
    state_->thread =
        std::thread([this, state = state_, command = std::move(command), done = std::move(done)] {
            Message error;
            try {
                command();
            } catch (const std::exception& e) {
                error = MessageOf(e);
            }
            // The worker's last act: the window's thread joins it and reports, unless the worker
            // has been destroyed (and joined) meanwhile.
            window_.PostToWindowThread([state, done, error] {
                if (!state->alive || !state->thread.joinable()) return;
                state->thread.join();
                done(error);
            });
        });
    return true;
}

}  // namespace orvane
