// SPDX-License-Identifier: GPL-3.0-or-later
// Texts shown whole, in Russian and in English: every status panel is at least as wide as the
// form makes it and as its longest text, the texts the program writes are of the forms the widths
// were measured for, extreme values loaded from a file fit, and the dialogs lay their labels out
// without overlap under titles their title bars can hold.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>

#include <climits>
#include <map>
#include <set>

#include "core/numtext.h"
#include "support/edit_state.h"
#include "support/window_fixture.h"
#include "ui/about_dialog.h"
#include "ui/language.h"
#include "ui/library_texts.h"
#include "ui/status_panels.h"

using namespace orvane;
using orvane::testing::EditState;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

/// The width a label like the panel needs for the text, measured apart from the panel.
int NeededWidth(const QLabel* panel, const QString& text) {
    QLabel label(text);
    label.setFont(panel->font());
    label.setFrameStyle(panel->frameStyle());
    return label.sizeHint().width();
}

/// The text's numbers (with their signs, decimals and exponents) as "#".
QString Form(const QString& text) {
    // A minus right after a number ("12-40") joins two numbers rather than signing the second.
    static const QRegularExpression number(R"((?<!\d)[-+]?(\d+([.,]\d+)?(E[-+]\d+)?|INF|NAN))");
    return QString(text).replace(number, "#");
}

// The window's session writes in the user's format; the panels are measured in it.
const NumberFormat kFormat = NumberFormat::Locale();

class TextsTest : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // English by the menu, as a user changes it: the widths follow the change.
        SetLanguage(Language::Russian);
        WindowTest::SetUp();
        if (GetParam() == Language::English) Trigger("miEnglish");
    }
    void TearDown() override {
        SetLanguage(Language::Russian);
        Pump();
    }
    QLabel* PanelLabel(int i) { return window->findChild<QLabel*>(QString("sbPanel%1").arg(i)); }
    /// Every panel as wide as its text now needs.
    void ExpectPanelsFit(const char* when) {
        for (int i = 0; i < StatusPanelCount; ++i) {
            QLabel* panel = PanelLabel(i);
            EXPECT_GE(panel->width(), NeededWidth(panel, panel->text()))
                << when << ": panel " << i << " \"" << panel->text().toStdString() << "\"";
        }
    }
};

TEST_P(TextsTest, EveryPanelHoldsItsLongestTextsAndItsFormsWidth) {
    // At its smallest the window has the fewest panels in a row: the rows give the room.
    window->resize(window->minimumSize());
    Pump();
    for (int i = 0; i < StatusPanelCount; ++i) {
        QLabel* panel = PanelLabel(i);
        EXPECT_GE(panel->width(), kFormPanelWidths[i]) << i;
        const std::vector<Message> texts = LongestStatusTexts(i, panel->fontMetrics(), kFormat);
        ASSERT_GE(texts.size(), 2u) << i;
        for (const Message& text : texts) {
            const QString shown = LibraryText(text);
            if (GetParam() == Language::English) {
                EXPECT_FALSE(shown.contains(QRegularExpression("[А-Яа-я]")))
                    << "untranslated: " << shown.toStdString();
            }
            EXPECT_GE(panel->width(), NeededWidth(panel, shown)) << i << " " << shown.toStdString();
        }
        EXPECT_TRUE(window->statusBar()->rect().contains(
            QRect(panel->mapTo(window->statusBar(), QPoint(0, 0)), panel->size())))
            << i;
    }
}

TEST_P(TextsTest, TheLongestTextsHaveTheExtremeNumbers) {
    const QFontMetrics metrics = PanelLabel(0)->fontMetrics();
    auto all = [&](int panel) {
        std::string joined;
        for (const Message& text : LongestStatusTexts(panel, metrics, kFormat))
            joined += text.Russian() + "\n";
        return joined;
    };
    EXPECT_NE(all(1).find("2147483648"), std::string::npos);
    EXPECT_NE(all(2).find("4294967295"), std::string::npos);  // births less deaths
    EXPECT_NE(all(0).find("4294967295"), std::string::npos);  // steps left to a shown one
    for (int panel : {3, 4, 5, 6}) EXPECT_NE(all(panel).find("E+308"), std::string::npos) << panel;
    EXPECT_NE(all(2).find("…"), std::string::npos);  // a rule longer than the note shows
    // Panels 0 to 6, and no others.
    EXPECT_FALSE(LongestStatusTexts(0, metrics, kFormat).empty());
    EXPECT_FALSE(LongestStatusTexts(StatusPanelCount - 1, metrics, kFormat).empty());
    EXPECT_TRUE(LongestStatusTexts(-1, metrics, kFormat).empty());
    EXPECT_TRUE(LongestStatusTexts(StatusPanelCount, metrics, kFormat).empty());
}

TEST_P(TextsTest, WhatTheProgramWritesIsOfTheFormsMeasured) {
    std::map<int, std::set<QString>> seen;
    auto note = [&] {
        for (int i = 0; i < StatusPanelCount; ++i) seen[i].insert(Panel(i));
    };
    // Life: a birth, a death and a stationary note.
    Trigger("miIsLife");
    for (auto [c, r] : {std::pair{4, 4}, {5, 5}, {6, 6}}) Click(c, r);
    for (int i = 0; i < 2; ++i) {
        Step();
        note();
    }
    for (int r = 9; r <= 11; ++r) Click(10, r);
    for (int i = 0; i < 3; ++i) {
        Step();
        note();
    }
    // The potential field: a step between shown ones, then shown ones, and the pointer on a body
    // and beside it.
    Trigger("acClear");
    window->Run().WithSession([](Session& s) {
        EditState(s, [](SessionState& state) {
            state.Potential.G = 1;
            state.Potential.Bodies = {CObj(30, 30, 0.5, -0.25, 2.0, "Body", 0x0000FF)};
            state.board.Cells[30][30] = 1;
        });
    });
    window->Run().Republish();
    Edit("edShowStep")->setText("2");
    for (int i = 0; i < 3; ++i) {
        Step();
        note();
    }
    const CObj body = window->Run().CurrentFrame()->Bodies.front();
    QTest::mouseMove(View(), At(body.X, body.Y));
    note();
    QTest::mouseMove(View(), At(0, 0));
    note();
    // A loaded board's time.
    QTemporaryDir dir;
    const QString board = dir.filePath("board.ov");
    window->Run().SaveCommand(board.toStdString());
    window->OpenFile(board);
    ASSERT_TRUE(WaitForLoad());
    note();

    for (int i = 0; i < StatusPanelCount; ++i) {
        std::set<QString> forms;
        for (const Message& text : LongestStatusTexts(i, PanelLabel(i)->fontMetrics(), kFormat))
            forms.insert(Form(LibraryText(text)));
        // Clear empties panels 3 to 5: no width to measure.
        for (const QString& text : seen[i]) {
            if (!text.isEmpty()) {
                EXPECT_TRUE(forms.count(Form(text))) << "panel " << i << ": " << text.toStdString();
            }
        }
    }
    // Each panel showed more than its start-up text.
    for (int i = 0; i < StatusPanelCount; ++i) EXPECT_GE(seen[i].size(), 2u) << i;
}

TEST_P(TextsTest, ExtremeValuesFromAFileFit) {
    // A board whose step counter, time and body carry the largest magnitudes a file can give them
    // (a real is written with 15 digits: the largest double would round beyond the range).
    constexpr double kHuge = -1.7976931348623e308;
    window->Run().WithSession([](Session& s) {
        CObj b(20, 20, kHuge, kHuge, kHuge, "Body", 0x0000FF);
        b.AX = b.AY = kHuge;
        b.SX = b.SY = -0.49;
        EditState(s, [&](SessionState& state) {
            state.StepNo = INT_MIN;
            state.Potential.G = 1;
            state.Potential.Time = kHuge;
            state.Potential.Bodies = {b};
            state.board.Cells[20][20] = 1;
        });
    });
    QTemporaryDir dir;
    const QString board = dir.filePath("extreme.ov");
    window->Run().SaveCommand(board.toStdString());
    window->OpenFile(board);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_TRUE(Panel(0).endsWith("-2147483648")) << Panel(0).toStdString();
    EXPECT_TRUE(Panel(3).endsWith("-1.798E+308")) << Panel(3).toStdString();
    // From elsewhere: a move to where the pointer already is reports nothing.
    QTest::mouseMove(View(), At(1, 1));
    QTest::mouseMove(View(), At(20, 20));
    EXPECT_TRUE(Panel(6).contains("vX=-1.80E+308")) << Panel(6).toStdString();
    ExpectPanelsFit("loaded");

    // A pattern whose rule is longer than the note shows, in the widest characters there are.
    for (const char* rule :
         {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
          "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@", "B012345678/S012345678"}) {
        const QString pattern = dir.filePath("rule.rle");
        QFile f(pattern);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("x = 3, y = 3, rule = ") + rule + "\nbo$2bo$3o!\n");
        f.close();
        window->OpenFile(pattern);
        ASSERT_TRUE(WaitForLoad());
        EXPECT_TRUE(Panel(2).contains(QString(rule).left(40))) << Panel(2).toStdString();
        ExpectPanelsFit(rule);
    }
}

/// The problems of a dialog's layout: a control outside the dialog or on another, a label
/// narrower than its text, a title its title bar cannot hold (the title beside an icon and a close
/// box each as wide as the bar is high).
QStringList LayoutProblems(QWidget* dialog) {
    QStringList problems;
    const QString name = dialog->metaObject()->className() + QString(" \"") +
                         dialog->windowTitle() + "\": ";
    const int titleBar = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont))
                             .horizontalAdvance(dialog->windowTitle()) +
                         2 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (dialog->width() < titleBar)
        problems << name + QString("width %1 < title %2").arg(dialog->width()).arg(titleBar);
    QList<QWidget*> controls;
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisible()) continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QDialogButtonBox*>(w) ||
            qobject_cast<QTextEdit*>(w))
            controls << w;
    }
    if (controls.size() < 2) problems << name + "no controls found";
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* a = controls[i];
        const QString what = name + a->metaObject()->className() + " " + a->objectName();
        if (!dialog->rect().contains(a->geometry())) problems << what + " outside the dialog";
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (a->geometry().intersects(controls[j]->geometry()))
                problems << what + " over " + controls[j]->objectName();
        if (auto* label = qobject_cast<QLabel*>(a)) {
            if (label->width() < label->fontMetrics().horizontalAdvance(label->text()))
                problems << what + " cuts \"" + label->text() + "\"";
        }
    }
    return problems;
}

/// The answer, given once the dialog's layout has been looked at.
ModalAnswers::Answer LaidOut(ModalAnswers::Answer answer, QStringList& problems,
                             QStringList& looked) {
    return [answer, &problems, &looked](QWidget* w) -> std::function<void()> {
        std::function<void()> close = answer(w);
        if (close) {
            problems << LayoutProblems(w);
            looked << w->windowTitle();
        }
        return close;
    };
}

TEST_P(TextsTest, TheSetUpsPromptsShowTheirLabelsAndTitlesWhole) {
    Click(2, 3);
    QStringList problems, looked;
    ModalAnswers a({});
    ModalAnswers dialogs({LaidOut(a.Text("1"), problems, looked),
                          LaidOut(a.Point("Alpha", false), problems, looked),
                          LaidOut(a.Point("", false), problems, looked), a.Color(Qt::red),
                          LaidOut(a.Point("0", false), problems, looked),
                          LaidOut(a.Point("5", false), problems, looked),  // the zero mass
                          LaidOut(a.Point("0", false), problems, looked),
                          LaidOut(a.Point("0", false), problems, looked)});
    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(dialogs.AllAnswered());
    ASSERT_EQ(looked.size(), 7);
    const QString zeroMass = GetParam() == Language::Russian ? "Масса не может быть нулевой. Масса:"
                                                             : "The mass cannot be zero. Mass:";
    ASSERT_TRUE(a.seen.value(4).contains(zeroMass)) << a.seen.join("\n").toStdString();
    EXPECT_EQ(problems.join("\n").toStdString(), "");
}

TEST_P(TextsTest, TheSizeDialogAndTheAboutBoxShowTheirTextsWhole) {
    QStringList problems, looked;
    ModalAnswers a({});
    ModalAnswers size({LaidOut(a.Size("90", "9", false), problems, looked)});
    Trigger("acFieldLen");
    EXPECT_TRUE(size.AllAnswered());
    ModalAnswers about({LaidOut(
        [](QWidget* w) -> std::function<void()> {
            auto* box = qobject_cast<TfmAbout*>(w);
            if (!box) return {};
            return [box] { box->bbOk->click(); };
        },
        problems, looked)});
    Trigger("acAbout");
    EXPECT_TRUE(about.AllAnswered());
    EXPECT_EQ(looked.size(), 2);
    EXPECT_EQ(problems.join("\n").toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsTest,
                         ::testing::Values(Language::Russian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return LanguageCode(info.param).toStdString();
                         });

}  // namespace
