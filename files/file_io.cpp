// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reading and the replacing write (see file_io.h).
#include "file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <optional>
#include <system_error>
#include <utility>

#include "core/board_memory.h"
#include "core/message.h"
#include "core/progress.h"

namespace orvane {

namespace {

constexpr int64_t kMiB = int64_t{1} << 20;

// What failed, as the messages say it.
constexpr MessageKey kOpen = MessageKey::FileOpenFailed;
constexpr MessageKey kRead = MessageKey::FileReadFailed;
constexpr MessageKey kWrite = MessageKey::FileWriteFailed;

// The system's own reason, in its own words.
Message Reason(int error) { return Message::Text(std::generic_category().message(error)); }

[[noreturn]] void ThrowFileError(MessageKey failure, const std::string& path, int error) {
    throw MessageError(Message(failure, {path, Reason(error)}));
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// ---- Reading ----

// What a file that is not a regular one is, in the words of the refusal.
MessageKey KindName(mode_t mode) {
    if (S_ISDIR(mode)) return MessageKey::KindFolder;
    if (S_ISFIFO(mode)) return MessageKey::KindPipe;
    if (S_ISCHR(mode)) return MessageKey::KindCharDevice;
    if (S_ISBLK(mode)) return MessageKey::KindBlockDevice;
    return MessageKey::KindSocket;
}

void CheckKind(const std::string& path, mode_t mode, bool allowPipe) {
    if (S_ISREG(mode) || (allowPipe && S_ISFIFO(mode))) return;
    throw MessageError(Message(kOpen, {path, Message(MessageKey::NotRegularFile,
                                                     {Message(KindName(mode))})}));
}

// A size in the words of a refusal: bytes below a mebibyte, whole mebibytes from there, rounded
// up for what a file holds and down for what may be read, so that the two never look alike.
Message SizeText(int64_t bytes, bool roundUp) {
    if (bytes < kMiB) return Message(MessageKey::SizeBytes, {bytes});
    return Message(MessageKey::SizeMiB, {bytes / kMiB + (roundUp && bytes % kMiB != 0)});
}

// A read from a FIFO that no writer has opened yet ends at once, empty: waiting for the first
// data (or for a writer to come and go) makes it read what the writer sends.
void WaitForWriter(int fd, const std::string& path) {
    pollfd waiting{fd, POLLIN, 0};
    while (::poll(&waiting, 1, -1) < 0)
        if (errno != EINTR) ThrowFileError(kRead, path, errno);
}

// ---- Writing ----

// The new content's file, removed (named or not) unless it took the target's place.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (!name.empty()) ::unlink(name.c_str());
    }
    Descriptor fd;
    std::string name;
};

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links leads to (relative links are read from their own folder);
// the path itself when it is no link. How long a chain may be, and whether it loops, the system
// decides: what it would not open is not written.
std::string LinkTarget(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ELOOP) ThrowFileError(kWrite, path, ELOOP);
    std::string target = path;
    // Linux follows at most 40 links; more hops here means the chain changed meanwhile.
    for (int hops = 0; hops <= 40; ++hops) {
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return target;
        link.resize(static_cast<size_t>(n));
        const size_t slash = target.find_last_of('/');
        target = link.front() == '/' || slash == std::string::npos
                     ? link
                     : target.substr(0, slash + 1) + link;
    }
    ThrowFileError(kWrite, path, ELOOP);
}

// A number as std::to_string writes it (digits only, no leading zero), or nothing.
std::optional<uint64_t> Decimal(std::string_view text) {
    if (text.empty() || text.size() > 19 || (text[0] == '0' && text.size() > 1))
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

// The process that made name, when name is exactly one of TemporaryName's for a file called base.
std::optional<pid_t> TemporaryNameOwner(std::string_view name, std::string_view base) {
    constexpr std::string_view kTag = ".tmp";
    if (name.substr(0, base.size()) != base || name.substr(base.size(), kTag.size()) != kTag)
        return std::nullopt;
    name.remove_prefix(base.size() + kTag.size());
    const size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::optional<uint64_t> pid = Decimal(name.substr(0, dash));
    const std::optional<uint64_t> serial = Decimal(name.substr(dash + 1));
    if (!pid || !serial || *pid == 0 || *pid > INT_MAX || *serial > UINT_MAX) return std::nullopt;
    return static_cast<pid_t>(*pid);
}

std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

// Removes the temporary files of path that processes no longer running left beside it (killed
// while their file had a name). A running process's file, this one's included, may be a save
// under way; a PID taken again by another process only keeps a stale file until a later save.
void RemoveStaleTemporaries(const std::string& path) {
    DIR* dir = ::opendir(DirectoryOf(path).c_str());
    if (!dir) return;
    const std::string base = BaseNameOf(path);
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<pid_t> owner = TemporaryNameOwner(entry->d_name, base);
        if (!owner || ::kill(*owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Gives the temporary file a fresh name beside path: make(name) creates that name (a new file, or
// a link to the unnamed one) and fails with EEXIST when it is taken.
template <class Make>
void NameTemporary(TemporaryFile& tmp, const std::string& path, const std::string& shownPath,
                   Make make) {
    for (int attempt = 0;; ++attempt) {
        std::string name = TemporaryName(path);
        if (make(name.c_str())) {
            tmp.name = std::move(name);
            return;
        }
        if (errno != EEXIST || attempt >= 100) ThrowFileError(kWrite, shownPath, errno);
    }
}

void WriteAll(int fd, std::string_view data, const std::string& shownPath) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(kWrite, shownPath, errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace

std::string ReadWholeFile(const std::string& path, const ReadOptions& options) {
    const int64_t limit = options.maxBytes == ReadOptions::kBoardMemoryBudget ? BoardMemoryBudget()
                                                                              : options.maxBytes;
    // Opening a device may do something of its own (a tape rewinds, a loop device comes into
    // being): what is refused by its kind is not even opened.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) CheckKind(path, st.st_mode, options.allowPipe);
    // Not blocking: opening a FIFO waits for a writer otherwise.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) ThrowFileError(kOpen, path, errno);
    // The name may have been given to something else in between: what counts is what was opened.
    if (::fstat(file.get(), &st) != 0) ThrowFileError(kOpen, path, errno);
    CheckKind(path, st.st_mode, options.allowPipe);
    const bool pipe = S_ISFIFO(st.st_mode);
    const int64_t total = pipe ? 0 : st.st_size;
    if (total > limit)
        throw MessageError(Message(kOpen, {path, Message(MessageKey::FileTooLarge,
                                                         {SizeText(total, true),
                                                          SizeText(limit, false)})}));
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        ThrowFileError(kRead, path, errno);
    if (pipe) WaitForWriter(file.get(), path);

    std::string data;
    data.reserve(static_cast<size_t>(total));
    std::string chunk;
    for (;;) {
        // One byte past the limit tells a source that goes on from one that ends just there.
        const int64_t room = limit - static_cast<int64_t>(data.size());
        chunk.resize(static_cast<size_t>(room < kMiB ? room + 1 : kMiB));
        const ssize_t n = ::read(file.get(), chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError(kRead, path, errno);
        }
        if (n == 0) break;
        if (n > room)
            throw MessageError(Message(kRead, {path, Message(MessageKey::MoreDataThanAllowed,
                                                             {SizeText(limit, false)})}));
        data.append(chunk.data(), static_cast<size_t>(n));
        if (options.progress && !options.progress(static_cast<int64_t>(data.size()), total))
            throw StepCancelled();
    }
    return data;
}

void WriteFileReplacing(const std::string& shownPath, std::string_view data) {
    // Beyond the file-size limit write() is to fail with EFBIG, not the process to end by the
    // signal (the window with the board that was to be saved).
    std::signal(SIGXFSZ, SIG_IGN);

    const std::string path = LinkTarget(shownPath);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // Root may write anything: the permission bits tell what the file's owner meant.
    if (exists && S_ISREG(old.st_mode) &&
        ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        throw MessageError(Message(kWrite, {shownPath, Message(MessageKey::ReadOnlyNotReplaced)}));
    RemoveStaleTemporaries(path);

    TemporaryFile tmp;
    tmp.fd.reset(::open(DirectoryOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    const bool unnamed = tmp.fd.get() >= 0;
    if (!unnamed) {
        // The file system (or the kernel) has no unnamed files.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            ThrowFileError(kWrite, shownPath, errno);
        NameTemporary(tmp, path, shownPath, [&](const char* name) {
            tmp.fd.reset(::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            return tmp.fd.get() >= 0;
        });
    }
    if (exists && S_ISREG(old.st_mode)) (void)::fchmod(tmp.fd.get(), old.st_mode & 07777);
    WriteAll(tmp.fd.get(), data, shownPath);
    if (::fsync(tmp.fd.get()) != 0) ThrowFileError(kWrite, shownPath, errno);
    if (unnamed) {
        // rename() wants a name; the link is the only way to give an unnamed file one.
        const std::string self = "/proc/self/fd/" + std::to_string(tmp.fd.get());
        NameTemporary(tmp, path, shownPath, [&](const char* name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
        });
    }
    if (::close(tmp.fd.release()) != 0) ThrowFileError(kWrite, shownPath, errno);
    if (::rename(tmp.name.c_str(), path.c_str()) != 0) ThrowFileError(kWrite, shownPath, errno);
    tmp.name.clear();

    // The rename itself reaches the disk with the directory; a failure here loses nothing that is
    // not already in place, so it is not reported.
    const Descriptor dir(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace orvane
