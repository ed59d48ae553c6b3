// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns exchanged as text, as through the clipboard with other Life programs, text editors and
// web pages: cells written as RLE, and a pattern in any of the formats Load reads taken from text.
#pragma once

#include <string>
#include <string_view>

#include "core/board.h"
#include "core/board_region.h"
#include "core/message.h"
#include "files/file_text.h"

namespace orvane {

/// The layer's cells as RLE: the header "x = W, y = H, rule = <rule>", then the rows as runs ("b"
/// dead, "o" live, "$" the end of a row, "!" the end), a row's trailing dead cells and the empty
/// rows at the end left out, in lines of at most 70 characters. The text is made at its size (the
/// rows are gone through twice, to count and to write), in memory of the text and a strip of 64
/// rows; the progress hears of every row of both passes, of twice the rows in all.
std::string RleText(const TBoolField& cells, std::string_view rule,
                    const ReadProgress* progress = nullptr);

/// The board's cells in every state as multi-state RLE, as Golly writes a rule of more than two
/// states: the header with the rule given, then the runs of each state's letters (see
/// RleStateLetters: "." empty, "A" live, "B" on for the dying states), rows as RleText writes them.
std::string RleStatesText(const Board& board, std::string_view rule,
                          const ReadProgress* progress = nullptr);

/// A pattern taken from text, the bounding box of its live and dying cells; the dying cells of a
/// multi-state text in its planes, in every state the text writes.
struct TextPattern : StatePattern {
    /// The rule the text names, as a pattern file's import gives it (ImportResult::rule).
    std::string rule;
};

/// Reads text in whichever format it is: Life 1.06 and Life 1.05 by their headers (or the latter by
/// a "#P" line), RLE by its "x = ..." header, plain text otherwise. Text that is not a pattern
/// gives the error the pattern file of that format would, and text without a live or dying cell
/// says so. The text is read twice: first measured, keeping only the bounding box of its live and
/// dying cells and its largest state, then placed into a layer of that box, so the memory taken is
/// the text and one bit a cell of the box, and the planes of the states only for a text that has
/// dying cells. A pattern wider or taller than the limits (the board it is to be pasted on) is
/// refused, naming its size and the limits', and so is one whose layers would take more than
/// BoardMemoryBudget(), both before the layers are made. The progress counts the bytes read, of all
/// the text's.
struct PatternTextLimits {
    int64_t columns = INT32_MAX;
    int64_t rows = INT32_MAX;
};
TextPattern ReadPatternText(std::string_view text, const PatternTextLimits& limits = {},
                            const ReadProgress* progress = nullptr);

}  // namespace orvane
