// The Load and Save commands without their dialogs: what the window calls once the user has chosen
// a path (and, for loading, the open dialog's filter entry).
#pragma once

#include <string>

#include "core/session.h"
#include "files/file_text.h"

namespace orvane {

/// The open dialog's filter entries: 1 board files (*.ov), 2 Life patterns (*.lif, Life 1.05 or
/// 1.06 by the header), 3 RLE patterns (*.rle), 4 plain text patterns (*.cells).
enum class LoadEntry { BoardFile = 1, LifePattern = 2, Rle = 3, PlainText = 4 };

struct LoadResult {
    bool ok = false;
    /// On success the window's new caption: "Orvane - файл " and the path.
    std::string caption;
    /// On failure the message to show; what was read before the fault stays applied.
    std::string error;
    /// On success, when not empty, a remark for the status bar, such as a pattern's rule that is
    /// not Conway's (the pattern is loaded all the same).
    std::string note;
};

/// Reads the file at path by the chosen entry, never by its extension. Catches every error. The
/// caller sets the caption and repaints the grid on success, or shows the error in a message box
/// (and neither sets the caption nor repaints).
LoadResult LoadFile(Session& session, const std::string& path, int entry);

/// Writes the board file to path (see WriteBoardFile); throws with the path and the reason.
void SaveFile(const Session& session, const std::string& path);

}  // namespace orvane
