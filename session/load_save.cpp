// The Load and Save commands (see load_save.h).
#include "load_save.h"

#include <new>
#include <stdexcept>

namespace orvane {

std::string ReadIntoSession(Session& session, const FileFormat& format, std::string_view bytes) {
    CovGravityTrue* potential = session.PotentialFieldCurrent() ? session.PotentialField.get() : nullptr;
    LoadReport report;
    // What was read before a fault is shown too.
    struct Show {
        Session& session;
        LoadReport& report;
        ~Show() {
            if (report.StepNo) {
                session.StepNo = *report.StepNo;
                session.ShowStepNo();
            }
            if (report.Time) session.ShowLoadedTime(*report.Time);
        }
    } show{session, report};
    format.read({session.board, potential}, bytes, report);
    if (!report.note.empty()) session.ShowLoadNote(report.note);
    return report.note;
}

FileResult LoadFile(Session& session, const std::string& path, const FileFormat& format,
                    const ReadOptions& options) {
    FileResult result;
    try {
        result.note = ReadIntoSession(session, format, ReadWholeFile(path, options));
        result.ok = true;
        result.caption = "Orvane - файл " + path;
    } catch (const std::bad_alloc&) {
        result.error = "Недостаточно памяти для загрузки файла " + path;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

FileResult CatchWriteErrors(const std::string& path, const std::function<void()>& write) {
    FileResult result;
    try {
        write();
        result.ok = true;
    } catch (const std::bad_alloc&) {
        result.error = "Недостаточно памяти для записи файла " + path;
    } catch (const std::exception& e) {
        result.error = e.what();
    }
    return result;
}

FileResult SaveFile(const Session& session, const std::string& path) {
    return CatchWriteErrors(path, [&] {
        const CovGravityTrue* potential =
            session.PotentialFieldCurrent() ? session.PotentialField.get() : nullptr;
        WriteFileReplacing(path, BoardFileFormat().write({session.board, potential, session.StepNo}));
    });
}

}  // namespace orvane
