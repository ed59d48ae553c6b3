// Run control: the commands, and the run thread's and the step worker's place among them (see
// run_control.h).
#include "run_control.h"

#include <chrono>
#include <stdexcept>

#include "core/numtext.h"
#include "session/load_save.h"

namespace orvane {

RunControl::RunControl(IWindow& window)
    : window_(window),
      questions_(window),
      stepWindow_(window, questions_, [this] { PublishLocked(); },
                  [this] { return AbandonQuestion(); }),
      session_(stepWindow_),
      worker_(window) {
    // The session starts 90 by 90: the start-up's ResizeBoard creates the first run thread, and the
    // start-up selection of the potential field replaces it at once.
    {
        std::lock_guard lock(boardMutex_);
        PublishLocked();
    }
    thread_ = NewRunThread();
    SelectFieldKind(FieldKindId::Potential);
}

RunControl::~RunControl() {
    CancelStep();
    EndRunThread();
}

bool RunControl::AbandonQuestion() const {
    const CLifeThread* runThread = CLifeThread::Current();
    return shuttingDown_.load() || (runThread && runThread->Terminated());
}

bool RunControl::InBackground(std::function<void()> command,
                              std::function<void(const std::string& error)> done) {
    return worker_.Start(std::move(command), std::move(done));
}

void RunControl::CancelStep() {
    shuttingDown_.store(true);
    session_.Progress.cancel.store(true);
}

void RunControl::EndRunThread() {
    // A potential-field step can take minutes: the thread's step is given up between two of its
    // sub-steps rather than waited for.
    session_.Progress.cancel.store(true);
    thread_.reset();
    if (!shuttingDown_.load()) session_.Progress.cancel.store(false);
}

void RunControl::RunThreadStep() {
    std::lock_guard lock(boardMutex_);
    ApplyPendingToggles();
    session_.DoStep();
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

void RunControl::RunThreadFailed(const std::string& message) {
    // The run has ended: the window goes back to its Stopped look, as Stop would leave it.
    window_.SetActionCaption(ActionId::Start, "&Старт");
    window_.SetActionEnabled(ActionId::FileLoad, true);
    window_.SetIndicatorColor(clBtnFace);
    window_.ReportError(message);
}

void RunControl::ApplyPendingToggles() {
    std::vector<std::pair<int32_t, int32_t>> toggles;
    {
        std::lock_guard lock(toggleMutex_);
        toggles.swap(pendingToggles_);
    }
    Board& board = session_.board;
    for (auto [c, r] : toggles)
        if (board.Contains(c, r)) board.Cells[c][r] = !board.Cells[c][r];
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
    window_.SetActionCaption(ActionId::Step, "ЖДИ");
    struct Restore {
        IWindow& w;
        ~Restore() {
            w.SetBusyCursor(false);
            w.SetActionCaption(ActionId::Step, "&Шаг");
        }
    } restore{window_};
    auto lock = LockBoard();
    // A step given up changed nothing, so there is nothing to take back.
    BoardState before = BoardState::Capture(session_);
    try {
        session_.DoStep();
    } catch (const StepCancelled&) {
        throw;
    } catch (...) {
        Remember(std::move(before));
        throw;
    }
    Remember(std::move(before));
}

void RunControl::StartStopCommand() {
    // A run that ended by an error has left a finished thread behind: start afresh.
    if (thread_->Finished()) ReplaceThread();
    if (thread_->Paused()) {
        window_.SetActionCaption(ActionId::Start, "&Стоп");
        thread_->Resume();
        window_.SetActionEnabled(ActionId::FileLoad, false);
        return;
    }
    thread_->Pause();
    window_.SetShowStepText("1");
    window_.SetActionCaption(ActionId::Start, "ЖДИ");
    window_.SetBusyCursor(true);
    struct Restore {
        IWindow& w;
        ~Restore() {
            w.SetActionCaption(ActionId::Start, "&Старт");
            w.SetIndicatorColor(clBtnFace);
            w.SetActionEnabled(ActionId::FileLoad, true);
            w.SetBusyCursor(false);
        }
    } restore{window_};
    auto lock = LockBoard();
    session_.StepNo = static_cast<int32_t>(static_cast<uint32_t>(session_.StepNo) - 1u);
    session_.DoStep();
}

void RunControl::VacuumCommand() { window_.SetVacuumOn(!window_.VacuumOn()); }

void RunControl::ClearCommand() {
    {
        auto lock = LockBoard();
        RecordLocked();
        session_.ClearBoard();
    }
    SelectFieldKind(FieldKindId::Potential);
}

void RunControl::SprayCommand() {
    auto lock = LockBoard();
    RecordLocked();
    session_.Spray();
}

void RunControl::SelectFieldKind(FieldKindId kind) {
    // The old run thread ends before the old potential field can be disposed of.
    EndRunThread();
    {
        auto lock = LockBoard();
        session_.SelectFieldKind(kind);
        PublishLocked();
    }
    thread_ = NewRunThread();
}

void RunControl::ResizeCommand(int32_t columns, int32_t rows) {
    WithSessionReplacingThread([&](Session& s) {
        // Only a resize that happens is worth taking back.
        if (columns == s.board.ColCount && rows == s.board.RowCount) return;
        BoardState before = BoardState::Capture(s);
        s.Resize(columns, rows);
        Remember(std::move(before));
    });
}

bool RunControl::ToggleCell(int32_t column, int32_t row) {
    if (column < 0 || row < 0) return false;
    std::shared_ptr<Frame> frame = CurrentFrame();
    if (column >= frame->ColCount || row >= frame->RowCount) return false;
    if (!frame->Holds(column, row)) {
        // A cell out of the view the frame was made for: toggle it on the board itself.
        auto lock = LockBoard();
        uint8_t& cell = session_.board.Cells[column][row];
        cell = !cell;
        return cell != 0;
    }
    // The window paints the toggled cell at once: occupied in clBackground, cleared in white.
    uint8_t& cell = frame->Cells[column - frame->Left][row - frame->Top];
    const bool set = !cell;
    cell = set;
    frame->Trail[column - frame->Left][row - frame->Top] = 0;
    frame->BodyColors.erase(int64_t{column} * frame->RowCount + row);
    {
        std::lock_guard lock(toggleMutex_);
        pendingToggles_.emplace_back(column, row);
    }
    std::unique_lock board(boardMutex_, std::try_to_lock);
    if (board.owns_lock()) ApplyPendingToggles();
    return set;
}

bool RunControl::LoadCommand(const std::string& path, const FileFormat& format) {
    const FileResult loaded = WithSessionReplacingThread([&](Session& s) {
        RecordLocked();
        return LoadFile(s, path, format);
    });
    if (!loaded.ok) {
        window_.ReportError(loaded.error);
        return false;
    }
    window_.SetCaption(loaded.caption);
    window_.RepaintGrid();
    return true;
}

bool RunControl::SaveCommand(const std::string& path) {
    const FileResult saved = WithSession([&](Session& s) { return SaveFile(s, path); });
    if (!saved.ok) window_.ReportError(saved.error);
    return saved.ok;
}

void RunControl::RecordLocked() { Remember(BoardState::Capture(session_)); }

void RunControl::Remember(BoardState before) {
    history_.Record(std::move(before));
    canUndo_.store(true);
    canRedo_.store(false);
}

void RunControl::BeginStroke() {
    auto lock = LockBoard();
    RecordLocked();
}

bool RunControl::UndoCommand() { return MoveThroughHistory(true); }
bool RunControl::RedoCommand() { return MoveThroughHistory(false); }

bool RunControl::MoveThroughHistory(bool undo) {
    if (Running()) StartStopCommand();
    // The state brought back may hold another field kind or potential field: no step may use the
    // old ones, so the run thread is replaced as a field-kind selection would.
    const bool moved = WithSessionReplacingThread([&](Session& s) {
        const bool done = undo ? history_.Undo(s) : history_.Redo(s);
        canUndo_.store(history_.CanUndo());
        canRedo_.store(history_.CanRedo());
        return done;
    });
    if (moved) {
        WithSession([](Session& s) { s.ShowStepNo(); });
        window_.RepaintGrid();
    }
    return moved;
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
