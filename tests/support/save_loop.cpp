// SPDX-License-Identifier: GPL-3.0-or-later
// files_save_loop TARGET BYTES [named]: saves generation 1, 2, 3... of BYTES bytes to TARGET
// with WriteFileReplacing, writing one byte to stdout after each completed save, until it is
// killed. "named" makes the system refuse unnamed files first (a seccomp filter answers O_TMPFILE
// with EOPNOTSUPP, as a file system without them does), so that saves take their other way.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "files/file_io.h"
#include "support/save_loop.h"

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "the seccomp filter needs this processor's audit architecture"
#endif
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the flags' low word is read first");

bool RefuseUnnamedFiles() {
    constexpr unsigned kUnnamed = O_TMPFILE & ~O_DIRECTORY;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, kUnnamed),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kUnnamed, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: files_save_loop TARGET BYTES [named]\n");
        return 2;
    }
    if (argc > 3 && std::strcmp(argv[3], "named") == 0 && !RefuseUnnamedFiles()) {
        std::perror("files_save_loop: seccomp");
        return 3;
    }
    const size_t bytes = std::stoul(argv[2]);
    try {
        for (uint64_t generation = 1;; ++generation) {
            const std::string content = orvane::testing::SaveLoopContent(generation, bytes);
            orvane::WriteFileReplacing(argv[1], content);
            if (::write(STDOUT_FILENO, "s", 1) != 1) return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "files_save_loop: %s\n", e.what());
        return 1;
    }
}
