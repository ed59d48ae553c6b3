// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the readers, the general format, the scientific texts, SimpleRoundTo, Windows-1251.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "support/message_text.h"

using namespace orvane;
using orvane::testing::ThrownMessage;
using K = orvane::MessageKey;

namespace {

constexpr NumberFormat kPoint{'.'};
constexpr NumberFormat kComma{','};

}  // namespace

TEST(StrToInt, AcceptsBlanksSignAndDigits) {
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0},
        {"42", 42},
        {"  7", 7},
        {"-3", -3},
        {"+12", 12},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"007", 7}};
    for (auto [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RefusesEverythingElseWithTheMessage) {
    for (const char* text : {"", "abc", "1 ", "1.5", "- 1", "+", "2147483648", "-2147483649",
                             "99999999999999999999", "0x10", "1e3", " "}) {
        EXPECT_EQ(ThrownMessage([&] { StrToInt(text); }), Message(K::NotInteger, {text}));
    }
}

// However long the text, the message quotes a line of it, its control bytes escaped.
TEST(StrToInt, QuotesALineOfALongTextAtMost) {
    const std::string text = "12\x1b[2J" + std::string(100000, '7');
    const std::string quoted = "12\\x1B[2J" + std::string(51, '7') + "…";
    EXPECT_EQ(ThrownMessage([&] { StrToInt(text); }), Message(K::NotInteger, {quoted}));
    EXPECT_EQ(ThrownMessage([&] { StrToFloat(text); }), Message(K::NotFloat, {quoted}));
}

TEST(StrToFloat, ReadsBothSeparatorsAndExponents) {
    const std::pair<const char*, double> cases[] = {
        {"1", 1},       {"-2,25", -2.25}, {"-2.25", -2.25},   {" 0,0001 ", 0.0001},
        {"1E-5", 1e-5}, {"1e15", 1e15},   {"1,5E20", 1.5e20}, {"+.5", 0.5},
        {"3.", 3},      {"1E+2", 100},    {"1e-400", 0}};
    for (auto [text, value] : cases) EXPECT_EQ(StrToFloat(text), value) << text;
}

TEST(StrToFloat, RefusesMalformedAndOverflowingTexts) {
    for (const char* text :
         {"", "abc", ".", "1e", "1,5,5", "1 000", "1e5x", "--1", "1E400", "-1e999", "nan", "inf"}) {
        EXPECT_EQ(ThrownMessage([&] { StrToFloat(text); }), Message(K::NotFloat, {text}));
    }
}

TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
    const std::pair<double, const char*> cases[] = {{1, "1"},
                                                    {-2.25, "-2,25"},
                                                    {0.0001, "0,0001"},
                                                    {0.00001, "1E-5"},
                                                    {1e15, "1E15"},
                                                    {1.5e20, "1,5E20"},
                                                    {0, "0"},
                                                    {-0.0, "0"},
                                                    {0.1, "0,1"},
                                                    {1.0 / 3, "0,333333333333333"},
                                                    {123456789012345.0, "123456789012345"},
                                                    {999999999999999.9, "1E15"},
                                                    {2.5e-7, "2,5E-7"},
                                                    {-1234.5, "-1234,5"},
                                                    {100, "100"}};
    for (auto [value, text] : cases) EXPECT_EQ(FloatToStr(value, kComma), text) << value;
}

TEST(FloatToStr, RoundTripsThroughTheReaderToFifteenDigits) {
    for (double v : {0.1, 1.0 / 3, -7.25e-12, 6.02214076e23, 123.456789012345678}) {
        const double back = StrToFloat(FloatToStr(v, kPoint));
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
}

TEST(FormatSci, SignificantDigitsAndThreeDigitExponent) {
    EXPECT_EQ(FormatSci(123.456, 5, kPoint), "1.2346E+002");
    EXPECT_EQ(FormatSci(0.5, 5, kPoint), "5.0000E-001");
    EXPECT_EQ(FormatSci(2.3125, 6, kPoint), "2.31250E+000");
    EXPECT_EQ(FormatSci(3, 3, kPoint), "3.00E+000");
    EXPECT_EQ(FormatSci(-0.5, 3, kPoint), "-5.00E-001");
    EXPECT_EQ(FormatSci(0, 4, kPoint), "0.000E+000");
    EXPECT_EQ(FormatSci(1.5e200, 4, kPoint), "1.500E+200");
    EXPECT_EQ(FormatSci(std::nan(""), 4, kPoint), "NAN");
    EXPECT_EQ(FormatSci(123.456, 5, kComma), "1,2346E+002");
    EXPECT_EQ(FormatFixed2(0.456, kComma), "0,46");
    EXPECT_EQ(FormatFixed2(-2, kComma), "-2,00");
}

TEST(SimpleRoundTo, RoundsToTenDecimalsAndKeepsWhatItCannotRound) {
    // Scaled by 1e10 this is 1234567890.4; adding a half and truncating gives 1234567890, and the
    // next case gives 1234567891. The expected value is written as a product because the
    // comparison is exact and a decimal literal could differ in the last bit.
    EXPECT_EQ(SimpleRoundTo(0.12345678904), 1234567890 * 1e-10);
    EXPECT_EQ(SimpleRoundTo(0.12345678906), 1234567891 * 1e-10);
    EXPECT_EQ(SimpleRoundTo(1.0), 1e10 * 1e-10);
    // The truncation goes toward zero after adding a half, also for negatives.
    EXPECT_EQ(SimpleRoundTo(-2.7e-10), -2 * 1e-10);
    EXPECT_EQ(SimpleRoundTo(0.0), 0.0);
    // Even 1e9 times 1e10 is 1e19, beyond a signed 64-bit integer, so these come back unchanged.
    for (double x : {1e9, -1e9, 1e300, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(SimpleRoundTo(x), x) << x;
    EXPECT_TRUE(std::isnan(SimpleRoundTo(std::nan(""))));
}

TEST(Cp1251, NamesComeBackByteForByte) {
    const std::string name =
        "\xCF\xEB\xE0\xED\xE5\xF2\xE0 \xB9"
        "1";  // "Планета №1"
    EXPECT_EQ(Cp1251ToUtf8(name), "Планета №1");
    EXPECT_EQ(Utf8ToCp1251("Планета №1"), name);
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
    EXPECT_EQ(Cp1251ToUtf8("a\x98z"), "a\xEF\xBF\xBDz");
}

TEST(Cp1251, RefusesACharacterItCannotHold) {
    EXPECT_EQ(ThrownMessage([] { Utf8ToCp1251("Ωmega"); }), Message(K::NotCp1251, {"Ω"}));
}
