// Undo and redo of the board (see history.h).
#include "history.h"

#include "core/board_memory.h"

namespace orvane {

BoardState BoardState::Capture(const Session& session) {
    BoardState s;
    s.board.ColCount = session.board.ColCount;
    s.board.RowCount = session.board.RowCount;
    s.board.Cells = PackedLayer::Pack(session.board.Cells);
    s.board.Trail = PackedLayer::Pack(session.board.Trail);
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
    // Bringing back a larger board is growing it, weighed as any other growth; both layers are
    // made before either replaces the board's, as a resize does.
    CheckBoardGrowth(board.ColCount, board.RowCount, session.board.ColCount,
                     session.board.RowCount);
    TBoolField cells = board.Cells.Unpack(board.ColCount, board.RowCount);
    TBoolField trail = board.Trail.Unpack(board.ColCount, board.RowCount);
    session.board.Cells = std::move(cells);
    session.board.Trail = std::move(trail);
    session.board.ColCount = board.ColCount;
    session.board.RowCount = board.RowCount;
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
    size_t bytes = sizeof(BoardState) +
                   (board.Cells.words.size() + board.Trail.words.size()) * sizeof(uint64_t);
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
