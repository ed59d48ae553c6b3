// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard thread (see clipboard_job.h).
#include "clipboard_job.h"

#include <utility>

namespace orvane {

bool ClipboardJob::Start(Kind kind, std::function<void(const ReadProgress& progress)> work,
                         std::function<void(const Message& error)> done) {
    if (givenUp_.load() || Busy()) return false;
    serial_.fetch_add(1);
    kind_.store(kind);
    done_.store(0);
    total_.store(0);
    return worker_.Start(
        [this, work = std::move(work)] {
            const ReadProgress progress = [this](int64_t doneNow, int64_t totalNow) {
                done_.store(doneNow, std::memory_order_relaxed);
                total_.store(totalNow, std::memory_order_relaxed);
                return !givenUp_.load();
            };
            work(progress);
        },
        [this, done = std::move(done)](const Message& error) {
            // A job given up (its work ended by StepCancelled, or not) reports nothing.
            if (!givenUp_.load()) done(error);
        });
}

}  // namespace orvane
