// SPDX-License-Identifier: GPL-3.0-or-later
// The run thread (see run_thread.h).
#include "run_thread.h"

#include <chrono>
#include <exception>

#include "core/numtext.h"
#include "core/progress.h"

namespace orvane {

namespace {
thread_local const CLifeThread* tl_current = nullptr;
}  // namespace

std::optional<int64_t> RunDelayMilliseconds(const std::string& text) {
    int32_t delay = 0;
    if (!TryStrToInt(text, delay)) return std::nullopt;
    return delay < 0 ? -int64_t{delay} : int64_t{delay};
}

const CLifeThread* CLifeThread::Current() { return tl_current; }

CLifeThread::CLifeThread(RunThreadOwner& owner) : owner_(owner), thread_([this] { Execute(); }) {}

CLifeThread::~CLifeThread() {
    {
        std::lock_guard lock(mutex_);
        terminated_.store(true);
    }
    wake_.notify_all();
    thread_.join();
}

bool CLifeThread::Paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void CLifeThread::Resume() {
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    wake_.notify_all();
}

void CLifeThread::Pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void CLifeThread::SleepMilliseconds(int64_t ms) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return terminated_.load(); });
}

void CLifeThread::Execute() {
    tl_current = this;
    try {
        for (;;) {
            {
                // A pause takes effect here, between two steps. A thread told to end while paused,
                // or before it was ever resumed, ends without another step.
                std::unique_lock lock(mutex_);
                if (paused_) {
                    wake_.wait(lock, [this] { return !paused_ || terminated_.load(); });
                    if (terminated_.load()) break;
                }
            }
            owner_.RunThreadStep();
            // Tested after the step and before the delay: a thread told to end during its delay
            // makes one more step, as a run always has.
            if (terminated_.load()) break;
            if (const std::optional<int64_t> delay = RunDelayMilliseconds(owner_.SleepTimeText()))
                SleepMilliseconds(*delay);
        }
    } catch (const StepCancelled&) {
        // Its owner is ending the run; the step was put back.
    } catch (const std::exception& e) {
        if (!terminated_.load()) owner_.RunThreadFailed(MessageOf(e));
    }
    finished_.store(true);
}

}  // namespace orvane
