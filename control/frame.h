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

/// The part of the board a window shows, in cells; an empty view means the whole board. Scale is
/// the side of the block of cells a screen pixel shows, a power of two: 1 down to one pixel a
/// cell, more when the window is zoomed out beyond that.
struct BoardView {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Scale = 1;

    bool operator==(const BoardView&) const = default;
};

/// The board's size and the layers of the window's view only, so that publishing and painting cost
/// in proportion to the cells in view, not to the board. Owned by the window's thread once
/// published.
///
/// Zoomed out (Scale above 1) the frame is the view's reduced picture: a cell of Cells and Trail
/// stands for the block of Scale by Scale board cells from (Left + i * Scale, Top + j * Scale),
/// live (marked) when any of them is, the blocks lying as the view's pixels do (Left and Top are
/// multiples of Scale). So a frame costs the view's cells at a word per 64, a picture of at most a
/// bit per pixel, however far the window is zoomed out.
struct Frame {
    int32_t ColCount = 0;
    int32_t RowCount = 0;
    /// The region held: Cells and Trail are indexed from (Left, Top), in blocks of Scale cells.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Scale = 1;
    TBoolField Cells;
    TBoolField Trail;
    /// The board's states and its dying cells' age planes (see Board), reduced as Cells is: zoomed
    /// out, a block with no live cell shows the ages of its dying cells together (their bits ORed),
    /// a dying shade.
    int32_t States = 2;
    std::vector<TBoolField> Ages;
    /// True when the potential field is current and has its bodies: then cells with a body are
    /// drawn in the first such body's colour, and hovering shows the body.
    bool ShowBodies = false;
    /// The first body of each block held that has one, and where each is (BodyKey), made in one
    /// pass over the bodies: a frame costs the view, not the view times the bodies.
    std::vector<CObj> Bodies;
    std::unordered_map<int64_t, uint32_t> BodyIndex;

    /// Whether the frame holds cell (column, row) of the board.
    bool Holds(int32_t column, int32_t row) const {
        return column >= Left && row >= Top && column < ColCount && row < RowCount &&
               (column - Left) / Scale < Cells.Columns() && (row - Top) / Scale < Cells.Rows();
    }
    /// Whether the frame holds every cell of the view that lies on the board, at the view's scale.
    bool HoldsView(const BoardView& view) const;
    /// The colour shown for a cell, that of its block: the first body's colour, clBackground for
    /// an occupied block, its DyingColor for a dying one, clBlue for a marked one, clWhite
    /// otherwise (also for a cell the frame does not hold).
    TColor CellColor(int32_t column, int32_t row) const;
    /// The first body in the block of cell (column, row), when bodies are shown and the frame
    /// holds the cell.
    const CObj* BodyAt(int32_t column, int32_t row) const;
    /// The key of the block of a cell the frame holds, in BodyIndex.
    int64_t BodyKey(int32_t column, int32_t row) const {
        return int64_t{(column - Left) / Scale} * Cells.Rows() + (row - Top) / Scale;
    }
};

/// A frame of the session's board for the view; the caller holds the board lock.
std::shared_ptr<Frame> MakeFrame(const Session& session, const BoardView& view);

/// Works out again from the board the block of a cell the frame holds, after the cell has
/// changed; its body, if any, is no longer shown until the next frame. The caller holds the board
/// lock.
void RefreshBlock(Frame& frame, const Board& board, int32_t column, int32_t row);

}  // namespace orvane
