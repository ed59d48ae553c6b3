// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard thread (see clipboard_job.h).
#include "clipboard_job.h"

#include <utility>

namespace orvane {

bool ClipboardJob::Start(Kind kind, std::function<void(const ReadProgress& progress)> work,
                         std::function<void(const Message& error)> done) {
    if (!job_.CanStart()) return false;
    kind_.store(kind);
    return job_.Start(std::move(work), std::move(done));
}

}  // namespace orvane
