// SPDX-License-Identifier: GPL-3.0-or-later
// Busy processes beside a benchmark, as other programs keep a desktop busy: each spins without
// pause until the object goes. The benchmarks time their kernels quiet and with one such process
// for every processor but one.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "fields/workers.h"

namespace orvane::bench {

class BusyProcesses {
public:
    explicit BusyProcesses(int count) {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Gone with the benchmark, however it ends.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                for (;;) asm volatile("" ::: "memory");
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~BusyProcesses() {
        for (const pid_t pid : pids_) kill(pid, SIGKILL);
        for (const pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    BusyProcesses(const BusyProcesses&) = delete;
    BusyProcesses& operator=(const BusyProcesses&) = delete;

    /// One for every processor this process may run on but one.
    static int ForAllButOne() { return AffinityProcessors() - 1; }

private:
    std::vector<pid_t> pids_;
};

/// One thread, and the default number when that is more.
inline std::vector<int> OneAndDefaultThreads() {
    if (DefaultThreads() == 1) return {1};
    return {1, DefaultThreads()};
}

}  // namespace orvane::bench
