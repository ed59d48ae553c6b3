// SPDX-License-Identifier: GPL-3.0-or-later
// Life's rule in the window: the rule dialog shows the canonical form or the reader's message as
// the text is typed and allows OK only for a rule the Life field runs; its list of well-known
// rules fills the box, in either language; the rule set is one step for undo, shown on Life's
// menu item, remembered for the next start, and the next step runs it.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "fields/life.h"
#include "fields/life_rule.h"
#include "support/window_fixture.h"
#include "ui/language.h"
#include "ui/library_texts.h"
#include "ui/rule_dialog.h"

using namespace orvane;
using orvane::testing::ModalAnswers;
using orvane::testing::WindowTest;

namespace {

/// Answers the rule dialog: act(dialog) runs on it as it shows, then OK or Cancel is pressed.
ModalAnswers::Answer RuleDialog(std::function<void(TfmLifeRule&)> act, bool ok) {
    return [act, ok](QWidget* w) -> std::function<void()> {
        auto* d = qobject_cast<TfmLifeRule*>(w);
        if (!d) return {};
        act(*d);
        QPushButton* button = ok ? d->bbOk : d->bbCancel;
        return [button] { button->click(); };
    };
}

/// The row of the list that bears the name, or null.
QTreeWidgetItem* Row(TfmLifeRule& d, const QString& name) {
    const QList<QTreeWidgetItem*> rows = d.lvRules->findItems(name, Qt::MatchExactly, 0);
    return rows.isEmpty() ? nullptr : rows.front();
}

class RuleTest : public WindowTest {
protected:
    std::string LifeRule() {
        return window->Run().WithSession([](Session& s) { return s.LifeRuleText(); });
    }
    QString LifeItem() { return Action("miIsLife")->text(); }
    /// Opens the dialog from its command and answers it.
    void Choose(std::function<void(TfmLifeRule&)> act, bool ok = true) {
        ModalAnswers dialog({RuleDialog(std::move(act), ok)});
        Trigger("acLifeRule");
        EXPECT_TRUE(dialog.AllAnswered());
        Pump();
    }
    void ChooseByName(const QString& name) {
        Choose([name](TfmLifeRule& d) {
            QTreeWidgetItem* row = Row(d, name);
            ASSERT_NE(row, nullptr) << name.toStdString();
            d.lvRules->setCurrentItem(row);
        });
    }
};

TEST_F(RuleTest, TypingShowsTheCanonicalFormOrTheMessageAndOkOnlyForARuleTheFieldRuns) {
    struct Seen {
        QString text, shown, row;
        bool ok;
    };
    std::vector<Seen> seen;
    // Typed key by key: every prefix is read as it comes, and the last one decides.
    Choose(
        [&](TfmLifeRule& d) {
            EXPECT_EQ(d.edRule->text(), "B3/S23") << "the rule set now";
            EXPECT_EQ(d.lbCanonical->text(), "Каноническая запись: B3/S23");
            for (const char* text : {"b36s23", "23/36", "B9/S23", "", "B3/S23:T20,30", "345/2/4",
                                     "B2-a/S12", "B3/S2a34", "B2/S013V", "/2/3"}) {
                d.edRule->clear();
                QTest::keyClicks(d.edRule, text);
                QTreeWidgetItem* row = d.lvRules->currentItem();
                seen.push_back({text, d.lbCanonical->text(), row ? row->text(0) : QString(),
                                d.bbOk->isEnabled()});
            }
        },
        false);
    for (const Seen& s : seen) {
        const LifeRuleReading reading = ReadLifeRule(s.text.toStdString());
        EXPECT_EQ(s.ok, reading.rule.has_value()) << s.text.toStdString();
        if (reading.rule)
            EXPECT_TRUE(s.shown.startsWith("Каноническая запись: " +
                                           QString::fromStdString(LifeRuleText(*reading.rule))))
                << s.shown.toStdString();
        else
            EXPECT_EQ(s.shown, LibraryText(reading.error)) << s.text.toStdString();
    }
    // What this window runs for certain, and what no window ever does.
    EXPECT_EQ(seen[0].shown, "Каноническая запись: B36/S23");
    EXPECT_TRUE(seen[0].ok);
    EXPECT_EQ(seen[1].shown, "Каноническая запись: B36/S23") << "the older survival/birth form";
    // The list marks the rule the text names, whether the field runs it yet or not.
    EXPECT_EQ(seen[0].row, "Высокая жизнь");
    EXPECT_EQ(seen[1].row, "Высокая жизнь");
    EXPECT_EQ(seen[2].row, "");
    EXPECT_EQ(seen[5].row, "Звёздные войны");
    EXPECT_EQ(seen[8].row, "");
    EXPECT_EQ(seen[9].row, "Мозг Брайана");
    EXPECT_FALSE(seen[2].ok);
    EXPECT_FALSE(seen[3].ok);
    EXPECT_TRUE(seen[4].shown.contains(":T")) << "the board keeps its size, and says so";
    // Cancelled: nothing set, nothing to take back.
    EXPECT_EQ(LifeRule(), "B3/S23");
    EXPECT_FALSE(Action("acUndo")->isEnabled());
}

TEST_F(RuleTest, ChoosingFromTheListFillsTheBoxAndTheNextStepRunsTheRule) {
    Trigger("miIsLife");
    // Two rows of three with an empty row between: its middle cell has six neighbours, and is
    // born under B36 only.
    for (int c = 10; c <= 12; ++c) {
        Click(c, 9);
        Click(c, 11);
    }
    Board expected = window->Run().WithSession([](Session& s) { return s.board(); });
    CovLife(ReadLifeRule("B36/S23").rule.value()).Step(expected, {}, {});
    Board conway = window->Run().WithSession([](Session& s) { return s.board(); });
    CovLife(kConwayRule).Step(conway, {}, {});
    ASSERT_FALSE(expected.Cells == conway.Cells) << "the board tells the rules apart";

    QString filled;
    Choose([&](TfmLifeRule& d) {
        QTreeWidgetItem* row = Row(d, "Высокая жизнь");
        ASSERT_NE(row, nullptr);
        d.lvRules->setCurrentItem(row);
        filled = d.edRule->text();
        EXPECT_EQ(d.lbCanonical->text(), "Каноническая запись: B36/S23");
    });
    EXPECT_EQ(filled, "B36/S23");
    EXPECT_EQ(LifeRule(), "B36/S23");
    EXPECT_EQ(LifeItem(), "&Жизнь (B36/S23)");
    Step();
    EXPECT_TRUE(window->Run().WithSession([](Session& s) { return s.board().Cells; }) ==
                expected.Cells);

    // Opened again, the dialog shows the rule set and its row.
    Choose(
        [](TfmLifeRule& d) {
            EXPECT_EQ(d.edRule->text(), "B36/S23");
            ASSERT_NE(d.lvRules->currentItem(), nullptr);
            EXPECT_EQ(d.lvRules->currentItem()->text(0), "Высокая жизнь");
        },
        false);
}

TEST_F(RuleTest, UndoAndRedoBringTheRuleAndItsCaptionBack) {
    EXPECT_EQ(LifeItem(), "&Жизнь");
    ChooseByName("Семена");
    EXPECT_EQ(LifeRule(), "B2/S");
    EXPECT_EQ(LifeItem(), "&Жизнь (B2/S)");
    ASSERT_TRUE(Action("acUndo")->isEnabled());
    Trigger("acUndo");
    EXPECT_EQ(LifeRule(), "B3/S23");
    EXPECT_EQ(LifeItem(), "&Жизнь");
    ASSERT_TRUE(Action("acRedo")->isEnabled());
    Trigger("acRedo");
    EXPECT_EQ(LifeRule(), "B2/S");
    EXPECT_EQ(LifeItem(), "&Жизнь (B2/S)");
    // The rule already set, chosen again, is no new step.
    ChooseByName("Семена");
    Trigger("acUndo");
    EXPECT_EQ(LifeRule(), "B3/S23");
}

TEST_F(RuleTest, TheListNamesEveryRuleInEitherLanguageInItsCanonicalForm) {
    auto* d = window->findChild<TfmLifeRule*>();
    ASSERT_NE(d, nullptr);
    const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    QStringList russian;
    QStringList english;
    for (Language language : {Language::English, Language::Russian}) {
        SetLanguage(language);
        Pump();
        QStringList& names = language == Language::Russian ? russian : english;
        for (int i = 0; i < d->lvRules->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = d->lvRules->topLevelItem(i);
            names << row->text(0);
            const LifeRuleReading reading = ReadLifeRule(row->text(1).toStdString());
            ASSERT_TRUE(reading.rule.has_value()) << row->text(1).toStdString();
            EXPECT_EQ(LifeRuleText(*reading.rule), row->text(1).toStdString());
        }
        EXPECT_EQ(d->windowTitle(),
                  language == Language::Russian ? "Правило игры «Жизнь»" : "Life rule");
    }
    EXPECT_GE(russian.size(), 12);
    for (const QString& name : english) EXPECT_FALSE(name.contains(cyrillic)) << name.toStdString();
    for (const char* name :
         {"Life", "HighLife", "Day & Night", "Seeds", "Life without Death", "Maze", "Replicator",
          "2x2", "Diamoeba", "Morley", "Brian's Brain", "Star Wars"})
        EXPECT_TRUE(english.contains(name)) << name;
    for (const char* name :
         {"Жизнь", "Высокая жизнь", "День и ночь", "Семена", "Мозг Брайана", "Звёздные войны"})
        EXPECT_TRUE(russian.contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(russian.indexOf("Высокая жизнь"), english.indexOf("HighLife"));
}

TEST_F(RuleTest, InEnglishTheMessageAndTheCaptionAreEnglish) {
    SetLanguage(Language::English);
    Pump();
    ChooseByName("HighLife");
    EXPECT_EQ(LifeItem(), "&Life (B36/S23)");
    QString shown;
    Choose(
        [&](TfmLifeRule& d) {
            d.edRule->setText("B9/S23");
            shown = d.lbCanonical->text();
        },
        false);
    EXPECT_EQ(shown, LibraryText(ReadLifeRule("B9/S23").error));
    EXPECT_FALSE(shown.contains(QRegularExpression("[\\x{0400}-\\x{04FF}]")))
        << shown.toStdString();
    SetLanguage(Language::Russian);
    Pump();
    EXPECT_EQ(LifeItem(), "&Жизнь (B36/S23)");
}

/// A window on settings of its own, opened, closed (which writes them) and opened again.
class RuleSettingsTest : public RuleTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath("orvane.conf"), QSettings::IniFormat);
        Open();
    }
    void Open() {
        window = std::make_unique<TfmOrvane>(nullptr, settings.get());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        Pump();
    }
    void Restart() {
        window->close();
        window.reset();
        Open();
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

TEST_F(RuleSettingsTest, TheNextStartRunsTheRuleLastSet) {
    ChooseByName("День и ночь");
    Restart();
    EXPECT_EQ(LifeRule(), "B3678/S34678");
    EXPECT_EQ(LifeItem(), "&Жизнь (B3678/S34678)");
    EXPECT_FALSE(Action("acUndo")->isEnabled()) << "a start has nothing to take back";
    ChooseByName("Жизнь");
    Restart();
    EXPECT_EQ(LifeRule(), "B3/S23");
    EXPECT_EQ(LifeItem(), "&Жизнь");
}

TEST_F(RuleSettingsTest, ASavedTextThatIsNoRuleTheFieldRunsLeavesConwaysRule) {
    for (const char* saved : {"B9/S23", "not a rule", "", "B36/S23"}) {
        window->close();
        window.reset();
        settings->setValue("life/rule", saved);
        Open();
        const LifeRuleReading reading = ReadLifeRule(saved);
        EXPECT_EQ(LifeRule(), reading.rule ? LifeRuleText(*reading.rule) : "B3/S23") << saved;
    }
}

}  // namespace
