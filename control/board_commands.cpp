// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands that change the board, save it or picture it, and take it back (see
// run_control.h); each takes the board through the command lock.
#include "run_control.h"

#include <new>
#include <optional>

#include "fields/life_rule.h"
#include "session/load_save.h"

namespace orvane {

void RunControl::VacuumCommand() { window_.SetVacuumOn(!window_.VacuumOn()); }

void RunControl::ClearCommand() {
    {
        CommandLock lock(*this, Stepping::Ends);
        RecordLocked();
        session_.ClearBoard();
    }
    SelectFieldKind(kStartUpFieldKind);
}

void RunControl::SprayCommand() {
    CommandLock lock(*this, Stepping::Pauses);
    RecordLocked();
    session_.Spray();
}

void RunControl::SelectFieldKind(FieldKindId kind) {
    // The old run thread ends before the old potential field can be disposed of.
    WithSessionEndingSteps([&](Session& s) {
        s.SelectFieldKind(kind);
        reset_.Changed();
    });
}

bool RunControl::LifeRuleCommand(std::string_view text) {
    CommandLock lock(*this, Stepping::Pauses);
    SessionState before = session_.Save();
    session_.SetLifeRule(text);
    // The same rule in other words changes nothing worth taking back.
    if (session_.LifeRuleText() == LifeRuleText(before.lifeRule)) return false;
    Remember(std::move(before));
    reset_.Changed();
    return true;
}

void RunControl::StartWithLifeRule(std::string_view text) {
    CommandLock lock(*this, Stepping::Pauses);
    session_.SetLifeRule(text);
}

void RunControl::ResizeCommand(int32_t columns, int32_t rows) {
    WithSessionEndingSteps([&](Session& s) {
        // Only a resize that happens is worth taking back.
        if (columns == s.board().ColCount && rows == s.board().RowCount) return;
        SessionState before = s.Save();
        s.Resize(columns, rows);
        Remember(std::move(before));
        reset_.Changed();
    });
}

bool RunControl::ToggleCell(int32_t column, int32_t row, bool startsStroke) {
    if (column < 0 || row < 0) return false;
    std::shared_ptr<Frame> frame = CurrentFrame();
    if (column >= frame->ColCount || row >= frame->RowCount) {
        // Past the board as the window last saw it: the stroke may still reach the cells.
        if (startsStroke) {
            CommandLock lock(*this, Stepping::Pauses);
            RecordLocked();
        }
        return false;
    }
    if (!frame->Holds(column, row)) {
        // A cell out of the view the frame was made for: toggle it on the board itself.
        CommandLock lock(*this, Stepping::Pauses);
        if (startsStroke) RecordLocked();
        reset_.Changed();
        return session_.ToggleCell(column, row);
    }
    if (frame->Scale > 1) {
        // Zoomed out, the cell's pixel shows its whole block: the block is worked out again
        // from the board, in the frame published last (a step may have published since).
        CommandLock lock(*this, Stepping::Pauses);
        if (startsStroke) RecordLocked();
        reset_.Changed();
        const bool set = session_.ToggleCell(column, row);
        RefreshBlock(*CurrentFrame(), session_.board(), column, row);
        return set;
    }
    // The window paints the toggled cell at once: occupied in clBackground, cleared in white.
    TBoolField::CellRef cell = frame->Cells[column - frame->Left][row - frame->Top];
    const bool set = !cell;
    cell = set;
    frame->Trail[column - frame->Left][row - frame->Top] = false;
    for (TBoolField& plane : frame->Ages) plane[column - frame->Left][row - frame->Top] = false;
    frame->BodyIndex.erase(frame->BodyKey(column, row));
    if (startsStroke) {
        // Recorded before the toggle reaches the board, and both under one hold of it: a step
        // under way gives way once, not once for the record and again for the cell.
        CommandLock lock(*this, Stepping::Pauses);
        RecordLocked();
        session_.ToggleCell(column, row);
        return set;
    }
    {
        std::lock_guard lock(toggleMutex_);
        pendingToggles_.emplace_back(column, row);
    }
    // Taking the board applies the toggle; a step under way is taken again from the new board.
    CommandLock lock(*this, Stepping::Pauses);
    return set;
}

bool RunControl::LoadCommand(const std::string& path, const FileFormat& format) {
    const FileResult loaded = WithSessionEndingSteps([&](Session& s) {
        RecordLocked();
        return LoadFile(s, path, format);
    });
    return ReportLoad(loaded);
}

bool RunControl::LoadInBackground(const std::string& path, const FileFormat& format,
                                  std::function<void(bool ok)> loaded) {
    return StartLoadThread(
        path, format, [](const Session& s) { return StartLoad(s); },
        [this, path](Session& s, LoadedFile read) {
            RecordLocked();
            return FinishLoad(s, std::move(read), path);
        },
        std::move(loaded));
}

bool RunControl::OpenExampleInBackground(const std::string& path, const FileFormat& format,
                                         FieldKindId kind, std::function<void(bool ok)> loaded) {
    return StartLoadThread(
        path, format, [&](const Session& s) { return StartExample(s, format, kind); },
        [this, path, kind](Session& s, LoadedFile read) {
            // Half an example would not be the example: nothing changes.
            if (!read.error.Empty()) return FileResult{false, std::move(read.error), {}, {}};
            RecordLocked();
            return FinishExample(s, std::move(read), path, kind);
        },
        std::move(loaded));
}

bool RunControl::StartLoadThread(const std::string& path, const FileFormat& format,
                                 const std::function<LoadedFile(const Session&)>& start,
                                 std::function<FileResult(Session&, LoadedFile)> finish,
                                 std::function<void(bool ok)> loaded) {
    if (load_.Busy()) return false;
    // The run ends as the command is given; the board it ends with is what the file goes onto.
    std::optional<LoadedFile> started;
    try {
        CommandLock lock(*this, Stepping::Ends);
        started = start(session_);
    } catch (const std::bad_alloc&) {
        window_.ReportError(Message(MessageKey::LoadNoMemory, {path}));
        return false;
    }
    return load_.Start(std::move(*started), path, format,
                       [this, finish = std::move(finish),
                        loaded = std::move(loaded)](LoadedFile read) {
                           const FileResult result = WithSessionEndingSteps([&](Session& s) {
                               return finish(s, std::move(read));
                           });
                           loaded(ReportLoad(result));
                       });
}

bool RunControl::ReportLoad(const FileResult& loaded) {
    if (!loaded.ok) {
        window_.ReportError(loaded.error);
        return false;
    }
    window_.SetCaption(loaded.caption);
    window_.RepaintGrid();
    return true;
}

bool RunControl::SaveCommand(const std::string& path) {
    // Asked with the board let go, since the answer may take long; the rule changes only on this
    // thread.
    const Message warning =
        ReadSession([&](const Session& s) { return SaveWarning(s, FormatToWrite(path)); });
    if (!warning.Empty() && !window_.AskOkCancel(warning)) return false;
    // The last completed state: a step under way gives up and is taken again afterwards.
    FileResult saved;
    {
        CommandLock lock(*this, Stepping::Pauses);
        saved = SaveFile(session_, path);
    }
    if (!saved.ok) window_.ReportError(saved.error);
    return saved.ok;
}

bool RunControl::SavePictureCommand(const std::string& path, PictureKind kind,
                                    PictureLayout layout) {
    if (export_.Busy()) return false;
    // Only the copy is made under the lock; the picture is made from it on the export thread.
    std::shared_ptr<const PictureCopy> copy;
    FileResult copied;
    {
        CommandLock lock(*this, Stepping::Pauses);
        CheckPictureFits(session_.board(), kind, layout);
        copied = CatchWriteErrors(path, [&] {
            copy = std::make_shared<const PictureCopy>(CopyForPicture(session_));
        });
    }
    if (!copied.ok) {
        window_.ReportError(copied.error);
        return false;
    }
    return export_.Start(std::move(copy), path, kind, layout, [this](const Message& error) {
        if (!error.Empty()) window_.ReportError(error);
    });
}

void RunControl::StartRecording(const std::string& path, PictureLayout layout,
                                int64_t delayMilliseconds, std::function<void()> full) {
    CommandLock lock(*this, Stepping::Pauses);
    animation_ = std::make_unique<AnimationRecording>(session_, layout, delayMilliseconds);
    animationPath_ = path;
    recording_.store(true);
    session_.SetOnShownStep([this, full = std::move(full)](const Session& shown) {
        // Told once, by the frame that did not fit.
        if (!animation_->Full() && !animation_->Add(shown)) window_.PostToWindowThread(full);
    });
}

bool RunControl::StopRecording() {
    std::unique_ptr<AnimationRecording> animation;
    {
        CommandLock lock(*this, Stepping::Pauses);
        session_.SetOnShownStep(nullptr);
        animation = std::move(animation_);
        recording_.store(false);
    }
    if (!animation) return false;
    const FileResult saved = animation->Finish(animationPath_);
    if (!saved.ok) window_.ReportError(saved.error);
    return saved.ok;
}

void RunControl::RecordLocked() {
    Remember(session_.Save());
    reset_.Changed();
}

void RunControl::Remember(SessionState before) {
    history_.Record(std::move(before));
    canUndo_.store(true);
    canRedo_.store(false);
}

bool RunControl::UndoCommand() { return MoveThroughHistory(true); }
bool RunControl::RedoCommand() { return MoveThroughHistory(false); }

bool RunControl::MoveThroughHistory(bool undo) {
    // A run ends here, its step under way given up, and the controls show it stopped.
    if (Running()) ShowStopped();
    // The state brought back may hold another field kind or potential field: no step may use the
    // old ones, so the run thread is replaced as a field-kind selection would.
    const bool moved = WithSessionEndingSteps([&](Session& s) {
        const bool done = undo ? history_.Undo(s) : history_.Redo(s);
        if (done) reset_.Changed();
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

bool RunControl::ResetCommand() {
    // As undo: a run ends here and the controls show it stopped.
    if (Running()) ShowStopped();
    return WithSessionEndingSteps([&](Session& s) {
        if (!reset_.Available()) return false;
        SessionState before = s.Save();
        if (!reset_.Restore(s, stepWindow_)) return false;
        Remember(std::move(before));
        stepWindow_.RepaintGrid();
        return true;
    });
}

}  // namespace orvane
