// SPDX-License-Identifier: GPL-3.0-or-later
// A job of the window on a thread of its own (reading a file, making or reading the clipboard's
// text), that tells how far it has come and is given up when the program closes.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "control/step_worker.h"
#include "core/window.h"
#include "files/file_text.h"

namespace orvane {

class BackgroundJob {
public:
    explicit BackgroundJob(ICommandFeedback& window) : worker_(window) {}
    /// Gives a job under way up and waits for it (up to its next report of progress).
    ~BackgroundJob() { GiveUp(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    /// Whether Start would start a job now. Window's thread only.
    bool CanStart() const { return !givenUp_.load() && !Busy(); }
    /// Runs work on the job's thread with a progress that records how far it has come and answers
    /// false once the job is given up; done(error) follows on the window's thread (the message of
    /// the error that left work, or empty) unless the job has been given up meanwhile. False,
    /// doing nothing, when it cannot start (CanStart). Window's thread only.
    bool Start(std::function<void(const ReadProgress& progress)> work,
               std::function<void(const Message& error)> done);
    /// True from Start until done has been called. Window's thread only.
    bool Busy() const { return worker_.Busy(); }
    /// The job under way stops at its next report and done is not called; no job starts
    /// afterwards (the program is closing). Any thread.
    void GiveUp() { givenUp_.store(true); }
    /// How far the job under way has come, as its progress last told; readable from any thread
    /// at any time.
    int64_t Done() const { return done_.load(std::memory_order_relaxed); }
    int64_t Total() const { return total_.load(std::memory_order_relaxed); }
    /// Counts the jobs started, so that a watcher tells one long job from several short ones.
    uint32_t Serial() const { return serial_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> givenUp_{false};
    std::atomic<int64_t> done_{0};
    std::atomic<int64_t> total_{0};
    std::atomic<uint32_t> serial_{0};
    // Last, so that it is destroyed (and joined) first.
    StepWorker worker_;
};

}  // namespace orvane
