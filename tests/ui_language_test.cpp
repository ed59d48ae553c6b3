// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English and back in Russian: every text of the menus, the tool bar, the status bar
// and the dialogs changes, no Russian letter is left in the English window (but in the language
// menu, which names both languages), and switching back brings every Russian text back as it was.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QDockWidget>
#include <QFileDialog>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QValueAxis>

#include "support/window_fixture.h"
#include "ui/about_dialog.h"
#include "ui/language.h"
#include "ui/step_chart.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

bool InQtFileDialog(const QObject* o) {
    for (; o; o = o->parent())
        if (qobject_cast<const QFileDialog*>(o)) return true;
    return false;
}

/// Every text the window and its dialogs show, each with where it is. Qt's own file dialog puts
/// its button's mnemonic back only when it is shown: it can be left out of a comparison.
QStringList Texts(QMainWindow* window, bool withFileDialog = true) {
    QStringList texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!withFileDialog && InQtFileDialog(w)) continue;
        const QString where = w->metaObject()->className() + QString(" ") + w->objectName() + ": ";
        if (w->isWindow() || qobject_cast<QDockWidget*>(w)) texts << where + w->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << where + label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << where + button->text();
        if (auto* menu = qobject_cast<QMenu*>(w)) texts << where + menu->title();
        if (auto* edit = qobject_cast<QTextEdit*>(w)) texts << where + edit->toPlainText();
        if (auto* chart = qobject_cast<TStepChart*>(w)) {
            for (QAbstractSeries* s : chart->chart()->series()) texts << where + s->name();
            for (QAbstractAxis* a : chart->chart()->axes()) texts << where + a->titleText();
        }
    }
    for (QAction* a : window->findChildren<QAction*>())
        if (withFileDialog || !InQtFileDialog(a))
            texts << "QAction " + a->objectName() + ": " + a->text() + " | " + a->toolTip();
    return texts;
}

const QRegularExpression kCyrillic("[\\x{0400}-\\x{04FF}]");

/// The texts with a Russian letter, but for the language menu that names both languages.
QStringList RussianTexts(QMainWindow* window) {
    QStringList found;
    for (const QString& text : Texts(window))
        if (text.contains(kCyrillic) && !text.startsWith("QMenu mnLanguage: Язык / Language") &&
            !text.startsWith("QAction : Язык / Language | Язык / Language") &&
            !text.startsWith("QAction miRussian: Русский"))
            found << text;
    return found;
}

class LanguageTest : public WindowTest {
protected:
    void SetUp() override {
        // Qt's own dialogs in Russian too, as the program starts.
        SetLanguage(Language::Russian);
        WindowTest::SetUp();
    }
    void TearDown() override {
        SetLanguage(Language::Russian);
        Pump();
    }
};

TEST_F(LanguageTest, EnglishChangesEveryTextAndRussianBringsThemBack) {
    Trigger("miIsLife");
    Trigger("acSpray");
    Trigger("miChart");
    Step();
    Trigger("miIsGravityTrue");
    Pump();
    const QStringList russian = Texts(window.get(), false);
    ASSERT_FALSE(RussianTexts(window.get()).isEmpty());

    Trigger("miEnglish");
    Pump();
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_TRUE(Action("miEnglish")->isChecked());
    EXPECT_EQ(RussianTexts(window.get()).join("\n").toStdString(), "");
    EXPECT_EQ(Action("acFileSave")->text(), "&Save");
    EXPECT_EQ(Action("acStep")->text(), "S&tep");
    EXPECT_EQ(window->findChild<QMenu*>("N2")->title(), "&Game");
    EXPECT_EQ(window->windowTitle(), "Orvane - Orvane \"POTENTIAL FIELD\"");
    EXPECT_EQ(Panel(0), "Step: 1");
    EXPECT_EQ(window->findChild<QDockWidget*>("dkChart")->windowTitle(), "Chart");
    const QStringList english = Texts(window.get(), false);
    int changed = 0;
    for (qsizetype i = 0; i < russian.size(); ++i) changed += russian[i] != english.value(i);
    EXPECT_GT(changed, 40);

    Trigger("miRussian");
    Pump();
    const QStringList back = Texts(window.get(), false);
    ASSERT_EQ(back.size(), russian.size());
    QStringList differing;
    for (qsizetype i = 0; i < back.size(); ++i)
        if (back[i] != russian[i]) differing << russian[i] + " -> " + back[i];
    EXPECT_EQ(differing.join("\n").toStdString(), "");
}

TEST_F(LanguageTest, TheStepsDialogsStatusAndErrorsSpeakEnglish) {
    Trigger("miEnglish");
    Pump();
    Click(2, 3);
    ModalAnswers a({});
    ModalAnswers dialogs({a.Text("1"), a.Point("Alpha", true), a.Point("", true), a.Color(Qt::red),
                          a.Point("1", true), a.Point("0", true), a.Point("0", true)});
    Trigger("acStep");
    ASSERT_TRUE(WaitForStep());
    EXPECT_TRUE(dialogs.AllAnswered());
    ASSERT_EQ(a.seen.size(), 6);
    EXPECT_EQ(a.seen[0], "Gravitational constant|G=|1");
    EXPECT_EQ(a.seen[1], "Data for the point 2, 3|Name:|");
    EXPECT_EQ(a.seen[2], "Data for the point 2, 3|Choose a colour");
    EXPECT_EQ(a.seen[3], "Data for the point 2, 3|Mass:|1");
    for (int i = 0; i < StatusPanelCount; ++i)
        EXPECT_FALSE(Panel(i).contains(kCyrillic)) << Panel(i).toStdString();
    EXPECT_EQ(Panel(0), "Step: 1");
    EXPECT_TRUE(Panel(1).startsWith("Population: ")) << Panel(1).toStdString();

    // A library's error, with its nested parts, in English.
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.rle");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x = 3, y = 3\nbo$2b\x01o!\n");
    f.close();
    ModalAnswers answers({});
    ModalAnswers error({answers.Message(QMessageBox::Ok)});
    window->OpenFile(bad);
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.AllAnswered(); }, 5000));
    EXPECT_EQ(answers.seen.value(0), "Orvane|Line 2: character with code 1 not allowed in RLE");

    // The size dialog and the About box.
    ModalAnswers size({answers.Size("90", "9", false)});
    Trigger("acFieldLen");
    EXPECT_TRUE(size.AllAnswered());
    EXPECT_EQ(answers.seen.value(1), "Field size|90|9");
    auto* about = window->findChild<TfmAbout*>();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), "About \"Orvane\"");
}

}  // namespace
