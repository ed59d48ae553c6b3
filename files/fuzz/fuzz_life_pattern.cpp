// libFuzzer target for the Life pattern import. A failed import must leave the board exactly as it
// was; a successful one must leave the layers the board's size.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "files/life_pattern.h"
#include "support/fake_window.h"

namespace {

constexpr orvane::ReadLimits kLimits{int64_t{1} << 20};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    orvane::testing::FakeWindow window;
    orvane::Session session(window);
    session.SelectFieldKind(orvane::FieldKindId::Life);
    session.board.Cells[3][4] = 1;
    session.board.Trail[80][7] = 1;
    const orvane::Board before = session.board;

    try {
        orvane::ImportLifePattern(session, bytes, kLimits);
    } catch (const std::logic_error&) {
        std::abort();
    } catch (const std::exception&) {
        const orvane::Board& after = session.board;
        if (after.ColCount != before.ColCount || after.RowCount != before.RowCount ||
            !(after.Cells == before.Cells) || !(after.Trail == before.Trail))
            std::abort();
        return 0;
    }
    const orvane::Board& after = session.board;
    if (after.Cells.Columns() != after.ColCount || after.Cells.Rows() != after.RowCount ||
        after.ColCount < before.ColCount || after.RowCount < before.RowCount ||
        !(after.Trail == before.Trail.Resized(after.ColCount, after.RowCount)))
        std::abort();
    return 0;
}
