// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints from: a consistent copy of the cells in its view, made under the board
// lock whenever the logic asks for a repaint, so that painting never waits for a step.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/board.h"
#include "core/color.h"
#include "potential/bodies.h"

namespace orvane {

class Session;

/// The part of the board a window shows, in cells; an empty view means the whole board.
struct BoardView {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

/// The board's size and the layers of the window's view only, so that publishing and painting cost
/// in proportion to the cells in view, not to the board. Owned by the window's thread once
/// published.
struct Frame {
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    /// The region held: Cells and Trail are indexed from (Left, Top).
    int32_t Left = 0;
    int32_t Top = 0;
    TBoolField Cells;
    TBoolField Trail;
    /// True when the potential field is current and has its bodies: then cells with a body are
    /// drawn in the first such body's colour, and hovering shows the body.
    bool ShowBodies = false;
    /// The first body of each cell held that has one, and where each is (key column * RowCount +
    /// row), made in one pass over the bodies: a frame costs the view, not the view times the bodies.
    std::vector<CObj> Bodies;
    std::unordered_map<int64_t, uint32_t> BodyIndex;

    /// Whether the frame holds cell (column, row) of the board.
    bool Holds(int32_t column, int32_t row) const {
        return column >= Left && row >= Top && column - Left < Cells.Columns() &&
               row - Top < Cells.Rows();
    }
    /// Whether the frame holds every cell of the view that lies on the board.
    bool HoldsView(const BoardView& view) const;
    /// The colour of a cell: a body's colour, clBackground for an occupied cell, clBlue for a
    /// marked one, clWhite otherwise (also for a cell the frame does not hold).
    TColor CellColor(int32_t column, int32_t row) const;
    /// The first body in cell (column, row), when bodies are shown and the frame holds the cell.
    const CObj* BodyAt(int32_t column, int32_t row) const;
};

/// A frame of the session's board for the view; the caller holds the board lock.
std::shared_ptr<Frame> MakeFrame(const Session& session, const BoardView& view);

}  // namespace orvane
