// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles of cells on the board, glued at its edges as the board is, and what the editing
// commands do with them: copy their cells, clear them, draw a pattern, turn and mirror them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "board.h"

namespace orvane {

/// A rectangle of cells from (Left, Top), Width columns by Height rows. On a board it runs past the
/// right and bottom edges onto the left and top ones; it is never wider or taller than the board.
struct CellRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;

    bool operator==(const CellRect&) const = default;
};

/// The rectangle's cells of one layer, as a layer of its own of Width by Height cells.
TBoolField CopyRect(const TBoolField& layer, const CellRect& rect);

/// The rectangle's cells of every layer, as a board of its own of Width by Height cells with the
/// board's states.
Board CopyBoardRect(const Board& board, const CellRect& rect);

/// The rectangle's dying cells become empty (their age planes cleared); the other layers stay.
void ClearDying(Board& board, const CellRect& rect);

/// Empties the rectangle in every layer (the dying states too).
void ClearRect(Board& board, const CellRect& rect);

/// Draws every live cell of pattern with its top left corner at (left, top), as a mouse stroke
/// draws a cell (occupied, no longer marked nor dying); the pattern's dead cells leave the board as
/// it is.
void DrawPattern(Board& board, const TBoolField& pattern, int32_t left, int32_t top);

/// A pattern in every state, as a paste carries it: its live cells and, when it has dying cells,
/// their age planes as a board keeps them (see Board), each of the cells' size, with the count of
/// states its cells need; a pattern of two states has no planes and is one bit a cell.
struct StatePattern {
    StatePattern() = default;
    /// A pattern of two states, its live cells.
    StatePattern(TBoolField live) : cells(std::move(live)) {}
    StatePattern(TBoolField live, std::vector<TBoolField> planes, int count)
        : cells(std::move(live)), ages(std::move(planes)), states(count) {}

    TBoolField cells;
    std::vector<TBoolField> ages;
    int states = 2;

    bool operator==(const StatePattern&) const = default;
};

/// Draws the pattern's live cells as DrawPattern does and, on a board whose cells take at least
/// the pattern's states, its dying cells in their states too (no longer live nor marked); on a
/// board of fewer states only the live cells.
void DrawPattern(Board& board, const StatePattern& pattern, int32_t left, int32_t top);

/// How the cells of a rectangle turn: a quarter turn either way, or a mirror image left to right
/// (about the vertical middle) or top to bottom (about the horizontal middle).
enum class Turn { Clockwise, Anticlockwise, LeftRight, TopBottom };

/// The field turned or mirrored whole: a quarter turn swaps its width and height, cell (i, j) going
/// to (rows - 1 - j, i) clockwise and to (j, columns - 1 - i) anticlockwise.
TBoolField TurnedField(const TBoolField& field, Turn turn);
/// The pattern turned or mirrored whole, its planes as its cells.
StatePattern TurnedPattern(const StatePattern& pattern, Turn turn);

/// The rectangle the cells of rect occupy once turned about its centre: a quarter turn swaps width
/// and height and keeps the centre (a half-cell shift rounds towards rect's corner, so that a
/// turn one way and back gives rect again); a mirror image stays in rect. Empty when the turned
/// rectangle would be wider or taller than the board.
std::optional<CellRect> TurnedRect(const Board& board, const CellRect& rect, Turn turn);

/// Turns the cells of every layer inside rect about its centre and returns where they are now
/// (TurnedRect); the rest of rect is emptied. Nothing changes when the turned rectangle does not
/// fit the board (nullopt).
std::optional<CellRect> TurnRect(Board& board, const CellRect& rect, Turn turn);

/// The smallest rectangle that holds every live cell of the layer (not across its edges), or
/// nullopt when there is none.
std::optional<CellRect> LiveBounds(const TBoolField& layer);

}  // namespace orvane
