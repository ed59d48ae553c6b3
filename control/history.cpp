// Undo and redo of the board (see history.h).
#include "history.h"

#include "core/board_memory.h"

namespace orvane {

BoardState BoardState::Capture(const Session& session) {
    BoardState s;
    s.board = session.board;
    s.StepNo = session.StepNo;
    s.PrevPopulation = session.PrevPopulation;
    s.Births = session.Births;
    s.Deaths = session.Deaths;
    s.Kind = session.Kind;
    if (const CovGravityTrue* potential = session.PotentialField.get()) {
        s.G = potential->G;
        s.Time = potential->Time;
        s.Bodies = potential->Bodies;
    }
    return s;
}

void BoardState::Restore(Session& session) const {
    // Bringing back a larger board is growing it, weighed as any other growth; the copy is made
    // before it replaces the board's, so a failure changes nothing.
    CheckBoardGrowth(board.ColCount, board.RowCount, session.board.ColCount,
                     session.board.RowCount);
    Board copy = board;
    session.board = std::move(copy);
    session.StepNo = StepNo;
    session.PrevPopulation = PrevPopulation;
    session.Births = Births;
    session.Deaths = Deaths;
    session.SelectFieldKind(Kind);
    if (Kind != FieldKindId::Potential) session.PotentialField = std::make_unique<CovGravityTrue>();
    CovGravityTrue& potential = *session.PotentialField;
    potential.G = G;
    potential.Time = Time;
    potential.Bodies = Bodies;
}

size_t BoardState::Bytes() const {
    size_t bytes = sizeof(BoardState) + board.Cells.Bytes() + board.Trail.Bytes();
    if (Bodies)
        for (const CObj& b : *Bodies) bytes += sizeof(CObj) + b.Name.size();
    return bytes;
}

void History::Record(BoardState before) {
    for (const BoardState& s : redo_) bytes_ -= s.Bytes();
    redo_.clear();
    bytes_ += before.Bytes();
    undo_.push_back(std::move(before));
    Trim();
}

bool History::Undo(Session& session) { return Swap(undo_, redo_, session); }

bool History::Redo(Session& session) { return Swap(redo_, undo_, session); }

bool History::Swap(std::deque<BoardState>& from, std::deque<BoardState>& to, Session& session) {
    if (from.empty()) return false;
    BoardState now = BoardState::Capture(session);
    from.back().Restore(session);  // may refuse, changing nothing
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
