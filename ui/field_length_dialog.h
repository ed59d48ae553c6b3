// SPDX-License-Identifier: GPL-3.0-or-later
// The field size dialog: the board's cell count and the cell size in pixels.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane {

/// Tells its caller through edNum: the text "cancel" there means nothing is to be applied;
/// otherwise both boxes hold positive integers. Closing by the title bar counts as cancel.
class TfmFieldLength : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* kCancelMark = "cancel";
    /// The largest cell size, in pixels: larger than any screen, and small enough that every pixel
    /// position the grid computes for a board that fits in memory stays within range.
    static constexpr int kMaxCellSize = 4096;

    explicit TfmFieldLength(QWidget* parent = nullptr);

    QLineEdit* edNum;
    QLineEdit* edSize;
    QPushButton* bbOk;
    QPushButton* bbCancel;

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void bbOkClick();
    /// The texts in the current language, and the boxes placed after the labels' width.
    void RetranslateUi();

    QLabel* label1_;
    QLabel* label2_;
};

}  // namespace orvane
