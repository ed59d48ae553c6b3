// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns as text: RLE written from cells as other Life programs read it, and patterns in every
// format Load reads taken from text, with the pattern files' own errors for bad text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/pattern_text.h"
#include "files_test_support.h"
#include "support/board_text.h"

namespace orvane {
namespace {

using testing::LayerFromRows;

TEST(PatternTextTest, RleOfCells) {
    struct Case {
        std::vector<std::string> rows;
        const char* rle;
    };
    const Case cases[] = {
        {{".o.", "..o", "ooo"}, "x = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n"},
        // Empty rows inside count, trailing dead cells and empty rows at the end do not.
        {{"o..", "...", "...", ".o.", "..."}, "x = 3, y = 5, rule = B3/S23\no3$bo!\n"},
        {{"...", "..."}, "x = 3, y = 2, rule = B3/S23\n!\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(RleText(LayerFromRows(c.rows)), c.rle);
}

// A run is never split, and a line holds at most 70 characters.
TEST(PatternTextTest, RleLinesOfAtMostSeventyCharacters) {
    TBoolField wide(500, 3);
    for (int32_t c = 0; c < 500; ++c)
        for (int32_t r = 0; r < 3; ++r) wide[c][r] = (c / (r + 1)) % 2 == 0;
    const std::string rle = RleText(wide);
    size_t longest = 0;
    for (size_t at = 0, end; at < rle.size(); at = end + 1) {
        end = rle.find('\n', at);
        longest = std::max(longest, end - at);
    }
    EXPECT_LE(longest, 70u);
    EXPECT_GE(longest, 60u);
    EXPECT_TRUE(ReadPatternText(rle).cells == wide) << "read back as written";
}

TEST(PatternTextTest, EveryFormatFromText) {
    const std::vector<std::string> glider = {".o.", "..o", "ooo"};
    struct Case {
        const char* name;
        const char* text;
        const char* note;
    };
    const Case cases[] = {
        {"RLE with comments and a rule", "#N Glider\n#O Richard K. Guy\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", ""},
        {"RLE without a rule, blank lines before", "\n\nx=3,y=3\nbo$2bo$\n3o!", ""},
        {"RLE of another rule", "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n", "B36/S23"},
        {"Life 1.06", "#Life 1.06\n0 -1\n1 0\n-1 1\n0 1\n1 1\n", ""},
        {"Life 1.05", "#Life 1.05\n#D a glider\n#P -1 -1\n.*.\n..*\n***\n", ""},
        {"Life 1.05 without its header", "#P 0 0\n.*\n..*\n***\n", ""},
        {"plain text", "!Name: Glider\n.O.\n..O\nOOO\n", ""},
        {"plain text without a comment", ".O.\n..O\nOOO", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextPattern p = ReadPatternText(c.text);
        EXPECT_TRUE(p.cells == LayerFromRows(glider));
        const std::string note = p.note.Russian();
        EXPECT_EQ(note.find(c.note) != std::string::npos, true) << note;
        EXPECT_EQ(note.empty(), std::string(c.note).empty()) << note;
    }
}

// Bad text gives the message of a bad file of its format; text with no live cell says so.
TEST(PatternTextTest, BadTextGivesThePatternFilesErrors) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"x = 3, y = 3\nbo$2b\x01o!\n", "Строка 2: "},
        {"#Life 1.06\n0 1\nzero one\n", "Строка 3: "},
        {"..O\n.X.\n", "Строка 2: "},
        {"x = 3, y = 3\n3b!\n", "В тексте нет ни одной живой клетки"},
        {"", "В тексте нет ни одной живой клетки"},
    };
    for (const Case& c : cases) {
        const std::string error = testing::ErrorOf([&] { ReadPatternText(c.text); });
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " -> " << error;
    }
}

}  // namespace
}  // namespace orvane
