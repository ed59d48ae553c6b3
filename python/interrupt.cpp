// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C during a step (see interrupt.h).
#include "interrupt.h"

#include <csignal>
#include <mutex>

namespace orvane::python {

namespace {

// What the handler reads: the slots are written only with the lock held, `before` only while the
// handler is not in place; the handler, which may run on any thread, takes no lock.
std::atomic<StepProgress*> guarded[InterruptGuard::kGuardedSteps];
std::mutex lock;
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

/// Puts OnInterrupt in front of SIGINT's handler, unless it is there already or the signal is
/// ignored or left to end the process, which Ctrl+C then still does. Once in place it stays,
/// handing every SIGINT on: a script that sets a handler of its own replaces it, and the next
/// guard puts it in front of that one.
void PutInFront() {
    struct sigaction now;
    sigaction(SIGINT, nullptr, &now);
    if ((now.sa_flags & SA_SIGINFO) && now.sa_sigaction == OnInterrupt) return;
    const bool handled = (now.sa_flags & SA_SIGINFO) ||
                         (now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN);
    if (!handled) return;
    before = now;
    struct sigaction ours = now;
    ours.sa_flags = (now.sa_flags | SA_SIGINFO) & ~SA_RESETHAND;
    ours.sa_sigaction = OnInterrupt;
    sigaction(SIGINT, &ours, nullptr);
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
    if (slot_ >= 0) PutInFront();
}

InterruptGuard::~InterruptGuard() {
    if (slot_ < 0) return;
    guarded[slot_].store(nullptr, std::memory_order_release);
}

}  // namespace orvane::python
