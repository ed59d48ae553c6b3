// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the Load and Save commands on real files: the chosen format, the caption, the errors,
// and that a failed save leaves the file it was to replace as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "core/numtext.h"
#include "files/file_io.h"
#include "files_test_support.h"
#include "session/load_save.h"

namespace orvane {
namespace {

using testing::CrLf;
using testing::FileFixture;
using testing::EditBoard;
using testing::EditState;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;
using K = MessageKey;

Message OpenFailed(const std::string& path, Message reason) {
    return Message(K::FileOpenFailed, {path, std::move(reason)});
}
Message WriteFailed(const std::string& path, Message reason) {
    return Message(K::FileWriteFailed, {path, std::move(reason)});
}

class FileCommandsTest : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(FileCommandsTest, BoardFileLoadsAndNamesTheFileInTheCaption) {
    const std::string path = (dir / "small.ov").string();
    WriteFileBytes(path, CrLf({"3", "2", "100", "001"}));
    FileFixture f(FieldKindId::Life);
    const FileResult r = LoadFile(f.session, path, FileFormats()[0]);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.caption, Message(K::CaptionFile, {path}));
    EXPECT_EQ(r.error, Message());
    EXPECT_EQ(f.session.board().Cells[0][0], 1);
    EXPECT_EQ(f.session.board().Cells[2][1], 1);
    EXPECT_EQ(f.session.board().Cells.Count(), 2);
    EXPECT_EQ(f.window.repaints, 0);  // the window repaints after setting the caption
}

TEST_F(FileCommandsTest, TheChosenFormatDecidesNotTheExtension) {
    const std::string ov = (dir / "board.ov").string();
    const std::string lif = (dir / "glider.lif").string();
    WriteFileBytes(ov, CrLf({"3", "2", "100", "001"}));
    WriteFileBytes(lif, CrLf({"#Life 1.05", "#P -1 -1", ".*.", "..*", "***"}));

    FileFixture asPattern(FieldKindId::Life);
    const FileResult r1 = LoadFile(asPattern.session, ov, FileFormats()[1]);
    EXPECT_TRUE(r1.ok) << r1.error;
    EXPECT_EQ(asPattern.session.board().Cells.Count(), 8);  // every character but "." lives
    EXPECT_EQ(asPattern.session.board().Cells[45][45], 1);

    FileFixture asBoard(FieldKindId::Life);
    const FileResult r2 = LoadFile(asBoard.session, lif, FileFormats()[0]);
    EXPECT_FALSE(r2.ok);
    EXPECT_EQ(r2.error, Message(K::NotInteger, {"#Life 1.05"}));
    EXPECT_EQ(r2.caption, Message());

    FileFixture glider(FieldKindId::Life);
    const FileResult r3 = LoadFile(glider.session, lif, FileFormats()[1]);
    EXPECT_TRUE(r3.ok) << r3.error;
    EXPECT_EQ(r3.caption, Message(K::CaptionFile, {lif}));
    EXPECT_EQ(glider.session.board().Cells.Count(), 5);
}

TEST_F(FileCommandsTest, MissingFileAndDirectoryAreReported) {
    FileFixture f(FieldKindId::Life);
    const std::string path = (dir / "none.ov").string();
    const FileResult missing = LoadFile(f.session, path, FileFormats()[0]);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, OpenFailed(path, Message::Text("No such file or directory")));

    const FileResult directory = LoadFile(f.session, dir.path().string(), FileFormats()[0]);
    EXPECT_FALSE(directory.ok);
    EXPECT_EQ(directory.error, OpenFailed(dir.path().string(),
                                          Message(K::NotRegularFile, {Message(K::KindFolder)})));

    EXPECT_EQ(f.session.board().Cells.Count(), 0);
}

TEST_F(FileCommandsTest, FailedLoadKeepsWhatWasReadAndGivesNoCaption) {
    const std::string path = (dir / "bad.ov").string();
    WriteFileBytes(path, CrLf({"100", "2", std::string(100, '1'), std::string(100, '1'), "x"}));
    FileFixture f(FieldKindId::Potential);
    const FileResult r = LoadFile(f.session, path, FileFormats()[0]);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.caption, Message());
    EXPECT_EQ(r.error, Message(K::FileEndedEarly, {Message(K::LayerBrokenOff, {"Trail", 1, 2})}));
    EXPECT_EQ(f.session.board().ColCount, 100);
    EXPECT_EQ(f.session.board().Cells.Count(), 200);
}

TEST_F(FileCommandsTest, SaveWritesTheBoardFileAndLoadReadsItBack) {
    const std::string path = (dir / "round.ov").string();
    FileFixture source(FieldKindId::Potential);
    EditState(source.session, [](SessionState& state) {
        // Column 89 of row 0 is the far end of the first line, so a swap of columns and rows or a
        // row cut short would show after loading.
        state.board.Cells[89][0] = 1;
        state.Potential.Bodies = {CObj(89, 0, 0.5, 0, 2, "x", 0)};
    });
    ASSERT_TRUE(SaveFile(source.session, path).ok);
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 8), "90\r\n90\r\n");
    // The last line must end in CR LF as well; the three bytes compared are the digit and its line
    // end.
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");

    // A second session makes sure that what is checked below came from the file.
    FileFixture target(FieldKindId::Potential);
    const FileResult r = LoadFile(target.session, path, FileFormats()[0]);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(target.session.board().Cells[89][0], 1);
    // Stops the test on a wrong size, because front() on an empty vector is undefined.
    ASSERT_EQ(target.session.PotentialField()->Bodies->size(), 1u);
    EXPECT_EQ(target.session.PotentialField()->Bodies->front(),
              source.session.PotentialField()->Bodies->front());
    EXPECT_EQ(dir.Entries().size(), 1u);  // no temporary file is left beside it
}

TEST_F(FileCommandsTest, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    const std::string path = (dir / "old.ov").string();
    // At 46 bytes this is longer than the 10 bytes saved over it, so an overwrite without
    // truncation would leave a visible tail.
    WriteFileBytes(path, "old contents that are longer than the new file");
    // 0640 differs from the 0600 of a file made by mkstemp and from the common 0644, so the mode
    // can match only if it is carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    FileFixture f(FieldKindId::Life);
    f.session.Resize(2, 1);
    ASSERT_TRUE(SaveFile(f.session, path).ok);
    EXPECT_EQ(ReadFileBytes(path), "2\r\n1\r\n00\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Lowers the file size limit so that writes beyond it fail as on a full disk. The signal that
// would end the process takes its default action: saving must keep it from doing so itself.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which the destructor relies on.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        // An ignored signal is inherited across exec, and would let a write fail quietly with
        // EFBIG even if saving did nothing about it. Setting the default action rules that out.
        oldHandler_ = std::signal(SIGXFSZ, SIG_DFL);
    }
    // The limit holds for the whole process, so it must be lifted before anything else writes a
    // large file.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // The constructor can't use ASSERT macros, which return from the function, so the caller
    // checks this instead.
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    bool ok_ = false;
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(FileCommandsTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string path = (dir / "keep.ov").string();
    const std::string old = CrLf({"3", "2", "100", "001"});
    WriteFileBytes(path, old);
    FileFixture f(FieldKindId::Life);  // 90 by 90: over 8 KB of text
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        const FileResult r = SaveFile(f.session, path);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, WriteFailed(path, Message::Text("File too large")));
    }
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.ov"});
}

TEST_F(FileCommandsTest, AReadOnlyFileIsNotReplaced) {
    const std::string path = (dir / "kept.ov").string();
    WriteFileBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    FileFixture f(FieldKindId::Life);
    const FileResult r = SaveFile(f.session, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, WriteFailed(path, Message(K::ReadOnlyNotReplaced)));
    EXPECT_EQ(ReadFileBytes(path), "old");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"kept.ov"});
}

TEST_F(FileCommandsTest, SavingThroughALinkKeepsTheLinkAndWritesItsTarget) {
    std::filesystem::create_directory(dir / "boards");
    WriteFileBytes(dir / "boards" / "real.ov", "old");
    std::filesystem::create_symlink("boards/real.ov", dir / "near.ov");  // relative
    std::filesystem::create_symlink(dir / "near.ov", dir / "far.ov");    // absolute, to a link
    FileFixture f(FieldKindId::Life);
    f.session.Resize(2, 1);
    for (const char* name : {"near.ov", "far.ov"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(SaveFile(f.session, (dir / name).string()).ok);
        EXPECT_TRUE(std::filesystem::is_symlink(dir / name));
        EXPECT_EQ(ReadFileBytes(dir / "boards" / "real.ov"), "2\r\n1\r\n00\r\n");
    }
    EXPECT_EQ(std::filesystem::read_symlink(dir / "near.ov"), "boards/real.ov");
    std::vector<std::string> inBoards;
    for (const auto& e : std::filesystem::directory_iterator(dir / "boards"))
        inBoards.push_back(e.path().filename().string());
    EXPECT_EQ(inBoards, std::vector<std::string>{"real.ov"});
}

TEST_F(FileCommandsTest, FailedRenameLeavesTheTargetAndNoTemporary) {
    const std::filesystem::path target = dir / "folder.ov";
    std::filesystem::create_directory(target);
    WriteFileBytes(target / "inside", "x");
    FileFixture f(FieldKindId::Life);
    const FileResult r = SaveFile(f.session, target.string());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, WriteFailed(target.string(), Message::Text("Is a directory")));
    EXPECT_EQ(ReadFileBytes(target / "inside"), "x");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder.ov"});
}

TEST_F(FileCommandsTest, SaveIntoAMissingFolderFailsWithThePath) {
    const std::string path = (dir / "no" / "such.ov").string();
    FileFixture f(FieldKindId::Life);
    const FileResult r = SaveFile(f.session, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, WriteFailed(path, Message::Text("No such file or directory")));
    EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(FileCommandsTest, DataFilesInTheTestFolderLoad) {
    // ctest sets the variable; a direct run finds the folder beside this source file.
    const char* env = std::getenv("ORVANE_TEST_DATA");
    // __FILE__ is the path as the compiler was given it, so a relative one makes this fallback
    // depend on the working directory.
    const std::string data =
        env ? env : (std::filesystem::path(__FILE__).parent_path() / "data").string();
    FileFixture f(FieldKindId::Potential);
    const FileResult board = LoadFile(f.session, data + "/files/two_bodies.ov", FileFormats()[0]);
    ASSERT_TRUE(board.ok) << board.error;
    ASSERT_EQ(f.session.PotentialField()->Bodies->size(), 2u);
    // Four letters in four bytes: the name stays in the file's single-byte encoding, where UTF-8
    // would take eight.
    EXPECT_EQ(f.session.PotentialField()->Bodies->at(1).Name, "\xCB\xF3\xED\xE0");  // "Луна"
    // -0.25 has an exact binary form, so comparing without a tolerance works.
    EXPECT_EQ(f.session.PotentialField()->Bodies->at(1).VY, -0.25);
    EXPECT_EQ(f.session.StepNo(), 12);

    FileFixture g(FieldKindId::Life);
    const FileResult pattern = LoadFile(g.session, data + "/files/blocks.lif", FileFormats()[1]);
    ASSERT_TRUE(pattern.ok) << pattern.error;
    EXPECT_EQ(g.session.board().Cells.Count(), 7);
}

}  // namespace
}  // namespace orvane
