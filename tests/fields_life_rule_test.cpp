// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule as text: the forms Golly reads as Conway's rule are read as it and written
// "B3/S23"; every rule family Golly reads gets the canonical form bgolly writes; a text that is no
// rule is refused saying what is wrong and where.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "reference/golly_rule_table.h"

#include "fields/life_rule.h"
#include "support/message_text.h"

using namespace orvane;

TEST(LifeRuleText, EveryFormOfConwaysRuleIsReadAsItAndWrittenCanonically) {
    for (const char* text : {"B3/S23", "b3/s23", "23/3", "B3/S32", "S23/B3", "s32/b3", "B3S23",
                             "b3s23", "S23B3", " B3/S23\t", "B33/S223", "32/3"}) {
        const LifeRuleReading reading = ReadLifeRule(text);
        ASSERT_TRUE(reading.rule.has_value()) << text << ": " << reading.error;
        EXPECT_TRUE(*reading.rule == kConwayRule) << text;
        EXPECT_TRUE(reading.error.Empty());
        EXPECT_EQ(LifeRuleText(*reading.rule), "B3/S23") << text;
    }
}

TEST(LifeRuleText, AnotherRuleIsReadAndWrittenCanonically) {
    struct Case {
        const char* text;
        const char* canonical;
    };
    for (const Case& c :
         {Case{"B36/S23", "B36/S23"}, Case{"23/36", "B36/S23"}, Case{"B63/S32", "B36/S23"},
          Case{"B3/S", "B3/S"}, Case{"/3", "B3/S"}, Case{"S23", "B/S23"}, Case{"B/S", "B/S"},
          Case{"B012345678/S8", "B012345678/S8"}, Case{"B2/S23", "B2/S23"},
          Case{"B3/S234", "B3/S234"}}) {
        const LifeRuleReading read = ReadLifeRule(c.text);
        ASSERT_TRUE(read.rule.has_value()) << c.text << ": " << read.error;
        EXPECT_EQ(LifeRuleText(*read.rule), c.canonical);
        EXPECT_TRUE(read.error.Empty()) << c.text;
    }
}

TEST(LifeRuleText, ATextThatIsNoRuleIsRefusedNamingWhatIsWrong) {
    struct Case {
        const char* text;
        MessageKey reason;
        const char* position = "";
        const char* character = "";
    };
    for (const Case& c : {
             Case{"", MessageKey::LifeRuleEmpty},
             Case{" \t ", MessageKey::LifeRuleEmpty},
             Case{"23", MessageKey::LifeRuleNoSlash},
             Case{"B3/S239", MessageKey::LifeRuleBadChar, "7", "9"},
             Case{"B3/B3", MessageKey::LifeRuleBadChar, "4", "B"},
             Case{"S2/s3", MessageKey::LifeRuleBadChar, "4", "s"},
             Case{"B3/S23/", MessageKey::LifeRuleBadChar, "7", "/"},
             Case{"B3//S23", MessageKey::LifeRuleBadChar, "4", "/"},
             Case{"B3 /S23", MessageKey::LifeRuleBadChar, "3", " "},
             Case{"23/3x", MessageKey::LifeRuleBadChar, "5", "x"},
             Case{"2--3/3", MessageKey::LifeRuleBadChar, "3", "-"},
             Case{"Life", MessageKey::LifeRuleBadChar, "1", "L"},
             Case{"B3/S23;T100,100", MessageKey::LifeRuleBadChar, "7", ";"},
         }) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        {
            const LifeRuleReading reading = ReadLifeRule(c.text);
            EXPECT_FALSE(reading.rule.has_value());
            EXPECT_EQ(reading.error.Key(), MessageKey::LifeRuleUnreadable);
            ASSERT_EQ(reading.error.Args().size(), 2u);
            const Message* reason = reading.error.Args()[1].Nested();
            ASSERT_NE(reason, nullptr);
            EXPECT_EQ(reason->Key(), c.reason);
            if (c.reason != MessageKey::LifeRuleBadChar) continue;
            ASSERT_EQ(reason->Args().size(), 2u);
            EXPECT_EQ(reason->Args()[0].Text(), c.position);
            EXPECT_EQ(reason->Args()[1].Text(), c.character);
        }
    }
    EXPECT_EQ(ReadLifeRule("B3/S2x").error,
              Message(MessageKey::LifeRuleUnreadable,
                      {"B3/S2x", Message(MessageKey::LifeRuleBadChar, {"6", "x"})}));
}

TEST(LifeRuleText, EveryGollyExampleGetsTheFormBgollyWritesOrIsRefusedAsBgollyRefusesIt) {
    for (const golly::RuleExample& example : golly::kRuleExamples) {
        SCOPED_TRACE(std::string("\"") + example.text + "\"");
        const LifeRuleReading reading = ReadLifeRule(example.text);
        if (*example.canonical == '\0') {
            EXPECT_FALSE(reading.rule.has_value());
            EXPECT_EQ(reading.error.Key(), MessageKey::LifeRuleUnreadable);
            continue;
        }
        ASSERT_TRUE(reading.rule.has_value()) << reading.error;
        const std::string canonical = LifeRuleText(*reading.rule, reading.torus);
        EXPECT_EQ(canonical, example.canonical);
        // The canonical form reads back as the same rule and torus.
        const LifeRuleReading again = ReadLifeRule(canonical);
        ASSERT_TRUE(again.rule.has_value()) << again.error;
        EXPECT_TRUE(*again.rule == *reading.rule);
        EXPECT_TRUE(again.torus == reading.torus);
    }
    for (const golly::RuleExample& example : golly::kRefusedHere)
        EXPECT_FALSE(ReadLifeRule(example.text).rule.has_value()) << example.text;
}

TEST(LifeRuleText, EachBoundIsReadOnOneSideAndRefusedNamingItOnTheOther) {
    using K = MessageKey;
    const std::string most = "2147483647";
    struct Case {
        const char* accepted;
        const char* refused;
        Message reason;
    };
    for (const Case& c : {
             Case{"B8/S", "B9/S", Message(K::LifeRuleBadChar, {"2", "9"})},
             Case{"B3/S8", "B3/S9", Message(K::LifeRuleBadChar, {"5", "9"})},
             Case{"B4/SV", "B5/SV", Message(K::LifeRuleCountBeyondNeighbourhood, {2, 5, 4})},
             Case{"B/S4V", "B/S5V", Message(K::LifeRuleCountBeyondNeighbourhood, {4, 5, 4})},
             Case{"B6/SH", "B7/SH", Message(K::LifeRuleCountBeyondNeighbourhood, {2, 7, 6})},
             Case{"2/3/4H", "7/3/4H", Message(K::LifeRuleCountBeyondNeighbourhood, {1, 7, 6})},
             Case{"2/3/2", "2/3/1", Message(K::LifeRuleStatesOutOfRange, {"1", 256})},
             Case{"2/3/256", "2/3/257", Message(K::LifeRuleStatesOutOfRange, {"257", 256})},
             Case{"B2/S3/C256", "B2/S3/C257", Message(K::LifeRuleStatesOutOfRange, {"257", 256})},
             Case{"2/13/4", "2/03/4", Message(K::LifeRuleGenerationsBirthZero, {3})},
             Case{"B1c/S", "B1a/S", Message(K::LifeRuleLetterNotForCount, {3, "a", 1})},
             Case{"B7e/S", "B7k/S", Message(K::LifeRuleLetterNotForCount, {3, "k", 7})},
             Case{"B4z/S", "B5z/S", Message(K::LifeRuleLetterNotForCount, {3, "z", 5})},
             Case{"B3r/S", "B2r/S", Message(K::LifeRuleLetterNotForCount, {3, "r", 2})},
             Case{"B8/S", "B8a/S", Message(K::LifeRuleLetterNotForCount, {3, "a", 8})},
             Case{"B0/S", "B0c/S", Message(K::LifeRuleLetterNotForCount, {3, "c", 0})},
             Case{"B3/S2a", "B3/S2aV", Message(K::LifeRuleLettersNeedMoore)},
             Case{"B3/S2-a", "B3/S2-aH", Message(K::LifeRuleLettersNeedMoore)},
             Case{"B3/S23:T1,1", "B3/S23:T0,1",
                  Message(K::LifeRuleTorusSideOutOfRange, {"0", most})},
             Case{"B3/S23:T1,1", "B3/S23:T1,0",
                  Message(K::LifeRuleTorusSideOutOfRange, {"0", most})},
             Case{"B3/S23:T1", "B3/S23:T0", Message(K::LifeRuleTorusSideOutOfRange, {"0", most})},
             Case{"B3/S23:T2147483647,1", "B3/S23:T2147483648,1",
                  Message(K::LifeRuleTorusSideOutOfRange, {"2147483648", most})},
             Case{"B3/S23:T1,2147483647", "B3/S23:T1,99999999999999999999999",
                  Message(K::LifeRuleTorusSideOutOfRange, {"99999999999999999999999", most})},
             Case{"B3/S23:T10", "B3/S23:T", Message(K::LifeRuleTorusNoSide)},
             Case{"B3/S23:T10,10", "B3/S23:T10,", Message(K::LifeRuleTorusNoSide)},
             Case{"B3/S23:T10,10", "B3/S23:P10,10", Message(K::LifeRuleGridNotTorus, {"P"})},
             Case{"B3/S23:T10,10", "B3/S23:k10,10", Message(K::LifeRuleGridNotTorus, {"k"})},
             Case{"B3/S23:T10,10", "B3/S23:S10", Message(K::LifeRuleGridNotTorus, {"S"})},
             Case{"B3/S23:T10,10", "B3/S23:C10,10", Message(K::LifeRuleGridNotTorus, {"C"})},
             Case{"B3/S23:T10,10", "B3/S23:X", Message(K::LifeRuleBadChar, {"8", "X"})},
             Case{"B3/S23:T10,10", "B3/S23:T10+2,10", Message(K::LifeRuleBadChar, {"11", "+"})},
             Case{"B3/S23:T10,10", "B3/S23:T10,10x", Message(K::LifeRuleBadChar, {"14", "x"})},
             Case{"B3/S23:T10,10", ":T10,10", Message(K::LifeRuleEmpty)},
             Case{"B3/S23", "W30", Message(K::LifeRuleFamilyUnsupported, {"W"})},
             Case{"MAPAAAAAA", "MAPAAAAA", Message(K::LifeRuleMapLength, {5})},
             Case{"MAPAAAAAA", "MAPAAAAAAA", Message(K::LifeRuleMapLength, {7})},
             Case{"MAPAAAAAA==", "MAPAAAAAA=", Message(K::LifeRuleBadChar, {"10", "="})},
             Case{"MAPAAAAAA/256", "MAPAAAAAA/257",
                  Message(K::LifeRuleStatesOutOfRange, {"257", 256})},
             Case{"MAPfAAAAA/3", "MAPgAAAAA/3", Message(K::LifeRuleGenerationsBirthZero, {4})},
             Case{"MAPAAAAAA/3", "MAPAAAAAA/3x", Message(K::LifeRuleBadChar, {"12", "x"})},
             Case{"B3_S2a", "B3_S23", Message(K::LifeRuleBadChar, {"3", "_"})},
             Case{"B2a_S2a", "B2a/S2a_", Message(K::LifeRuleBadChar, {"8", "_"})},
             Case{"B3/S23V", "B3V/S23", Message(K::LifeRuleBadChar, {"3", "V"})},
             Case{"B3/S23V", "B3/S23VH", Message(K::LifeRuleBadChar, {"7", "V"})},
             Case{"/V", "V", Message(K::LifeRuleBadChar, {"1", "V"})},
             Case{"/H", "h", Message(K::LifeRuleBadChar, {"1", "h"})},
             Case{"B2-a/S", "B-a/S", Message(K::LifeRuleBadChar, {"2", "-"})},
             Case{"B2-a/S", "B2a-c/S", Message(K::LifeRuleBadChar, {"4", "-"})},
             Case{"2/3/4", "2/3/", Message(K::LifeRuleBadChar, {"4", "/"})},
             Case{"2/3/4", "2/3/4/", Message(K::LifeRuleBadChar, {"6", "/"})},
             Case{"2/3/4", "2/3/4x", Message(K::LifeRuleBadChar, {"6", "x"})},
             Case{"B2/S3/C4", "B2/S3/C", Message(K::LifeRuleBadChar, {"7", "C"})},
             Case{"B2/S3/C4", "345/2/C4", Message(K::LifeRuleBadChar, {"7", "C"})},
         }) {
        SCOPED_TRACE(std::string("\"") + c.accepted + "\" against \"" + c.refused + "\"");
        const LifeRuleReading accepted = ReadLifeRule(c.accepted);
        EXPECT_TRUE(accepted.rule.has_value()) << accepted.error;
        const LifeRuleReading refused = ReadLifeRule(c.refused);
        EXPECT_FALSE(refused.rule.has_value());
        EXPECT_FALSE(refused.torus.has_value());
        EXPECT_EQ(refused.error, Message(K::LifeRuleUnreadable, {c.refused, c.reason}));
    }
}

TEST(LifeRuleValue, AnOuterTotalisticMooreRuleIsItsBirthAndSurvivalCountsAlone) {
    EXPECT_TRUE(IsOuterTotalisticMoore(kConwayRule));
    EXPECT_EQ(LifeRuleText(LifeRule{}), "B3/S23");
    for (const char* text : {"B36/S23", "B0/S8", "B2aceikn3/S", "B2-3/S", "B/S", "B012345678/S"}) {
        const LifeRule rule = ReadLifeRule(text).rule.value();
        EXPECT_TRUE(IsOuterTotalisticMoore(rule)) << text;
        LifeRule counts{rule.birth, rule.survival};
        EXPECT_TRUE(counts == rule) << text;
    }
    const LifeRule letters = ReadLifeRule("B2aceikn3/S").rule.value();
    EXPECT_EQ(letters.birth, (1u << 2) | (1u << 3));
    EXPECT_EQ(letters.survival, 0u);
    for (const char* text : {"B2-a/S12", "B3/S23V", "B3/S23H", "23/3/2", "B3/S2a34"})
        EXPECT_FALSE(IsOuterTotalisticMoore(ReadLifeRule(text).rule.value())) << text;
}

TEST(LifeRuleValue, AnIsotropicRuleKeepsTheShapesOfEachCountWrittenAnyWay) {
    // Hensel's 51 shapes: one for 0 and 8 neighbours each, the letters' for the others.
    size_t shapes = 0;
    for (int n = 0; n <= 8; ++n) shapes += std::max<size_t>(1, HenselLetters(n).size());
    EXPECT_EQ(shapes, 51u);

    const LifeRule justFriends = ReadLifeRule("B2-a/S12").rule.value();
    EXPECT_EQ(justFriends.birth, 1u << 2);
    EXPECT_EQ(justFriends.survival, (1u << 1) | (1u << 2));
    const size_t a = HenselLetters(2).find('a');
    EXPECT_EQ(justFriends.birthShapes[2], 0x3Fu & ~(1u << a));
    EXPECT_EQ(justFriends.survivalShapes, (std::array<uint16_t, 9>{}));
    for (const char* same : {"B2cekin/S12", "b2NICKE/s21", "S12/B2-a", "B2ceikn_S12", "12/2-a"})
        EXPECT_TRUE(ReadLifeRule(same).rule.value() == justFriends) << same;

    const LifeRule four = ReadLifeRule("B4-qjrtwz/S").rule.value();
    EXPECT_EQ(four.birth, 1u << 4);
    for (size_t i = 0; i < HenselLetters(4).size(); ++i)
        EXPECT_EQ((four.birthShapes[4] >> i) & 1u,
                  std::string_view("qjrtwz").find(HenselLetters(4)[i]) == std::string_view::npos)
            << HenselLetters(4)[i];
}

TEST(LifeRuleValue, GenerationsNeighbourhoodsAndTheTorusAreValuesOfTheirOwn) {
    const LifeRule starWars = ReadLifeRule("345/2/4").rule.value();
    EXPECT_EQ(starWars.survival, (1u << 3) | (1u << 4) | (1u << 5));
    EXPECT_EQ(starWars.birth, 1u << 2);
    EXPECT_EQ(starWars.generationsStates, 4);
    EXPECT_EQ(starWars.neighbourhood, LifeNeighbourhood::Moore);
    for (const char* same : {"B2/S345/4", "B2/S345/C4", "b2/s543/c04", "S345/B2/4"})
        EXPECT_TRUE(ReadLifeRule(same).rule.value() == starWars) << same;
    EXPECT_FALSE(ReadLifeRule("23/3/2").rule.value() == kConwayRule);

    EXPECT_EQ(ReadLifeRule("B2/S013V").rule.value().neighbourhood, LifeNeighbourhood::VonNeumann);
    EXPECT_EQ(ReadLifeRule("B245/S3H").rule.value().neighbourhood, LifeNeighbourhood::Hexagonal);
    struct MapCase {
        const char* text;
        LifeNeighbourhood neighbourhood;
        int digits;
    };
    for (const MapCase& c : {MapCase{"MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6I"
                                     "CAAIAAaIDogIAAgACAAIAAAAAAAA",
                                     LifeNeighbourhood::Moore, 86},
                             MapCase{"MAPARYXfhZofugWaH7oaIDogB", LifeNeighbourhood::Hexagonal, 22},
                             MapCase{"MAPARYX/+", LifeNeighbourhood::VonNeumann, 6}}) {
        const LifeRule map = ReadLifeRule(c.text).rule.value();
        EXPECT_EQ(map.neighbourhood, c.neighbourhood) << c.text;
        EXPECT_EQ(map.mapLength, c.digits) << c.text;
        EXPECT_EQ(map.mapDigits[1], 17) << c.text;  // 'R'
        EXPECT_EQ(map.mapDigits[3], 23) << c.text;  // 'X'
        EXPECT_EQ(map.birth | map.survival, 0) << c.text;
        EXPECT_FALSE(IsOuterTotalisticMoore(map)) << c.text;
    }
    EXPECT_EQ(ReadLifeRule("MAPARYX/+").rule.value().mapDigits[4], 63);
    EXPECT_EQ(ReadLifeRule("MAPARYX/+").rule.value().mapDigits[5], 62);
    EXPECT_EQ(LifeNeighbourCount(LifeNeighbourhood::VonNeumann), 4);
    EXPECT_EQ(LifeNeighbourCount(LifeNeighbourhood::Hexagonal), 6);

    struct Case {
        const char* text;
        std::optional<LifeTorus> torus;
    };
    for (const Case& c :
         {Case{"B3/S23", std::nullopt}, Case{"B3/S23:", std::nullopt},
          Case{"B3/S23:T64,32", LifeTorus{64, 32}}, Case{"B3/S23:t10", LifeTorus{10, 10}},
          Case{"345/2/4:T1,2147483647", LifeTorus{1, 2147483647}}}) {
        const LifeRuleReading reading = ReadLifeRule(c.text);
        ASSERT_TRUE(reading.rule.has_value()) << c.text << ": " << reading.error;
        EXPECT_TRUE(reading.torus == c.torus) << c.text;
    }
    const LifeRuleReading field = ReadLifeRule("B3/S23:T64,64");
    ASSERT_TRUE(field.rule.has_value());
    EXPECT_TRUE(*field.rule == kConwayRule);
    EXPECT_TRUE(field.torus == (LifeTorus{64, 64}));
    EXPECT_EQ(LifeRuleText(*field.rule, field.torus), "B3/S23:T64,64");
}

TEST(LifeRuleText, EveryShortTextIsReadOrRefusedAndWhatIsReadReadsBackFromItsCanonicalForm) {
    // Every text of up to four characters from the rule texts' own: no text escapes both ways.
    const std::string_view alphabet = "bBsS02348acekqzvH/_-:T,";
    std::string text;
    size_t read = 0;
    const auto check = [&] {
        const LifeRuleReading reading = ReadLifeRule(text);
        EXPECT_NE(reading.rule.has_value(), reading.error.Key() == MessageKey::LifeRuleUnreadable)
            << text;
        if (!reading.rule) return;
        ++read;
        const std::string canonical = LifeRuleText(*reading.rule, reading.torus);
        const LifeRuleReading again = ReadLifeRule(canonical);
        ASSERT_TRUE(again.rule.has_value()) << text << " -> " << canonical;
        EXPECT_TRUE(*again.rule == *reading.rule && again.torus == reading.torus) << text;
        EXPECT_EQ(LifeRuleText(*again.rule, again.torus), canonical) << text;
    };
    const auto grow = [&](const auto& self, size_t length) -> void {
        check();
        if (length == 4) return;
        for (char c : alphabet) {
            text.push_back(c);
            self(self, length + 1);
            text.pop_back();
        }
    };
    grow(grow, 0);
    EXPECT_GT(read, 1000u);
}
