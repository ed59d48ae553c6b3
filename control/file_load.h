// SPDX-License-Identifier: GPL-3.0-or-later
// The load thread: reads a file and parses it apart from the session (see session/load_save.h), so
// that the window answers while a large file is read; what was read is put in place on the
// window's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "control/background_job.h"
#include "core/window.h"
#include "session/load_save.h"

namespace orvane {

class FileLoad {
public:
    explicit FileLoad(ICommandFeedback& window) : job_(window) {}

    /// Reads the file at path in format into load on the load thread; done(load) follows on the
    /// window's thread, unless the load has been given up meanwhile. False, doing nothing, while
    /// another load is under way or once given up. Window's thread only. Destroying the load
    /// gives a load under way up and waits for it (a mebibyte of reading or parsing at most).
    bool Start(LoadedFile load, const std::string& path, const FileFormat& format,
               std::function<void(LoadedFile load)> done);
    /// True from Start until done has been called. Window's thread only.
    bool Busy() const { return job_.Busy(); }
    /// The load under way stops at its next mebibyte and puts nothing in place; no load starts
    /// afterwards (the program is closing). Any thread.
    void GiveUp() { job_.GiveUp(); }

    /// How far the load under way has come: bytes read and parsed, of twice the file's size (0
    /// for a pipe while it is read). Readable from any thread at any time.
    int64_t Done() const { return job_.Done(); }
    int64_t Total() const { return job_.Total(); }
    /// Counts the loads started, so that a watcher tells one long load from several short ones.
    uint32_t Serial() const { return job_.Serial(); }

private:
    BackgroundJob job_;
};

}  // namespace orvane
