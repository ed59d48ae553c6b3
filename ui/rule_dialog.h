// SPDX-License-Identifier: GPL-3.0-or-later
// The Life rule dialog: the rule's text with its canonical form, or what is wrong with it, shown
// as it is typed, beside a list of well-known rules by name.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace orvane {

/// OK is enabled only for a text that names a rule (ReadLifeRule); a
/// rule chosen from the list is put into the text box, to be set or edited further.
class TfmLifeRule : public QDialog {
    Q_OBJECT

public:
    explicit TfmLifeRule(QWidget* parent = nullptr);

    /// Shows the dialog modally with the rule's text in its box; the text to set once OK is
    /// pressed, none when the dialog is cancelled.
    std::optional<QString> Ask(const QString& rule);

    QLineEdit* edRule;
    /// The canonical form of the text, or the reader's message.
    QLabel* lbCanonical;
    /// The well-known rules: the name in the first column, the rule in the second.
    QTreeWidget* lvRules;
    QPushButton* bbOk;
    QPushButton* bbCancel;

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Reads the text in the box, showing what it is and whether it can be set.
    void ReadRule();
    void RetranslateUi();

    QLabel* lbRule_;
};

}  // namespace orvane
