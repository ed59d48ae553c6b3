// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: the commands of the window that start, stop and take steps or change the board, and
// every thread that serves the window.
//
// The threads
// - The window's thread runs the commands and paints.
// - The run thread (run_thread.h) repeats steps from Start to Stop. There is at most one; selecting
//   a field kind, resizing, loading, undo, Reset and closing end it and make a new, paused one.
// - The step worker (step_worker.h) runs a command that takes a step and may take minutes (the
//   Step command, Stop's closing step, undo during a run), so that the window's thread keeps its
//   event loop. It reports its end to the window only through PostToWindowThread.
// - The engine's parallel work (fields/workers.h) lives inside a step: the thread that takes the
//   step cuts its work (Life's and Gravity's columns, the vacuum's search and draws, the potential
//   field's accelerations, pair searches and shown sums) into many small items and takes them
//   itself beside the helpers of oneTBB's pool, which sleep while no step runs. A helper that the
//   machine does not run holds back only the item it has taken, never a share of the step fixed in
//   advance, so a busy machine slows a step little, and boards too small to share run on the
//   stepping thread alone. The helpers never touch the window or the session outside the step
//   that runs them, and results never depend on their number (ORVANE_THREADS; by default the
//   processors of the affinity mask) or on which of them ran an item.
// - The export thread (picture_export.h) makes and writes a still picture. It works on a copy of
//   the layers and the shown bodies, taken under the board lock (one bit a cell: a copy of a
//   10000 by 10000 board takes milliseconds), and never takes the lock itself; it reports its end
//   only through PostToWindowThread. There is at most one export at a time; closing gives it up
//   between two rows of the picture, and a picture given up touches no file (one whose bytes are
//   already being written is written whole: the old file or the new, never half of one).
// - The load thread (file_load.h) reads and parses a file the Load command was given. The command
//   ends the run and copies the board under the lock at once; the thread reads into that copy and
//   never takes the lock; what it read is put in place on the window's thread, under the lock, when
//   it reports its end through PostToWindowThread. Meanwhile the window leaves the board alone.
//   There is at most one load at a time; closing gives it up within a mebibyte of reading or
//   parsing, and a load given up puts nothing in place.
// - The clipboard thread (clipboard_job.h) writes the cells of Copy and Cut as RLE and reads the
//   text given to Paste. Copy and Cut take the cells under the board lock at once (Cut empties
//   them under the same hold, one undo step), so the thread works from its own copy and never
//   takes the lock; Paste's text is the window's. What it made goes to the window through
//   PostToWindowThread, which puts it on the clipboard or floats it. There is at most one such
//   job at a time; closing gives it up between two rows written or within a mebibyte read.
//
// How they stay apart
// - One board lock guards the Session (layers, counters, field kinds and bodies). Every step holds
//   it from start to end, and so does every command that reads or changes the board. No two steps
//   overlap, and no step overlaps such a command.
// - The Session keeps its state private; the state as a value is its snapshot (SessionState in
//   session/session_state.h, the potential field's part PotentialState in
//   potential/potential_state.h), taken and put back only under the lock: undo keeps one before
//   every command (history.h), and a potential-field step given up puts back the part it keeps
//   (potential/step_rollback.h). A stepper reads the step's settings (StepSettings: the show-every
//   text, the vacuum) from the window once, before the step; the step itself never asks the window.
// - The window's thread never waits for a step. A command takes the board through a CommandLock:
//   it asks a step under way to give up, and the step puts back everything it changed and lets
//   go of the lock. A command that only pauses stepping (a stroke, an edit, Spray, Save) lets the
//   step be taken again afresh once it is done, so a run goes on from the board as the command
//   left it; one that ends stepping (a field-kind selection, resizing, Clear, loading, undo, Reset)
//   ends the run thread as well and a step of the step worker is given up for good. The steppers
//   (the run thread, the step worker) wait while a command waits, so the command is never starved
//   of the lock. Giving up the step worker's step (Escape, the Step button while it reads "ЖДИ")
//   pauses stepping as a stroke does, but the worker's step, counting the give-ups, then ends
//   instead of being taken again; a run goes on.
// - The rule: nothing holds the board lock for more than 0.2 s while a command waits. A
//   potential-field step looks for the request between its sub-steps and inside every loop that
//   grows with the bodies or their pairs: the accelerations once per block of rows (on either
//   thread), the pair searches every thousand bodies, the contacts once per cluster member, the
//   shown step's sums once per body, the set-up once per point. A sub-step of a hundred thousand
//   bodies thus gives up within milliseconds. A set-up given up for a command keeps its answers,
//   so the step taken again asks only what was not answered yet. Publishing a frame costs the
//   view, not the bodies. A Life or Gravity step is not given up, since it writes its new words
//   over the old ones; it takes 0.2 s only on boards of several billion cells.
// - Painting and hovering never take the board lock: they read the last published Frame
//   (frame.h), a copy of the cells in the window's view made under the lock whenever the logic
//   asks for a repaint. A step that runs for minutes never stops the window from painting; the
//   set-up publishes a few times a second and before every question, so that it stays linear in the
//   number of bodies.
// - Every text a thread hands the window (status texts, captions, errors, set-up questions) is a
//   message (core/message.h): a key of the catalogue in core/message_catalogue.cpp with its
//   arguments, an immutable value copied across, which the window words in its language on its own
//   thread (ui/library_texts.h); the batch runner prints the catalogue's Russian.
// - The run thread checks for a pause only between two steps, so a paused thread never holds half
//   a step. It is told to end through a flag that also wakes it from its delay.
// - Nothing waits for the window's thread except a set-up question (window_questions.h), which is
//   posted there and waited for in short slices; a thread whose step is to end abandons its
//   question and its step is given up, so ending the run thread or closing cannot lock up. A
//   window's thread that waits for the board lock asks the waiting questions meanwhile, since the
//   step that holds the lock may be waiting for one of them.
// - Closing gives every step up for good; the program ends within the time one sub-step, one body
//   of the set-up or a run's delay takes to notice, unless a modal dialog waits for its answer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "control/clipboard_job.h"
#include "control/file_load.h"
#include "control/frame.h"
#include "control/history.h"
#include "control/picture_export.h"
#include "control/reset_point.h"
#include "control/run_thread.h"
#include "control/step_window.h"
#include "control/step_worker.h"
#include "control/window_questions.h"
#include "core/window.h"
#include "files/formats.h"
#include "session/pictures.h"
#include "session/session.h"

namespace orvane {

class RunControl : private RunThreadOwner {
public:
    /// Start-up: a 90 by 90 board, the first run thread, then the potential field selected.
    explicit RunControl(IWindow& window);
    /// Ends the run thread and the step worker, giving their steps up.
    ~RunControl() override;

    // Commands of the window's thread; StepCommand and ClosingStep may also run on the step worker.
    void StepCommand();
    void StartStopCommand();
    /// Start, or Stop up to its closing step (the run thread paused, the captions set); true when a
    /// run was started.
    bool StartOrPause();
    /// Stop's closing step, after StartOrPause has paused the run.
    void ClosingStep();
    /// Gives up for good the step of the step worker (the Step command's, Stop's closing step):
    /// the board, the counters and the status texts stay at the last completed step and nothing is
    /// recorded for undo. A run and the program go on. Does nothing while the worker is idle.
    void GiveUpStepCommand();
    void VacuumCommand();
    void ClearCommand();
    void SprayCommand();
    void SelectFieldKind(FieldKindId kind);
    /// Resizes the board; the run thread is replaced. Throws (with nothing changed) when the
    /// memory cannot be had.
    void ResizeCommand(int32_t columns, int32_t rows);
    /// Inverts one cell; returns the state the window is to paint at once. Cells off the board
    /// are ignored and false is returned. The first cell of a mouse stroke (startsStroke) makes
    /// the board as it was the state that undo brings back, under the same hold of the board.
    bool ToggleCell(int32_t column, int32_t row, bool startsStroke = false);

    /// The Load command once the user has chosen a file and its format: the run thread is
    /// replaced, the file read; on success the caption names the file and the grid is repainted;
    /// on failure the error is reported and what was read stays.
    bool LoadCommand(const std::string& path, const FileFormat& format);
    /// The same with the file read on the load thread while the window answers: the run ends now,
    /// what was read is put in place (and can be undone) once the file is read, and loaded(ok)
    /// follows on the window's thread. Closing gives the load up, putting nothing in place. False
    /// (nothing started) while another load is under way.
    bool LoadInBackground(const std::string& path, const FileFormat& format,
                          std::function<void(bool ok)> loaded);
    /// An example opened alone, read on the load thread as LoadInBackground reads a file: once it
    /// is read, its field kind is selected, the board cleared and sized for it (see StartExample)
    /// and its cells put on it, all one step for undo. A file that cannot be read is reported
    /// and changes nothing.
    bool OpenExampleInBackground(const std::string& path, const FileFormat& format,
                                 FieldKindId kind, std::function<void(bool ok)> loaded);
    /// True from LoadInBackground until loaded has been called. Window's thread only.
    bool LoadUnderWay() const { return load_.Busy(); }
    /// How far the load under way has come; readable from any thread at any time.
    const FileLoad& Load() const { return load_; }
    /// The clipboard thread of Copy, Cut and Paste (edit_commands.h).
    ClipboardJob& Clipboard() { return clipboard_; }
    const ClipboardJob& Clipboard() const { return clipboard_; }
    /// The Save command once the user has chosen a file; a failure is reported as a load's is.
    bool SaveCommand(const std::string& path);
    /// Starts writing a picture of the board as it stands after the last completed step (PNG or
    /// SVG) on the export thread; a failure of the writing is reported as a save's is, on the
    /// window's thread. Throws (nothing started) when the picture is too large
    /// (CheckPictureFits); false (nothing started) while another export is under way.
    bool SavePictureCommand(const std::string& path, PictureKind kind, PictureLayout layout);
    /// True from SavePictureCommand until the picture is written or its failure reported.
    /// Window's thread only.
    bool ExportUnderWay() const { return export_.Busy(); }
    /// How far the export under way has come; readable from any thread at any time.
    const PictureExport& Export() const { return export_; }

    /// Starts recording the board now and at every shown step into an animation that is written
    /// to path when recording stops. Throws (nothing started) when the board is too large for a
    /// frame. full runs on the window's thread once the animation has reached its cap.
    void StartRecording(const std::string& path, PictureLayout layout, int64_t delayMilliseconds,
                        std::function<void()> full);
    /// Stops recording and writes the animation; a failure is reported as a save's is. False
    /// also when nothing was being recorded.
    bool StopRecording();
    bool Recording() const { return recording_.load(); }

    /// Runs a command on the step worker; done(error) follows on the window's thread. False while
    /// the worker is busy.
    bool InBackground(std::function<void()> command,
                      std::function<void(const Message& error)> done);
    /// True while a command runs on the step worker.
    bool StepUnderWay() const { return worker_.Busy(); }

    /// How far the step under way has come; readable from any thread at any time.
    const StepProgress& Progress() const { return session_.Progress(); }
    /// How the session writes reals; it never changes while the window runs, so any thread may
    /// read it.
    const NumberFormat& Format() const { return session_.Format(); }

    /// Takes back (or brings back) the last command that changed the board other than by a run:
    /// a stroke, Clear, Spray, Load, resizing or the Step command. During a run, the run is stopped
    /// first. False when there is nothing to take back.
    bool UndoCommand();
    bool RedoCommand();
    bool CanUndo() const { return canUndo_.load(); }
    bool CanRedo() const { return canRedo_.load(); }

    /// Puts back the board as it was before the first step after its last change other than a
    /// step (ResetPoint), with its step counter and status texts; undo takes it back. During a run,
    /// the run is stopped first, as for undo. False when the board has not stepped since.
    bool ResetCommand();
    bool CanReset() const { return reset_.Available(); }

    /// Runs f(const Board&) on the board as the last completed step left it: a step under way
    /// gives way and is taken again afterwards, as for a stroke.
    template <class F>
    decltype(auto) ReadBoard(F&& f) {
        CommandLock lock(*this, Stepping::Pauses);
        return f(session_.board());
    }
    /// Runs f(const Session&) as ReadBoard runs f on the board.
    template <class F>
    decltype(auto) ReadSession(F&& f) {
        CommandLock lock(*this, Stepping::Pauses);
        return f(static_cast<const Session&>(session_));
    }
    /// An edit of the board as a stroke makes one: a step under way gives way and is taken again
    /// from the edited board. f(Board&) returns whether it changed the board; if so, the board
    /// before is kept for undo and shown anew. Returns what f returned.
    template <class F>
    bool EditBoard(F&& f);

    /// The program is closing: a step under way on any thread is given up at its next sub-step,
    /// set-up questions are abandoned, an export under way is given up, writing nothing, and so
    /// are a load and a clipboard job.
    void CancelStep();

    /// True while the run thread runs its loop.
    bool Running() const;

    /// The last published board, for painting and hover texts. Window's thread only.
    std::shared_ptr<Frame> CurrentFrame();
    /// The cells the window shows from now on. A new frame for them is published at once unless a
    /// step holds the board, in which case the step's own repaint brings it.
    void SetView(const BoardView& view);

    /// Publishes a frame of the board as it stands, waiting for a step under way.
    void Republish();

    /// Runs f(Session&) under the board lock, waiting for a step under way.
    template <class F>
    decltype(auto) WithSession(F&& f) {
        auto lock = LockBoard();
        return f(session_);
    }

private:
    // RunThreadOwner
    void RunThreadStep() override;
    std::string SleepTimeText() override { return window_.SleepTimeText(); }
    void RunThreadFailed(const Message& message) override;

    /// How a command of the window's thread treats the stepping it interrupts.
    enum class Stepping { Pauses, Ends };
    /// The board for a command of the window's thread (see the essay above): a step under way is
    /// asked to give up, and the steppers wait until the lock is released. Ends also ends the run
    /// thread, making a new, paused one when the lock is released.
    class CommandLock {
    public:
        CommandLock(RunControl& rc, Stepping stepping);
        ~CommandLock();
        CommandLock(const CommandLock&) = delete;
        CommandLock& operator=(const CommandLock&) = delete;

    private:
        RunControl& rc_;
        bool ends_;
        std::unique_lock<std::mutex> lock_;
    };

    /// A command that ends stepping, run with the board; a new frame is published before the lock
    /// is released.
    template <class F>
    decltype(auto) WithSessionEndingSteps(F&& f);

    /// Takes the board lock and applies queued toggles. On the window's thread it asks waiting
    /// set-up questions meanwhile, since the step that holds the lock may be waiting for them.
    std::unique_lock<std::mutex> LockBoard();
    /// The board for a step: waits while a command waits, then for the lock. Empty (no lock) when
    /// stepping has been ended meanwhile, or since `endings` was read.
    std::unique_lock<std::mutex> StepperLock(uint64_t endings);
    /// Whether the step just given up was given up for good (rather than paused for a command).
    bool SteppingEnded(uint64_t endings) const;
    /// The same for a step of the step worker, which GiveUpStepCommand also ends.
    bool WorkerStepEnded(uint64_t endings, uint64_t giveUps) const {
        return SteppingEnded(endings) || giveUps_.load() != giveUps;
    }
    /// The give-ups a step of the calling thread counts from: on the step worker, those before its
    /// command was handed over.
    uint64_t GiveUpsBefore() const {
        return questions_.OnWindowThread() ? giveUps_.load() : giveUpsAtHandOver_.load();
    }
    /// Publishes a new frame from the session; the caller holds the board lock.
    void PublishLocked();
    void ApplyPendingToggles();
    void ReplaceThread();
    /// A new run thread, paused.
    std::unique_ptr<CLifeThread> NewRunThread();
    /// The run's controls go back to their Stopped look (Stop's end, a run ended by an error).
    void ShowStopped();
    /// Ends the run thread, giving up its step if it is a long one.
    void EndRunThread();
    /// A load on the load thread from the board start makes of the session; finish puts what was
    /// read in place under the board lock.
    bool StartLoadThread(const std::string& path, const FileFormat& format,
                         const std::function<LoadedFile(const Session&)>& start,
                         std::function<FileResult(Session&, LoadedFile)> finish,
                         std::function<void(bool ok)> loaded);
    /// The end of a load: the caption and the repaint, or the error reported; true on success.
    bool ReportLoad(const FileResult& loaded);
    /// Whether a thread waiting for a set-up answer is to give its step up.
    bool AbandonQuestion() const;
    /// Keeps the state before a change for undo; the caller holds the board lock.
    void RecordLocked();
    void Remember(SessionState before);
    bool MoveThroughHistory(bool undo);

    IWindow& window_;
    WindowQuestions questions_;
    StepWindow stepWindow_;
    std::mutex boardMutex_;
    Session session_;

    std::mutex toggleMutex_;
    std::vector<std::pair<int32_t, int32_t>> pendingToggles_;

    std::mutex frameMutex_;
    std::shared_ptr<Frame> frame_;
    BoardView view_;  // guarded by frameMutex_

    History history_;   // guarded by the board lock
    ResetPoint reset_;  // guarded by the board lock
    // The animation being recorded and where it goes; guarded by the board lock, since the
    // steppers add its frames.
    std::unique_ptr<AnimationRecording> animation_;
    std::string animationPath_;
    std::atomic<bool> recording_{false};
    std::atomic<bool> canUndo_{false};
    std::atomic<bool> canRedo_{false};

    std::atomic<bool> shuttingDown_{false};
    // Commands of the window's thread waiting for or holding the board, and how many have ended
    // stepping so far; the steppers wait on stepperWake_ while a command waits.
    std::atomic<int> commandsWaiting_{0};
    std::atomic<uint64_t> endings_{0};
    // How many times the step worker's step has been given up for good, and how many had been
    // when its command was handed to it (a give-up that comes before the command reads the count
    // still ends it).
    std::atomic<uint64_t> giveUps_{0};
    std::atomic<uint64_t> giveUpsAtHandOver_{0};
    std::mutex stepperMutex_;
    std::condition_variable stepperWake_;
    std::unique_ptr<CLifeThread> thread_;  // window's thread only
    PictureExport export_;
    FileLoad load_;
    ClipboardJob clipboard_;
    // Last, so that it is destroyed first: its command may still use everything above.
    StepWorker worker_;
};

template <class F>
bool RunControl::EditBoard(F&& f) {
    CommandLock lock(*this, Stepping::Pauses);
    SessionState before = session_.Save();
    if (!session_.EditCells(f)) return false;
    Remember(std::move(before));
    reset_.Changed();
    stepWindow_.RepaintGrid();
    return true;
}

template <class F>
decltype(auto) RunControl::WithSessionEndingSteps(F&& f) {
    CommandLock lock(*this, Stepping::Ends);
    struct Publish {
        RunControl& rc;
        ~Publish() { rc.PublishLocked(); }
    } publish{*this};
    return f(session_);
}

}  // namespace orvane
