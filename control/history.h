// Undo and redo of the board: whole states of the Session taken before each command that changes
// the board without being a step of a run (a mouse stroke, Clear, Spray, Load, resizing, the Step
// command), kept in two stacks bounded by memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "session/session.h"

namespace orvane {

/// Everything a command can change: the layers, the counters, the field kind and the potential
/// field's state (clusters never outlive a sub-step, so they are not kept).
struct BoardState {
    Board board;
    int32_t StepNo = 0;
    int32_t PrevPopulation = 0;
    int32_t Births = 0;
    int32_t Deaths = 0;
    FieldKindId Kind = FieldKindId::Potential;
    double G = 0;
    double Time = 0;
    std::optional<std::vector<CObj>> Bodies;

    static BoardState Capture(const Session& session);
    /// Puts the state back; the field kind is selected anew (the window shows its check mark and
    /// caption) and the potential field is rebuilt with the kept bodies. A board that has no room
    /// in memory now is refused (see CheckBoardGrowth) with nothing changed.
    void Restore(Session& session) const;
    size_t Bytes() const;
};

class History {
public:
    /// A quarter of a GiB: enough for dozens of states of a 2048 by 2048 board.
    static constexpr size_t kDefaultBudget = size_t{256} << 20;

    explicit History(size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    /// Records the state before a change; what could be redone is gone.
    void Record(BoardState before);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    /// Swaps the current state for the last recorded one; false when there is none.
    bool Undo(Session& session);
    bool Redo(Session& session);

private:
    /// Puts the last state of `from` in place and keeps the current one on `to`.
    bool Swap(std::deque<BoardState>& from, std::deque<BoardState>& to, Session& session);
    void Trim();

    size_t budget_;
    size_t bytes_ = 0;
    std::deque<BoardState> undo_;
    std::deque<BoardState> redo_;
};

}  // namespace orvane
