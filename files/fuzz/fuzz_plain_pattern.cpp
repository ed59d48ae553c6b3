// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the plain text (.cells) pattern import (checks in pattern_fuzz.h).
#include "files/fuzz/pattern_fuzz.h"
#include "files/pattern_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return orvane::fuzz::CheckPatternImport(data, size, orvane::ImportPlainTextPattern);
}
