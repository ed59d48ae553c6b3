// SPDX-License-Identifier: GPL-3.0-or-later
// The point-data dialog of the potential field's set-up: one question about one point.
#include "ask_begin_val_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "core/numtext.h"
#include "form_font.h"
#include "library_texts.h"

namespace orvane {

namespace {

// The form's own places, for its shortest labels.
constexpr QSize kForm(391, 124);
constexpr QRect kLabel(8, 24, 118, 21);
constexpr QRect kEdit(128, 24, 209, 21);
constexpr QRect kOk(80, 81, 75, 24);
constexpr QRect kAll(224, 81, 75, 24);

}  // namespace

TfmAskBeginVal::TfmAskBeginVal(QWidget* parent) : QDialog(parent) {
    SetUpDialogForm(*this, "fmAskBeginVal", tr("Запрос данных для точки "), kForm);
    move(513, 112);

    lParamName = new QLabel(tr("Название параметра:"), this);
    lParamName->setObjectName("lParamName");
    edVal = new QLineEdit(this);
    edVal->setObjectName("edVal");

    buOk = new QPushButton(this);
    buOk->setObjectName("buOk");
    buOk->setDefault(true);
    buAll = new QPushButton(this);
    buAll->setObjectName("buAll");
    buAll->setStyleSheet("color: red");

    rbIsForAll = new QRadioButton("rbIsForAll", this);
    rbIsForAll->setObjectName("rbIsForAll");
    rbIsForAll->setGeometry(32, 56, 113, 17);
    rbIsForAll->setVisible(false);
    // Alone in its group, an auto-exclusive radio button could never be unchecked again.
    rbIsForAll->setAutoExclusive(false);

    cdColor = new QColorDialog(this);
    cdColor->setObjectName("cdColor");
    cdColor->setOption(QColorDialog::DontUseNativeDialog);

    setTabOrder(edVal, buOk);
    setTabOrder(buOk, buAll);

    connect(buOk, &QPushButton::clicked, this, [this] { Close(true); });
    connect(buAll, &QPushButton::clicked, this, [this] { Close(false); });
    RetranslateUi();
}

void TfmAskBeginVal::RetranslateUi() {
    buOk->setText(tr("&Да"));
    buAll->setText(tr("Для &всех"));
    LayOut();
}

void TfmAskBeginVal::LayOut() {
    // The edit box follows the label at the form's gap, further right than its own place for a
    // long label ("Масса не может быть нулевой. Масса:"); the form widens by as much, or for its
    // title, and the buttons stay in its middle.
    const int gap = kEdit.left() - (kLabel.left() + kLabel.width());
    const int editLeft =
        std::max(kEdit.left(), kLabel.left() + lParamName->sizeHint().width() + gap);
    const int rightMargin = kForm.width() - (kEdit.left() + kEdit.width());
    const int width = FormWidth(*this, kForm.width(), editLeft + kEdit.width() + rightMargin);
    lParamName->setGeometry(kLabel.left(), kLabel.top(), editLeft - gap - kLabel.left(),
                            kLabel.height());
    edVal->setGeometry(editLeft, kEdit.top(), kEdit.width(), kEdit.height());
    const int shift = (width - kForm.width()) / 2;
    buOk->setGeometry(kOk.translated(shift, 0));
    buAll->setGeometry(kAll.translated(shift, 0));
    setFixedSize(width, kForm.height());
}

void TfmAskBeginVal::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // Qt's colour dialog names itself only when made; its title is Qt's own text, in Qt's
        // translations.
        static const char* const kPickerTitle = "Select Color";
        cdColor->setWindowTitle(QCoreApplication::translate("QColorDialog", kPickerTitle));
        // Between questions the dialog holds its placeholders, in the new language.
        if (!isVisible()) {
            setWindowTitle(tr("Запрос данных для точки "));
            lParamName->setText(tr("Название параметра:"));
            LayOut();
        }
    }
    QDialog::changeEvent(event);
}

bool TfmAskBeginVal::Ask(const QString& caption, const QString& label, QString& text,
                         bool showEdit) {
    setWindowTitle(caption);
    lParamName->setText(label);
    LayOut();
    edVal->setText(text);
    edVal->setVisible(showEdit);
    if (showEdit) {
        edVal->selectAll();
        edVal->setFocus();
    } else {
        buOk->setFocus();
    }
    exec();
    edVal->setVisible(true);
    text = edVal->text();
    return rbIsForAll->isChecked();
}

void TfmAskBeginVal::Close(bool askAgain) {
    // Names are kept in Windows-1251, so a character outside it is refused here, where the user
    // can still change it.
    if (edVal->isVisible()) {
        try {
            Utf8ToCp1251(edVal->text().toStdString());
        } catch (const ConvertError& e) {
            QMessageBox::warning(this, "Orvane",
                                 tr("%1.\nИмя может состоять из русских и латинских букв, цифр "
                                    "и обычных знаков.")
                                     .arg(LibraryText(e.What())));
            edVal->setFocus();
            return;
        }
    }
    rbIsForAll->setChecked(askAgain);
    accept();
}

void TfmAskBeginVal::keyPressEvent(QKeyEvent* event) {
    // Esc answers "for all", as the cancel button of the dialog; the title bar's close box does
    // not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        buAll->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvane
