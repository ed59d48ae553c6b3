// Whole-file reading and the replacing write (see file_io.h).
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace orvane {

namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

[[noreturn]] void ThrowFileError(const char* verb, const std::string& path, int error) {
    throw std::runtime_error(std::string("Не удалось ") + verb + " файл " + path + ": " +
                             Reason(error));
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!name.empty()) ::unlink(name.c_str());
    }
    int fd = -1;
    std::string name;
};

// The file a chain of symbolic links leads to (relative links are read from their own folder);
// the path itself when it is no link. A chain that loops is left to fail when written.
std::string LinkTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return target;
        link.resize(static_cast<size_t>(n));
        const size_t slash = target.find_last_of('/');
        target = link.front() == '/' || slash == std::string::npos ? link
                                                                   : target.substr(0, slash + 1) + link;
    }
    return target;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowFileError("открыть", path, errno);
    std::string data;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            ThrowFileError("прочитать", path, error);
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

void WriteFileReplacing(const std::string& shownPath, std::string_view data) {
    // Beyond the file-size limit write() is to fail with EFBIG, not the process to end by the
    // signal (the window with the board that was to be saved).
    std::signal(SIGXFSZ, SIG_IGN);
    static std::atomic<unsigned> counter{0};

    const std::string path = LinkTarget(shownPath);
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    // Root may write anything: the permission bits tell what the file's owner meant.
    if (exists && S_ISREG(old.st_mode) &&
        ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        throw std::runtime_error("Не удалось записать файл " + shownPath +
                                 ": файл только для чтения, он не заменён");

    TemporaryFile tmp;
    for (int attempt = 0; tmp.fd < 0; ++attempt) {
        const std::string name = path + ".tmp" + std::to_string(::getpid()) + "-" +
                                 std::to_string(counter.fetch_add(1));
        tmp.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (tmp.fd >= 0) {
            tmp.name = name;
        } else if (errno != EEXIST || attempt >= 100) {
            ThrowFileError("записать", shownPath, errno);
        }
    }
    if (exists && S_ISREG(old.st_mode)) (void)::fchmod(tmp.fd, old.st_mode & 07777);

    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(tmp.fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError("записать", shownPath, errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(tmp.fd) != 0) ThrowFileError("записать", shownPath, errno);
    const int fd = tmp.fd;
    tmp.fd = -1;
    if (::close(fd) != 0) ThrowFileError("записать", shownPath, errno);
    if (::rename(tmp.name.c_str(), path.c_str()) != 0) ThrowFileError("записать", shownPath, errno);
    tmp.name.clear();

    // The rename itself reaches the disk with the directory; a failure here loses nothing that is
    // not already in place, so it is not reported.
    const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace orvane
