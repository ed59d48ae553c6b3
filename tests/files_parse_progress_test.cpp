// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the file formats tell how far they have come through the bytes, a mebibyte at a
// time, also inside one long line, and give the read up when told to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/progress.h"
#include "files/file_text.h"
#include "files/formats.h"
#include "files_test_support.h"

namespace orvane {
namespace {

constexpr int64_t kMiB = int64_t{1} << 20;

// The positions a read of bytes in the format reported, every one of them answered with `go on`
// up to the given count of answers.
struct Heard {
    std::vector<int64_t> at;
    bool cancelled = false;
};
Heard Read(const FileFormat& format, const std::string& bytes, size_t answers = SIZE_MAX) {
    Heard heard;
    const ReadProgress progress = [&](int64_t done, int64_t total) {
        EXPECT_EQ(total, static_cast<int64_t>(bytes.size()));
        heard.at.push_back(done);
        return heard.at.size() < answers;
    };
    Board board;
    ResizeBoard(board, 4, 4);
    LoadReport report;
    try {
        format.read({board, nullptr, &progress}, bytes, report);
    } catch (const StepCancelled&) {
        heard.cancelled = true;
    } catch (const std::exception&) {
        // A refused file has still been heard of up to its fault.
    }
    return heard;
}

TEST(ParseProgressTest, EveryReaderTellsItsWayThroughTheBytesAndGivesUpWhenTold) {
    // Three MiB and a half in each of the formats: a board file, Life 1.05, RLE, plain text; and a
    // board file of one single line.
    const int64_t size = 3 * kMiB + kMiB / 2;
    std::string board = "1\r\n" + std::to_string(size / 3) + "\r\n";
    while (static_cast<int64_t>(board.size()) < size) board += "1\r\n";
    std::string life = "#Life 1.05\r\n";
    while (static_cast<int64_t>(life.size()) < size) life += "#D a line of description\r\n";
    std::string rle = "x = 1, y = 1\n";
    while (static_cast<int64_t>(rle.size()) < size) rle += "#C comment\n";
    rle += "o!\n";
    std::string cells(static_cast<size_t>(size), '.');
    const std::string line(static_cast<size_t>(size), '7');
    struct Case {
        const char* name;
        const FileFormat& format;
        const std::string& bytes;
    };
    for (const Case& c :
         {Case{"board", FileFormats()[0], board}, Case{"life", FileFormats()[1], life},
          Case{"rle", FileFormats()[2], rle}, Case{"cells", FileFormats()[3], cells},
          Case{"one line", FileFormats()[0], line}}) {
        SCOPED_TRACE(c.name);
        const Heard all = Read(c.format, c.bytes);
        EXPECT_FALSE(all.cancelled);
        ASSERT_GE(all.at.size(), 3u);
        EXPECT_EQ(all.at.front(), 0);
        for (size_t k = 1; k < all.at.size(); ++k) {
            EXPECT_GE(all.at[k] - all.at[k - 1], kMiB);
            EXPECT_LT(all.at[k] - all.at[k - 1], 2 * kMiB);
        }
        EXPECT_GE(all.at.back(), size - kMiB);

        const Heard two = Read(c.format, c.bytes, 2);
        EXPECT_TRUE(two.cancelled);
        EXPECT_EQ(two.at.size(), 2u);
    }
}

}  // namespace
}  // namespace orvane
