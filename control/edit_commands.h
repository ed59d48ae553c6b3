// SPDX-License-Identifier: GPL-3.0-or-later
// The editing commands of the window on a rectangle of the board (the selection) and a pattern
// placed on it. Each changes the board as a mouse stroke does (a run goes on from the edited
// board) and is taken back by one undo; each works a word of cells at a time under the board
// lock, so that a selection of a whole large board takes milliseconds. The text of Copy, Cut and
// Paste is made and read on the clipboard thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "control/run_control.h"
#include "core/board_region.h"
#include "files/pattern_text.h"

namespace orvane {

/// The rectangle's occupied cells as the last completed step left them.
TBoolField CopyCells(RunControl& run, const CellRect& rect);

/// Empties the rectangle; false (nothing kept for undo) when it held no cell.
bool ClearCells(RunControl& run, const CellRect& rect);

/// Turns or mirrors the rectangle's cells about its centre and returns the rectangle they now
/// occupy; nullopt, with nothing changed, when that would not fit the board.
std::optional<CellRect> TurnCells(RunControl& run, const CellRect& rect, Turn turn);

/// Selects the rule the pattern names (SelectPatternRule, empty for none), then draws the
/// pattern's live cells with its top left corner at (left, top), across the board's edges where it
/// reaches them, as a stroke draws a cell, and its dying cells in their states when the rule now
/// has as many (DrawPattern), in one undo step; the rule's note goes to panel 2 and is returned.
Message PlacePattern(RunControl& run, const StatePattern& pattern, int32_t left, int32_t top,
                     const std::string& rule = {});

/// The live cells' bounding box (not across the edges), or nullopt on an empty board.
std::optional<CellRect> LiveCells(RunControl& run);

/// The bounding box of the live cells inside rect, its corner on the board (it runs across the
/// board's edges where rect does), or nullopt when rect holds none.
std::optional<CellRect> LiveCellsIn(RunControl& run, const CellRect& rect);

/// Copy, or Cut: the rectangle's cells are taken as the last completed step left them (a cut
/// empties the rectangle under the same hold of the board, one undo step, when it held a cell);
/// their RLE (RleText, with Life's rule) is made on the clipboard thread and handed to `made`
/// there, which may turn it into the window's own text; done(error) follows on the window's thread.
/// False, with nothing taken or changed, while another clipboard job is under way.
bool CopyInBackground(RunControl& run, const CellRect& rect, bool cut,
                      std::function<void(std::string rle)> made,
                      std::function<void(const Message& error)> done);

/// Paste: text() runs on the clipboard thread and gives the text's bytes, which stay valid while
/// the function lives, and which are read there as a pattern no wider or taller than the board is
/// now (ReadPatternText); read(pattern) follows on the window's thread, or failed(error) with the
/// reader's message. False while another clipboard job is under way.
bool ReadPatternInBackground(RunControl& run, std::function<std::string_view()> text,
                             std::function<void(TextPattern pattern)> read,
                             std::function<void(const Message& error)> failed);

}  // namespace orvane
