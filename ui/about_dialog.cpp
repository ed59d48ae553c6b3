// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's credits and a description of its fields and commands.
#include "about_dialog.h"

#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

#include "form_font.h"

namespace orvane {

namespace {

const char* const kCredits = QT_TRANSLATE_NOOP("orvane::TfmAbout",
                                               "Orvane\n"
                                               "клеточные поля\n"
                                               "версия 1.0");

// RetranslateUi hands this to setHtml, so a translation has to keep the markup. The adjacent
// literals join into one source string, and changing any of them changes the key by which its
// translation is found.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "orvane::TfmAbout",
    "<p>Программа Orvane — это оболочка, контейнер для полей разных видов.</p>"
    "<p>В программе реализованы следующие виды полей:</p>"
    "<ol>"
    "<li>Игра «ЖИЗНЬ» (её описание легко найти в интернете).</li>"
    "<li>Поле гравитации: каждая клетка действует на двух своих соседей по вертикали как "
    "логическое И и логическое ИЛИ.</li>"
    "<li>Потенциальное поле (поле тяготения или электромагнитное поле).</li>"
    "</ol>"
    "<p><br>Действия:</p>"
    "<ol>"
    "<li>Мышью, удерживая её кнопку нажатой, можно рисовать в клетках поля.</li>"
    "<li>«Шаг» — один ход игры в поле по правилам выбранного вида поля.</li>"
    "<li>«Старт|Стоп» — ходы один за другим без конца и их остановка.</li>"
    "<li>«Показывать каждые (шаг)» — через сколько шагов результат выводится на экран. Чем больше "
    "значение, тем быстрее работает программа, так как она не тратит время на рисование.</li>"
    "<li>«Задержка (мс)» — сколько ждать между шагами, в миллисекундах.</li>"
    "<li>«Очистить» — очищает поле.</li>"
    "<li>«Обсыпать» — случайно, с равными шансами, заполняет или очищает каждую клетку поля.</li>"
    "<li>«Вакуум» — случайное рождение элемента в любом месте поля за один шаг.</li>"
    "<li>«Настройка», «Жизнь» — выбор игры «Жизнь».</li>"
    "<li>«Настройка», «Гравитация» — выбор поля гравитации.</li>"
    "<li>«Настройка», «Размер поля» — количество клеток по вертикали и по горизонтали "
    "(не больше 1000).</li>"
    "<li>Пункт меню «Файл», «Сохранить» — сохраняет поле в текстовый файл с расширением .ov.</li>"
    "<li>Пункт меню «Файл», «Загрузить» — загружает поле из такого текстового файла; готовые "
    "файлы лежат в подпапке «Фигуры».</li>"
    "</ol>"
    "<p><br>Примечание: поле склеено по краям, кроме потенциального поля.</p>");

}  // namespace

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
    SetUpDialogForm(*this, "fmAbout", QString(), QSize(570, 505));

    // Both texts are for reading only: they take neither the focus nor a selection.
    auto* memo = memo_ = new QTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setGeometry(112, 8, 321, 81);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    // With no scroll bar the text has to fit: three lines of 21-pixel type and the 2-pixel margin
    // at top and bottom need at least 67 of the 81 pixels.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont credits("Times New Roman");
    credits.setStyleHint(QFont::Serif);
    // A size in pixels keeps the type in step with the geometry, which is in pixels too, whatever
    // the screen's resolution.
    credits.setPixelSize(21);
    credits.setBold(true);
    credits.setItalic(true);
    memo->setFont(credits);
    memo->document()->setDocumentMargin(2);
    QPalette navy = memo->palette();
    navy.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    memo->setPalette(navy);

    auto* description = description_ = new QTextEdit(this);
    description->setObjectName("RichEdit1");
    description->setGeometry(8, 104, 553, 345);
    description->setReadOnly(true);
    description->setFocusPolicy(Qt::NoFocus);
    description->setTextInteractionFlags(Qt::NoTextInteraction);

    bbOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    bbOk->setObjectName("bbOk");
    bbOk->setGeometry(248, 472, 75, 25);
    bbOk->setDefault(true);
    bbOk->setFocus();
    connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it writes to both text views and the button.
    RetranslateUi();
}

void TfmAbout::RetranslateUi() {
    setWindowTitle(tr("О программе \"Orvane\""));
    memo_->setPlainText(tr(kCredits));
    // setAlignment acts on the paragraphs the cursor's selection touches, so without this only the
    // first line would be centred.
    memo_->selectAll();
    memo_->setAlignment(Qt::AlignCenter);
    // A fresh cursor at the start drops the selection, which would otherwise stay on the text.
    memo_->setTextCursor(QTextCursor(memo_->document()));
    description_->setHtml(tr(kDescription));
    bbOk->setText(tr("OK"));
}

void TfmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QDialog::changeEvent(event);
}

}  // namespace orvane
