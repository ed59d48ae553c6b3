// SPDX-License-Identifier: GPL-3.0-or-later
// The picture writers by themselves: the animation's cap and delays, the frames of a board whose
// size changes, PNG indexed or RGB and libpng's reasons for a failure, and the SVG drawing of a
// small board.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <regex>
#include <string>

#include "picture/gif_writer.h"
#include "picture/png_writer.h"
#include "picture/svg_writer.h"
#include "support/board_text.h"
#include "support/message_text.h"
#include "support/png_rows.h"

namespace orvane {
namespace {

using testing::BoardFromRows;

// Checks the GIF, PNG and SVG writers by reading their output back: GIF bytes go through giflib,
// PNG bytes through ReadPngRows, and SVG text is searched for exact elements. Most tests build a
// small Board, wrap it in a BoardPicture and pass its rows to a writer through a callback that
// fills one row of pixels. The reader here feeds giflib from the std::string set as its user data
// and erases what it has handed out, so the string is its own read position and one decode uses it
// up.
int ReadFromString(GifFileType* gif, GifByteType* out, int length) {
    auto* bytes = static_cast<std::string*>(gif->UserData);
    // Near the end of the data this gives fewer bytes than asked for, which giflib reports as a
    // read error, so a truncated file fails to decode instead of reading past the string.
    const int n = std::min<int>(length, static_cast<int>(bytes->size()));
    std::copy_n(bytes->data(), n, out);
    bytes->erase(0, static_cast<size_t>(n));
    return n;
}

// Takes the bytes by value because the reader consumes them; the caller's string stays whole. A
// failure gives -1, which cannot be mistaken for a count of frames.
int DecodedFrames(std::string bytes) {
    int error = 0;
    GifFileType* gif = DGifOpen(&bytes, ReadFromString, &error);
    if (!gif) return -1;
    // DGifSlurp reads on to the trailer, so the count covers the whole file. It has to be taken
    // before DGifCloseFile frees the structure.
    const int result = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return result;
}

// Halves round up: 25 ms is 2.5 hundredths and becomes 3, while 1004 ms is 100.4 and becomes 100.
// 14 ms would round to 1 and is raised to 2. The last case would be 1000000 and stops at 65535,
// the most GIF's 16-bit delay field holds.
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
    for (int i = 0; i < 100 && capped.AddFrame([&](int64_t y, Pixel*row) {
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

// Both bad sides, one too wide and one of zero height, are rejected by the constructor, before any
// frame can be offered.
TEST(GifAnimationTest, FramesLargerThanTheCapOnASideAreRefused) {
    EXPECT_THROW(GifAnimation(kMaxGifSide + 1, 10, 2, 1000), std::runtime_error);
    EXPECT_THROW(GifAnimation(10, 0, 2, 1000), std::runtime_error);
}

struct DecodedPng {
    testing::PngHeader header;
    std::vector<Pixel> pixels;  // row after row
};

DecodedPng DecodePng(const std::string& bytes) {
    DecodedPng png;
    EXPECT_TRUE(testing::ReadPngRows(bytes, png.header,
                                     [&](int64_t, const std::vector<uint32_t>& row) {
                                         png.pixels.insert(png.pixels.end(), row.begin(),
                                                           row.end());
                                     }));
    return png;
}

TEST(PngTest, FewColoursAreIndexedAtTheFewestBitsAndManyAreRgb) {
    struct Case {
        int colours;
        int bitDepth;
        int colorType;
    };
    for (const Case c : {Case{2, 1, PNG_COLOR_TYPE_PALETTE}, Case{3, 2, PNG_COLOR_TYPE_PALETTE},
                         Case{4, 2, PNG_COLOR_TYPE_PALETTE}, Case{5, 4, PNG_COLOR_TYPE_PALETTE},
                         Case{17, 8, PNG_COLOR_TYPE_PALETTE}, Case{256, 8, PNG_COLOR_TYPE_PALETTE},
                         Case{257, 8, PNG_COLOR_TYPE_RGB}}) {
        // Pixel x of every row in colour x % colours, the palette in another order.
        auto colour = [&](int x) { return 0x400000u | static_cast<Pixel>(x % c.colours) << 4; };
        std::vector<Pixel> palette;
        // Filled from the last colour down, so a colour's place in the palette is not its number:
        // with 3 colours, colour 0 sits at index 2.
        for (int i = c.colours - 1; i >= 0; --i) palette.push_back(colour(i));
        // More than 257, so every colour of every case appears in the row and the pattern wraps.
        // At 1 bit a pixel a row takes 37.5 bytes, which also tests that the next row starts on a
        // fresh byte.
        const int width = 300;
        const std::string bytes = PngBytes(
            width, 3,
            [&](int64_t, Pixel* row) {
                for (int x = 0; x < width; ++x) row[x] = colour(x);
            },
            palette);
        const DecodedPng png = DecodePng(bytes);
        EXPECT_EQ(png.header.bitDepth, c.bitDepth) << c.colours;
        EXPECT_EQ(png.header.colorType, c.colorType) << c.colours;
        // Stops here if rows are missing, since the loop below indexes without a check. The braces
        // accept 3 * width only because width is a constant.
        ASSERT_EQ(png.pixels.size(), size_t{3 * width}) << c.colours;
        for (int x = 0; x < 3 * width; ++x)
            ASSERT_EQ(png.pixels[x], colour(x % width)) << c.colours << " colours, pixel " << x;
    }
}

TEST(BoardPictureTest, NamesEveryColourItCanShowOnceEach) {
    Board board = BoardFromRows({"10", "00"});
    board.Trail[1][1] = 1;
    std::vector<CObj> bodies{CObj(0, 0, 0, 0, 1, "a", 0x0000FF),
                             CObj(1, 0, 0, 0, 1, "b", 0x0000FF)};
    const BoardPicture plain(board, nullptr, {1, false});
    // The list comes in ascending order: the trail's blue, the live cells' colour, then white for
    // empty cells. No grid line colour appears, as this layout draws none.
    EXPECT_EQ(plain.Colors(), (std::vector<Pixel>{0x0000FF, kDesktopBackgroundRgb, 0xFFFFFF}));
    // Red bodies (TColor 0x0000FF) twice, and the grid lines.
    const BoardPicture shown(board, &bodies, {3, true});
    // A TColor keeps red in its low byte, so the bodies' 0x0000FF becomes the pixel 0xFF0000 and
    // stays apart from the trail's 0x0000FF.
    EXPECT_EQ(shown.Colors(), (std::vector<Pixel>{0x0000FF, kDesktopBackgroundRgb, kGridLinePixel,
                                                  0xFF0000, 0xFFFFFF}));
}

// Dying cells fade from the live cells' teal toward white, the youngest a third of the way, the
// oldest seven-eighths, evenly between; the palette names each shade, and a PNG of the board
// shows them.
TEST(BoardPictureTest, DyingStatesFadeFromLiveTowardWhite) {
    EXPECT_EQ(PicturePixel(DyingColor(2, 3)), 0x7FBFBFu);
    EXPECT_EQ(PicturePixel(DyingColor(2, 256)), 0x54AAAAu);
    EXPECT_EQ(PicturePixel(DyingColor(255, 256)), 0xDFEFEFu);
    Board board;
    ResizeBoard(board, 4, 1);
    SetBoardStates(board, 5);
    for (int32_t c = 0; c < 4; ++c) SetCellState(board, c, 0, c + 1);
    const BoardPicture picture(board, nullptr, {1, false});
    const std::vector<Pixel> row = {kDesktopBackgroundRgb, 0x54AAAA, 0x9ACCCC, 0xDFEFEF};
    std::vector<Pixel> colours = picture.Colors();
    for (const Pixel p : row)
        EXPECT_NE(std::find(colours.begin(), colours.end(), p), colours.end()) << std::hex << p;
    const DecodedPng png = DecodePng(PngBytes(
        4, 1, [&](int64_t y, Pixel* pixels) { picture.Row(y, pixels); }, colours));
    EXPECT_EQ(png.pixels, row);
}

TEST(PngTest, LibpngsReasonIsInItsFailureAndWidthsBeyondItsDefaultLimitAreWritten) {
    int rowsAsked = 0;
    const RowSource rows = [&](int64_t, Pixel* row) {
        ++rowsAsked;
        row[0] = 0xFFFFFF;
    };
    try {
        PngBytes(kMaxPngSide + 1, 1, rows);
        ADD_FAILURE() << "a side beyond PNG's was written";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(MessageOf(e), Message(MessageKey::PngFailed,
                                        {"Invalid image width in IHDR; Image width exceeds user "
                                         "limit in IHDR; Invalid IHDR data"}));
    }
    EXPECT_EQ(rowsAsked, 0) << "refused before any row was made";

    // libpng's own default refuses more than a million pixels a side.
    const int64_t wide = 1'000'001;
    const std::string bytes = PngBytes(wide, 1,
                                       [&](int64_t, Pixel* row) {
                                           std::fill_n(row, wide, 0xFFFFFF);
                                           row[wide - 1] = 0;
                                       },
                                       {0xFFFFFF, 0});
    const DecodedPng png = DecodePng(bytes);
    ASSERT_EQ(png.header.width, wide);
    EXPECT_EQ(png.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(png.pixels[wide - 1], 0u);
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
    // Row 5 lies below the two-row board, so the whole row is padding. The white must be written,
    // not assumed: the first call left row[1] in the live cells' colour.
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
    EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), line),
                            std::sregex_iterator()),
              4 + 3);
}

// 257 by 256 is 65792 cells. This pins the refusal at that size, not the exact limit.
TEST(SvgTest, LargeBoardsAreLeftToPng) {
    Board board;
    ResizeBoard(board, 257, 256);
    EXPECT_THROW(SvgText(BoardPicture(board, nullptr, {})), std::runtime_error);
}

}  // namespace
}  // namespace orvane
