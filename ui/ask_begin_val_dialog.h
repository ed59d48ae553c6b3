// SPDX-License-Identifier: GPL-3.0-or-later
// The point-data dialog of the potential field's set-up: one question about one point.
#pragma once

#include <QDialog>

class QColorDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvane {

/// The dialog keeps the user's last choice in the hidden rbIsForAll, from one showing to the next:
/// checked after "Да" (ask again), unchecked after "Для всех" (Esc), unchanged when the dialog is
/// closed by its title bar.
class TfmAskBeginVal : public QDialog {
    Q_OBJECT

public:
    explicit TfmAskBeginVal(QWidget* parent = nullptr);

    /// Shows the question modally; text holds the default answer and receives the given one. The
    /// edit box is hidden for the colour question. Returns the state of rbIsForAll.
    bool Ask(const QString& caption, const QString& label, QString& text, bool showEdit);

    QLabel* lParamName;
    QLineEdit* edVal;
    QPushButton* buOk;
    QPushButton* buAll;
    QRadioButton* rbIsForAll;
    QColorDialog* cdColor;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Close(bool askAgain);
    /// The buttons' texts in the current language; caption and label come with each question.
    void RetranslateUi();
    /// Places the label, its edit box and the buttons for the label and the title at hand.
    void LayOut();
};

}  // namespace orvane
