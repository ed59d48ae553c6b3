// Run control: CLifeThread, the commands and the frames (see run_control.h).
#include "run_control.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>

#include "core/numtext.h"
#include "files/file_commands.h"

namespace orvane {

namespace {

// The run thread whose step is under way on this thread, if any: a set-up question it asks is
// abandoned when that thread is told to end.
thread_local const CLifeThread* tl_runThread = nullptr;

}  // namespace

// ---------------------------------------------------------------------------------------------
// QuestionQueue

void RunControl::QuestionQueue::Push(std::function<void()> question) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(question));
}

void RunControl::QuestionQueue::Serve() {
    for (;;) {
        std::function<void()> question;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            question = std::move(pending_.front());
            pending_.pop_front();
        }
        question();
    }
}

// ---------------------------------------------------------------------------------------------
// Frame

bool Frame::HoldsView(const BoardView& view) const {
    if (view.Width <= 0 || view.Height <= 0)
        return Left == 0 && Top == 0 && Cells.Columns() == ColCount && Cells.Rows() == RowCount;
    const int64_t right = std::min<int64_t>(int64_t{view.Left} + view.Width, ColCount);
    const int64_t bottom = std::min<int64_t>(int64_t{view.Top} + view.Height, RowCount);
    const int64_t left = std::max<int64_t>(view.Left, 0);
    const int64_t top = std::max<int64_t>(view.Top, 0);
    if (left >= right || top >= bottom) return true;
    return left >= Left && top >= Top && right <= int64_t{Left} + Cells.Columns() &&
           bottom <= int64_t{Top} + Cells.Rows();
}

TColor Frame::CellColor(int32_t column, int32_t row) const {
    if (!Holds(column, row)) return clWhite;
    if (Cells[column - Left][row - Top]) {
        if (ShowBodies) {
            auto it = BodyColors.find(int64_t{column} * RowCount + row);
            if (it != BodyColors.end()) return it->second;
        }
        return clBackground;
    }
    return Trail[column - Left][row - Top] ? clBlue : clWhite;
}

const CObj* Frame::BodyAt(int32_t column, int32_t row) const {
    if (!ShowBodies) return nullptr;
    for (const CObj& b : Bodies)
        if (b.X == column && b.Y == row) return &b;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The window as the session sees it: repaint requests publish a frame first, and set-up questions
// asked away from the window's thread are carried there.

class RunControl::StepWindow : public IWindow {
public:
    StepWindow(RunControl& owner, IWindow& window) : owner_(owner), window_(window) {}

    bool WantsStepFigures() override { return window_.WantsStepFigures(); }
    void StepShown(const StepFigures& figures) override { window_.StepShown(figures); }
    std::string ShowStepText() override { return window_.ShowStepText(); }
    void SetShowStepText(const std::string& text) override { window_.SetShowStepText(text); }
    std::string SleepTimeText() override { return window_.SleepTimeText(); }
    bool VacuumOn() override { return window_.VacuumOn(); }
    void SetVacuumOn(bool on) override { window_.SetVacuumOn(on); }
    void ShowFieldKind(FieldKindId kind, const std::string& caption) override {
        window_.ShowFieldKind(kind, caption);
    }
    void SetCaption(const std::string& caption) override { window_.SetCaption(caption); }
    void SetStatusText(int panel, const std::string& text) override {
        window_.SetStatusText(panel, text);
    }
    void RepaintGrid() override {
        owner_.PublishLocked();
        window_.RepaintGrid();
    }
    void SetIndicatorColor(TColor color) override { window_.SetIndicatorColor(color); }
    void SetActionCaption(ActionId action, const std::string& caption) override {
        window_.SetActionCaption(action, caption);
    }
    void SetActionEnabled(ActionId action, bool enabled) override {
        window_.SetActionEnabled(action, enabled);
    }
    void SetBusyCursor(bool busy) override { window_.SetBusyCursor(busy); }
    void ReportError(const std::string& message) override { window_.ReportError(message); }
    void PostToWindowThread(std::function<void()> task) override {
        window_.PostToWindowThread(std::move(task));
    }

    std::string InputQuery(const std::string& caption, const std::string& prompt,
                           const std::string& defaultText) override {
        return owner_.AskOnWindowThread<std::string>(
            [=, this] { return window_.InputQuery(caption, prompt, defaultText); });
    }
    bool AskPointValue(const std::string& caption, const std::string& label, std::string& text,
                       bool showEdit) override {
        auto answer = owner_.AskOnWindowThread<std::pair<bool, std::string>>([=, this] {
            std::string edited = text;
            const bool forAll = window_.AskPointValue(caption, label, edited, showEdit);
            return std::pair{forAll, edited};
        });
        text = answer.second;
        return answer.first;
    }
    TColor PickColor(TColor preset) override {
        return owner_.AskOnWindowThread<TColor>([=, this] { return window_.PickColor(preset); });
    }

private:
    RunControl& owner_;
    IWindow& window_;
};

template <class R>
R RunControl::AskOnWindowThread(std::function<R()> question) {
    if (std::this_thread::get_id() == windowThread_) return question();

    // A failure travels as its message: an exception object shared between two threads would be
    // released by whichever lets go of it last, out of the asking thread's sight.
    struct Answer {
        R value{};
        std::string error;
    };
    struct Request {
        std::promise<Answer> answer;
        std::atomic<bool> abandoned{false};
    };
    auto request = std::make_shared<Request>();
    std::future<Answer> answer = request->answer.get_future();
    questions_->Push([request, question] {
        if (request->abandoned.load()) return;
        Answer a;
        try {
            a.value = question();
        } catch (const std::exception& e) {
            a.error = e.what();
        }
        request->answer.set_value(std::move(a));
    });
    window_.PostToWindowThread([questions = questions_] { questions->Serve(); });
    const CLifeThread* runThread = tl_runThread;
    while (answer.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (shuttingDown_.load() || (runThread && runThread->Terminated())) {
            request->abandoned.store(true);
            throw StepCancelled();
        }
    }
    Answer a = answer.get();
    if (!a.error.empty()) throw std::runtime_error(a.error);
    return std::move(a.value);
}

// ---------------------------------------------------------------------------------------------
// CLifeThread

CLifeThread::CLifeThread(RunControl& owner) : owner_(owner), thread_([this] { Execute(); }) {}

CLifeThread::~CLifeThread() {
    {
        std::lock_guard lock(mutex_);
        terminated_.store(true);
    }
    wake_.notify_all();
    thread_.join();
}

bool CLifeThread::Paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void CLifeThread::Resume() {
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    wake_.notify_all();
}

void CLifeThread::Pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void CLifeThread::SleepMilliseconds(int64_t ms) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return terminated_.load(); });
}

void CLifeThread::Execute() {
    tl_runThread = this;
    try {
        for (;;) {
            {
                // A pause takes effect here, between two steps. A thread told to end while paused,
                // or before it was ever resumed, ends without another step.
                std::unique_lock lock(mutex_);
                if (paused_) {
                    wake_.wait(lock, [this] { return !paused_ || terminated_.load(); });
                    if (terminated_.load()) break;
                }
            }
            owner_.RunThreadStep();
            // Tested after the step and before the delay: a thread told to end during its delay
            // makes one more step, as a run always has.
            if (terminated_.load()) break;
            int32_t delay = 0;
            if (TryStrToInt(owner_.window_.SleepTimeText(), delay))
                SleepMilliseconds(delay < 0 ? -int64_t{delay} : int64_t{delay});
        }
    } catch (const std::exception& e) {
        if (!terminated_.load()) owner_.OnRunThreadError(e.what());
    }
    finished_.store(true);
}

// ---------------------------------------------------------------------------------------------
// RunControl

RunControl::RunControl(IWindow& window)
    : window_(window),
      stepWindow_(std::make_unique<StepWindow>(*this, window)),
      windowThread_(std::this_thread::get_id()),
      session_(*stepWindow_) {
    // The session starts 90 by 90: the start-up's ResizeBoard creates the first run thread, and the
    // start-up selection of the potential field replaces it at once.
    {
        std::lock_guard lock(boardMutex_);
        PublishLocked();
    }
    thread_ = std::make_unique<CLifeThread>(*this);
    SelectFieldKind(FieldKindId::Potential);
}

RunControl::~RunControl() {
    shuttingDown_.store(true);
    EndRunThread();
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
    if (std::this_thread::get_id() != windowThread_) {
        lock.lock();
    } else {
        // The step that holds the board may be waiting for a set-up answer from this thread.
        while (!lock.try_lock()) {
            questions_->Serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ApplyPendingToggles();
    return lock;
}

void RunControl::OnRunThreadError(const std::string& message) {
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

void RunControl::ReplaceThread() {
    EndRunThread();
    thread_ = std::make_unique<CLifeThread>(*this);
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
    thread_ = std::make_unique<CLifeThread>(*this);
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

bool RunControl::LoadCommand(const std::string& path, int entry) {
    const LoadResult loaded = WithSessionReplacingThread([&](Session& s) {
        RecordLocked();
        return LoadFile(s, path, entry);
    });
    if (!loaded.ok) {
        window_.ReportError(loaded.error);
        return false;
    }
    window_.SetCaption(loaded.caption);
    // A pattern written for another rule is still placed; the user is told in the wide panel.
    if (!loaded.note.empty()) window_.SetStatusText(2, loaded.note);
    window_.RepaintGrid();
    return true;
}

void RunControl::SaveCommand(const std::string& path) {
    WithSession([&](Session& s) { SaveFile(s, path); });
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
        window_.SetStatusText(0, "Шаг: " + IntToStr(WithSession([](Session& s) { return s.StepNo; })));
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

void RunControl::PublishLocked() {
    auto frame = std::make_shared<Frame>();
    const Board& board = session_.board;
    frame->ColCount = board.ColCount;
    frame->RowCount = board.RowCount;
    BoardView view;
    {
        std::lock_guard lock(frameMutex_);
        view = view_;
    }
    int64_t left = 0, top = 0, right = board.ColCount, bottom = board.RowCount;
    if (view.Width > 0 && view.Height > 0) {
        left = std::clamp<int64_t>(view.Left, 0, board.ColCount);
        top = std::clamp<int64_t>(view.Top, 0, board.RowCount);
        right = std::clamp<int64_t>(int64_t{view.Left} + view.Width, left, board.ColCount);
        bottom = std::clamp<int64_t>(int64_t{view.Top} + view.Height, top, board.RowCount);
    }
    frame->Left = static_cast<int32_t>(left);
    frame->Top = static_cast<int32_t>(top);
    const int32_t width = static_cast<int32_t>(right - left);
    const int32_t height = static_cast<int32_t>(bottom - top);
    frame->Cells = TBoolField(width, height);
    frame->Trail = TBoolField(width, height);
    for (int32_t c = 0; c < width; ++c) {
        std::copy_n(board.Cells[frame->Left + c] + top, height, frame->Cells[c]);
        std::copy_n(board.Trail[frame->Left + c] + top, height, frame->Trail[c]);
    }
    const CovGravityTrue* potential = session_.PotentialField.get();
    frame->ShowBodies = session_.PotentialFieldCurrent() && potential && potential->Bodies;
    if (frame->ShowBodies) {
        frame->Bodies = *potential->Bodies;
        // Backwards, so that the first body of a cell decides its colour.
        for (auto it = frame->Bodies.rbegin(); it != frame->Bodies.rend(); ++it)
            if (board.Contains(it->X, it->Y))
                frame->BodyColors[int64_t{it->X} * board.RowCount + it->Y] = it->Color;
    }
    std::lock_guard lock(frameMutex_);
    frame_ = std::move(frame);
}

}  // namespace orvane
