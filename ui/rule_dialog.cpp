// SPDX-License-Identifier: GPL-3.0-or-later
// The Life rule dialog (see rule_dialog.h).
#include "rule_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "fields/life_rule.h"
#include "library_texts.h"

namespace orvane {

namespace {

struct KnownRule {
    const char* name;
    const char* rule;
};

/// Each rule in the canonical form Golly writes, so that the list shows what the box will.
constexpr KnownRule kKnownRules[] = {
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Жизнь"), "B3/S23"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Высокая жизнь"), "B36/S23"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "День и ночь"), "B3678/S34678"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Семена"), "B2/S"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Жизнь без смерти"), "B3/S012345678"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Лабиринт"), "B3/S12345"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Репликатор"), "B1357/S1357"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "2x2"), "B36/S125"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Диамёба"), "B35678/S5678"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Морли"), "B368/S245"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Амёба"), "B357/S1358"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Ассимиляция"), "B345/S4567"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Коралл"), "B3/S45678"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Отжиг"), "B4678/S35678"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Долгая жизнь"), "B345/S5"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Узлы"), "B1/S1"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Пешеходная жизнь"), "B38/S23"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Просто друзья"), "B2-a/S12"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Т-жизнь"), "B3/S2-i34q"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Мозг Брайана"), "/2/3"},
    {QT_TRANSLATE_NOOP("orvane::TfmLifeRule", "Звёздные войны"), "345/2/4"},
};

}  // namespace

TfmLifeRule::TfmLifeRule(QWidget* parent) : QDialog(parent) {
    setObjectName("fmLifeRule");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    lbRule_ = new QLabel(this);
    edRule = new QLineEdit(this);
    edRule->setObjectName("edRule");
    // Room for the longer messages on a few lines.
    edRule->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    lbRule_->setBuddy(edRule);
    lbCanonical = new QLabel(this);
    lbCanonical->setObjectName("lbCanonical");
    lbCanonical->setWordWrap(true);
    lbCanonical->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three lines, as the longer messages take, so that the dialog does not jump as the text is
    // typed.
    lbCanonical->setMinimumHeight(3 * fontMetrics().lineSpacing() + 4);
    lbCanonical->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lvRules = new QTreeWidget(this);
    lvRules->setObjectName("lvRules");
    lvRules->setColumnCount(2);
    lvRules->setRootIsDecorated(false);
    lvRules->setUniformRowHeights(true);
    lvRules->setAllColumnsShowFocus(true);
    for (const KnownRule& known : kKnownRules) {
        auto* item = new QTreeWidgetItem(lvRules);
        item->setText(1, known.rule);
    }

    bbOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    bbOk->setObjectName("bbOk");
    bbOk->setDefault(true);
    bbCancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    bbCancel->setObjectName("bbCancel");

    auto* text = new QVBoxLayout;
    text->addWidget(lbRule_);
    text->addWidget(edRule);
    text->addWidget(lbCanonical);
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(text, 3);
    top->addWidget(lvRules, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bbOk);
    buttons->addWidget(bbCancel);
    auto* form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addLayout(buttons);

    connect(edRule, &QLineEdit::textChanged, this, &TfmLifeRule::ReadRule);
    connect(lvRules, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item) edRule->setText(item->text(1));
    });
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateUi();
}

std::optional<QString> TfmLifeRule::Ask(const QString& rule) {
    edRule->setText(rule);
    edRule->selectAll();
    edRule->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return edRule->text();
}

void TfmLifeRule::ReadRule() {
    const std::string text = edRule->text().toStdString();
    // The list marks the rule the text names, in whatever words, also one not run yet; marking it
    // does not fill the box again.
    const LifeRuleReading named = ReadLifeRule(text);
    const QList<QTreeWidgetItem*> rows =
        named.rule ? lvRules->findItems(QString::fromStdString(LifeRuleText(*named.rule)),
                                        Qt::MatchExactly, 1)
                   : QList<QTreeWidgetItem*>();
    {
        const QSignalBlocker quiet(lvRules);
        lvRules->setCurrentItem(rows.value(0));
        if (rows.isEmpty()) lvRules->clearSelection();
    }
    const LifeRuleReading reading = ReadLifeRule(text);
    bbOk->setEnabled(reading.rule.has_value());
    if (!reading.rule) {
        lbCanonical->setStyleSheet("color: #b00000");
        lbCanonical->setText(LibraryText(reading.error));
        return;
    }
    lbCanonical->setStyleSheet(QString());
    QString shown =
        tr("Каноническая запись: %1").arg(QString::fromStdString(LifeRuleText(*reading.rule)));
    // The board keeps its size: the torus of a rule's text is a file's matter.
    if (reading.torus) shown += "\n" + tr("Размер тора после «:T» не меняет размер поля.");
    lbCanonical->setText(shown);
}

void TfmLifeRule::RetranslateUi() {
    setWindowTitle(tr("Правило игры «Жизнь»"));
    lbRule_->setText(tr("&Правило (как пишут Golly и LifeViewer):"));
    lvRules->setHeaderLabels({tr("Известные правила"), tr("Правило")});
    for (int i = 0; i < lvRules->topLevelItemCount(); ++i)
        lvRules->topLevelItem(i)->setText(0, tr(kKnownRules[i].name));
    // Both columns whole beside the scroll bar, in either language, and most rows in view.
    lvRules->resizeColumnToContents(0);
    lvRules->resizeColumnToContents(1);
    lvRules->setMinimumWidth(lvRules->columnWidth(0) + lvRules->columnWidth(1) +
                             lvRules->verticalScrollBar()->sizeHint().width() +
                             2 * lvRules->frameWidth() + 8);
    lvRules->setMinimumHeight(14 * lvRules->sizeHintForRow(0) +
                              lvRules->header()->sizeHint().height() + 2 * lvRules->frameWidth());
    bbOk->setText(tr("OK"));
    bbCancel->setText(tr("Отмена"));
    ReadRule();
}

void TfmLifeRule::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace orvane
