// Whole-file reading and the replacing write of the board and pattern files, with errors that
// carry the path and the system's own reason.
#pragma once

#include <string>
#include <string_view>

namespace orvane {

/// The file's bytes; throws "Не удалось открыть файл <path>: <reason>" (or "прочитать") on failure.
std::string ReadWholeFile(const std::string& path);

/// Writes data to a new file beside path and renames it over path only after every byte was
/// written and flushed to the disk, so that a failed write never destroys the file it replaces.
/// On failure the temporary file is removed and "Не удалось записать файл <path>: <reason>" is
/// thrown. The replaced file's permission bits carry over to the new one. A symbolic link stays: the
/// file it leads to is the one replaced. A file nobody may write is not replaced. A write beyond
/// the process's file-size limit fails with its error rather than ending the process.
void WriteFileReplacing(const std::string& path, std::string_view data);

}  // namespace orvane
