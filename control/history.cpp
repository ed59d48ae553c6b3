// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of the board (see history.h).
#include "history.h"

namespace orvane {

void History::Record(SessionState before) {
    for (const SessionState& s : redo_) bytes_ -= s.Bytes();
    redo_.clear();
    bytes_ += before.Bytes();
    undo_.push_back(std::move(before));
    Trim();
}

bool History::Undo(Session& session) { return Swap(undo_, redo_, session); }

bool History::Redo(Session& session) { return Swap(redo_, undo_, session); }

bool History::Swap(std::deque<SessionState>& from, std::deque<SessionState>& to, Session& session) {
    if (from.empty()) return false;
    SessionState now = session.Save();
    session.Restore(from.back());  // may refuse, changing nothing
    bytes_ += now.Bytes();
    bytes_ -= from.back().Bytes();
    from.pop_back();
    to.push_back(std::move(now));
    Trim();
    return true;
}

void History::Trim() {
    // The oldest states go first; the newest of each stack stays even when it alone is too large,
    // so the last command can always be taken back.
    while (bytes_ > budget_ && undo_.size() > 1) {
        bytes_ -= undo_.front().Bytes();
        undo_.pop_front();
    }
    while (bytes_ > budget_ && redo_.size() > 1) {
        bytes_ -= redo_.front().Bytes();
        redo_.pop_front();
    }
}

}  // namespace orvane
