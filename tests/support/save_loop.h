// SPDX-License-Identifier: GPL-3.0-or-later
// The contents the save-loop helper writes, one per generation, so that a test tells a complete
// file of a known generation from anything else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane::testing {

/// bytes of text: a first line naming the generation, then letters that differ from one
/// generation to the next at every position.
inline std::string SaveLoopContent(uint64_t generation, size_t bytes) {
    std::string text = "generation " + std::to_string(generation) + "\n";
    text.reserve(bytes);
    for (size_t i = text.size(); i < bytes; ++i)
        text.push_back(static_cast<char>('a' + (i + generation) % 26));
    return text;
}

/// The generation whose complete content text is, or nothing.
inline std::optional<uint64_t> SaveLoopGeneration(const std::string& text) {
    const size_t end = text.find('\n');
    if (text.rfind("generation ", 0) != 0 || end == std::string::npos) return std::nullopt;
    const uint64_t generation = std::stoull(text.substr(11, end - 11));
    if (text != SaveLoopContent(generation, text.size())) return std::nullopt;
    return generation;
}

}  // namespace orvane::testing
