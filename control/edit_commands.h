// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the window on a rectangle of the board (the selection) and a pattern
// placed on it. Each changes the board as a mouse stroke does (a run goes on from the edited
// board) and is taken back by one undo.
#pragma once

#include <cstdint>
#include <optional>

#include "control/run_control.h"
#include "core/board_region.h"

namespace orvane {

/// The rectangle's occupied cells as the last completed step left them.
TBoolField CopyCells(RunControl& run, const CellRect& rect);

/// Empties the rectangle; false (nothing kept for undo) when it held no cell.
bool ClearCells(RunControl& run, const CellRect& rect);

/// Turns or mirrors the rectangle's cells about its centre and returns the rectangle they now
/// occupy; nullopt, with nothing changed, when that would not fit the board.
std::optional<CellRect> TurnCells(RunControl& run, const CellRect& rect, Turn turn);

/// Draws the pattern's live cells with its top left corner at (left, top), across the board's
/// edges where it reaches them, as a stroke draws a cell.
void PlacePattern(RunControl& run, const TBoolField& pattern, int32_t left, int32_t top);

/// The live cells' bounding box (not across the edges), or nullopt on an empty board.
std::optional<CellRect> LiveCells(RunControl& run);

}  // namespace orvane
