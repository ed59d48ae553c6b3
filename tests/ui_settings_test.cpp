// SPDX-License-Identifier: GPL-3.0-or-later
// Settings as a hostile or outdated file may hold them: a window geometry larger than any screen,
// too small for the window's controls or off every screen is brought onto a screen at no less than
// the window's minimum size, which shows the tool bar and the status panels whole; numbers out of
// their boxes' range leave the boxes at their defaults.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

#include "support/window_fixture.h"
#include "ui/language.h"
#include "ui/screen_fit.h"
#include "ui/status_panels.h"

using namespace orvane;
using orvane::testing::WindowTest;

namespace {

// Two screens side by side, the primary one on the left, as the window's tests have them.
const QList<QRect> kScreens{QRect(0, 0, 1600, 900), QRect(1600, 0, 1280, 1024)};
constexpr QSize kMinimum(823, 241);

struct FitCase {
    const char* name;
    QRect saved;
    QRect fitted;
    QSize minimum = kMinimum;
    qsizetype primary = 0;
};

class FitToScreensTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToScreensTest, BringsTheRectangleOntoOneScreenAtLeastAtTheMinimum) {
    const FitCase& k = GetParam();
    EXPECT_EQ(FitToScreens(k.saved, k.minimum, kScreens, k.primary), k.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, FitToScreensTest,
    ::testing::Values(
        FitCase{"OnTheLeftScreen", {100, 100, 900, 500}, {100, 100, 900, 500}},
        FitCase{"OnTheRightScreen", {1700, 50, 900, 500}, {1700, 50, 900, 500}},
        FitCase{"AsLargeAsTheScreen", {0, 0, 1600, 900}, {0, 0, 1600, 900}},
        FitCase{"OnePixelWiderThanTheScreen", {0, 0, 1601, 900}, {0, 0, 1600, 900}},
        FitCase{"LargerThanEveryScreen", {-5000, -5000, 100000, 100000}, {0, 0, 1600, 900}},
        FitCase{"LargerAndMostlyOnTheRight", {1500, 0, 5000, 5000}, {1600, 0, 1280, 1024}},
        FitCase{"AtTheMinimum", {10, 10, 823, 241}, {10, 10, 823, 241}},
        FitCase{"OnePixelBelowTheMinimum", {10, 10, 822, 240}, {10, 10, 823, 241}},
        FitCase{"Tiny", {300, 200, 78, 146}, {300, 200, 823, 241}},
        FitCase{"Empty", {}, {0, 0, 823, 241}},
        FitCase{"OffEveryScreenFarAway", {20000, 20000, 900, 500}, {700, 400, 900, 500}},
        FitCase{"OffEveryScreenBefore", {-5000, -3000, 900, 500}, {0, 0, 900, 500}},
        FitCase{"OffEveryScreenOntoTheSecondPrimary",
                {20000, 20000, 900, 500},
                {1980, 524, 900, 500},
                kMinimum,
                1},
        FitCase{"BelowTheLeftScreen", {100, 950, 900, 500}, {100, 400, 900, 500}},
        FitCase{"OverTheRightEdge", {1000, 100, 900, 500}, {700, 100, 900, 500}},
        // Split evenly the primary screen keeps it; a pixel more on the right takes it there.
        FitCase{"SplitEvenly", {1000, 100, 1200, 500}, {400, 100, 1200, 500}},
        FitCase{"OnePixelMoreOnTheRight", {1001, 100, 1200, 500}, {1600, 100, 1200, 500}},
        FitCase{
            "MinimumLargerThanTheScreen", {100, 100, 900, 500}, {0, 100, 2000, 500}, {2000, 500}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(FitToScreens, WithoutScreensOnlyTheMinimumApplies) {
    EXPECT_EQ(FitToScreens({5, 6, 10, 10}, kMinimum, {}, 0), QRect(5, 6, 823, 241));
}

/// Settings in a file of their own, and a window made from them.
class SettingsTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath("orvane.conf"), QSettings::IniFormat);
    }
    void Open() {
        window = std::make_unique<TfmOrvane>(nullptr, settings.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Pump();
    }
    /// The settings' geometry as a window of that size and place would have written it.
    void SaveGeometry(const QRect& rect) {
        QWidget writer;
        writer.setGeometry(rect);
        settings->setValue("window/geometry", writer.saveGeometry());
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

struct HostileGeometry {
    const char* name;
    QRect saved;
};

class HostileGeometryTest : public SettingsTest,
                            public ::testing::WithParamInterface<HostileGeometry> {};

TEST_P(HostileGeometryTest, TheWindowStandsOnAScreenAtLeastAtItsMinimum) {
    SaveGeometry(GetParam().saved);
    Open();
    const QRect shown = window->frameGeometry();
    bool onAScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onAScreen = onAScreen || screen->availableGeometry().contains(shown);
    EXPECT_TRUE(onAScreen) << shown.x() << "," << shown.y() << " " << shown.width() << "x"
                           << shown.height();
    EXPECT_GE(shown.width(), window->minimumWidth());
    EXPECT_GE(shown.height(), window->minimumHeight());
    // The minimum is the window's own, not a default of Qt's.
    EXPECT_GE(window->minimumWidth(), window->findChild<QToolBar*>("ToolBar1")->sizeHint().width());
    EXPECT_GT(window->minimumHeight(), window->menuBar()->height() + window->statusBar()->height());
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HostileGeometryTest,
    ::testing::Values(HostileGeometry{"Huge", {0, 0, 100000, 100000}},
                      HostileGeometry{"Tiny", {300, 200, 78, 146}},
                      HostileGeometry{"FarOffScreen", {20000, 20000, 900, 500}},
                      HostileGeometry{"BeforeTheScreens", {-5000, -3000, 900, 500}},
                      HostileGeometry{"AcrossBothScreens", {1000, 100, 1200, 500}}),
    [](const ::testing::TestParamInfo<HostileGeometry>& info) {
        return std::string(info.param.name);
    });

TEST_F(SettingsTest, AGeometryThatFitsIsRestoredAsItWasOnEitherScreen) {
    for (const QRect& saved : {QRect(1700, 60, 900, 500), QRect(40, 50, 900, 500)}) {
        SaveGeometry(saved);
        Open();
        EXPECT_EQ(window->geometry(), saved);
        window.reset();
    }
}

TEST_F(SettingsTest, AGeometryThatIsNoGeometryLeavesTheFormsPlace) {
    settings->setValue("window/geometry", QByteArray("not a geometry"));
    Open();
    EXPECT_EQ(window->pos(), QPoint(289, 103));
    EXPECT_EQ(window->size(), QSize(1226, 600));
}

TEST_F(SettingsTest, AtItsMinimumTheWindowShowsTheToolBarAndTheStatusPanelsWhole) {
    for (Language language : {Language::Russian, Language::English}) {
        SetLanguage(language);
        SaveGeometry({300, 200, 78, 146});
        Open();
        ASSERT_EQ(window->size(), window->minimumSize());
        // Nothing of the tool bar has gone into its overflow menu.
        for (QWidget* w : window->findChild<QToolBar*>("ToolBar1")->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
                EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            }
        }
        const QRect bar = window->statusBar()->rect();
        for (int i = 0; i < StatusPanelCount; ++i) {
            const QLabel* panel = window->findChild<QLabel*>(QString("sbPanel%1").arg(i));
            const QRect place(panel->mapTo(window->statusBar(), QPoint(0, 0)), panel->size());
            EXPECT_TRUE(bar.contains(place)) << i;
            EXPECT_GE(panel->width(), kFormPanelWidths[i]) << i;
            EXPECT_GE(panel->width(), panel->minimumWidth()) << i;
        }
        window.reset();
    }
    SetLanguage(Language::Russian);
}

struct NumberCase {
    const char* key;
    const char* saved;
    const char* restored;  // the box's text, or the cell size
};

class NumberSettingTest : public SettingsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberSettingTest, ANumberOutOfItsRangeLeavesTheDefault) {
    const NumberCase& k = GetParam();
    settings->setValue(k.key, k.saved);
    Open();
    const QString key(k.key);
    const QString restored = key == "board/cellSize"      ? QString::number(Grid()->CellSize())
                             : key == "toolBar/showEvery" ? Edit("edShowStep")->text()
                                                          : Edit("edSleepTime")->text();
    EXPECT_EQ(restored, k.restored);
    if (key == "toolBar/showEvery") {
        EXPECT_EQ(window->Bridge().ShowStepText(), k.restored);
    }
    if (key == "toolBar/delay") {
        EXPECT_EQ(window->Bridge().SleepTimeText(), k.restored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, NumberSettingTest,
    ::testing::Values(
        // The size dialog's range of cell sizes, 1 to 4096; 9 by default.
        NumberCase{"board/cellSize", "0", "9"}, NumberCase{"board/cellSize", "1", "1"},
        NumberCase{"board/cellSize", "4096", "4096"}, NumberCase{"board/cellSize", "4097", "9"},
        NumberCase{"board/cellSize", "-12", "9"}, NumberCase{"board/cellSize", "12px", "9"},
        // Any 32-bit period but 0, which would show no step; 1 by default.
        NumberCase{"toolBar/showEvery", "0", "1"}, NumberCase{"toolBar/showEvery", "-1", "-1"},
        NumberCase{"toolBar/showEvery", "5", "5"},
        NumberCase{"toolBar/showEvery", "2147483647", "2147483647"},
        NumberCase{"toolBar/showEvery", "2147483648", "1"},
        NumberCase{"toolBar/showEvery", "-2147483648", "-2147483648"},
        NumberCase{"toolBar/showEvery", "-2147483649", "1"},
        NumberCase{"toolBar/showEvery", "abc", "1"},
        // Any 32-bit delay, whose sign the run ignores; 0 by default.
        NumberCase{"toolBar/delay", "250", "250"}, NumberCase{"toolBar/delay", "-200", "-200"},
        NumberCase{"toolBar/delay", "2147483647", "2147483647"},
        NumberCase{"toolBar/delay", "2147483648", "0"},
        NumberCase{"toolBar/delay", "-2147483648", "-2147483648"},
        NumberCase{"toolBar/delay", "-2147483649", "0"}, NumberCase{"toolBar/delay", "1e3", "0"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) {
        QString name = QString(info.param.key).section('/', 1) + "_" + info.param.saved;
        name.replace('-', "minus").replace(QRegularExpression("[^A-Za-z0-9_]"), "_");
        return name.toStdString();
    });

}  // namespace
