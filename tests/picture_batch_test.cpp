// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as a user gets them from orvane-batch: the PNG of the final board and the GIF of every
// shown step, decoded with libpng and giflib and compared cell by cell with the boards the runner
// wrote and loaded.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/load_save.h"
#include "session/session.h"
#include "support/fake_window.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::FakeWindow;

constexpr uint32_t kTeal = 0x008080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kSilver = 0xC0C0C0;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Image ReadPng(const fs::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png, path.c_str())) << png.message;
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
    EXPECT_TRUE(png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) << png.message;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
        image.pixels.push_back(uint32_t{rgb[i]} << 16 | uint32_t{rgb[i + 1]} << 8 | rgb[i + 2]);
    return image;
}

/// Every frame as a viewer shows it: each drawn over the one before.
std::vector<Image> ReadGif(const fs::path& path, std::vector<int>* delays = nullptr) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    if (!gif) return {};
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    std::vector<Image> frames;
    Image canvas{gif->SWidth, gif->SHeight,
                 std::vector<uint32_t>(static_cast<size_t>(gif->SWidth) * gif->SHeight, kWhite)};
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        const GifImageDesc& d = frame.ImageDesc;
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const GifColorType& c = map->Colors[frame.RasterBits[y * d.Width + x]];
                canvas.pixels[static_cast<size_t>(d.Top + y) * canvas.width + d.Left + x] =
                    uint32_t{c.Red} << 16 | uint32_t{c.Green} << 8 | c.Blue;
            }
        frames.push_back(canvas);
        GraphicsControlBlock control{};
        if (delays && DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK)
            delays->push_back(control.DelayTime);
    }
    DGifCloseFile(gif, &error);
    return frames;
}

/// The cells of a picture of one pixel per cell, or cellSize pixels with grid lines.
void ExpectCells(const Image& image, const Board& board, int cellSize = 1, bool grid = false) {
    const int pitch = cellSize + (grid ? 1 : 0);
    ASSERT_EQ(image.width, board.ColCount * pitch);
    ASSERT_EQ(image.height, board.RowCount * pitch);
    for (int r = 0; r < board.RowCount; ++r)
        for (int c = 0; c < board.ColCount; ++c) {
            const uint32_t cell = board.Cells[c][r] ? kTeal : board.Trail[c][r] ? kBlue : kWhite;
            for (int y = 0; y < cellSize; ++y)
                for (int x = 0; x < cellSize; ++x)
                    ASSERT_EQ(image.At(c * pitch + x, r * pitch + y), cell) << c << ", " << r;
            if (grid) {
                EXPECT_EQ(image.At(c * pitch + cellSize, r * pitch), kSilver);
                EXPECT_EQ(image.At(c * pitch, r * pitch + cellSize), kSilver);
            }
        }
}

class BatchPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("orvane-pictures-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int Batch(const std::string& arguments) {
        const std::string command = std::string(ORVANE_BATCH) + " " + arguments + " > " +
                                    (dir / "out.txt").string() + " 2> " +
                                    (dir / "err.txt").string();
        return std::system(command.c_str());
    }
    static std::string Data(const std::string& name) {
        return std::string(std::getenv("ORVANE_TEST_DATA")) + "/files/" + name;
    }
    /// The board a file holds, read as the runner reads it onto a board of the given size.
    Board Loaded(const std::string& path, FieldKindId kind, int columns = 90, int rows = 90) {
        Session session(window);
        session.Resize(columns, rows);
        session.SelectFieldKind(kind);
        const FileFormat* format = FormatForPath(path);
        EXPECT_TRUE(LoadFile(session, path, format ? *format : BoardFileFormat()).ok) << path;
        return session.board();
    }
    std::string P(const char* name) const { return (dir / name).string(); }

    fs::path dir;
    FakeWindow window;
};

TEST_F(BatchPictureTest, PngAndGifOfALifeRunDecodeToItsBoards) {
    ASSERT_EQ(Batch("--kind life --size 60 40 --steps 12 --show-every 3 --output " + P("end.ov") +
                    " --png " + P("end.png") + " --gif " + P("run.gif") + " --gif-delay 70 " +
                    Data("gosper_glider_gun.rle")),
              0);
    const Board start = Loaded(Data("gosper_glider_gun.rle"), FieldKindId::Life, 60, 40);
    const Board end = Loaded(P("end.ov"), FieldKindId::Life, 1, 1);
    ASSERT_GT(start.Cells.Count(), 0);

    ExpectCells(ReadPng(dir / "end.png"), end);

    std::vector<int> delays;
    const std::vector<Image> frames = ReadGif(dir / "run.gif", &delays);
    // The board at the start, then steps 3, 6, 9 and 12.
    ASSERT_EQ(frames.size(), 5u);
    ExpectCells(frames.front(), start);
    ExpectCells(frames.back(), end);
    EXPECT_EQ(delays, std::vector<int>(5, 7));
}

TEST_F(BatchPictureTest, CellSizeDrawsTheWindowsGridLines) {
    ASSERT_EQ(Batch("--kind life --size 20 10 --spray --steps 2 --cell 4 --output " + P("end.ov") +
                    " --png " + P("end.png") + " --gif " + P("run.gif")),
              0);
    const Board end = Loaded(P("end.ov"), FieldKindId::Life, 1, 1);
    ExpectCells(ReadPng(dir / "end.png"), end, 4, true);
    const std::vector<Image> frames = ReadGif(dir / "run.gif");
    ASSERT_EQ(frames.size(), 3u);
    ExpectCells(frames.back(), end, 4, true);
}

TEST_F(BatchPictureTest, BodiesShowInTheirColoursWhileThePotentialFieldIsCurrent) {
    ASSERT_EQ(Batch("--kind potential --steps 0 --png " + P("bodies.png") + " " +
                    Data("two_bodies.ov")),
              0);
    const Image image = ReadPng(dir / "bodies.png");
    ASSERT_EQ(image.width, 90);
    EXPECT_EQ(image.At(0, 0), 0xFFFF00u);  // 65535: red and green
    EXPECT_EQ(image.At(3, 2), 0xC0C0C0u);  // 12632256
    EXPECT_EQ(image.At(1, 1), kBlue);      // the trail
    EXPECT_EQ(image.At(2, 2), kWhite);

    // With Life current the same cells are plain occupied cells.
    ASSERT_EQ(Batch("--kind life --steps 0 --png " + P("cells.png") + " " + Data("two_bodies.ov")),
              0);
    EXPECT_EQ(ReadPng(dir / "cells.png").At(0, 0), kTeal);
}

TEST_F(BatchPictureTest, BadPictureOptionsAreUsageErrors) {
    EXPECT_EQ(WEXITSTATUS(Batch("--cell 0 --png " + P("x.png"))), 2);
    EXPECT_EQ(WEXITSTATUS(Batch("--gif-delay -5 --gif " + P("x.gif"))), 2);
    // A picture that cannot be written is an error of the run, after the run.
    EXPECT_EQ(WEXITSTATUS(Batch("--png " + P("missing/x.png"))), 1);
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

// The picture limit through the runner (its bounds are tested on both sides with the library's own
// budget): a picture beyond it stops the runner before its first step (a billion of them would not
// end) and writes nothing; GIF's side, whatever the memory, on both sides.
TEST_F(BatchPictureTest, PicturesBeyondTheLimitAreRefusedAtOnceNamingTheLargestCellThatFits) {
    struct Case {
        const char* arguments;
        const char* picture;
        int cellSize;  // of a picture written
        // Empty: written; else the message, its arguments up to the first the machine decides.
        Message refusal;
    };
    const Case cases[] = {
        {"--size 1024 2 --spray --cell 3", "--gif", 3, Message()},
        {"--size 1025 2 --cell 3", "--gif", 0,
         Message(MessageKey::PictureSideTooLong,
                 {4100, 8, "GIF", 4096, Message(MessageKey::FittingCellSize, {2})})},
        // Some 4 TiB of pixels: more than any machine this runs on has.
        {"--size 300 300 --cell 4096", "--png", 0,
         Message(MessageKey::PictureBeyondMemory, {1229100, 1229100})},
    };
    // The runner prints the message's Russian: known up to the first argument not given.
    const auto knownStart = [](const Message& m) {
        const std::string text = m.Russian();
        return text.substr(0, text.find('%'));
    };
    for (const Case& c : cases) {
        const bool written = c.refusal.Empty();
        const fs::path picture = dir / (c.picture == std::string("--gif") ? "x.gif" : "x.png");
        const std::string run = written ? " --steps 2 --output " + P("end.ov")
                                        : " --steps 1000000000";
        ASSERT_EQ(WEXITSTATUS(Batch(std::string("--kind life ") + c.arguments + " " + c.picture +
                                    " " + picture.string() + run)),
                  written ? 0 : 1)
            << c.arguments;
        if (!written) {
            std::ifstream err(dir / "err.txt");
            std::string message;
            std::getline(err, message);
            EXPECT_EQ(message.rfind("orvane-batch: " + knownStart(c.refusal), 0), 0u) << message;
            EXPECT_NE(message.find(knownStart(Message(MessageKey::FittingCellSize))),
                      std::string::npos)
                << message;
            EXPECT_FALSE(fs::exists(picture)) << c.arguments;
            continue;
        }
        const Board end = Loaded(P("end.ov"), FieldKindId::Life, 1, 1);
        ExpectCells(picture.extension() == ".png" ? ReadPng(picture) : ReadGif(picture).back(), end,
                    c.cellSize, true);
        fs::remove(picture);
    }
}

}  // namespace
}  // namespace orvane
