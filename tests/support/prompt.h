// SPDX-License-Identifier: GPL-3.0-or-later
// How long the tests of the window's responsiveness let a command, a close or a step's giving up
// take: the sanitizers make every loop far slower, and a command waits for one of its rounds.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvane::testing {

#if defined(ORVANE_SANITIZED)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

using std::chrono::milliseconds;
/// A command during a long step or an export comes back within this more than the same command
/// takes without them, timed in the same run, since a busy machine slows both; it waited for the
/// whole step before, seconds at least.
inline constexpr milliseconds kPrompt{kSanitized ? 1000 : 100};
/// A step of a hundred thousand bodies gives up within this, from inside any of its loops.
inline constexpr milliseconds kGiveUp{kSanitized ? 2000 : 500};
/// Closing ends any step, export or load within this. Generous, since what the close gives up and
/// frees is work a busy machine stretches, the sanitizers' bookkeeping most; waiting for the work
/// itself would take seconds more.
inline constexpr milliseconds kClosing{kSanitized ? 6000 : 2000};

/// How long command takes.
template <class F>
milliseconds Timed(F command) {
    const auto start = std::chrono::steady_clock::now();
    command();
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orvane::testing
