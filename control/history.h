// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the board: whole states of the Session (SessionState) taken before each command
// that changes the board without being a step of a run (a mouse stroke, Clear, Spray, Load,
// resizing, Life's rule, the Step command), kept in two stacks bounded by memory.
#pragma once

#include <cstddef>
#include <deque>

#include "session/session.h"

namespace orvane {

class History {
public:
    /// A quarter of a GiB: enough for dozens of states of a 2048 by 2048 board.
    static constexpr size_t kDefaultBudget = size_t{256} << 20;

    explicit History(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    /// Records the state before a change; what could be redone is gone.
    void Record(SessionState before);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    /// Swaps the current state for the last recorded one; false when there is none.
    bool Undo(Session& session);
    bool Redo(Session& session);

private:
    /// Puts the last state of `from` in place and keeps the current one on `to`.
    bool Swap(std::deque<SessionState>& from, std::deque<SessionState>& to, Session& session);
    void Trim();

    size_t budget_;
    size_t bytes_ = 0;
    std::deque<SessionState> undo_;
    std::deque<SessionState> redo_;
};

}  // namespace orvane
