// SPDX-License-Identifier: GPL-3.0-or-later
// The makers of the field kinds' rules: every kind of the table has one, and it makes the kind's
// own rule, plain or fast as asked; a selection makes a kind's rule once or anew as the table says.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "fields/falling_columns_fast.h"
#include "fields/field_kinds.h"
#include "fields/gravity.h"
#include "fields/life.h"
#include "fields/life_fast.h"
#include "potential/potential_field.h"
#include "session/field_rules.h"
#include "session/session.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;

TEST(FieldRules, EveryKindIsMadeAsItsOwnRulePlainOrFast) {
    struct Case {
        FieldKindId kind;
        Rules rules;
        const std::type_info& type;
    };
    for (const Case& c : {Case{FieldKindId::Potential, Rules::Plain, typeid(CovGravityTrue)},
                          Case{FieldKindId::Potential, Rules::Fast, typeid(CovGravityTrue)},
                          Case{FieldKindId::Life, Rules::Plain, typeid(CovLife)},
                          Case{FieldKindId::Life, Rules::Fast, typeid(CovLifeFast)},
                          Case{FieldKindId::Gravity, Rules::Plain, typeid(CovGravity)},
                          Case{FieldKindId::Gravity, Rules::Fast, typeid(CovFallingColumnsFast)}}) {
        const std::unique_ptr<COrvane> rule = NewFieldRule(c.kind, c.rules, 2);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(typeid(*rule), c.type) << FieldKindOf(c.kind).batchName;
    }
}

TEST(FieldRules, ASelectionMakesTheRuleAnewOnlyForTheKindsTheTableSaysSo) {
    FakeWindow window;
    Session session(window);
    for (const FieldKind& kind : FieldKinds()) {
        session.SelectFieldKind(kind.id);
        const COrvane* first = session.FieldKind();
        ASSERT_NE(first, nullptr);
        // A rule made anew is made while the old one still lives: it has another address.
        session.SelectFieldKind(kind.id);
        EXPECT_EQ(session.FieldKind() != first, kind.newAtEverySelection) << kind.batchName;
        EXPECT_EQ(window.caption, Message(kind.caption));
        EXPECT_EQ(window.checkedKind, kind.id);
    }
}
