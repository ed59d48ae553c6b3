// SPDX-License-Identifier: GPL-3.0-or-later
// The table of field kinds: every kind has every entry, the ids, names and shortcuts are each
// kind's own, the batch runner's names find their kinds, and the chart's figures are the step's.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/message.h"
#include "fields/field_kinds.h"
#include "fields/life_rule.h"

using namespace orvane;

namespace {

bool Worded(MessageKey key) { return key != MessageKey::Text && !Message(key).Russian().empty(); }

}  // namespace

TEST(FieldKinds, EveryKindHasEveryEntryAndItsOwnIdNamesAndShortcut) {
    std::set<std::string> itemNames, shortcuts, batchNames;
    std::set<MessageKey> texts, captions;
    for (size_t i = 0; i < FieldKinds().size(); ++i) {
        const FieldKind& kind = FieldKinds()[i];
        SCOPED_TRACE(std::string(kind.batchName));
        EXPECT_EQ(FieldKindIndex(kind.id), i);
        EXPECT_EQ(&FieldKindOf(kind.id), &kind);
        EXPECT_EQ(kind.itemName.substr(0, 4), "miIs");
        EXPECT_TRUE(kind.shortcut.starts_with("Ctrl+")) << kind.shortcut;
        EXPECT_FALSE(kind.batchName.empty());
        EXPECT_TRUE(Worded(kind.itemText));
        EXPECT_TRUE(Worded(kind.caption));
        EXPECT_TRUE(Worded(kind.chart.xTitle));
        std::set<MessageKey> lineNames;
        for (const ChartLine& line : kind.chart.lines) {
            EXPECT_TRUE(Worded(line.name));
            lineNames.insert(line.name);
            EXPECT_GE(line.axis, 0);
            EXPECT_LT(line.axis, static_cast<int>(kind.chart.lines.size()));
        }
        EXPECT_EQ(lineNames.size(), kind.chart.lines.size());
        // A kind with bodies keeps state besides the layers: its boards never repeat.
        EXPECT_NE(kind.hasBodies, kind.repeatsPassOver);
        itemNames.insert(std::string(kind.itemName));
        shortcuts.insert(std::string(kind.shortcut));
        batchNames.insert(std::string(kind.batchName));
        texts.insert(kind.itemText);
        captions.insert(kind.caption);
    }
    for (size_t count :
         {itemNames.size(), shortcuts.size(), batchNames.size(), texts.size(), captions.size()})
        EXPECT_EQ(count, kFieldKindCount);
}

TEST(FieldKinds, TheSettingsMenuAndTheBatchRunnerNameThemAsBefore) {
    struct Case {
        FieldKindId id;
        const char* item;
        const char* shortcut;
        MessageKey menuText;
        MessageKey caption;
        const char* batch;
    };
    for (const Case& c : {
             Case{FieldKindId::Potential, "miIsGravityTrue", "Ctrl+P",
                  MessageKey::MenuKindPotential, MessageKey::CaptionPotential, "potential"},
             Case{FieldKindId::Life, "miIsLife", "Ctrl+L", MessageKey::MenuKindLife,
                  MessageKey::CaptionLife, "life"},
             Case{FieldKindId::Gravity, "miIsGravity", "Ctrl+G", MessageKey::MenuKindGravity,
                  MessageKey::CaptionGravity, "gravity"},
         }) {
        const FieldKind& kind = FieldKindOf(c.id);
        EXPECT_EQ(kind.itemName, c.item);
        EXPECT_EQ(kind.shortcut, c.shortcut);
        EXPECT_EQ(kind.itemText, c.menuText);
        EXPECT_EQ(kind.caption, c.caption);
        const FieldKind* found = FieldKindByBatchName(c.batch);
        ASSERT_NE(found, nullptr) << c.batch;
        EXPECT_EQ(found->id, c.id);
    }
    EXPECT_EQ(kStartUpFieldKind, FieldKindId::Potential);
}

TEST(FieldKinds, ABatchNameIsMatchedExactly) {
    for (const char* name :
         {"", "Life", "LIFE", " life", "life ", "lif", "lifes", "potential field"})
        EXPECT_EQ(FieldKindByBatchName(name), nullptr) << '"' << name << '"';
}

TEST(FieldKinds, OnlyLifeHasARuleTextAndItIsCanonical) {
    for (const FieldKind& kind : FieldKinds()) {
        if (kind.id != FieldKindId::Life) {
            EXPECT_TRUE(kind.ruleText.empty()) << kind.batchName;
            continue;
        }
        EXPECT_EQ(kind.ruleText, "B3/S23");
        const LifeRuleReading reading = ReadLifeRule(kind.ruleText);
        ASSERT_TRUE(reading.rule.has_value());
        EXPECT_EQ(LifeRuleText(*reading.rule), kind.ruleText);
    }
}

TEST(FieldKinds, TheChartPlotsTheStepsOwnFigures) {
    StepFigures f;
    f.StepNo = 7;
    f.Time = 2.5;
    f.Population = 11;
    f.Births = 3;
    f.Deaths = 4;
    f.Energy = -1.25;
    f.MomentumX = 3;
    f.MomentumY = -4;
    struct Case {
        StepFigure figure;
        double value;
    };
    for (const Case& c : {Case{StepFigure::StepNo, 7}, Case{StepFigure::Time, 2.5},
                          Case{StepFigure::Population, 11}, Case{StepFigure::Births, 3},
                          Case{StepFigure::Deaths, 4}, Case{StepFigure::Energy, -1.25},
                          Case{StepFigure::Momentum, 5}})
        EXPECT_EQ(FigureValue(f, c.figure), c.value) << static_cast<int>(c.figure);

    // The cell rules against the step, births and deaths on one axis; the potential field
    // against the time, an axis each.
    const ChartSeries& life = FieldKindOf(FieldKindId::Life).chart;
    EXPECT_EQ(life.x, StepFigure::StepNo);
    EXPECT_EQ(life.lines[1].axis, life.lines[2].axis);
    const ChartSeries& potential = FieldKindOf(FieldKindId::Potential).chart;
    EXPECT_EQ(potential.x, StepFigure::Time);
    EXPECT_EQ(potential.lines[2].figure, StepFigure::Births);  // the clusters
    EXPECT_NE(potential.lines[1].axis, potential.lines[2].axis);
}
