// SPDX-License-Identifier: GPL-3.0-or-later
// The session's snapshot: what Save takes is what Restore puts back, in the same session or in
// another, clusters, field kind and Life's rule included; and a state without a potential field is
// one. Life's rule is set from its texts, and a text refused changes nothing; the Life field runs
// the rule set and the one restored.
#include <gtest/gtest.h>

#include "fields/life.h"
#include "session/session.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;
using K = orvane::MessageKey;

namespace {

// Two bodies in the corners of a 2 by 2 board, set up with the offered answers: after one step
// they touch and form one cluster.
struct ClusteredScene {
    FakeWindow window;
    Session session{window};

    ClusteredScene() {
        session.SelectFieldKind(FieldKindId::Potential);
        session.Resize(2, 2);
        session.ToggleCell(1, 0);
        session.ToggleCell(0, 1);
        window.answerEveryPoint = true;
        session.DoStep(StepSettings::From(window));
    }
};

}  // namespace

TEST(SessionState, ARestoredStateIsTheSavedOneWithItsClustersOnTheNewBodies) {
    ClusteredScene scene;
    const SessionState saved = scene.session.Save();
    ASSERT_EQ(saved.Potential.Clusters.size(), 1u);
    EXPECT_EQ(saved.Potential.Clusters[0].members, (std::vector<size_t>{0, 1}));
    EXPECT_EQ(saved.StepNo, 1);
    EXPECT_EQ(saved.Births, 1);

    FakeWindow window;
    Session other(window);
    other.SelectFieldKind(FieldKindId::Life);
    other.Restore(saved);
    EXPECT_TRUE(other.Save() == saved);
    EXPECT_TRUE(other.PotentialFieldCurrent());
    EXPECT_EQ(window.checkedKind, FieldKindId::Potential);
    // The members are the restored field's own bodies, not the ones the state was taken from.
    const CovGravityTrue& field = *other.PotentialField();
    ASSERT_EQ(field.Clusters.Items.size(), 1u);
    const std::vector<CObj*>& members = field.Clusters.Items[0]->Members;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], &(*field.Bodies)[0]);
    EXPECT_EQ(members[1], &(*field.Bodies)[1]);

    // Put back over a state of its own, the session drops its clusters with its bodies.
    SessionState fresh = saved;
    fresh.Potential = {};
    scene.session.Restore(fresh);
    EXPECT_TRUE(scene.session.PotentialField()->Clusters.Items.empty());
    EXPECT_FALSE(scene.session.PotentialField()->Bodies.has_value());
    EXPECT_TRUE(scene.session.Save() == fresh);
}

TEST(SessionState, AKindWithoutThePotentialFieldIsKeptWithAnEmptyOne) {
    FakeWindow window;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Gravity);
    session.ToggleCell(3, 4);
    const SessionState gravity = session.Save();
    EXPECT_EQ(gravity.Kind, FieldKindId::Gravity);
    EXPECT_TRUE(gravity.Potential == PotentialState{});

    session.SelectFieldKind(FieldKindId::Potential);
    session.ToggleCell(3, 4);
    session.Restore(gravity);
    EXPECT_EQ(session.Kind(), FieldKindId::Gravity);
    EXPECT_FALSE(session.PotentialFieldCurrent());
    EXPECT_EQ(window.caption, Message(K::CaptionGravity));
    EXPECT_TRUE(session.board().Cells[3][4]);
    EXPECT_TRUE(session.Save() == gravity);
}

TEST(SessionState, LifesRuleIsSetFromAnyOfItsFormsAndShownCanonically) {
    FakeWindow window;
    Session session(window);
    EXPECT_EQ(session.LifeRuleText(), "B3/S23");
    for (const char* text : {"b3/s23", "23/3", "B3/S32"}) {
        session.SetLifeRule(text);
        EXPECT_EQ(session.LifeRuleText(), "B3/S23") << text;
    }
    session.SetLifeRule("s32/b63");
    EXPECT_EQ(session.LifeRuleText(), "B36/S23");
    session.SetLifeRule("B3/S23");
    // Refused with its reason, a text changes nothing of the state.
    const SessionState before = session.Save();
    struct Case {
        const char* text;
        MessageKey key;
    };
    for (const Case& c : {Case{"B3/S2x", MessageKey::LifeRuleUnreadable},
                          Case{"", MessageKey::LifeRuleUnreadable}}) {
        try {
            session.SetLifeRule(c.text);
            ADD_FAILURE() << c.text << " was taken";
        } catch (const MessageError& e) {
            EXPECT_EQ(e.What().Key(), c.key) << c.text;
        }
        EXPECT_TRUE(session.Save() == before) << c.text;
        EXPECT_EQ(session.LifeRuleText(), "B3/S23");
    }
}

TEST(SessionState, LifesRuleIsPartOfTheStateSavedAndRestored) {
    FakeWindow window;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Life);
    SessionState state = session.Save();
    EXPECT_TRUE(state.lifeRule == kConwayRule);
    state.lifeRule = ReadLifeRule("B36/S23").rule.value();
    session.Restore(state);
    EXPECT_EQ(session.LifeRuleText(), "B36/S23");
    EXPECT_TRUE(session.Save() == state);
    session.SetLifeRule("B3/S23");
    EXPECT_FALSE(session.Save() == state);
}

// Steps of a session, plain or fast, on two threads, against the plain rule's on a copy of the
// board: the rule set takes effect at the next step, and a state restored brings its rule back to
// the field.
TEST(SessionState, TheLifeFieldRunsTheRuleSetAndTheOneRestored) {
    for (const Rules rules : {Rules::Plain, Rules::Fast}) {
        FakeWindow window;
        Session session(window, rules, 2);
        session.SelectFieldKind(FieldKindId::Life);
        session.Resize(70, 41);
        session.Spray();
        Board expected = session.board();
        auto stepBoth = [&](const char* rule, int steps) {
            CovLife life(ReadLifeRule(rule).rule.value());
            for (int step = 0; step < steps; ++step) {
                const StepCounts counts = life.Step(expected, {}, {});
                const StepReport report = session.DoStep(StepSettings{"1", false});
                ASSERT_EQ(report.population, counts.Population) << rule << " step " << step;
                ASSERT_EQ(report.births, counts.Births) << rule << " step " << step;
                ASSERT_TRUE(session.board().Cells == expected.Cells) << rule << " step " << step;
            }
        };
        session.SetLifeRule("B36/S23");
        stepBoth("B36/S23", 4);
        const SessionState highLife = session.Save();
        const Board saved = expected;
        session.SetLifeRule("B2/S");
        stepBoth("B2/S", 3);
        session.Restore(highLife);
        expected = saved;
        stepBoth("B36/S23", 3);
        session.SetLifeRule("B3/S23");
        stepBoth("B3/S23", 2);
    }
}

// A period seen under one rule is forgotten when another is set, and found again under it.
TEST(SessionState, AnotherRuleForgetsThePeriodSeen) {
    FakeWindow window;
    Session session(window);
    session.SelectFieldKind(FieldKindId::Life);
    session.Resize(10, 10);
    for (const int32_t column : {4, 5, 6}) session.ToggleCell(column, 5);  // a blinker
    auto stepUntilAPeriod = [&] {
        for (int step = 0; step < 10 && session.RepeatPeriod() == 0; ++step)
            session.DoStep(StepSettings{"1", false});
        return session.RepeatPeriod();
    };
    ASSERT_EQ(stepUntilAPeriod(), 2);
    session.SetLifeRule("23/3");  // the same rule
    EXPECT_EQ(session.RepeatPeriod(), 2);
    session.SetLifeRule("B36/S23");
    EXPECT_EQ(session.RepeatPeriod(), 0);
    EXPECT_EQ(stepUntilAPeriod(), 2);
}

// Under a Generations rule the dying states are part of the state: a step taken back restores
// them; a rule of two states drops them and taking the rule back brings them back; Clear and a
// drawn cell empty them, and a dying cell drawn on becomes live.
TEST(SessionState, TheDyingStatesAreSavedRestoredAndFollowTheRule) {
    FakeWindow window;
    Session session(window);
    session.Resize(12, 12);
    session.SelectFieldKind(FieldKindId::Life);
    session.SetLifeRule("/2/3");
    for (const auto& [c, r] : {std::pair{4, 4}, {5, 4}, {4, 5}}) session.ToggleCell(c, r);
    const StepSettings settings{"1", false};
    session.DoStep(settings);
    ASSERT_TRUE(HasDyingCells(session.board()));
    const SessionState afterOne = session.Save();
    session.DoStep(settings);
    EXPECT_FALSE(session.Save() == afterOne);
    session.Restore(afterOne);
    EXPECT_TRUE(session.Save() == afterOne);
    EXPECT_EQ(CellState(session.board(), 4, 4), 2);

    session.SetLifeRule("B3/S23");
    EXPECT_TRUE(session.board().Ages.empty());
    EXPECT_EQ(CellState(session.board(), 4, 4), 0);
    session.Restore(afterOne);
    EXPECT_EQ(session.LifeRuleText(), "/2/3");
    EXPECT_EQ(CellState(session.board(), 4, 4), 2);

    EXPECT_TRUE(session.ToggleCell(4, 4));
    EXPECT_EQ(CellState(session.board(), 4, 4), 1);
    EXPECT_FALSE(session.ToggleCell(4, 4));
    EXPECT_EQ(CellState(session.board(), 4, 4), 0);
    session.ClearBoard();
    EXPECT_FALSE(HasDyingCells(session.board()));
    EXPECT_EQ(session.board().States, 3);
}
