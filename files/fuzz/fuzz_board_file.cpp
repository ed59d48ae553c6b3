// libFuzzer target for the board file reader. The first byte chooses the field kind that is current
// while loading; the rest is the file. A load that succeeds must survive a write and a second load
// unchanged: the text written after the second load equals the one written after the first.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/board_memory.h"
#include "core/numtext.h"
#include "files/board_file.h"
#include "support/fake_window.h"

namespace {

orvane::FieldKindId KindOf(uint8_t byte) {
    switch (byte % 3) {
        case 0: return orvane::FieldKindId::Potential;
        case 1: return orvane::FieldKindId::Life;
        default: return orvane::FieldKindId::Gravity;
    }
}

void CheckBoard(const orvane::Board& board) {
    if (board.Cells.Columns() != board.ColCount || board.Cells.Rows() != board.RowCount ||
        board.Trail.Columns() != board.ColCount || board.Trail.Rows() != board.RowCount)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    orvane::SetDecimalSeparator(',');
    // Far below the memory boards may take, so that the fuzzer spends its time on the format, not
    // on zero-filling layers.
    orvane::SetBoardMemoryBudget(orvane::BoardBytes(1024, 1024));
    const orvane::FieldKindId kind = KindOf(data[0]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    orvane::testing::FakeWindow window;
    orvane::Session session(window);
    session.SelectFieldKind(kind);
    try {
        orvane::ReadBoardFile(session, bytes);
    } catch (const std::logic_error&) {
        std::abort();  // an internal fault, never a fault of the file
    } catch (const std::exception&) {
        CheckBoard(session.board);
        return 0;
    }
    CheckBoard(session.board);

    const std::string first = orvane::BoardFileText(session);
    orvane::testing::FakeWindow window2;
    orvane::Session again(window2);
    again.SelectFieldKind(kind);
    orvane::ReadBoardFile(again, first);
    if (orvane::BoardFileText(again) != first) std::abort();
    return 0;
}
