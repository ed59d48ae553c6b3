// The picture writers by themselves: the animation's cap and delays, the frames of a board whose
// size changes, PNG indexed or RGB and libpng's reasons for a failure, and the SVG drawing of a
// small board.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <regex>
#include <string>
#include <string_view>

#include "picture/gif_writer.h"
#include "picture/png_writer.h"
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

struct DecodedPng {
    int bitDepth = 0;
    int colorType = 0;
    int64_t width = 0;
    std::vector<Pixel> pixels;  // row after row
};

void ReadFromBytes(png_structp png, png_bytep out, size_t length) {
    auto* bytes = static_cast<std::string_view*>(png_get_io_ptr(png));
    if (bytes->size() < length) png_error(png, "the file ends early");
    std::copy_n(bytes->data(), length, out);
    bytes->remove_prefix(length);
}

// Decoded with libpng's own reader, its limits raised to PNG's, palettes and bits expanded to RGB.
DecodedPng DecodePng(const std::string& file) {
    DecodedPng decoded;
    std::string_view bytes = file;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_read_fn(png, &bytes, ReadFromBytes);
    png_read_info(png, info);
    decoded.bitDepth = png_get_bit_depth(png, info);
    decoded.colorType = png_get_color_type(png, info);
    decoded.width = png_get_image_width(png, info);
    png_set_expand(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    for (png_uint_32 y = 0; y < png_get_image_height(png, info); ++y) {
        png_read_row(png, row.data(), nullptr);
        for (size_t i = 0; i + 2 < row.size(); i += 3)
            decoded.pixels.push_back(Pixel{row[i]} << 16 | Pixel{row[i + 1]} << 8 | row[i + 2]);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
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
        for (int i = c.colours - 1; i >= 0; --i) palette.push_back(colour(i));
        const int width = 300;
        const std::string bytes = PngBytes(
            width, 3,
            [&](int64_t, Pixel* row) {
                for (int x = 0; x < width; ++x) row[x] = colour(x);
            },
            palette);
        const DecodedPng png = DecodePng(bytes);
        EXPECT_EQ(png.bitDepth, c.bitDepth) << c.colours;
        EXPECT_EQ(png.colorType, c.colorType) << c.colours;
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
    EXPECT_EQ(plain.Colors(), (std::vector<Pixel>{0x0000FF, kDesktopBackgroundRgb, 0xFFFFFF}));
    // Red bodies (TColor 0x0000FF) twice, and the grid lines.
    const BoardPicture shown(board, &bodies, {3, true});
    EXPECT_EQ(shown.Colors(), (std::vector<Pixel>{0x0000FF, kDesktopBackgroundRgb, kGridLinePixel,
                                                  0xFF0000, 0xFFFFFF}));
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
        EXPECT_EQ(std::string(e.what()),
                  "Не удалось построить изображение PNG: Invalid image width in IHDR; Image width "
                  "exceeds user limit in IHDR; Invalid IHDR data");
    }
    EXPECT_EQ(rowsAsked, 0) << "refused before any row was made";

    // libpng's own default refuses more than a million pixels a side.
    const int64_t wide = 1'000'001;
    const std::string bytes = PngBytes(
        wide, 1,
        [&](int64_t, Pixel* row) {
            std::fill_n(row, wide, 0xFFFFFF);
            row[wide - 1] = 0;
        },
        {0xFFFFFF, 0});
    const DecodedPng png = DecodePng(bytes);
    ASSERT_EQ(png.width, wide);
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
