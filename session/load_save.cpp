// SPDX-License-Identifier: GPL-3.0-or-later
// The Load and Save commands (see load_save.h).
#include "load_save.h"

#include <new>
#include <optional>
#include <stdexcept>

#include "files/pattern_common.h"

namespace orvane {

// Loads and saves files for a session, turning failures into messages. A load has three steps:
// StartLoad copies the session's board, ReadFileInto reads and parses into that copy without
// touching the session, and FinishLoad moves the result into the session, even after a fault.
// LoadFile chains the three for a path, while ReadIntoSession parses bytes already in memory and
// rethrows a fault. SaveFile writes through CatchWriteErrors, which makes a failed result of what
// the write throws.
LoadedFile StartLoad(const Session& session) {
    LoadedFile load{session.board(), nullptr, {}, {}};
    if (session.PotentialFieldCurrent()) {
        // The bodies come only from a file that has them, so they are not copied.
        load.potential = std::make_unique<CovGravityTrue>();
        load.potential->G = session.PotentialField()->G;
        load.potential->Time = session.PotentialField()->Time;
    }
    return load;
}

LoadedFile StartExample(const Session& session, const FileFormat& format, FieldKindId kind) {
    LoadedFile load;
    if (&format == &BoardFileFormat())
        ResizeBoard(load.board, 1, 1);
    else
        ResizeBoard(load.board, session.board().ColCount, session.board().RowCount);
    if (FieldKindOf(kind).hasBodies) load.potential = std::make_unique<CovGravityTrue>();
    return load;
}

void ReadFileInto(LoadedFile& load, const std::string& path, const FileFormat& format,
                  const ReadOptions& options) {
    try {
        ReadOptions reading = options;
        if (options.progress)
            reading.progress = [&](int64_t done, int64_t total) {
                // Reading is the first half of the count and parsing the second: a file of 1000
                // bytes reports up to 1000 of 2000 here, and parsing goes on from 1000.
                return options.progress(done, 2 * total);
            };
        const std::string bytes = ReadWholeFile(path, reading);
        const auto size = static_cast<int64_t>(bytes.size());
        const ReadProgress parsing = [&](int64_t done, int64_t) {
            return options.progress(size + done, 2 * size);
        };
        // The parsing callback calls options.progress unchecked, so the format gets null in its
        // place when no progress was asked for.
        format.read({load.board, load.potential.get(), options.progress ? &parsing : nullptr},
                    bytes, load.report);
    } catch (const StepCancelled&) {
        // Stands first so that no handler below can turn a cancellation into load.error.
        throw;
    } catch (const std::bad_alloc&) {
        load.error = Message(MessageKey::LoadNoMemory, {path});
    } catch (const std::exception& e) {
        load.error = MessageOf(e);
    }
}

namespace {

Message JoinNotes(Message first, Message second) {
    if (first.Empty()) return second;
    if (second.Empty()) return first;
    return Message(MessageKey::NotesJoined, {std::move(first), std::move(second)});
}

// The notes of a load that went through, shown in panel 2: the pattern's rule's (see
// SelectPatternRule) and the reader's.
Message ShowLoadNotes(Session& session, Message ruleNote, const LoadReport& report) {
    Message note = JoinNotes(std::move(ruleNote), report.note);
    if (!note.Empty()) session.ShowLoadNote(note);
    return note;
}

}  // namespace

Message SelectPatternRule(Session& session, const std::string& rule) {
    if (rule.empty()) return {};
    const std::string before = session.LifeRuleText();
    // A status panel has room for a rule of counts; longer texts (a MAP rule's 86 digits) are cut.
    constexpr size_t kShown = 40;
    try {
        session.SetLifeRule(rule);
    } catch (const MessageError& e) {
        // The note quotes the rule itself: of a text that is no rule, the reader's reason alone.
        const Message& error = e.What();
        const Message* reason =
            error.Key() == MessageKey::LifeRuleUnreadable ? error.Args()[1].Nested() : &error;
        return Message(MessageKey::PatternRuleKept, {InputExcerpt(rule, kShown), *reason});
    }
    const std::string now = session.LifeRuleText();
    if (now != before) return Message(MessageKey::PatternRuleSelected, {InputExcerpt(now, kShown)});
    return {};
}

FileResult FinishLoad(Session& session, LoadedFile load, const std::string& path) {
    const LoadReport& report = load.report;
    // The rule first, so that the board put in keeps the states the pattern has under it.
    Message ruleNote = load.error.Empty() ? SelectPatternRule(session, report.rule) : Message();
    session.PutLoaded(std::move(load.board), load.potential.get(), report.StepNo);
    if (report.Time) session.ShowLoadedTime(*report.Time);
    FileResult result;
    result.ok = load.error.Empty();
    result.error = std::move(load.error);
    if (!result.ok) return result;
    result.note = ShowLoadNotes(session, std::move(ruleNote), report);
    result.caption = Message(MessageKey::CaptionFile, {path});
    return result;
}

FileResult FinishExample(Session& session, LoadedFile load, const std::string& path,
                         FieldKindId kind) {
    session.SelectFieldKind(kind);
    session.ClearBoard();
    // Clear leaves the last step's population and births beside the board; an example is a board
    // of its own.
    session.ShowNoFigures();
    // An example starts at step 0 whatever its file's step line says, and its time is not shown:
    // the panels stay as Clear leaves them.
    Message ruleNote = SelectPatternRule(session, load.report.rule);
    session.PutLoaded(std::move(load.board), load.potential.get(), std::nullopt);
    FileResult result;
    result.ok = true;
    result.note = ShowLoadNotes(session, std::move(ruleNote), load.report);
    result.caption = Message(MessageKey::CaptionFile, {path});
    return result;
}

Message ReadIntoSession(Session& session, const FileFormat& format, std::string_view bytes) {
    LoadedFile load = StartLoad(session);
    try {
        format.read({load.board, load.potential.get()}, bytes, load.report);
    } catch (const std::exception& e) {
        load.error = MessageOf(e);
        // What was read goes in before the exception is passed on; the result is dropped because
        // the caller learns of the fault from the throw.
        FinishLoad(session, std::move(load), {});
        throw;
    }
    return FinishLoad(session, std::move(load), {}).note;
}

FileResult LoadFile(Session& session, const std::string& path, const FileFormat& format,
                    const ReadOptions& options) {
    // Optional, so that the copy of the board can be made inside the try and still be used after
    // it.
    std::optional<LoadedFile> load;
    try {
        load = StartLoad(session);
    } catch (const std::bad_alloc&) {
        return {false, Message(MessageKey::LoadNoMemory, {path}), {}, {}};
    }
    // A cancelled read leaves by exception here, before FinishLoad, so the session keeps its
    // board.
    ReadFileInto(*load, path, format, options);
    return FinishLoad(session, std::move(*load), path);
}

FileResult CatchWriteErrors(const std::string& path, const std::function<void()>& write) {
    FileResult result;
    try {
        write();
        result.ok = true;
    } catch (const std::bad_alloc&) {
        result.error = Message(MessageKey::WriteNoMemory, {path});
    } catch (const std::exception& e) {
        result.error = MessageOf(e);
    }
    return result;
}

const FileFormat& FormatToWrite(std::string_view path) {
    const FileFormat* format = FormatForPath(AsciiLower(path));
    return format && format->write ? *format : BoardFileFormat();
}

Message SaveWarning(const Session& session, const FileFormat& format) {
    if (&format != &BoardFileFormat() || session.CurrentLifeRule() == kConwayRule) return {};
    return Message(MessageKey::BoardFileDropsRule, {session.LifeRuleText()});
}

FileResult SaveFile(const Session& session, const std::string& path) {
    return CatchWriteErrors(path, [&] {
        const CovGravityTrue* potential = session.PotentialFieldCurrent() ? session.PotentialField()
                                                                          : nullptr;
        WriteFileReplacing(path, FormatToWrite(path).write({session.board(), potential,
                                                            session.StepNo(), session.Format(),
                                                            session.CurrentLifeRule()}));
    });
}

}  // namespace orvane
