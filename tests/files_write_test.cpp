// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the replacing write: link chains that loop, a new file without a name until it is
// complete, the stale temporary files of dead processes, and saves killed at random moments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "files_test_support.h"
#include "support/save_loop.h"

extern char** environ;

namespace orvane {
namespace {

using testing::HangGuard;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::ThrownMessage;
using testing::WriteFileBytes;

std::set<std::string> EntrySet(const TempDir& dir) {
    const std::vector<std::string> names = dir.Entries();
    return {names.begin(), names.end()};
}

TEST(WriteFileReplacingTest, ALinkChainThatLoopsOrRunsTooLongIsRefusedAndNothingAppears) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
        bool written;                                            // into "file" at the chain's end
    };
    std::vector<std::pair<std::string, std::string>> chain41, chain40;
    for (int i = 1; i <= 41; ++i) {
        const std::string to = i == 1 ? "file" : "l" + std::to_string(i - 1);
        const std::pair<std::string, std::string> link{"l" + std::to_string(i), to};
        chain41.push_back(link);
        if (i <= 40) chain40.push_back(link);
    }
    const Case cases[] = {
        {"a link to itself", {{"self", "self"}}, false},
        {"two links to each other", {{"a", "b"}, {"b", "a"}}, false},
        {"41 links", chain41, false},  // one more than Linux follows
        {"40 links", chain40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFileBytes(dir / "file", "old");
        for (const auto& [name, to] : c.links) std::filesystem::create_symlink(to, dir / name);
        const std::set<std::string> before = EntrySet(dir);
        const std::string path = (dir / c.links.back().first).string();
        const Message error = ThrownMessage([&] { WriteFileReplacing(path, "new"); });
        if (c.written) {
            EXPECT_EQ(error, Message::Text("<no error>"));
            EXPECT_EQ(ReadFileBytes(dir / "file"), "new");
        } else {
            EXPECT_EQ(error, Message(MessageKey::FileWriteFailed,
                                     {path, Message::Text("Too many levels of symbolic links")}));
            EXPECT_EQ(ReadFileBytes(dir / "file"), "old");
        }
        EXPECT_EQ(EntrySet(dir), before);
        EXPECT_TRUE(std::filesystem::is_symlink(dir / c.links.back().first));
    }
}

// The file systems of temporary folders (tmpfs, ext4, xfs, btrfs) all have unnamed files: there the
// folder sees every write before the new file's name appears.
TEST(WriteFileReplacingTest, TheNewContentHasNoNameWhileItIsWritten) {
    TempDir dir;
    WriteFileBytes(dir / "board.ov", "old");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE | IN_MODIFY), 0);
    WriteFileReplacing((dir / "board.ov").string(), std::string(100000, 'x'));
    std::vector<uint32_t> events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (const char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            events.push_back(event->mask);
            p += sizeof(inotify_event) + event->len;
        }
    ::close(watch);
    const auto created = std::find(events.begin(), events.end(), IN_CREATE);
    ASSERT_NE(created, events.end());
    EXPECT_GT(std::count(events.begin(), created, IN_MODIFY), 0);
    EXPECT_EQ(std::count(created, events.end(), IN_MODIFY), 0);
    EXPECT_EQ(ReadFileBytes(dir / "board.ov"), std::string(100000, 'x'));
}

// A number no process has: PIDs stay below pid_max.
pid_t UnusedPid() {
    std::ifstream in("/proc/sys/kernel/pid_max");
    pid_t max = 0;
    in >> max;
    return max;
}

TEST(WriteFileReplacingTest, ASaveRemovesTheStaleTemporariesOfItsTargetOnly) {
    TempDir dir;
    std::filesystem::create_directory(dir / "boards");
    std::filesystem::create_symlink("boards/board.ov", dir / "near.ov");
    const std::string dead = std::to_string(UnusedPid());
    ASSERT_NE(dead, "0");
    ASSERT_EQ(::kill(UnusedPid(), 0), -1);
    const std::string self = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"board.ov.tmp" + dead + "-0", true},
        {"board.ov.tmp" + dead + "-4294967295", true},
        {"board.ov.tmp" + self + "-7", false},  // perhaps a save of this process under way
        {"board.ov.tmp" + parent + "-7", false},
        {"board.ov.tmp" + dead + "-4294967296", false},  // no name this code makes
        {"board.ov.tmp" + dead + "-", false},
        {"board.ov.tmp" + dead, false},
        {"board.ov.tmp0" + dead + "-1", false},
        {"board.ov.tmp+" + dead + "-1", false},
        {"board.ov.tmp" + dead + "-01", false},
        {"board.ov.tmp" + dead + "-1x", false},
        {"board.ov.tmp" + dead + "-1.tmp" + dead + "-1", false},
        {"board.ov.TMP" + dead + "-1", false},
        {"board.ovtmp" + dead + "-1", false},
        {"xboard.ov.tmp" + dead + "-1", false},
        {"board.o.tmp" + dead + "-1", false},
        {"other.ov.tmp" + dead + "-1", false},
        {"board.ov.tmp0-1", false},
    };
    for (const auto& c : cases) WriteFileBytes(dir / "boards" / c.name, "stale");
    // Names that fit, but no regular files: not this code's.
    std::filesystem::create_directory(dir / "boards" / ("board.ov.tmp" + dead + "-1"));
    std::filesystem::create_symlink("other.ov.tmp" + dead + "-1",
                                    dir / "boards" / ("board.ov.tmp" + dead + "-2"));
    // Temporaries are made beside the file a link leads to, never beside the link.
    WriteFileBytes(dir / ("near.ov.tmp" + dead + "-1"), "stale");

    WriteFileReplacing((dir / "near.ov").string(), "new");
    EXPECT_EQ(ReadFileBytes(dir / "boards" / "board.ov"), "new");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::filesystem::exists(dir / "boards" / c.name), !c.removed);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "boards" / ("board.ov.tmp" + dead + "-1")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "boards" / ("board.ov.tmp" + dead + "-2")));
    EXPECT_TRUE(std::filesystem::exists(dir / ("near.ov.tmp" + dead + "-1")));
}

// The save loop, saving size bytes into target; each byte on out is one save completed.
struct SaveLoop {
    pid_t pid = -1;
    int out = -1;
};

SaveLoop StartSaveLoop(const std::string& target, size_t size, bool named) {
    SaveLoop loop;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return loop;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::string program = ORVANE_SAVE_LOOP, path = target, bytes = std::to_string(size),
                mode = named ? "named" : "unnamed";
    char* argv[] = {program.data(), path.data(), bytes.data(), mode.data(), nullptr};
    if (::posix_spawn(&loop.pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
        loop.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    loop.out = ends[0];
    return loop;
}

// Kills the save loop at random moments of its saves, 30 times: each time the target holds the
// generation last completed or the one under way, whole; the next save leaves no temporary file.
void KillDuringSaves(bool named) {
    constexpr size_t kSize = 64 * 1024;
    constexpr int kKills = 30;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 24000);  // microseconds: about two saves
    HangGuard guard;
    TempDir dir;
    const std::string target = (dir / "board.ov").string();
    int leftBehind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        WriteFileReplacing(target, testing::SaveLoopContent(0, kSize));
        ASSERT_EQ(dir.Entries(), std::vector<std::string>{"board.ov"}) << "before kill " << kill;

        const SaveLoop loop = StartSaveLoop(target, kSize, named);
        ASSERT_GT(loop.pid, 0);
        char byte;
        int64_t saves = ::read(loop.out, &byte, 1);
        if (saves != 1) {
            int status = 0;
            ::waitpid(loop.pid, &status, 0);
            ::close(loop.out);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no seccomp here";
            FAIL() << "the save loop ended before its first save, status " << status;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(loop.pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(loop.pid, &status, 0), loop.pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        char rest[256];
        for (ssize_t n; (n = ::read(loop.out, rest, sizeof rest)) > 0;) saves += n;
        ::close(loop.out);

        const std::optional<uint64_t> generation =
            testing::SaveLoopGeneration(ReadFileBytes(target));
        ASSERT_TRUE(generation) << "kill " << kill << ": not one whole generation";
        EXPECT_GE(*generation, static_cast<uint64_t>(saves)) << "kill " << kill;
        EXPECT_LE(*generation, static_cast<uint64_t>(saves) + 1) << "kill " << kill;
        leftBehind += static_cast<int>(dir.Entries().size()) - 1;
    }
    WriteFileReplacing(target, "last");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"board.ov"});
    EXPECT_EQ(ReadFileBytes(target), "last");
    // A named temporary file lives through the whole write: most kills leave one to clear.
    if (named) {
        EXPECT_GT(leftBehind, 0);
    }
    std::printf("%d of %d kills left a temporary file behind\n", leftBehind, kKills);
}

TEST(WriteFileReplacingTest, KillsDuringSavesOfUnnamedFilesLeaveTheOldOrNewFileAndNothingElse) {
    KillDuringSaves(false);
}

TEST(WriteFileReplacingTest, KillsDuringSavesOfNamedTemporariesLeaveTheOldOrNewFileAndNothingElse) {
    KillDuringSaves(true);
}

}  // namespace
}  // namespace orvane
