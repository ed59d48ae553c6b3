// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule as text: the forms Golly reads as Conway's rule are read as it and written
// "B3/S23"; other rules are read and run as written; a text that is no rule is refused saying why.
#include <gtest/gtest.h>

#include <string>

#include "fields/life_rule.h"
#include "support/message_text.h"

using namespace orvane;

TEST(LifeRuleText, EveryFormOfConwaysRuleIsReadAsItAndWrittenCanonically) {
    for (const char* text : {"B3/S23", "b3/s23", "23/3", "B3/S32", "S23/B3", "s32/b3", "B3S23",
                             "b3s23", "S23B3", " B3/S23\t", "B33/S223", "32/3"}) {
        const LifeRuleReading reading = ReadLifeFieldRule(text);
        ASSERT_TRUE(reading.rule.has_value()) << text << ": " << reading.error;
        EXPECT_TRUE(*reading.rule == kConwayRule) << text;
        EXPECT_TRUE(reading.error.Empty());
        EXPECT_EQ(LifeRuleText(*reading.rule), "B3/S23") << text;
    }
}

TEST(LifeRuleText, AnotherRuleIsReadAndTheLifeFieldTakesItWrittenCanonically) {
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

        const LifeRuleReading run = ReadLifeFieldRule(c.text);
        ASSERT_TRUE(run.rule.has_value()) << c.text << ": " << run.error;
        EXPECT_TRUE(*run.rule == *read.rule) << c.text;
        EXPECT_TRUE(run.error.Empty()) << c.text;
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
             Case{"2-3/3", MessageKey::LifeRuleBadChar, "2", "-"},
             Case{"Life", MessageKey::LifeRuleBadChar, "1", "L"},
             Case{"B3/S23:T100,100", MessageKey::LifeRuleBadChar, "7", ":"},
         }) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        for (const LifeRuleReading& reading : {ReadLifeRule(c.text), ReadLifeFieldRule(c.text)}) {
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
