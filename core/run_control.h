// Run control: the run thread that repeats steps, the commands that start, stop and take single
// steps, and the rules that keep the run thread and the window's thread apart.
//
// How the two threads stay apart:
// - One board lock guards the Session (layers, counters, field kinds and bodies). Every step holds
//   it from start to end, and so does every command of the window's thread that reads or changes
//   the board (Clear, Spray, resizing, loading, saving, field-kind selection). No two steps overlap,
//   and no step overlaps such a command.
// - Painting and hovering never take the board lock: they read the last published Frame, a copy of
//   the cells in the window's view made under the lock whenever the logic asks for a repaint. A
//   step that runs for minutes therefore never stops the window from painting.
// - A mouse toggle that finds the board locked is queued and applied by whoever takes the lock
//   next, before anything else; the window paints the toggled cell at once from its frame.
// - The run thread checks for a pause only between two steps, so a paused thread never holds half
//   a step. It is told to end through a flag that also wakes it from its delay.
// - Nothing on the run thread waits for the window's thread except a set-up question, which is
//   posted to the window's thread and waited for in short slices; when the run thread is told to
//   end, it abandons the question and its step fails, so destroying the run thread cannot lock up.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/history.h"
#include "core/session.h"
#include "core/window.h"

namespace orvane {

/// The part of the board a window shows, in cells; an empty view means the whole board.
struct BoardView {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

/// A consistent copy of what the grid shows: the board's size, and the layers of the window's view
/// only, so that publishing and painting cost in proportion to the cells in view, not to the
/// board. Owned by the window's thread once published.
struct Frame {
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    /// The region held: Cells and Trail are indexed from (Left, Top).
    int32_t Left = 0;
    int32_t Top = 0;
    TBoolField Cells;
    TBoolField Trail;
    /// True when the potential field is current and has its bodies: then cells with a body are
    /// drawn in the first such body's colour, and hovering shows the body.
    bool ShowBodies = false;
    std::vector<CObj> Bodies;
    std::unordered_map<int64_t, TColor> BodyColors;  // key column * RowCount + row

    /// Whether the frame holds cell (column, row) of the board.
    bool Holds(int32_t column, int32_t row) const {
        return column >= Left && row >= Top && column - Left < Cells.Columns() &&
               row - Top < Cells.Rows();
    }
    /// Whether the frame holds every cell of the view that lies on the board.
    bool HoldsView(const BoardView& view) const;
    /// The colour of a cell: a body's colour, clBackground for an occupied cell, clBlue for a
    /// marked one, clWhite otherwise (also for a cell the frame does not hold).
    TColor CellColor(int32_t column, int32_t row) const;
    /// The first body in cell (column, row), when bodies are shown.
    const CObj* BodyAt(int32_t column, int32_t row) const;
};

/// The run thread: created paused, resumed by Start, paused by Stop between two steps, told to end
/// by its owner, which then waits for it.
class CLifeThread {
public:
    explicit CLifeThread(class RunControl& owner);
    ~CLifeThread();  // sets the termination flag, lets a paused thread go on, waits for the end

    bool Paused() const;
    bool Finished() const { return finished_.load(); }
    void Resume();
    void Pause();
    bool Terminated() const { return terminated_.load(); }

private:
    void Execute();
    void SleepMilliseconds(int64_t ms);

    RunControl& owner_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool paused_ = true;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

class RunControl {
public:
    /// Start-up: a 90 by 90 board, the first run thread, then the potential field selected.
    explicit RunControl(IWindow& window);
    /// Ends the run thread (closing the program during a run).
    ~RunControl();

    // Commands of the window's thread.
    void StepCommand();
    void StartStopCommand();
    void VacuumCommand();
    void ClearCommand();
    void SprayCommand();
    void SelectFieldKind(FieldKindId kind);
    /// Resizes the board; the run thread is replaced. Throws (with nothing changed) when the
    /// memory cannot be had.
    void ResizeCommand(int32_t columns, int32_t rows);
    /// Inverts one cell; returns the state the window is to paint at once. Cells off the board
    /// (negative coordinates) are ignored and false is returned.
    bool ToggleCell(int32_t column, int32_t row);

    /// The Load command once the user has chosen a file and a filter entry (see LoadEntry): the run
    /// thread is replaced, the file read; on success the caption names the file, a pattern's note
    /// (a rule other than Conway's) goes to status panel 2 and the grid is repainted; on failure the
    /// error is reported and what was read stays.
    bool LoadCommand(const std::string& path, int entry);
    /// The Save command once the user has chosen a file; throws with the message to show.
    void SaveCommand(const std::string& path);

    /// How far the step under way has come; readable from any thread at any time.
    const StepProgress& Progress() const { return session_.Progress; }

    /// A mouse stroke begins: the board as it is now becomes the state that undo brings back.
    void BeginStroke();
    /// Takes back (or brings back) the last command that changed the board other than by a run:
    /// a stroke, Clear, Spray, Load, resizing or the Step command. During a run, the run is stopped
    /// first. False when there is nothing to take back.
    bool UndoCommand();
    bool RedoCommand();
    bool CanUndo() const { return canUndo_.load(); }
    bool CanRedo() const { return canRedo_.load(); }

    /// The program is closing: a step under way on any thread is given up at its next sub-step
    /// and set-up questions are abandoned.
    void CancelStep();

    /// True while the run thread runs its loop.
    bool Running() const;

    /// The last published board, for painting and hover texts. Window's thread only.
    std::shared_ptr<Frame> CurrentFrame();
    /// The cells the window shows from now on. A new frame for them is published at once unless a
    /// step holds the board, in which case the step's own repaint brings it.
    void SetView(const BoardView& view);

    /// Runs f(Session&) under the board lock, waiting for a step under way (saving, loading).
    template <class F>
    decltype(auto) WithSession(F&& f) {
        auto lock = LockBoard();
        return f(session_);
    }
    /// The same with the run thread replaced around it, as loading and resizing need; a new
    /// frame is published before the lock is released.
    template <class F>
    decltype(auto) WithSessionReplacingThread(F&& f) {
        EndRunThread();
        struct Renew {
            RunControl& rc;
            ~Renew() { rc.thread_ = std::make_unique<CLifeThread>(rc); }
        } renew{*this};
        auto lock = LockBoard();
        struct Publish {
            RunControl& rc;
            ~Publish() { rc.PublishLocked(); }
        } publish{*this};
        return f(session_);
    }

    /// Publishes a new frame from the session; the caller holds the board lock.
    void PublishLocked();

private:
    friend class CLifeThread;
    class StepWindow;

    /// Set-up questions of other threads, waiting to be asked on the window's thread. Shared with
    /// the tasks posted to the window, which may run after the run control is gone.
    class QuestionQueue {
    public:
        void Push(std::function<void()> question);
        void Serve();

    private:
        std::mutex mutex_;
        std::deque<std::function<void()>> pending_;
    };

    /// Takes the board lock and applies queued toggles. On the window's thread it asks waiting
    /// set-up questions meanwhile, since the step that holds the lock may be waiting for them.
    std::unique_lock<std::mutex> LockBoard();
    /// One step of the run thread: DoStep under the board lock. Errors propagate.
    void RunThreadStep();
    void ApplyPendingToggles();
    void ReplaceThread();
    /// Ends the run thread, giving up its step if it is a long one.
    void EndRunThread();
    /// Asks a set-up question on the window's thread and waits for the answer; abandoned (throws)
    /// when the asking thread is told to end.
    template <class R>
    R AskOnWindowThread(std::function<R()> question);
    void OnRunThreadError(const std::string& message);
    /// Keeps the state before a change for undo; the caller holds the board lock.
    void RecordLocked();
    void Remember(BoardState before);
    bool MoveThroughHistory(bool undo);

    IWindow& window_;
    std::unique_ptr<StepWindow> stepWindow_;
    std::thread::id windowThread_;
    std::mutex boardMutex_;
    Session session_;

    std::mutex toggleMutex_;
    std::vector<std::pair<int32_t, int32_t>> pendingToggles_;

    std::mutex frameMutex_;
    std::shared_ptr<Frame> frame_;
    BoardView view_;  // guarded by frameMutex_

    History history_;  // guarded by the board lock
    std::atomic<bool> canUndo_{false};
    std::atomic<bool> canRedo_{false};

    std::shared_ptr<QuestionQueue> questions_ = std::make_shared<QuestionQueue>();
    std::unique_ptr<CLifeThread> thread_;
    std::atomic<bool> shuttingDown_{false};
};

}  // namespace orvane
