// The field size dialog: the board's cell count and the cell size in pixels.
#include "field_length_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include "core/numtext.h"
#include "form_font.h"

namespace orvane {

TfmFieldLength::TfmFieldLength(QWidget* parent) : QDialog(parent) {
    SetUpDialogForm(*this, "fmFieldLength", "Размер поля", QSize(312, 123));

    auto* label1 = new QLabel("Количество ячеек (шт.):", this);
    auto* label2 = new QLabel("Размер ячейки (in pixels):", this);
    // The boxes stand at 144 unless the labels need more room in the font at hand.
    const int labels = std::max(label1->sizeHint().width(), label2->sizeHint().width());
    const int boxes = std::min(std::max(144, 16 + labels + 6), 312 - 113 - 4);
    label1->setGeometry(16, 16, boxes - 16, 21);
    label2->setGeometry(16, 48, boxes - 16, 21);

    edNum = new QLineEdit("0", this);
    edNum->setObjectName("edNum");
    edNum->setGeometry(boxes, 16, 113, 21);
    edSize = new QLineEdit("0", this);
    edSize->setObjectName("edSize");
    edSize->setGeometry(boxes, 48, 113, 21);

    bbOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this);
    bbOk->setObjectName("bbOk");
    bbOk->setGeometry(72, 88, 75, 25);
    bbOk->setDefault(true);
    bbCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), "&No", this);
    bbCancel->setObjectName("bbCancel");
    bbCancel->setGeometry(176, 88, 75, 25);

    setTabOrder(edNum, bbOk);
    setTabOrder(bbOk, bbCancel);
    setTabOrder(bbCancel, edSize);
    edNum->setFocus();

    connect(bbOk, &QPushButton::clicked, this, &TfmFieldLength::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &TfmFieldLength::reject);
}

void TfmFieldLength::bbOkClick() {
    int32_t count = 0;
    int32_t size = 0;
    if (!TryStrToInt(edNum->text().toStdString(), count) ||
        !TryStrToInt(edSize->text().toStdString(), size) || count <= 0 || size <= 0) {
        QMessageBox::warning(this, "Ошибка",
                             "Размер ячейки или количество ячеек должен быть положительным "
                             "целым числом.");
        edNum->setText(kCancelMark);
    } else if (size > kMaxCellSize) {
        QMessageBox::warning(this, "Ошибка",
                             QString("Размер ячейки не может быть больше %1 пикселей.")
                                 .arg(kMaxCellSize));
        edNum->setText(kCancelMark);
    }
    accept();
}

void TfmFieldLength::reject() {
    edNum->setText(kCancelMark);
    QDialog::reject();
}

}  // namespace orvane
