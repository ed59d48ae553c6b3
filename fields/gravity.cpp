// The plain gravity rule (see gravity.h).
#include "gravity.h"

namespace orvane {

void CovGravity::Step(StepContext&, int32_t columns, int32_t rows, TBoolField& Cells, TBoolField&,
                      int32_t& Population, int32_t& Births, int32_t& Deaths) {
    Births = 0;
    Deaths = 0;
    for (int32_t c = 0; c < columns; ++c) {
        uint8_t* column = Cells[c];
        for (int32_t p = rows - 1; p >= 0; --p) {
            const int32_t q = p == 0 ? rows - 1 : p - 1;
            const uint8_t a = column[p];
            const uint8_t b = column[q];
            column[p] = a | b;
            column[q] = a & b;
        }
    }
    Population = static_cast<int32_t>(Cells.Count());
}

}  // namespace orvane
