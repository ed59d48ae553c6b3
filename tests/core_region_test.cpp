// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles of cells on the board glued at its edges: copying, clearing, drawing a pattern,
// turning and mirroring a selection that is not square and runs across the edges, and the bounds
// of the live cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_region.h"
#include "support/board_text.h"

namespace orvane {
namespace {

using testing::LayerFromRows;

std::vector<std::string> Rows(const TBoolField& layer) {
    std::vector<std::string> rows(static_cast<size_t>(layer.Rows()),
                                  std::string(static_cast<size_t>(layer.Columns()), '.'));
    for (int32_t c = 0; c < layer.Columns(); ++c)
        for (int32_t r = 0; r < layer.Rows(); ++r)
            if (layer[c][r]) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = 'o';
    return rows;
}

// The live cells counted one by one, not by their words.
int64_t OneByOne(const TBoolField& layer) {
    int64_t n = 0;
    for (int32_t c = 0; c < layer.Columns(); ++c)
        for (int32_t r = 0; r < layer.Rows(); ++r) n += layer[c][r];
    return n;
}

Board BoardOf(const std::vector<std::string>& rows) {
    Board board;
    ResizeBoard(board, static_cast<int32_t>(rows.at(0).size()), static_cast<int32_t>(rows.size()));
    board.Cells = LayerFromRows(rows);
    return board;
}

TEST(BoardRegionTest, CopyClearAndDrawWrapAcrossTheEdges) {
    // The rows draw the cells, one string a row.
    // clang-format off
    Board board = BoardOf({"o...o",
                           ".....",
                           "....o",
                           "o...."});
    // clang-format on
    board.Trail[1][1] = true;
    // Columns 4, 0, 1 and rows 2, 3, 0: across both edges.
    const CellRect rect{4, 2, 3, 3};
    EXPECT_EQ(Rows(CopyRect(board.Cells, rect)), (std::vector<std::string>{"o..", ".o.", "oo."}));

    ClearRect(board, {0, 0, 2, 2});
    EXPECT_EQ(Rows(board.Cells), (std::vector<std::string>{"....o", ".....", "....o", "o...."}));
    EXPECT_FALSE(board.Trail[1][1]);

    board.Trail[0][3] = true;
    DrawPattern(board, LayerFromRows({"o.", ".o"}), 4, 3);
    EXPECT_EQ(Rows(board.Cells), (std::vector<std::string>{"o...o", ".....", "....o", "o...o"}));
    EXPECT_TRUE(board.Cells[0][3]) << "a dead cell of the pattern leaves the board's cell";
    EXPECT_FALSE(board.Trail[0][0]) << "a drawn cell is no longer marked";
}

// A pattern's states as a board of its own (every state SetCellState can give).
StatePattern PatternOf(const std::vector<std::vector<int>>& rows, int states) {
    Board board;
    ResizeBoard(board, static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
    SetBoardStates(board, states);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            SetCellState(board, static_cast<int32_t>(c), static_cast<int32_t>(r), rows[r][c]);
    return {board.Cells, board.Ages, states};
}

std::vector<std::vector<int>> StatesOf(const Board& board) {
    std::vector<std::vector<int>> rows(static_cast<size_t>(board.RowCount));
    for (int32_t r = 0; r < board.RowCount; ++r)
        for (int32_t c = 0; c < board.ColCount; ++c) rows[r].push_back(CellState(board, c, r));
    return rows;
}

// A pattern's dying cells go onto a board of as many states or more in their states, across the
// edges, taking cells that lived, were marked or were dying in another state; a board of fewer
// states takes its live cells alone. Turned and mirrored, the states go with the cells.
TEST(BoardRegionTest, APatternsDyingCellsAreDrawnInTheirStates) {
    const StatePattern pattern = PatternOf({{1, 2}, {0, 3}}, 4);
    struct Case {
        int states;
        std::vector<std::vector<int>> drawn;  // the board once the pattern is at (3, 2)
    };
    const Case cases[] = {
        {4, {{3, 0, 0, 1}, {2, 0, 0, 0}, {2, 0, 0, 1}}},
        {5, {{3, 0, 0, 1}, {2, 0, 0, 0}, {2, 0, 0, 1}}},
        {3, {{2, 0, 0, 1}, {2, 0, 0, 0}, {1, 0, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.states);
        Board board;
        ResizeBoard(board, 4, 3);
        SetBoardStates(board, c.states);
        SetCellState(board, 0, 0, 2);
        SetCellState(board, 0, 1, 2);
        SetCellState(board, 0, 2, 1);
        SetCellState(board, 3, 0, 1);
        board.Trail[0][0] = true;
        // Pattern rows 0 and 1 on rows 2 and 0, its columns 0 and 1 on columns 3 and 0.
        DrawPattern(board, pattern, 3, 2);
        EXPECT_EQ(StatesOf(board), c.drawn);
        EXPECT_EQ(board.Trail[0][0], c.states < 4) << "a dying cell drawn is no longer marked";
    }

    EXPECT_EQ(TurnedPattern(pattern, Turn::Clockwise), PatternOf({{0, 1}, {3, 2}}, 4));
    EXPECT_EQ(TurnedPattern(pattern, Turn::LeftRight), PatternOf({{2, 1}, {3, 0}}, 4));
}

// A 3 by 2 selection across the right and bottom edges of a 6 by 5 board, turned and mirrored;
// what it turns into replaces what was there.
TEST(BoardRegionTest, ASelectionTurnsAndMirrorsAboutItsCentre) {
    // The rows draw the cells, one string a row.
    // clang-format off
    const std::vector<std::string> start = {"o.....",
                                            "..o...",
                                            "......",
                                            "......",
                                            "....oo"};
    // clang-format on
    // The selection: columns 4, 5, 0 and rows 4, 0.
    const CellRect selection{4, 4, 3, 2};
    struct Case {
        Turn turn;
        CellRect to;
        std::vector<std::string> cells;  // of the rectangle they occupy afterwards
    };
    const Case cases[] = {
        {Turn::Clockwise, {4, 4, 2, 3}, {".o", ".o", "o."}},
        {Turn::Anticlockwise, {4, 4, 2, 3}, {".o", "o.", "o."}},
        {Turn::LeftRight, selection, {".oo", "o.."}},
        {Turn::TopBottom, selection, {"..o", "oo."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.turn));
        Board board = BoardOf(start);
        board.Cells[5][1] = true;  // in the rectangle a quarter turn sweeps into
        ASSERT_EQ(Rows(CopyRect(board.Cells, selection)), (std::vector<std::string>{"oo.", "..o"}));
        const std::optional<CellRect> to = TurnRect(board, selection, c.turn);
        ASSERT_TRUE(to);
        EXPECT_EQ(*to, c.to);
        EXPECT_EQ(Rows(CopyRect(board.Cells, *to)), c.cells);
        EXPECT_TRUE(board.Cells[2][1]) << "outside everything the turn touches";
        const bool swept = c.turn == Turn::Clockwise || c.turn == Turn::Anticlockwise;
        EXPECT_EQ(board.Cells.Count(), swept ? 4 : 5);
    }
}

// Cells of both layers inside the selection, the rest of the board far from it: a turn one way and
// back, or a mirror image twice, gives the board back, for widths and heights of both parities.
TEST(BoardRegionTest, ATurnAndItsOppositeGiveTheBoardBack) {
    for (const CellRect rect : {CellRect{7, 5, 4, 1}, CellRect{1, 1, 5, 2}, CellRect{8, 6, 2, 5}}) {
        Board before;
        ResizeBoard(before, 30, 20);
        for (int32_t i = 0; i < rect.Width; ++i) {
            for (int32_t j = 0; j < rect.Height; ++j) {
                before.Cells[(rect.Left + i) % 30][(rect.Top + j) % 20] = (i * 3 + j * 5) % 4 != 1;
                before.Trail[(rect.Left + i) % 30][(rect.Top + j) % 20] = (i + j) % 3 == 0;
            }
        }
        before.Cells[20][12] = true;
        for (const auto& [there, back] : {std::pair{Turn::Clockwise, Turn::Anticlockwise},
                                          std::pair{Turn::Anticlockwise, Turn::Clockwise},
                                          std::pair{Turn::LeftRight, Turn::LeftRight},
                                          std::pair{Turn::TopBottom, Turn::TopBottom}}) {
            SCOPED_TRACE(::testing::Message()
                         << rect.Left << "," << rect.Top << " turn " << static_cast<int>(there));
            Board b = before;
            const CellRect away = *TurnRect(b, rect, there);
            EXPECT_EQ(*TurnRect(b, away, back), rect);
            EXPECT_TRUE(b.Cells == before.Cells);
            EXPECT_TRUE(b.Trail == before.Trail);
        }
    }
}

// A quarter turn of a rectangle wider than the board is tall, or taller than it is wide, would
// lap over itself: refused, nothing changed; one that just fits turns.
TEST(BoardRegionTest, ATurnThatWouldNotFitChangesNothing) {
    struct Case {
        int32_t columns, rows;
        CellRect rect;
        bool fits;
    };
    for (const Case& c : {Case{6, 4, {0, 0, 5, 2}, false}, Case{6, 4, {0, 0, 4, 2}, true},
                          Case{4, 6, {0, 0, 2, 5}, false}, Case{4, 6, {0, 0, 2, 4}, true}}) {
        Board board;
        ResizeBoard(board, c.columns, c.rows);
        board.Cells[1][1] = true;
        const Board before = board;
        EXPECT_EQ(TurnRect(board, c.rect, Turn::Anticlockwise).has_value(), c.fits);
        if (!c.fits) {
            EXPECT_TRUE(board.Cells == before.Cells);
        }
    }
}

// The word-at-a-time operations against the cells one by one, on layers of several words a column
// whose rectangles start and end inside words and wrap at both edges.
TEST(BoardRegionTest, WordOperationsAgreeWithTheCellsOneByOne) {
    RandomGenerator random;
    auto sprayed = [&](int32_t columns, int32_t rows) {
        TBoolField layer(columns, rows);
        for (int32_t c = 0; c < columns; ++c)
            for (int32_t r = 0; r < rows; ++r) layer[c][r] = random.NextInt(2) == 1;
        return layer;
    };
    auto at = [](const TBoolField& layer, int64_t c, int64_t r) {
        const int64_t n = layer.Columns(), m = layer.Rows();
        return layer[static_cast<int32_t>(((c % n) + n) % n)]
                    [static_cast<int32_t>(((r % m) + m) % m)];
    };
    for (const CellRect rect : {CellRect{150, 120, 47, 127}, CellRect{3, 63, 1, 66},
                                CellRect{0, 0, 161, 130}, CellRect{100, 1, 64, 64}}) {
        SCOPED_TRACE(::testing::Message()
                     << rect.Left << "," << rect.Top << " " << rect.Width << "x" << rect.Height);
        Board board;
        ResizeBoard(board, 161, 130);
        board.Cells = sprayed(161, 130);
        board.Trail = sprayed(161, 130);
        const TBoolField copy = CopyRect(board.Cells, rect);
        int64_t wrong = 0;
        for (int32_t i = 0; i < rect.Width; ++i)
            for (int32_t j = 0; j < rect.Height; ++j)
                wrong += copy[i][j] !=
                         at(board.Cells, int64_t{rect.Left} + i, int64_t{rect.Top} + j);
        EXPECT_EQ(wrong, 0) << "copied";

        const Board before = board;
        const TBoolField pattern = sprayed(rect.Width, rect.Height);
        DrawPattern(board, pattern, rect.Left, rect.Top);
        Board cleared = before;
        ClearRect(cleared, rect);
        for (int32_t c = 0; c < 161; ++c) {
            for (int32_t r = 0; r < 130; ++r) {
                const int32_t i = ((c - rect.Left) % 161 + 161) % 161;
                const int32_t j = ((r - rect.Top) % 130 + 130) % 130;
                const bool inside = i < rect.Width && j < rect.Height;
                const bool drawn = inside && pattern[i][j];
                wrong += board.Cells[c][r] != (drawn || before.Cells[c][r]);
                wrong += board.Trail[c][r] != (!drawn && before.Trail[c][r]);
                wrong += cleared.Cells[c][r] != (!inside && before.Cells[c][r]);
                wrong += cleared.Trail[c][r] != (!inside && before.Trail[c][r]);
            }
        }
        EXPECT_EQ(wrong, 0) << "drawn and cleared";
        for (const TBoolField* layer : std::initializer_list<const TBoolField*>{
                 &copy, &board.Cells, &board.Trail, &cleared.Cells, &cleared.Trail})
            EXPECT_EQ(layer->Count(), OneByOne(*layer)) << "no bit past the last row";
    }

    // Whole fields turned, of one word a column and of several that end inside a word.
    for (const auto& [columns, rows] :
         {std::pair{1, 1}, std::pair{64, 64}, std::pair{70, 131}, std::pair{129, 3}}) {
        SCOPED_TRACE(::testing::Message() << columns << "x" << rows);
        const TBoolField field = sprayed(columns, rows);
        for (const Turn turn :
             {Turn::Clockwise, Turn::Anticlockwise, Turn::LeftRight, Turn::TopBottom}) {
            const TBoolField out = TurnedField(field, turn);
            const bool quarter = turn == Turn::Clockwise || turn == Turn::Anticlockwise;
            ASSERT_EQ(out.Columns(), quarter ? rows : columns);
            ASSERT_EQ(out.Rows(), quarter ? columns : rows);
            int64_t wrong = 0;
            for (int32_t i = 0; i < columns; ++i) {
                for (int32_t j = 0; j < rows; ++j) {
                    const bool moved = turn == Turn::Clockwise       ? out[rows - 1 - j][i]
                                       : turn == Turn::Anticlockwise ? out[j][columns - 1 - i]
                                       : turn == Turn::LeftRight     ? out[columns - 1 - i][j]
                                                                     : out[i][rows - 1 - j];
                    wrong += moved != field[i][j];
                }
            }
            EXPECT_EQ(wrong, 0) << static_cast<int>(turn);
            EXPECT_EQ(out.Count(), OneByOne(out)) << "no bit past the last row";
        }
    }
}

TEST(BoardRegionTest, LiveBounds) {
    EXPECT_FALSE(LiveBounds(TBoolField(70, 130)));
    TBoolField layer(70, 130);
    layer[3][64] = true;
    EXPECT_EQ(*LiveBounds(layer), (CellRect{3, 64, 1, 1}));
    layer[69][0] = true;
    layer[10][129] = true;
    EXPECT_EQ(*LiveBounds(layer), (CellRect{3, 0, 67, 130}));
}

}  // namespace
}  // namespace orvane
