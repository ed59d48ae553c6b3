// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command for Life's rule, and the rule shown on Life's item of the settings
// menu.
#include <QAction>

#include "library_texts.h"
#include "main_window.h"
#include "rule_dialog.h"

namespace orvane {

void TfmOrvane::acLifeRuleExecute() {
    if (!rc_) return;
    const std::optional<QString> text = fmLifeRule->Ask(lifeRule_);
    if (!text) return;
    Guarded([&] { rc_->LifeRuleCommand(text->toStdString()); });
}

void TfmOrvane::ShowLifeRule(const QString& rule) {
    lifeRule_ = rule;
    ShowLifeRuleInMenu();
}

void TfmOrvane::ShowLifeRuleInMenu() {
    const FieldKind& life = FieldKindOf(FieldKindId::Life);
    // Under its own rule the item reads as it always has.
    QString text = LibraryText(life.itemText);
    if (lifeRule_.toStdString() != life.ruleText) text += " (" + lifeRule_ + ")";
    miFieldKinds[FieldKindIndex(life.id)]->setText(text);
}

}  // namespace orvane
