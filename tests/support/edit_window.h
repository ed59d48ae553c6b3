// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the helpers the tests of the "Правка" menu drive it by: the selection, cells set
// and read, the clipboard, and commands that wait for the clipboard thread.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <optional>
#include <set>
#include <utility>

#include "support/edit_state.h"
#include "support/window_fixture.h"
#include "ui/board_selection.h"
#include "ui/edit_menu.h"

namespace orvane::testing {

using Cells = std::set<std::pair<int, int>>;

class EditWindowTest : public WindowTest {
protected:
    TBoardSelection& Selection() { return window->findChild<TEditMenu*>("mnEdit")->Selection(); }
    std::optional<CellRect> Selected() { return Selection().Selection(); }
    void ShiftDrag(QPoint from, QPoint to) {
        QTest::mousePress(View(), Qt::LeftButton, Qt::ShiftModifier, At(from.x(), from.y()));
        QTest::mouseMove(View(), At(to.x(), to.y()));
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::ShiftModifier, At(to.x(), to.y()));
    }
    void SetCells(const Cells& cells) {
        window->Run().WithSession([&](Session& s) {
            EditBoard(s, [&](Board& b) {
                for (auto [c, r] : cells) b.Cells[c][r] = true;
            });
        });
        window->Run().Republish();
        Grid()->RepaintBoard();
    }
    Cells LiveCells() {
        return window->Run().WithSession([](Session& s) {
            Cells live;
            for (int c = 0; c < s.board().ColCount; ++c)
                for (int r = 0; r < s.board().RowCount; ++r)
                    if (s.board().Cells[c][r]) live.emplace(c, r);
            return live;
        });
    }
    static void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    /// Waits for the text of Copy, Cut or Paste to be made or read, and for what follows it.
    bool WaitForClipboard(int milliseconds = 30000) {
        const bool ended =
            QTest::qWaitFor([&] { return !window->Run().Clipboard().Busy(); }, milliseconds);
        Pump();
        return ended;
    }
    /// As the window's, and the clipboard's text made or read.
    void Trigger(const char* action) {
        WindowTest::Trigger(action);
        ASSERT_TRUE(WaitForClipboard());
    }
};

}  // namespace orvane::testing
