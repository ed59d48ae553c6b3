// SPDX-License-Identifier: GPL-3.0-or-later
// A layer reduced to blocks, against the plain OR of each block cell by cell: random layers whose
// sizes are no multiples of the scale, rectangles inside the layer, across its edges and beyond,
// scales below, at and above a word's 64 rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/layer_reduce.h"

namespace orvane {
namespace {

TBoolField RandomLayer(int32_t columns, int32_t rows, double live, uint32_t seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution draw(live);
    TBoolField layer(columns, rows);
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < rows; ++r) layer[c][r] = draw(random);
    return layer;
}

TBoolField PlainReduce(const TBoolField& layer, int64_t left, int64_t top, int32_t columns,
                       int32_t rows, int32_t scale) {
    TBoolField out((columns + scale - 1) / scale, (rows + scale - 1) / scale);
    for (int32_t i = 0; i < columns; ++i) {
        for (int32_t j = 0; j < rows; ++j) {
            const int64_t c = left + i;
            const int64_t r = top + j;
            if (c < 0 || r < 0 || c >= layer.Columns() || r >= layer.Rows()) continue;
            if (layer[static_cast<int32_t>(c)][static_cast<int32_t>(r)])
                out[i / scale][j / scale] = true;
        }
    }
    return out;
}

struct ReduceCase {
    int32_t scale;
    int64_t left, top;
    int32_t columns, rows;
};

TEST(LayerReduceTest, EachBlockIsTheOrOfItsCells) {
    // Sparse enough that many blocks are dark even at the larger scales.
    const TBoolField layer = RandomLayer(301, 517, 0.0004, 7);
    const TBoolField dense = RandomLayer(301, 517, 0.3, 8);
    const ReduceCase cases[] = {
        {1, 0, 0, 301, 517},      {1, 13, 70, 100, 200},  {2, 0, 0, 301, 517},
        {2, 1, 3, 37, 129},       {4, -5, -70, 320, 600}, {8, 0, 0, 301, 517},
        {16, 250, 480, 100, 100}, {32, -31, 1, 301, 517}, {64, 0, 0, 301, 517},
        {64, 7, -63, 130, 300},   {128, 0, 0, 301, 517},  {256, -100, 11, 600, 700},
        {4, 400, 600, 50, 50}};
    for (const ReduceCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << k.scale << " at " << k.left << ", " << k.top
                                        << " size " << k.columns << " x " << k.rows);
        for (const TBoolField* from : {&layer, &dense}) {
            EXPECT_EQ(ReduceLayer(*from, k.left, k.top, k.columns, k.rows, k.scale),
                      PlainReduce(*from, k.left, k.top, k.columns, k.rows, k.scale));
        }
    }
}

// One live cell lights its block and no other, as the last cell of a block and as the first of
// the next.
TEST(LayerReduceTest, ALiveCellLightsItsBlockAlone) {
    for (const int32_t scale : {2, 4, 64, 128}) {
        SCOPED_TRACE(scale);
        for (const int32_t at : {3 * scale - 1, 3 * scale}) {
            TBoolField layer(5 * scale + 3, 5 * scale + 3);
            layer[at][at] = true;
            const TBoolField reduced =
                ReduceLayer(layer, 0, 0, layer.Columns(), layer.Rows(), scale);
            EXPECT_EQ(reduced.Count(), 1);
            EXPECT_TRUE(reduced[at / scale][at / scale]);
        }
    }
}

}  // namespace
}  // namespace orvane
