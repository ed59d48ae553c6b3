// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C during a step (see interrupt.h).
#include "interrupt.h"

#include <csignal>
#include <mutex>

namespace orvane::python {

namespace {

// What the handler reads: written only with the handler's lock, read by the handler, which may
// run on any thread and takes no lock.
std::atomic<StepProgress*> guarded[InterruptGuard::kGuardedSteps];
std::mutex lock;
int guards = 0;
// Whether OnInterrupt is SIGINT's handler now, in place of `before`.
bool installed = false;
struct sigaction before;

void OnInterrupt(int signal, siginfo_t* info, void* context) {
    for (std::atomic<StepProgress*>& slot : guarded)
        if (StepProgress* progress = slot.load(std::memory_order_acquire))
            progress->cancel.store(true, std::memory_order_relaxed);
    if (before.sa_flags & SA_SIGINFO) {
        if (before.sa_sigaction) before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    }
}

}  // namespace

InterruptGuard::InterruptGuard(StepProgress& progress) {
    progress.cancel.store(false, std::memory_order_relaxed);
    std::lock_guard<std::mutex> hold(lock);
    for (int i = 0; i < kGuardedSteps; ++i) {
        StepProgress* empty = nullptr;
        if (guarded[i].compare_exchange_strong(empty, &progress)) {
            slot_ = i;
            break;
        }
    }
    if (slot_ < 0 || guards++ > 0) return;
    struct sigaction now;
    sigaction(SIGINT, nullptr, &now);
    // Ctrl+C that the script ignores, or leaves to end the process, stays so.
    const bool handled = (now.sa_flags & SA_SIGINFO) ||
                         (now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN);
    if (!handled) return;
    before = now;
    struct sigaction ours = now;
    ours.sa_flags = (now.sa_flags | SA_SIGINFO) & ~SA_RESETHAND;
    ours.sa_sigaction = OnInterrupt;
    sigaction(SIGINT, &ours, nullptr);
    installed = true;
}

InterruptGuard::~InterruptGuard() {
    if (slot_ < 0) return;
    std::lock_guard<std::mutex> hold(lock);
    guarded[slot_].store(nullptr, std::memory_order_release);
    if (--guards > 0 || !installed) return;
    sigaction(SIGINT, &before, nullptr);
    installed = false;
}

}  // namespace orvane::python
