// SPDX-License-Identifier: GPL-3.0-or-later
// The board file (.ov): its writer and its reader. The file holds the board's size and Cells and,
// when written from a potential field that has its bodies, the Trail, G, the step counter, the
// simulated time and every body.
#pragma once

#include <string>
#include <string_view>

#include "files/formats.h"

namespace orvane {

/// The file's text: lines ended by CR LF, reals in the general number format with the source's
/// decimal separator, body names as their raw Windows-1251 bytes. The potential section is written
/// only when the source has a potential field with its bodies.
std::string BoardFileText(const SaveSource& source);

/// Reads a board file's bytes: grows the board to the file's size (never shrinks it), sets Cells,
/// and when the target has a potential field also Trail, G, the step number and time (into the
/// report) and the bodies. Throws at the first fault; what was read before it stays applied.
/// Faults that are found before anything changes: an unreadable or non-positive size, or a board
/// with no room in memory (see CheckBoardGrowth).
///
/// A file that ends right after its Cells block is complete even when the potential field is
/// current (files written from Life, Gravity or an unstarted potential field end there): the
/// potential field then keeps its state.
void ReadBoardFile(LoadTarget target, std::string_view bytes, LoadReport& report);

}  // namespace orvane
