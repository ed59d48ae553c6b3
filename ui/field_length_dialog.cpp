// SPDX-License-Identifier: GPL-3.0-or-later
// The field size dialog: the board's cell count and the cell size in pixels.
#include "field_length_dialog.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "core/numtext.h"
#include "form_font.h"

namespace orvane {

namespace {

// Asks for two positive integers and hands them back as the text of two edit boxes. The caller
// fills the boxes, runs the dialog and then looks at edNum first: both input refused by the OK
// handler and a rejected dialog leave the cancel mark there. All geometry is computed in
// RetranslateUi, which runs at construction and again on a language change.
constexpr QSize kForm(312, 123);

}  // namespace

TfmFieldLength::TfmFieldLength(QWidget* parent) : QDialog(parent) {
    SetUpDialogForm(*this, "fmFieldLength", QString(), kForm);

    label1_ = new QLabel(this);
    label2_ = new QLabel(this);
    edNum = new QLineEdit("0", this);
    edNum->setObjectName("edNum");
    edSize = new QLineEdit("0", this);
    edSize->setObjectName("edSize");

    bbOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    bbOk->setObjectName("bbOk");
    bbOk->setDefault(true);
    bbCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), QString(), this);
    bbCancel->setObjectName("bbCancel");

    setTabOrder(edNum, bbOk);
    setTabOrder(bbOk, bbCancel);
    setTabOrder(bbCancel, edSize);
    edNum->setFocus();

    connect(bbOk, &QPushButton::clicked, this, &TfmFieldLength::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &TfmFieldLength::reject);
    RetranslateUi();
}

void TfmFieldLength::RetranslateUi() {
    // The texts are set first because the size hints and FormWidth below measure them, the window
    // title included.
    setWindowTitle(tr("Размер поля"));
    label1_->setText(tr("Количество ячеек (шт.):"));
    label2_->setText(tr("Размер ячейки (in pixels):"));
    bbOk->setText(tr("OK"));
    bbCancel->setText(tr("&No"));
    // The boxes stand at 144 unless the labels need more room in the font at hand; the form
    // widens by as much, or for its title, and the buttons stay in its middle.
    const int labels = std::max(label1_->sizeHint().width(), label2_->sizeHint().width());
    // Labels start at 16 and end 6 pixels before the boxes. Labels 150 wide put the boxes at 172
    // and ask for a width of 172 + 312 - 144 = 340, which keeps the 55 pixels to their right;
    // labels up to 122 wide leave the boxes at 144.
    const int boxes = std::max(144, 16 + labels + 6);
    const int width = FormWidth(*this, kForm.width(), boxes + kForm.width() - 144);
    label1_->setGeometry(16, 16, boxes - 16, 21);
    label2_->setGeometry(16, 48, boxes - 16, 21);
    edNum->setGeometry(boxes, 16, 113, 21);
    edSize->setGeometry(boxes, 48, 113, 21);
    const int shift = (width - kForm.width()) / 2;
    bbOk->setGeometry(72 + shift, 88, 75, 25);
    bbCancel->setGeometry(176 + shift, 88, 75, 25);
    setFixedSize(width, kForm.height());
}

void TfmFieldLength::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

void TfmFieldLength::bbOkClick() {
    int32_t count = 0;
    int32_t size = 0;
    if (!TryStrToInt(edNum->text().toStdString(), count) ||
        !TryStrToInt(edSize->text().toStdString(), size) || count <= 0 || size <= 0) {
        QMessageBox::warning(this, tr("Ошибка"),
                             tr("Размер ячейки или количество ячеек должен быть положительным "
                                "целым числом."));
        edNum->setText(kCancelMark);
    } else if (size > kMaxCellSize) {
        QMessageBox::warning(
            this, tr("Ошибка"),
            tr("Размер ячейки не может быть больше %1 пикселей.").arg(kMaxCellSize));
        edNum->setText(kCancelMark);
    }
    accept();
}

void TfmFieldLength::reject() {
    // Set before the base class closes the dialog, so that the mark is there when exec() returns.
    edNum->setText(kCancelMark);
    QDialog::reject();
}

}  // namespace orvane
