// The picture writers by themselves: the animation's cap and delays, the frames of a board whose
// size changes, and the SVG drawing of a small board.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "picture/gif_writer.h"
#include "picture/svg_writer.h"
#include "support/board_text.h"

namespace orvane {
namespace {

using testing::BoardFromRows;

int ReadFromString(GifFileType* gif, GifByteType* out, int length) {
    auto* bytes = static_cast<std::string*>(gif->UserData);
    const int n = std::min<int>(length, static_cast<int>(bytes->size()));
    std::copy_n(bytes->data(), n, out);
    bytes->erase(0, static_cast<size_t>(n));
    return n;
}

int DecodedFrames(std::string bytes) {
    int error = 0;
    GifFileType* gif = DGifOpen(&bytes, ReadFromString, &error);
    if (!gif) return -1;
    const int result = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return result;
}

TEST(GifAnimationTest, DelaysAreRoundedToHundredthsAndAtLeastTwo) {
    struct Case {
        int64_t ms;
        int32_t cs;
    };
    for (const Case c : {Case{0, 2}, Case{14, 2}, Case{25, 3}, Case{100, 10}, Case{1004, 100},
                         Case{10000000, 65535}})
        EXPECT_EQ(GifDelayCentiseconds(c.ms), c.cs) << c.ms;
}

TEST(GifAnimationTest, FramesBeyondTheCapAreRefusedAndTheFileStaysWhole) {
    Board board = BoardFromRows({"1010", "0101", "1010"});
    const BoardPicture picture(board, nullptr, {8, true});
    const RowSource rows = [&](int64_t y, Pixel* row) { picture.Row(y, row); };
    GifAnimation unlimited(picture.Width(), picture.Height(), 2, size_t{1} << 20);
    ASSERT_TRUE(unlimited.AddFrame(rows));
    const size_t oneFrame = unlimited.Finish().size();

    GifAnimation capped(picture.Width(), picture.Height(), 2, oneFrame + 40);
    EXPECT_TRUE(capped.AddFrame(rows));
    int added = 1;
    for (int i = 0; i < 100 && capped.AddFrame([&](int64_t y, Pixel* row) {
             picture.Row(y, row);
             row[i % picture.Width()] ^= 0x00FF00;  // a change in every frame
         });
         ++i)
        ++added;
    EXPECT_TRUE(capped.Full());
    EXPECT_FALSE(capped.AddFrame(rows));
    EXPECT_EQ(capped.Frames(), added);
    const std::string bytes = capped.Finish();
    EXPECT_LE(bytes.size(), oneFrame + 40 + 1);  // the trailer's byte comes last
    EXPECT_EQ(DecodedFrames(bytes), added);
}

TEST(GifAnimationTest, FramesLargerThanTheCapOnASideAreRefused) {
    EXPECT_THROW(GifAnimation(kMaxGifSide + 1, 10, 2, 1000), std::runtime_error);
    EXPECT_THROW(GifAnimation(10, 0, 2, 1000), std::runtime_error);
}

TEST(BoardPictureTest, RowsWithinAnotherWidthAreCutOrPaddedWithWhite) {
    Board board = BoardFromRows({"11", "01"});
    const BoardPicture picture(board, nullptr, {});
    Pixel row[4];
    picture.RowWithin(0, 4, row);
    EXPECT_EQ(row[0], kDesktopBackgroundRgb);
    EXPECT_EQ(row[1], kDesktopBackgroundRgb);
    EXPECT_EQ(row[2], 0xFFFFFFu);
    picture.RowWithin(1, 1, row);
    EXPECT_EQ(row[0], 0xFFFFFFu);
    picture.RowWithin(5, 2, row);
    EXPECT_EQ(row[1], 0xFFFFFFu);
}

TEST(SvgTest, ASmallBoardIsDrawnAsRunsOfCellsUnderTheGridLines) {
    Board board = BoardFromRows({"0110", "0000", "1000"});
    board.Trail[3][1] = 1;
    const std::string svg = SvgText(BoardPicture(board, nullptr, {5, true}));
    EXPECT_NE(svg.find("width=\"24\" height=\"18\""), std::string::npos);
    // Cells 1 and 2 of row 0 are one run; the cell at 0, 2 and the trail at 3, 1 stand alone.
    EXPECT_NE(svg.find("<rect x=\"6\" y=\"0\" width=\"12\" height=\"5\" fill=\"#008080\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"12\" width=\"6\" height=\"5\" fill=\"#008080\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"18\" y=\"6\" width=\"6\" height=\"5\" fill=\"#0000FF\"/>"),
              std::string::npos);
    const std::regex line("fill=\"#C0C0C0\"");
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), line), std::sregex_iterator()),
              4 + 3);
}

TEST(SvgTest, LargeBoardsAreLeftToPng) {
    Board board;
    ResizeBoard(board, 257, 256);
    EXPECT_THROW(SvgText(BoardPicture(board, nullptr, {})), std::runtime_error);
}

}  // namespace
}  // namespace orvane
