// SPDX-License-Identifier: GPL-3.0-or-later
// A 64-bit FNV-1a hash folding in values as their bytes: how a state's hash is taken (the
// fingerprints of results the tests keep, a script's hash of a board's state).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane {

class Fnv1a {
public:
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    void Add(int64_t v) { Add(&v, sizeof v); }
    /// A real by its bits, so that results are compared to the last bit.
    void Add(double v) { Add(static_cast<int64_t>(std::bit_cast<uint64_t>(v))); }
    /// A text with its length first, so that texts side by side cannot run into each other.
    void Add(const std::string& s) {
        Add(static_cast<int64_t>(s.size()));
        Add(s.data(), s.size());
    }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace orvane
