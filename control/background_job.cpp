// SPDX-License-Identifier: GPL-3.0-or-later
// A job of the window on a thread of its own (see background_job.h).
#include "background_job.h"

#include <utility>

namespace orvane {

bool BackgroundJob::Start(std::function<void(const ReadProgress& progress)> work,
                          std::function<void(const Message& error)> done) {
    if (!CanStart()) return false;
    serial_.fetch_add(1);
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
