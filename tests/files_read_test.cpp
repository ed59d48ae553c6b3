// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of whole-file reading: what is refused before a byte of it is read, the size limit on both
// sides, pipes, progress and giving a read up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "files/file_io.h"
#include "files_test_support.h"
#include "support/board_budget.h"
#include "support/save_loop.h"

namespace orvane {
namespace {

using testing::HangGuard;
using testing::TempDir;
using testing::ThrownMessage;
using testing::WriteFileBytes;
using K = MessageKey;

Message NotRegular(MessageKey kind) { return Message(K::NotRegularFile, {Message(kind)}); }
Message Bytes(int64_t n) { return Message(K::SizeBytes, {n}); }
Message MiB(int64_t n) { return Message(K::SizeMiB, {n}); }
Message TooLarge(Message size, Message limit) {
    return Message(K::FileTooLarge, {std::move(size), std::move(limit)});
}

// The unit from which sizes in messages are given in mebibytes, and the most that progress may
// advance between two calls.
constexpr int64_t kMiB = int64_t{1} << 20;

// A read must close what it opened, however it ends.
size_t OpenDescriptors() {
    // Listing the folder opens a descriptor of its own, which is counted too. It adds the same to
    // the count before and the count after, so only a difference between the two means anything.
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

struct KindCase {
    MessageKey what;  // the refusal's words for it
    bool allowPipe;
    // Makes the file in the folder and gives its path; empty where this machine cannot make one.
    std::function<std::string(const TempDir&)> make;
};

std::string MakeFifo(const TempDir& dir) {
    const std::string path = (dir / "fifo").string();
    return ::mkfifo(path.c_str(), 0600) == 0 ? path : "";
}

std::string MakeSocket(const TempDir& dir) {
    const std::string path = (dir / "socket").string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array and the copy below also writes the closing zero, so a path of
    // exactly its size is already too long. Such a path counts as a socket that cannot be made
    // here.
    if (path.size() >= sizeof address.sun_path) return "";
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding is what creates the socket's name in the folder. If no socket could be had, fd is
    // -1, bind fails on it and the result is the empty path.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the bound name stays
    return bound ? path : "";
}

// A device number no driver has: were it opened after all, nothing would happen.
std::string MakeBlockDevice(const TempDir& dir) {
    const std::string path = (dir / "block").string();
    // Making a device node takes a privilege that an ordinary user lacks; the failure becomes an
    // empty path and the test passes over the case.
    return ::mknod(path.c_str(), S_IFBLK | 0600, makedev(240, 0)) == 0 ? path : "";
}

TEST(ReadWholeFileTest, AnythingButARegularFileIsRefusedAtOnceUnread) {
    const auto fixed = [](const char* path) {
        return [path](const TempDir&) { return std::string(path); };
    };
    const KindCase cases[] = {
        {K::KindPipe, false, MakeFifo},  // no writer: opening it the usual way would wait for one
        {K::KindCharDevice, false, fixed("/dev/zero")},
        {K::KindCharDevice, true, fixed("/dev/zero")},
        {K::KindCharDevice, true, fixed("/dev/null")},
        {K::KindFolder, false, [](const TempDir& d) { return d.path().string(); }},
        {K::KindFolder, true, [](const TempDir& d) { return d.path().string(); }},
        {K::KindSocket, true, MakeSocket},
        {K::KindBlockDevice, true, MakeBlockDevice},
    };
    HangGuard guard;
    TempDir dir;
    const size_t descriptors = OpenDescriptors();
    for (const KindCase& c : cases) {
        const std::string path = c.make(dir);
        const char* what = WordingOf(c.what).id;
        SCOPED_TRACE(std::string(what) + (c.allowPipe ? ", pipes allowed: " : ": ") + path);
        if (path.empty()) {  // a device node needs root
            std::printf("not made here: %s\n", what);
            continue;
        }
        ReadOptions options;
        options.allowPipe = c.allowPipe;
        int calls = 0;
        options.progress = [&](int64_t, int64_t) { return ++calls > 0; };
        EXPECT_EQ(ThrownMessage([&] { ReadWholeFile(path, options); }),
                  Message(K::FileOpenFailed, {path, NotRegular(c.what)}));
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

struct SizeCase {
    int64_t size;
    int64_t maxBytes;
    std::optional<int64_t> budget;  // the board memory budget while it is read
    Message reason;                 // why opening it fails; empty: it is read
};

TEST(ReadWholeFileTest, ARegularFileIsReadUpToTheLimitAndRefusedBeyondItUnread) {
    constexpr int64_t kBudget = ReadOptions::kBoardMemoryBudget;
    const SizeCase cases[] = {
        {0, 0, {}, Message()},
        {1000, 1000, {}, Message()},
        {1001, 1000, {}, TooLarge(Bytes(1001), Bytes(1000))},
        {4096, kBudget, 4096, Message()},
        {4097, kBudget, 4096, TooLarge(Bytes(4097), Bytes(4096))},
        // From a mebibyte on sizes are given in whole ones, the file's rounded up, the limit's
        // down.
        {kMiB, kMiB - 1, {}, TooLarge(MiB(1), Bytes(1048575))},
        {3 * kMiB + 1, 3 * kMiB, {}, TooLarge(MiB(4), MiB(3))},
        // Reading it would take seconds and two gigabytes; it is a hole on the disk.
        {2048 * kMiB, kBudget, 1024 * kMiB, TooLarge(MiB(2048), MiB(1024))},
    };
    TempDir dir;
    const size_t descriptors = OpenDescriptors();
    for (const SizeCase& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + ", limit " + std::to_string(c.maxBytes));
        const std::string path = (dir / ("file" + std::to_string(c.size))).string();
        const std::string bytes(c.reason.Empty() ? static_cast<size_t>(c.size) : 0, 'x');
        if (c.reason.Empty()) {
            WriteFileBytes(path, bytes);
        } else {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, c.size), 0);
            ::close(fd);
        }
        std::optional<testing::ScopedBoardBudget> budget;
        if (c.budget) budget.emplace(*c.budget);
        ReadOptions options;
        options.maxBytes = c.maxBytes;
        int calls = 0;
        options.progress = [&](int64_t, int64_t) { return ++calls > 0; };
        if (c.reason.Empty()) {
            EXPECT_EQ(ReadWholeFile(path, options), bytes);
        } else {
            EXPECT_EQ(ThrownMessage([&] { ReadWholeFile(path, options); }),
                      Message(K::FileOpenFailed, {path, c.reason}));
            EXPECT_EQ(calls, 0);
        }
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST(ReadWholeFileTest, APipeIsReadToItsEndWhenAllowedAndUpToTheLimit) {
    struct Case {
        size_t bytes;
        bool allowPipe;
        MessageKey failure;  // opening or reading, with the path and the reason
        Message reason;      // empty: it is read
    } cases[] = {
        {1000, true, K::Text, Message()},
        {0, true, K::Text, Message()},
        {1001, true, K::FileReadFailed, Message(K::MoreDataThanAllowed, {Bytes(1000)})},
        {10, false, K::FileOpenFailed, NotRegular(K::KindPipe)},
    };
    HangGuard guard;
    const size_t descriptors = OpenDescriptors();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes");
        int ends[2];
        ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
        const std::string bytes = testing::SaveLoopContent(3, c.bytes).substr(0, c.bytes);
        ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(ends[1]);
        // As bash gives a process substitution.
        const std::string path = "/dev/fd/" + std::to_string(ends[0]);
        ReadOptions options;
        options.maxBytes = 1000;
        options.allowPipe = c.allowPipe;
        std::vector<std::pair<int64_t, int64_t>> calls;
        options.progress = [&](int64_t done, int64_t total) {
            calls.emplace_back(done, total);
            return true;
        };
        if (c.reason.Empty()) {
            EXPECT_EQ(ReadWholeFile(path, options), bytes);
            for (const auto& [done, total] : calls) EXPECT_EQ(total, 0);  // unknown
            EXPECT_EQ(calls.empty() ? 0 : calls.back().first, static_cast<int64_t>(c.bytes));
        } else {
            EXPECT_EQ(ThrownMessage([&] { ReadWholeFile(path, options); }),
                      Message(c.failure, {path, c.reason}));
        }
        ::close(ends[0]);
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST(ReadWholeFileTest, ProgressFollowsTheChunksAndFalseGivesTheReadUp) {
    TempDir dir;
    const std::string path = (dir / "big.ov").string();
    // Two and a half mebibytes in chunks of at most one need at least three calls, the last for a
    // part of a chunk.
    const std::string bytes = testing::SaveLoopContent(5, static_cast<size_t>(2 * kMiB + kMiB / 2));
    WriteFileBytes(path, bytes);
    const int64_t size = static_cast<int64_t>(bytes.size());

    std::vector<std::pair<int64_t, int64_t>> calls;
    ReadOptions options;
    options.progress = [&](int64_t done, int64_t total) {
        calls.emplace_back(done, total);
        return true;
    };
    EXPECT_EQ(ReadWholeFile(path, options), bytes);
    ASSERT_GE(calls.size(), 3u);
    int64_t before = 0;
    for (const auto& [done, total] : calls) {
        EXPECT_EQ(total, size);
        // Strictly greater, so a call without new bytes fails the test, as does a first call with
        // 0 bytes done.
        EXPECT_GT(done, before);
        EXPECT_LE(done - before, kMiB);
        before = done;
    }
    EXPECT_EQ(calls.back().first, size);

    const size_t descriptors = OpenDescriptors();
    int asked = 0;
    // The first call answers true and the second false, so the read is given up in the middle of
    // the file. A count of exactly 2 shows that progress is not asked again after the refusal, and
    // the descriptors are compared because here the file has to be closed on the way out of an
    // exception.
    options.progress = [&](int64_t, int64_t) { return ++asked < 2; };
    EXPECT_THROW(ReadWholeFile(path, options), StepCancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
}  // namespace orvane
