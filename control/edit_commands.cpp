// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands on a rectangle of the board (see edit_commands.h).
#include "edit_commands.h"

#include <memory>
#include <utility>

#include "session/load_save.h"

namespace orvane {

namespace {

bool HoldsCells(const Board& board, const CellRect& rect) {
    if (CopyRect(board.Cells, rect).Count() > 0 || CopyRect(board.Trail, rect).Count() > 0)
        return true;
    for (const TBoolField& plane : board.Ages)
        if (CopyRect(plane, rect).Count() > 0) return true;
    return false;
}

}  // namespace

TBoolField CopyCells(RunControl& run, const CellRect& rect) {
    return run.ReadBoard([&](const Board& board) { return CopyRect(board.Cells, rect); });
}

bool ClearCells(RunControl& run, const CellRect& rect) {
    return run.EditBoard([&](Board& board) {
        // Tested before anything is touched: returning false tells EditBoard that the board is
        // unchanged, so no undo entry is kept.
        if (!HoldsCells(board, rect)) return false;
        ClearRect(board, rect);
        return true;
    });
}

std::optional<CellRect> TurnCells(RunControl& run, const CellRect& rect, Turn turn) {
    std::optional<CellRect> turned;
    // The lambda fills the captured `turned` while the board is held; an empty result doubles as
    // the "nothing changed" answer.
    run.EditBoard([&](Board& board) {
        turned = TurnRect(board, rect, turn);
        return turned.has_value();
    });
    return turned;
}

Message PlacePattern(RunControl& run, const StatePattern& pattern, int32_t left, int32_t top,
                     const std::string& rule) {
    Message note;
    run.EditSession([&](Session& s) {
        // The rule first: the states it gives the board are those the dying cells go into.
        note = SelectPatternRule(s, rule);
        if (!note.Empty()) s.ShowLoadNote(note);
        s.EditCells([&](Board& board) {
            DrawPattern(board, pattern, left, top);
            return true;
        });
        return true;
    });
    return note;
}

std::optional<CellRect> LiveCells(RunControl& run) {
    return run.ReadBoard([](const Board& board) { return LiveBounds(board.Cells); });
}

std::optional<CellRect> LiveCellsIn(RunControl& run, const CellRect& rect) {
    return run.ReadBoard([&](const Board& board) {
        std::optional<CellRect> live = LiveBounds(CopyRect(board.Cells, rect));
        if (live) {
            live->Left = (rect.Left + live->Left) % board.ColCount;
            live->Top = (rect.Top + live->Top) % board.RowCount;
        }
        return live;
    });
}

bool CopyInBackground(RunControl& run, const CellRect& rect, bool cut,
                      std::function<void(std::string rle)> made,
                      std::function<void(const Message& error)> done) {
    if (run.Clipboard().Busy()) return false;
    // The thread's own copy, one bit a cell: taken and, for a cut, emptied under one hold of the
    // board, so that what is cut is what goes on the clipboard.
    // Under a rule of more states, the dying cells go with the live ones, in every state's letters.
    auto cells = std::make_shared<TBoolField>();
    auto states = std::make_shared<Board>();
    std::string rule;
    auto takeStates = [&](const Board& board) {
        if (!board.Ages.empty()) *states = CopyBoardRect(board, rect);
    };
    if (cut) {
        run.EditSession([&](Session& s) {
            rule = s.LifeRuleText();
            return s.EditCells([&](Board& board) {
                *cells = CopyRect(board.Cells, rect);
                takeStates(board);
                if (!HoldsCells(board, rect)) return false;
                ClearRect(board, rect);
                return true;
            });
        });
    } else {
        *cells = CopyCells(run, rect);
        run.ReadBoard(takeStates);
        // Read on the thread that alone changes the rule: it is the cells' own.
        rule = run.ReadSession([](const Session& s) { return s.LifeRuleText(); });
    }
    return run.Clipboard().Start(
        cut ? ClipboardJob::Kind::Cut : ClipboardJob::Kind::Copy,
        [cells, states, rule, made = std::move(made)](const ReadProgress& progress) {
            std::string rle = states->Ages.empty() ? RleText(*cells, rule, &progress)
                                                   : RleStatesText(*states, rule, &progress);
            // Freed before the window's text is made.
            *cells = TBoolField();
            *states = Board();
            made(std::move(rle));
        },
        std::move(done));
}

bool ReadPatternInBackground(RunControl& run, std::function<std::string_view()> text,
                             std::function<void(TextPattern pattern)> read,
                             std::function<void(const Message& error)> failed) {
    if (run.Clipboard().Busy()) return false;
    const std::shared_ptr<Frame> frame = run.CurrentFrame();
    const PatternTextLimits limits{frame->ColCount, frame->RowCount};
    // Filled on the clipboard thread, handed over on the window's thread, which follows it.
    auto pattern = std::make_shared<TextPattern>();
    return run.Clipboard().Start(
        ClipboardJob::Kind::Paste,
        [pattern, limits, text = std::move(text)](const ReadProgress& progress) {
            *pattern = ReadPatternText(text(), limits, &progress);
        },
        [pattern, read = std::move(read), failed = std::move(failed)](const Message& error) {
            if (error.Empty())
                read(std::move(*pattern));
            else
                failed(error);
        });
}

}  // namespace orvane
