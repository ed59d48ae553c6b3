// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard thread: writes copied cells as text and reads the text given to Paste apart from
// the board, so that the window answers while a pattern of a whole large board is made or read.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "control/step_worker.h"
#include "core/window.h"
#include "files/file_text.h"

namespace orvane {

class ClipboardJob {
public:
    /// What the job does, for the words of its progress.
    enum class Kind : int32_t { Copy, Cut, Paste };

    explicit ClipboardJob(ICommandFeedback& window) : worker_(window) {}
    /// Gives a job under way up and waits for it (a row of the text or a mebibyte read at most,
    /// or the window's conversion of the text under way).
    ~ClipboardJob() { GiveUp(); }
    ClipboardJob(const ClipboardJob&) = delete;
    ClipboardJob& operator=(const ClipboardJob&) = delete;

    /// Runs work on the clipboard thread with a progress that records how far it has come and
    /// answers false once the job is given up; done(error) follows on the window's thread (the
    /// message of the error that left work, or empty) unless the job has been given up meanwhile.
    /// False, doing nothing, while another job is under way or once given up. Window's thread only.
    bool Start(Kind kind, std::function<void(const ReadProgress& progress)> work,
               std::function<void(const Message& error)> done);
    /// True from Start until done has been called. Window's thread only.
    bool Busy() const { return worker_.Busy(); }
    /// The job under way stops at its next report and done is not called; no job starts
    /// afterwards (the program is closing). Any thread.
    void GiveUp() { givenUp_.store(true); }

    /// The last job started, and how far it has come (rows written, or bytes read, of all); readable
    /// from any thread at any time.
    Kind JobKind() const { return kind_.load(std::memory_order_relaxed); }
    int64_t Done() const { return done_.load(std::memory_order_relaxed); }
    int64_t Total() const { return total_.load(std::memory_order_relaxed); }
    /// Counts the jobs started, so that a watcher tells one long job from several short ones.
    uint32_t Serial() const { return serial_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> givenUp_{false};
    std::atomic<Kind> kind_{Kind::Copy};
    std::atomic<int64_t> done_{0};
    std::atomic<int64_t> total_{0};
    std::atomic<uint32_t> serial_{0};
    // Last, so that it is destroyed (and joined) first.
    StepWorker worker_;
};

}  // namespace orvane
