// SPDX-License-Identifier: GPL-3.0-or-later
// The run thread: repeats steps with the delay typed in the tool bar, from Start to Stop.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/message.h"

namespace orvane {

/// The pause after each step of a run for the delay box's text: |N| milliseconds for an integer N,
/// none (nullopt) for any other text.
std::optional<int64_t> RunDelayMilliseconds(const std::string& text);

/// What the run thread asks of the one who owns it.
class RunThreadOwner {
public:
    virtual ~RunThreadOwner() = default;
    /// One step under the board lock; errors propagate.
    virtual void RunThreadStep() = 0;
    /// The delay between two steps, as typed.
    virtual std::string SleepTimeText() = 0;
    /// The loop has ended by an error, not by being told to end.
    virtual void RunThreadFailed(const Message& message) = 0;
};

/// Created paused, resumed by Start, paused by Stop between two steps, told to end by its owner,
/// which then waits for it.
class CLifeThread {
public:
    explicit CLifeThread(RunThreadOwner& owner);
    ~CLifeThread();  // sets the termination flag, lets a paused thread go on, waits for the end

    bool Paused() const;
    bool Finished() const { return finished_.load(); }
    void Resume();
    void Pause();
    bool Terminated() const { return terminated_.load(); }

    /// The run thread whose step is under way on the calling thread, or null.
    static const CLifeThread* Current();

private:
    void Execute();
    void SleepMilliseconds(int64_t ms);

    RunThreadOwner& owner_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool paused_ = true;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace orvane
