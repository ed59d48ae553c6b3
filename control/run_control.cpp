// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: the board lock, the steps of the run thread and the step worker, and the frames
// (see run_control.h; the commands that change the board are in board_commands.cpp).
#include "run_control.h"

#include <chrono>
#include <limits>
#include <stdexcept>

namespace orvane {

RunControl::RunControl(IWindow& window)
    : window_(window), questions_(window),
      stepWindow_(
          window, questions_, [this] { PublishLocked(); }, [this] { return AbandonQuestion(); }),
      session_(stepWindow_), export_(window), load_(window), clipboard_(window), worker_(window) {
    // The session starts 90 by 90: the start-up's ResizeBoard creates the first run thread, and the
    // start-up selection of the potential field replaces it at once.
    {
        std::lock_guard lock(boardMutex_);
        PublishLocked();
    }
    thread_ = NewRunThread();
    SelectFieldKind(kStartUpFieldKind);
}

RunControl::~RunControl() {
    CancelStep();
    EndRunThread();
}

bool RunControl::AbandonQuestion() const {
    const CLifeThread* runThread = CLifeThread::Current();
    return shuttingDown_.load() || session_.Progress().Cancelled() ||
           (runThread && runThread->Terminated());
}

bool RunControl::InBackground(std::function<void()> command,
                              std::function<void(const Message& error)> done) {
    if (!worker_.Busy()) giveUpsAtHandOver_.store(giveUps_.load());
    return worker_.Start(std::move(command), std::move(done));
}

void RunControl::CancelStep() {
    shuttingDown_.store(true);
    export_.GiveUp();
    load_.GiveUp();
    clipboard_.GiveUp();
    session_.Progress().cancel.store(true);
    { std::lock_guard wake(stepperMutex_); }
    stepperWake_.notify_all();
}

void RunControl::EndRunThread() {
    // A potential-field step can take minutes: the thread's step is given up between two of its
    // sub-steps rather than waited for.
    session_.Progress().cancel.store(true);
    { std::lock_guard wake(stepperMutex_); }
    stepperWake_.notify_all();
    thread_.reset();
    if (!shuttingDown_.load() && commandsWaiting_.load() == 0)
        session_.Progress().cancel.store(false);
}

// ---------------------------------------------------------------------------------------------
// The board lock, for commands and for steps

RunControl::CommandLock::CommandLock(RunControl& rc, Stepping stepping)
    : rc_(rc), ends_(stepping == Stepping::Ends) {
    rc_.commandsWaiting_.fetch_add(1);
    if (ends_) {
        rc_.endings_.fetch_add(1);
        rc_.EndRunThread();
    } else {
        rc_.session_.Progress().preempt.store(true);
    }
    lock_ = rc_.LockBoard();
}

RunControl::CommandLock::~CommandLock() {
    lock_.unlock();
    if (ends_) rc_.thread_ = rc_.NewRunThread();
    if (rc_.commandsWaiting_.fetch_sub(1) == 1 && !rc_.shuttingDown_.load()) {
        rc_.session_.Progress().cancel.store(false);
        rc_.session_.Progress().preempt.store(false);
    }
    { std::lock_guard wake(rc_.stepperMutex_); }
    rc_.stepperWake_.notify_all();
}

std::unique_lock<std::mutex> RunControl::LockBoard() {
    std::unique_lock lock(boardMutex_, std::defer_lock);
    if (!questions_.OnWindowThread()) {
        lock.lock();
    } else {
        // The step that holds the board may be waiting for a set-up answer from this thread.
        while (!lock.try_lock()) {
            questions_.Serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ApplyPendingToggles();
    return lock;
}

bool RunControl::SteppingEnded(uint64_t endings) const {
    return shuttingDown_.load() || endings_.load() != endings ||
           (CLifeThread::Current() && CLifeThread::Current()->Terminated());
}

std::unique_lock<std::mutex> RunControl::StepperLock(uint64_t endings) {
    // A command of the window's thread goes first; the window's thread itself never waits here
    // for its own commands.
    if (!questions_.OnWindowThread()) {
        std::unique_lock wait(stepperMutex_);
        stepperWake_.wait(wait, [&] {
            return commandsWaiting_.load() == 0 || session_.Progress().Cancelled();
        });
    }
    if (SteppingEnded(endings)) return {};
    return LockBoard();
}

// ---------------------------------------------------------------------------------------------
// Steps

void RunControl::RunThreadStep() {
    const uint64_t endings = endings_.load();
    for (;;) {
        auto lock = StepperLock(endings);
        if (!lock.owns_lock()) throw StepCancelled();
        try {
            reset_.BeforeStep(session_, stepWindow_.StatusTexts());
            const StepSettings settings = StepSettings::From(window_);
            // A run with a delay keeps its pace; one without runs ahead to its next shown step.
            if (RunDelayMilliseconds(window_.SleepTimeText()).value_or(0) == 0)
                session_.PassOverRepeats(settings, std::numeric_limits<int64_t>::max());
            session_.DoStep(settings);
            return;
        } catch (const StepCancelled&) {
            if (SteppingEnded(endings)) throw;
            // Paused for a command: the step is taken again from the board it leaves.
        }
    }
}

void RunControl::RunThreadFailed(const Message& message) {
    // The run has ended: the window goes back to its Stopped look, as Stop would leave it.
    ShowStopped();
    window_.ReportError(message);
}

void RunControl::ShowStopped() {
    window_.SetActionCaption(ActionId::Start, Message(MessageKey::ActionStart));
    window_.SetIndicatorColor(clBtnFace);
    window_.SetActionEnabled(ActionId::FileLoad, true);
}

void RunControl::ApplyPendingToggles() {
    std::vector<std::pair<int32_t, int32_t>> toggles;
    {
        std::lock_guard lock(toggleMutex_);
        toggles.swap(pendingToggles_);
    }
    if (!toggles.empty()) reset_.Changed();
    for (auto [c, r] : toggles) session_.ToggleCell(c, r);
}

std::unique_ptr<CLifeThread> RunControl::NewRunThread() {
    return std::make_unique<CLifeThread>(static_cast<RunThreadOwner&>(*this));
}

void RunControl::ReplaceThread() {
    EndRunThread();
    thread_ = NewRunThread();
}

void RunControl::StepCommand() {
    window_.SetBusyCursor(true);
    window_.SetActionCaption(ActionId::Step, Message(MessageKey::ActionWait));
    struct Restore {
        IWindow& w;
        ~Restore() {
            w.SetBusyCursor(false);
            w.SetActionCaption(ActionId::Step, Message(MessageKey::ActionStep));
        }
    } restore{window_};
    const uint64_t endings = endings_.load();
    const uint64_t giveUps = GiveUpsBefore();
    for (;;) {
        auto lock = StepperLock(endings);
        // Given up while it waited for the board, before it began.
        if (!lock.owns_lock() || WorkerStepEnded(endings, giveUps)) return;
        // A step given up changed nothing, so there is nothing to take back.
        SessionState before = session_.Save();
        reset_.BeforeStep(session_, stepWindow_.StatusTexts());
        try {
            session_.DoStep(StepSettings::From(window_));
        } catch (const StepCancelled&) {
            if (WorkerStepEnded(endings, giveUps)) return;
            continue;  // paused for a command: taken again from the board it leaves
        } catch (...) {
            Remember(std::move(before));
            throw;
        }
        Remember(std::move(before));
        return;
    }
}

void RunControl::StartStopCommand() {
    if (!StartOrPause()) ClosingStep();
}

bool RunControl::StartOrPause() {
    // A run that ended by an error has left a finished thread behind: start afresh.
    if (thread_->Finished()) ReplaceThread();
    if (thread_->Paused()) {
        window_.SetActionCaption(ActionId::Start, Message(MessageKey::ActionStop));
        thread_->Resume();
        window_.SetActionEnabled(ActionId::FileLoad, false);
        return true;
    }
    thread_->Pause();
    window_.SetShowStepText("1");
    window_.SetActionCaption(ActionId::Start, Message(MessageKey::ActionWait));
    window_.SetBusyCursor(true);
    return false;
}

void RunControl::ClosingStep() {
    struct Restore {
        RunControl& rc;
        ~Restore() {
            rc.ShowStopped();
            rc.window_.SetBusyCursor(false);
        }
    } restore{*this};
    const uint64_t endings = endings_.load();
    const uint64_t giveUps = GiveUpsBefore();
    for (;;) {
        auto lock = StepperLock(endings);
        if (!lock.owns_lock() || WorkerStepEnded(endings, giveUps)) return;
        reset_.BeforeStep(session_, stepWindow_.StatusTexts());
        try {
            session_.DoClosingStep(StepSettings::From(window_));
            return;
        } catch (const StepCancelled&) {
            if (WorkerStepEnded(endings, giveUps)) return;
        }
    }
}

void RunControl::GiveUpStepCommand() {
    if (!worker_.Busy()) return;
    // Counted before the step is asked to give way, so that the step, whether under way or still
    // waiting for the board, finds itself ended once it has the board again.
    giveUps_.fetch_add(1);
    CommandLock lock(*this, Stepping::Pauses);
    // The set-up and the sub-steps may have published bodies the step has now put back.
    PublishLocked();
    stepWindow_.RepaintGrid();
}

bool RunControl::Running() const { return thread_ && !thread_->Paused() && !thread_->Finished(); }

std::shared_ptr<Frame> RunControl::CurrentFrame() {
    std::lock_guard lock(frameMutex_);
    return frame_;
}

void RunControl::SetView(const BoardView& view) {
    {
        std::lock_guard lock(frameMutex_);
        view_ = view;
    }
    std::unique_lock board(boardMutex_, std::try_to_lock);
    if (!board.owns_lock()) return;
    ApplyPendingToggles();
    PublishLocked();
}

void RunControl::Republish() {
    auto lock = LockBoard();
    PublishLocked();
}

void RunControl::PublishLocked() {
    BoardView view;
    {
        std::lock_guard lock(frameMutex_);
        view = view_;
    }
    std::shared_ptr<Frame> frame = MakeFrame(session_, view);
    std::lock_guard lock(frameMutex_);
    frame_ = std::move(frame);
}

}  // namespace orvane
