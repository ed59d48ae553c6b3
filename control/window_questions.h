// SPDX-License-Identifier: GPL-3.0-or-later
// Questions for the window's thread from the run thread or the step worker: the potential field's
// set-up dialogs, which can only be shown on the window's thread.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/progress.h"
#include "core/window.h"

namespace orvane {

/// A question from another thread is queued, the window's thread is woken with a task that carries
/// no data, and the asking thread waits for the answer in short slices, looking each time whether
/// it is to give up; then it marks the question abandoned (the window's thread skips it) and its
/// step is given up. A question asked on the window's thread itself is asked at once.
class WindowQuestions {
public:
    /// Made on the window's thread.
    explicit WindowQuestions(ICommandFeedback& window)
        : window_(window), windowThread_(std::this_thread::get_id()) {}

    bool OnWindowThread() const { return std::this_thread::get_id() == windowThread_; }

    /// The answer of question, asked on the window's thread; throws StepCancelled when abandon()
    /// turns true while the asking thread waits, and the question's own error, as a message, when
    /// it fails.
    template <class R>
    R Ask(std::function<R()> question, const std::function<bool()>& abandon);

    /// Asks every question waiting now. Window's thread only.
    void Serve() { queue_->Serve(); }

private:
    // Shared with the tasks posted to the window, which may run after the asker is gone.
    class Queue {
    public:
        void Push(std::function<void()> question) {
            std::lock_guard lock(mutex_);
            pending_.push_back(std::move(question));
        }
        // Only the questions already waiting: one asked meanwhile comes with a wake-up task of
        // its own, so every task the window runs answers at most what was there when it began.
        void Serve() {
            std::deque<std::function<void()>> waiting;
            {
                std::lock_guard lock(mutex_);
                waiting.swap(pending_);
            }
            for (auto& question : waiting) question();
        }

    private:
        std::mutex mutex_;
        std::deque<std::function<void()>> pending_;
    };

    ICommandFeedback& window_;
    std::thread::id windowThread_;
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

template <class R>
R WindowQuestions::Ask(std::function<R()> question, const std::function<bool()>& abandon) {
    if (OnWindowThread()) return question();

    // A failure travels as its message: an exception object shared between two threads would be
    // released by whichever lets go of it last, out of the asking thread's sight.
    struct Answer {
        R value{};
        Message error;
    };
    struct Request {
        std::promise<Answer> answer;
        std::atomic<bool> abandoned{false};
    };
    auto request = std::make_shared<Request>();
    std::future<Answer> answer = request->answer.get_future();
    queue_->Push([request, question] {
        if (request->abandoned.load()) return;
        Answer a;
        try {
            a.value = question();
        } catch (const std::exception& e) {
            a.error = MessageOf(e);
        }
        request->answer.set_value(std::move(a));
    });
    window_.PostToWindowThread([queue = queue_] { queue->Serve(); });
    while (answer.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (abandon()) {
            request->abandoned.store(true);
            throw StepCancelled();
        }
    }
    Answer a = answer.get();
    if (!a.error.Empty()) throw MessageError(std::move(a.error));
    return std::move(a.value);
}

}  // namespace orvane
