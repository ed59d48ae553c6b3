// SPDX-License-Identifier: GPL-3.0-or-later
// The export thread: makes and writes a still picture of the board from a copy taken under the
// board lock, so that the window answers while a large picture is encoded.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "control/step_worker.h"
#include "core/window.h"
#include "session/pictures.h"

namespace orvane {

class PictureExport {
public:
    explicit PictureExport(ICommandFeedback& window) : worker_(window) {}
    /// Gives an export under way up and waits for it (one row of the picture at most).
    ~PictureExport() { GiveUp(); }
    PictureExport(const PictureExport&) = delete;
    PictureExport& operator=(const PictureExport&) = delete;

    /// Makes the picture of copy and writes it to path, replacing an old file only once the new
    /// one is complete; done(error) follows on the window's thread (the message of a failure, or
    /// empty). False, doing nothing, while another export is under way or once given up. Window's
    /// thread only.
    bool Start(std::shared_ptr<const PictureCopy> copy, const std::string& path, PictureKind kind,
               PictureLayout layout, std::function<void(const Message& error)> done);
    /// True from Start until done has been called. Window's thread only.
    bool Busy() const { return worker_.Busy(); }
    /// The export under way stops at its next row and writes nothing, not even a temporary file;
    /// no export starts afterwards (the program is closing). Any thread.
    void GiveUp() { givenUp_.store(true); }

    /// Rows of the picture made so far, and in all (0 for a picture not made in rows, or before the
    /// first export). Readable from any thread at any time.
    int32_t RowsDone() const { return rowsDone_.load(std::memory_order_relaxed); }
    int32_t RowsTotal() const { return rowsTotal_.load(std::memory_order_relaxed); }
    /// Counts the exports started, so that a watcher tells one long export from several short ones.
    uint32_t Serial() const { return serial_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> givenUp_{false};
    std::atomic<int32_t> rowsDone_{0};
    std::atomic<int32_t> rowsTotal_{0};
    std::atomic<uint32_t> serial_{0};
    // Last, so that it is destroyed (and joined) first.
    StepWorker worker_;
};

}  // namespace orvane
