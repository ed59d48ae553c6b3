// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and the replacing write of the board and pattern files, with errors that
// carry the path and the system's own reason.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "files/file_text.h"

namespace orvane {

/// How ReadWholeFile reads.
struct ReadOptions {
    /// maxBytes meaning BoardMemoryBudget() as it is when the read begins: the bytes alone would
    /// take that much memory.
    static constexpr int64_t kBoardMemoryBudget = -1;
    /// The most bytes accepted. A larger regular file is refused before a byte of it is read; a
    /// pipe, or a file that grows while it is read, as soon as it goes past.
    int64_t maxBytes = kBoardMemoryBudget;
    /// Accepts a pipe or FIFO as well, read until its writers close it (waiting for one to come).
    /// Devices, sockets and directories are refused whatever this says.
    bool allowPipe = false;
    /// Called after each chunk of at most 1 MiB with the bytes read so far and the file's size
    /// (0 for a pipe). Answering false gives the read up: StepCancelled is thrown, the descriptor
    /// closed and the bytes freed.
    ReadProgress progress;
};

/// The file's bytes. Opening never waits (a FIFO without a writer is refused at once), and
/// anything but a regular file (or a pipe, when allowed) is refused before it is opened or read.
/// Throws "Не удалось открыть файл <path>: <reason>" (or "прочитать") on failure, the reason being
/// the system's own or "это не обычный файл (<what it is>)" or the size and the limit.
std::string ReadWholeFile(const std::string& path, const ReadOptions& options = {});

/// Writes data to a new file beside path and renames it over path only after every byte was
/// written and flushed to the disk, so that a failed write never destroys the file it replaces.
/// The new file has no name until it is complete, where the file system allows that (O_TMPFILE);
/// elsewhere it is named path.tmpPID-N from the start. Either way a kill leaves at most such a
/// file behind, and the next save of path removes those of processes no longer running.
/// On failure the temporary file is removed and "Не удалось записать файл <path>: <reason>" is
/// thrown. The replaced file's permission bits carry over to the new one. A symbolic link stays:
/// the file it leads to is the one replaced; a chain of links that loops or is longer than the
/// system follows is refused with its error, nothing replaced. A file nobody may write is not
/// replaced. A write beyond the process's file-size limit fails with its error rather than ending
/// the process.
void WriteFileReplacing(const std::string& path, std::string_view data);

}  // namespace orvane
