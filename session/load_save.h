// SPDX-License-Identifier: GPL-3.0-or-later
// The Load and Save commands without their dialogs: what the window and the batch runner call once
// a path and a format are chosen. Both report the same way: a result with the message to show.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "files/formats.h"
#include "session/session.h"

namespace orvane {

struct FileResult {
    bool ok = false;
    /// On failure the message to show; what a load read before the fault stays applied.
    Message error;
    /// After a load, the window's new caption: "Orvane - файл " and the path.
    Message caption;
    /// After a load, when not empty, the remark shown in status panel 2 (such as the pattern's rule
    /// selected, or why it was not; the pattern is loaded all the same).
    Message note;
};

/// A file read apart from the session, so that a long read holds nothing: into a copy of the board
/// (a pattern is placed on what the board holds, as on the board itself) and, while the potential
/// field is current, into a field of its own that starts with the session's G and time.
struct LoadedFile {
    Board board;
    std::unique_ptr<CovGravityTrue> potential;
    LoadReport report;
    /// The first fault, when the read stopped at one; what was read before it is put in place all
    /// the same.
    Message error;
};

/// Where a load starts from. The caller holds the session's board.
LoadedFile StartLoad(const Session& session);

/// Where an example's load starts from, for it to be seen alone: an empty board, as large as the
/// session's for a pattern (which grows it only when it needs more room) and of a single cell for
/// a board file (which grows it to its own size); when the example is for the potential field, a
/// new field of its own, as a selection of the kind makes one.
LoadedFile StartExample(const Session& session, const FileFormat& format, FieldKindId kind);

/// Reads the file at path in the chosen format into the load, as options allow; it needs nothing
/// of the session. options.progress hears the reading and then the parsing of the bytes, as one
/// count up to twice the file's size, and gives the load up when it answers false (StepCancelled
/// is thrown). Every other failure ends in load.error.
void ReadFileInto(LoadedFile& load, const std::string& path, const FileFormat& format,
                  const ReadOptions& options = {});

/// Selects the rule a pattern names for Life (Session::SetLifeRule), whatever kind is current, and
/// gives the note for the status bar: the rule selected when it is another than the session's;
/// the reader's message when the rule cannot be read, the session's rule staying;
/// nothing for an empty text or the rule already in force.
Message SelectPatternRule(Session& session, const std::string& rule);

/// Puts what was read in place and shows it: a board file's step number becomes the session's
/// (panel 0), its time goes to panel 3; when the read went through, a pattern's rule is selected
/// (SelectPatternRule) and the notes go to panel 2. The caller holds the session's board; it sets
/// the caption and repaints the grid on success.
FileResult FinishLoad(Session& session, LoadedFile load, const std::string& path);

/// Puts an example read without a fault in place alone: its field kind selected anew, the board,
/// the step counter and panels 0 and 3 to 5 as Clear leaves them, panels 1 and 2 with their titles
/// alone, as at start-up, then the example's cells (and
/// for the potential field its G, time and bodies) and its rule, with notes in panel 2 as a load
/// gives them.
/// The caller holds the session's board; it sets the caption and repaints the grid.
FileResult FinishExample(Session& session, LoadedFile load, const std::string& path,
                         FieldKindId kind);

/// Reads bytes in the format into the session and shows what was read, as FinishLoad does.
/// Throws at the first fault, with what was read before it applied and shown. Returns the note.
Message ReadIntoSession(Session& session, const FileFormat& format, std::string_view bytes);

/// Reads the file at path in the chosen format, never by its extension, as options allow (by
/// default: a regular file no larger than the board memory budget), and puts it in place: the
/// three steps above in one. Catches every error. The caller sets the caption and repaints the
/// grid on success.
FileResult LoadFile(Session& session, const std::string& path, const FileFormat& format,
                    const ReadOptions& options = {});

/// Runs write, turning every error it throws into a failed result with the message to show
/// (running out of memory into one that names the file at path).
FileResult CatchWriteErrors(const std::string& path, const std::function<void()>& write);

/// The format Save writes to path: the one its name's ending tells when that format is written
/// (RLE for ".rle"), the board file otherwise.
const FileFormat& FormatToWrite(std::string_view path);

/// What saving in the format loses that the user is to be told of before it writes: Life's rule
/// when it is not Conway's and the format is the board file, which keeps none. Empty otherwise.
Message SaveWarning(const Session& session, const FileFormat& format);

/// Writes the board in the format FormatToWrite gives to path, replacing an old file only once
/// the new one is complete.
FileResult SaveFile(const Session& session, const std::string& path);

}  // namespace orvane
