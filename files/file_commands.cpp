// The Load and Save commands (see file_commands.h).
#include "file_commands.h"

#include <new>
#include <stdexcept>

#include "core/numtext.h"
#include "files/board_file.h"
#include "files/file_io.h"
#include "files/pattern_formats.h"

namespace orvane {

LoadResult LoadFile(Session& session, const std::string& path, int entry) {
    LoadResult result;
    try {
        // Checked before the file is touched: the switch has no default, so an entry such as 0 or
        // 5 would otherwise load nothing and still report success.
        if (entry < static_cast<int>(LoadEntry::BoardFile) ||
            entry > static_cast<int>(LoadEntry::PlainText))
            throw std::invalid_argument("Неизвестный тип файла: " + IntToStr(entry));
        // The whole file is in memory before a reader gets the session, so a failed open or read
        // leaves the board unchanged.
        const std::string bytes = ReadWholeFile(path);
        switch (static_cast<LoadEntry>(entry)) {
            case LoadEntry::BoardFile: ReadBoardFile(session, bytes); break;
            case LoadEntry::LifePattern: result.note = ImportLifeFile(session, bytes).note; break;
            case LoadEntry::Rle: result.note = ImportRlePattern(session, bytes).note; break;
            case LoadEntry::PlainText:
                result.note = ImportPlainTextPattern(session, bytes).note;
                break;
        }
        result.ok = true;
        result.caption = "Orvane - файл " + path;
    } catch (const std::bad_alloc&) {
        // This handler must precede the std::exception one, which would also catch bad_alloc and
        // show its bare what() without the path.
        result.error = "Недостаточно памяти для загрузки файла " + path;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

// Nothing is caught here, unlike in LoadFile, so the caller has to handle the exception.
void SaveFile(const Session& session, const std::string& path) { WriteBoardFile(session, path); }

}  // namespace orvane
