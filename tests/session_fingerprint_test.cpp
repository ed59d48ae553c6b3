// SPDX-License-Identifier: GPL-3.0-or-later
// A stored fingerprint of results: fixed Life, Gravity and potential-field scenes (the last with
// clusters, and one large enough for its accelerations to be shared among threads) are stepped
// through the step driver on one thread and on several, and everything they leave (layers,
// counters, bodies to the last bit, clusters, status messages of every step) is hashed and compared
// with the hash kept here. Any change of results, however small, fails the scene by name. Change a
// hash only for a change of results that is meant, and say so in the commit.
#include <gtest/gtest.h>

#include <string>

#include "core/fnv1a.h"
#include "core/numtext.h"
#include "core/random.h"
#include "session/session.h"
#include "support/edit_state.h"
#include "support/fake_window.h"

using namespace orvane;
using namespace orvane::testing;

namespace {

/// FNV-1a over everything folded in.
class Fingerprint : public Fnv1a {
public:
    using Fnv1a::Add;
    // A message by its key's id and its arguments, so that a changed wording changes no hash.
    void Add(const Message& m) {
        Add(std::string(WordingOf(m.Key()).id));
        Add(static_cast<int64_t>(m.Args().size()));
        for (const MessageArg& arg : m.Args()) {
            if (arg.Nested())
                Add(*arg.Nested());
            else
                Add(arg.Text());
        }
    }
};

struct Scene {
    FakeWindow window;
    Session session;
    Fingerprint print;

    Scene(FieldKindId kind, int threads) : session(window, Rules::Fast, threads) {
        session.SetFormat({'.'});
        session.SelectFieldKind(kind);
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            session.DoStep(StepSettings::From(window));
            print.Add(int64_t{session.StepNo()});
            for (const Message& text : window.status) print.Add(text);
        }
    }

    // Folds in the session's snapshot: what undo keeps is what a change of results shows in.
    uint64_t Finish() {
        const SessionState state = session.Save();
        const Board& b = state.board;
        print.Add(int64_t{b.ColCount});
        print.Add(int64_t{b.RowCount});
        // One byte per cell, column by column, whatever the layers are kept in.
        for (const TBoolField* layer : {&b.Cells, &b.Trail})
            for (int32_t c = 0; c < b.ColCount; ++c)
                for (int32_t r = 0; r < b.RowCount; ++r) {
                    const unsigned char cell = (*layer)[c][r];
                    print.Add(&cell, 1);
                }
        for (int64_t v : {state.StepNo, state.PrevPopulation, state.Births, state.Deaths})
            print.Add(v);
        if (const PotentialState& f = state.Potential; f.Bodies) {
            print.Add(f.G);
            print.Add(f.Time);
            for (const CObj& o : *f.Bodies) {
                for (int64_t v : {int64_t{o.X}, int64_t{o.Y}, int64_t{o.Color}}) print.Add(v);
                for (double v : {o.VX, o.VY, o.Mass, o.SX, o.SY, o.AX, o.AY}) print.Add(v);
                print.Add(o.Name);
            }
            for (const PotentialState::Cluster& cluster : f.Clusters) {
                print.Add(static_cast<int64_t>(cluster.members.size()));
                for (size_t m : cluster.members) print.Add(static_cast<int64_t>(m));
            }
        }
        return print.Value();
    }
};

// A grid of bodies every third cell, drifting down and to the right.
void DrawGrid(Session& s, int perSide) {
    EditBoard(s, [&](Board& b) {
        for (int c = 0; c < perSide; ++c)
            for (int r = 0; r < perSide; ++r) b.Cells[3 * c + 1][3 * r + 1] = 1;
    });
}

class FingerprintTest : public ::testing::TestWithParam<int> {};

TEST_P(FingerprintTest, LifeWithTheVacuum) {
    Scene scene(FieldKindId::Life, GetParam());
    scene.session.Resize(64, 48);
    scene.session.Spray();
    scene.window.vacuum = true;
    scene.window.showStep = "7";
    scene.Steps(60);
    EXPECT_EQ(scene.Finish(), 10141698855403884878ull);
}

TEST_P(FingerprintTest, Gravity) {
    Scene scene(FieldKindId::Gravity, GetParam());
    scene.session.Resize(33, 20);
    scene.session.Spray();
    scene.Steps(25);
    EXPECT_EQ(scene.Finish(), 9244685217507185092ull);
}

// Thirty-six bodies set up through the dialogs, meeting and sticking together by step 90.
TEST_P(FingerprintTest, PotentialFieldWithClusters) {
    Scene scene(FieldKindId::Potential, GetParam());
    scene.session.Resize(40, 40);
    DrawGrid(scene.session, 6);
    scene.window.queryAnswers = {"1"};
    scene.window.pointAnswers = {{"тело", PointAnswer::All},
                                 {"", PointAnswer::All},
                                 {"1", PointAnswer::All},
                                 {"0.3", PointAnswer::All},
                                 {"0.1", PointAnswer::All}};
    scene.window.colorAnswers = {0x336699};
    scene.window.showStep = "10";
    scene.Steps(90);
    EXPECT_GT(scene.session.PotentialField()->Clusters.Items.size(), 0u);
    EXPECT_EQ(scene.Finish(), 15642007181648290598ull);
}

// Enough bodies for the accelerations to be shared among threads; each starts near its cell's edge
// so the step ends after a hundred sub-steps.
TEST_P(FingerprintTest, PotentialFieldShared) {
    Scene scene(FieldKindId::Potential, GetParam());
    scene.session.Resize(72, 72);
    EditState(scene.session, [](SessionState& state) {
        PotentialState& f = state.Potential;
        f.G = 1;
        f.Bodies.emplace();
        for (int c = 0; c < 23; ++c)
            for (int r = 0; r < 23; ++r) {
                CObj b(3 * c + 1, 3 * r + 1, 0.3, 0.1 - 0.01 * c, 1 + 0.125 * r, "", 0);
                b.SX = 0.45;
                b.SY = -0.2;
                f.Bodies->push_back(b);
                state.board.Cells[b.X][b.Y] = 1;
            }
    });
    scene.Steps(2);
    EXPECT_EQ(scene.Finish(), 10430607501839699761ull);
}

INSTANTIATE_TEST_SUITE_P(Threads, FingerprintTest, ::testing::Values(1, 2, 3, 7, 16));

}  // namespace
