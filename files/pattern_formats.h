// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern formats Life users exchange today besides Life 1.05: RLE (.rle), Life 1.06 (.lif with
// a "#Life 1.06" header) and plain text (.cells). Each is measured, then placed around the board's
// centre cell by the same path as the Life 1.05 import (ImportPattern), growing the board when the
// pattern needs room; a malformed file is refused, naming its line, before anything changes.
#pragma once

#include <string_view>

#include "core/board.h"
#include "files/file_text.h"
#include "files/pattern_common.h"

namespace orvane {

/// RLE: "#" comment lines, the header "x = m, y = n[, rule = ...]", then run-length tokens ("b" or
/// "." dead, any other letter live, "$" ends a row, "!" ends the pattern) that may wrap anywhere
/// between tokens. Pattern cell (i, j) goes to (cx - m div 2 + i, cy - n div 2 + j). Dead tokens
/// clear their cells; cells after a row's last token and in rows skipped by "$" counts keep their
/// state. The header's rule is the result's (a ":T" torus in it may size an empty board).
ImportResult ImportRlePattern(Board& board, std::string_view bytes,
                              const ReadProgress* progress = nullptr);

/// Life 1.06: one "x y" pair of integers per line, each setting cell (cx + x, cy + y); "#" lines
/// and blank lines are skipped, a "#R" rule line is checked like an RLE rule. Nothing is cleared.
ImportResult ImportLife106Pattern(Board& board, std::string_view bytes,
                                  const ReadProgress* progress = nullptr);

/// Plain text: "!" comment lines, then rows of "." (dead) and "O" or "*" (live), centred like RLE
/// with the widest row as the width. Cells after a row's end keep their state.
ImportResult ImportPlainTextPattern(Board& board, std::string_view bytes,
                                    const ReadProgress* progress = nullptr);

/// The readers of the three formats for ImportPattern and the pattern text (see PatternScan).
ImportResult ScanRlePattern(std::string_view bytes, PatternSink& sink,
                            const ReadProgress* progress);
ImportResult ScanLife106Pattern(std::string_view bytes, PatternSink& sink,
                                const ReadProgress* progress);
ImportResult ScanPlainTextPattern(std::string_view bytes, PatternSink& sink,
                                  const ReadProgress* progress);

/// True when the first line is "#Life 1.06" (trailing blanks allowed).
bool IsLife106(std::string_view bytes);

/// The ".lif" entry of the Load command: Life 1.06 by its header, anything else Life 1.05.
ImportResult ImportLifeFile(Board& board, std::string_view bytes,
                            const ReadProgress* progress = nullptr);

/// The reader of a text in whichever pattern format it is: Life 1.06 by its first line, Life 1.05
/// by its header or a "#P" line anywhere, RLE by its "x = ..." header as the first line that is
/// neither blank nor a "#" comment, plain text otherwise.
PatternScan ScanForText(std::string_view text);

/// A pattern file whose name tells nothing, read in the format its text shows (ScanForText).
ImportResult ImportPatternText(Board& board, std::string_view bytes,
                               const ReadProgress* progress = nullptr);

}  // namespace orvane
