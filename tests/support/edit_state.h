// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a session's state in a test: the state is taken whole as a value, changed, and put
// back, as undo puts one back (also when the change throws, so that a reader's failure is seen on
// the session as it is seen on the board it was given).
#pragma once

#include "session/session.h"

namespace orvane::testing {

template <class Change>
auto EditState(Session& session, Change&& change) {
    SessionState state = session.Save();
    struct PutBack {
        Session& session;
        const SessionState& state;
        ~PutBack() noexcept(false) { session.Restore(state); }
    } putBack{session, state};
    return change(state);
}

/// The same for the layers alone.
template <class Change>
auto EditBoard(Session& session, Change&& change) {
    return EditState(session, [&](SessionState& state) { return change(state.board); });
}

}  // namespace orvane::testing
