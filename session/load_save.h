// The Load and Save commands without their dialogs: what the window and the batch runner call once
// a path and a format are chosen. Both report the same way: a result with the message to show.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "files/formats.h"
#include "session/session.h"

namespace orvane {

struct FileResult {
    bool ok = false;
    /// On failure the message to show; what a load read before the fault stays applied.
    std::string error;
    /// After a load, the window's new caption: "Orvane - файл " and the path.
    std::string caption;
    /// After a load, when not empty, the remark shown in status panel 2 (such as a pattern's rule
    /// that is not Conway's; the pattern is loaded all the same).
    std::string note;
};

/// Reads bytes in the format into the session and shows what was read: a board file's step
/// number becomes the session's (panel 0), its time goes to panel 3, a note to panel 2. Throws at
/// the first fault, with what was read before it applied and shown. Returns the note.
std::string ReadIntoSession(Session& session, const FileFormat& format, std::string_view bytes);

/// Reads the file at path in the chosen format, never by its extension, as options allow (by
/// default: a regular file no larger than the board memory budget). Catches every error. The
/// caller sets the caption and repaints the grid on success.
FileResult LoadFile(Session& session, const std::string& path, const FileFormat& format,
                    const ReadOptions& options = {});

/// Runs write, turning every error it throws into a failed result with the message to show
/// (running out of memory into one that names the file at path).
FileResult CatchWriteErrors(const std::string& path, const std::function<void()>& write);

/// Writes the board file to path, replacing an old file only once the new one is complete.
FileResult SaveFile(const Session& session, const std::string& path);

}  // namespace orvane
