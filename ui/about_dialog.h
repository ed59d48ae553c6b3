// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's credits and a description of its fields and commands.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace orvane {

class TfmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfmAbout(QWidget* parent = nullptr);

    QPushButton* bbOk;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QTextEdit* memo_;
    QTextEdit* description_;
};

}  // namespace orvane
