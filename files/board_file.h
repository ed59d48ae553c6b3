// The board file (.ov): its writer and its reader. The file holds the board's size and Cells and,
// when written from a potential field that has its bodies, the Trail, G, the step counter, the
// simulated time and every body.
#pragma once

#include <string>
#include <string_view>

#include "core/session.h"
#include "files/file_text.h"

namespace orvane {

/// The file's text as WriteBoardFile writes it: lines ended by CR LF, reals in the general number
/// format with the current decimal separator, body names as their raw Windows-1251 bytes.
std::string BoardFileText(const Session& session);

/// Writes the board file. The old file at path is replaced only once the new one has been written
/// completely; on any failure it is left as it was and an error naming the path is thrown.
void WriteBoardFile(const Session& session, const std::string& path);

/// Reads a board file's bytes into the session: grows the board to the file's size (never
/// shrinks it), sets Cells, and when the potential field is current also Trail, G, StepNo, Time and
/// the bodies, writing status panels 0 and 3. Throws at the first fault; what was read before it
/// stays applied. Faults that are found before anything changes: an unreadable or non-positive
/// size, or a board with no room in memory (see CheckBoardGrowth).
///
/// A file that ends right after its Cells block is complete even when the potential field is
/// current (files written from Life, Gravity or an unstarted potential field end there): the
/// potential field then keeps its state.
void ReadBoardFile(Session& session, std::string_view bytes);

}  // namespace orvane
