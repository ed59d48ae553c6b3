// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the board file reader. The first byte chooses whether the potential field is
// current while loading; the rest is the file. A load that succeeds must survive a write and a
// second load unchanged: the text written after the second load equals the one written after the
// first.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/board_memory.h"
#include "core/numtext.h"
#include "files/board_file.h"
#include "potential/potential_field.h"

namespace {

void CheckBoard(const orvane::Board& board) {
    if (board.Cells.Columns() != board.ColCount || board.Cells.Rows() != board.RowCount ||
        board.Trail.Columns() != board.ColCount || board.Trail.Rows() != board.RowCount)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Far below the memory boards may take, so that the fuzzer spends its time on the format, not
    // on zero-filling layers.
    orvane::SetBoardMemoryBudget(orvane::BoardBytes(1024, 1024));
    // One byte in three makes the potential field current, as one field kind in three.
    const bool potential = data[0] % 3 == 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    // A board of the start-up's size, with a fresh potential field when that kind is current.
    struct Loaded {
        orvane::Board board;
        orvane::CovGravityTrue field;
        orvane::LoadReport report;
        bool potential;
        explicit Loaded(bool potentialCurrent) : potential(potentialCurrent) {
            orvane::ResizeBoard(board, 90, 90);
        }
        void Read(std::string_view text) {
            orvane::ReadBoardFile({board, potential ? &field : nullptr}, text, report);
        }
        std::string Text() const {
            return orvane::BoardFileText({board, potential ? &field : nullptr,
                                          report.StepNo.value_or(0), orvane::NumberFormat{','}});
        }
    };
    Loaded once(potential);
    try {
        once.Read(bytes);
    } catch (const std::logic_error&) {
        std::abort();  // an internal fault, never a fault of the file
    } catch (const std::exception&) {
        CheckBoard(once.board);
        return 0;
    }
    CheckBoard(once.board);

    const std::string first = once.Text();
    Loaded again(potential);
    again.Read(first);
    if (again.Text() != first) std::abort();
    return 0;
}
