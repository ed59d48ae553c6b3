// SPDX-License-Identifier: GPL-3.0-or-later
// The chart panel's series follow the current field kind from start-up on, whether the panel is
// shown or hidden when the kind changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include "support/window_fixture.h"
#include "ui/step_chart.h"

using namespace orvane;
using orvane::testing::WindowTest;

namespace {

class ChartTest : public WindowTest {
protected:
    QStringList Names() {
        QStringList names;
        for (QAbstractSeries* s : Chart()->chart()->series()) names << s->name();
        return names;
    }
    QString XTitle() {
        const QList<QAbstractAxis*> x = Chart()->chart()->axes(Qt::Horizontal);
        return x.isEmpty() ? QString() : x.front()->titleText();
    }
    int Points() {
        const QList<QAbstractSeries*> all = Chart()->chart()->series();
        if (all.isEmpty()) return -1;
        return static_cast<int>(qobject_cast<QLineSeries*>(all.front())->count());
    }
    TStepChart* Chart() { return window->findChild<TStepChart*>("chSteps"); }

    const QStringList potential{"Энергия", "Импульс", "Составные объекты"};
    const QStringList cells{"Популяция", "Рождаемость", "Смертность"};
};

TEST_F(ChartTest, StartUpShowsThePotentialFieldsSeriesAndEachKindItsOwn) {
    Trigger("miChart");
    EXPECT_EQ(Names(), potential);
    EXPECT_EQ(XTitle(), "Время");

    // Shown while the kind changes.
    Trigger("miIsLife");
    EXPECT_EQ(Names(), cells);
    EXPECT_EQ(XTitle(), "Шаг");
    Trigger("miIsGravityTrue");
    EXPECT_EQ(Names(), potential);

    // Hidden while it changes: the panel shows the new kind when shown again.
    Trigger("miChart");
    Trigger("miIsGravity");
    Trigger("miChart");
    EXPECT_EQ(Names(), cells);
    EXPECT_EQ(XTitle(), "Шаг");

    // Clear selects the potential field.
    Trigger("acClear");
    EXPECT_EQ(Names(), potential);
}

TEST_F(ChartTest, TheSameKindSelectedAgainKeepsWhatItHasCharted) {
    Trigger("miChart");
    Trigger("miIsLife");
    Trigger("acSpray");
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Points() == 3; }, 5000));
    Trigger("miIsLife");
    QTest::qWait(300);
    EXPECT_EQ(Points(), 3);
    // Another kind starts afresh.
    Trigger("miIsGravity");
    Trigger("miIsLife");
    EXPECT_EQ(Points(), 0);
}

}  // namespace
