// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard thread: writes copied cells as text and reads the text given to Paste apart from
// the board, so that the window answers while a pattern of a whole large board is made or read.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "control/background_job.h"
#include "core/window.h"
#include "files/file_text.h"

namespace orvane {

class ClipboardJob {
public:
    /// What the job does, for the words of its progress.
    enum class Kind : int32_t { Copy, Cut, Paste };

    explicit ClipboardJob(ICommandFeedback& window) : job_(window) {}

    /// Runs work on the clipboard thread as BackgroundJob::Start does. False, doing nothing, while
    /// another job is under way or once given up. Window's thread only. Destroying the job gives a
    /// job under way up and waits for it (a row of the text or a mebibyte read at most, or the
    /// window's conversion of the text under way).
    bool Start(Kind kind, std::function<void(const ReadProgress& progress)> work,
               std::function<void(const Message& error)> done);
    /// True from Start until done has been called. Window's thread only.
    bool Busy() const { return job_.Busy(); }
    /// The job under way stops at its next report and done is not called; no job starts
    /// afterwards (the program is closing). Any thread.
    void GiveUp() { job_.GiveUp(); }
    /// The last job started, and how far it has come (rows written, or bytes read, of all);
    /// readable from any thread at any time.
    Kind JobKind() const { return kind_.load(std::memory_order_relaxed); }
    int64_t Done() const { return job_.Done(); }
    int64_t Total() const { return job_.Total(); }
    /// Counts the jobs started, so that a watcher tells one long job from several short ones.
    uint32_t Serial() const { return job_.Serial(); }

private:
    std::atomic<Kind> kind_{Kind::Copy};
    BackgroundJob job_;
};

}  // namespace orvane
