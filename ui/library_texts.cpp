// The libraries' texts in the window's language (see library_texts.h). The tables name every text
// the libraries below the window show to the user, so that lupdate finds them; the patterns'
// %1, %2... stand for the parts that vary.
#include "library_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

#include "language.h"

namespace orvane {

namespace {

constexpr const char* kContext = "LibraryText";

const char* const kFixedTexts[] = {
    // The status panels at start-up, the field kinds' captions, the run's captions.
    QT_TRANSLATE_NOOP("LibraryText", "Шаг:"),
    QT_TRANSLATE_NOOP("LibraryText", "Популяция:"),
    QT_TRANSLATE_NOOP("LibraryText", "Рождаемость и Смертность за шаг"),
    QT_TRANSLATE_NOOP("LibraryText", "Зарождение:"),
    QT_TRANSLATE_NOOP("LibraryText", "Смерть:"),
    QT_TRANSLATE_NOOP("LibraryText", "Стационар:"),
    QT_TRANSLATE_NOOP("LibraryText", "Orvane - Orvane \"ЖИЗНЬ\""),
    QT_TRANSLATE_NOOP("LibraryText", "Orvane - Orvane \"ГРАВИТАЦИЯ\""),
    QT_TRANSLATE_NOOP("LibraryText", "Orvane - Orvane \"ПОТЕНЦИАЛЬНОЕ ПОЛЕ\""),
    QT_TRANSLATE_NOOP("LibraryText", "&Шаг"),
    QT_TRANSLATE_NOOP("LibraryText", "&Старт"),
    QT_TRANSLATE_NOOP("LibraryText", "&Стоп"),
    QT_TRANSLATE_NOOP("LibraryText", "ЖДИ"),
    QT_TRANSLATE_NOOP("LibraryText", "&Загрузить"),
    // The potential field's set-up.
    QT_TRANSLATE_NOOP("LibraryText", "Ввод Гравитационной постоянной"),
    QT_TRANSLATE_NOOP("LibraryText", "Имя:"),
    QT_TRANSLATE_NOOP("LibraryText", "Выберите Цвет"),
    QT_TRANSLATE_NOOP("LibraryText", "Масса:"),
    QT_TRANSLATE_NOOP("LibraryText", "Масса не может быть нулевой. Масса:"),
    QT_TRANSLATE_NOOP("LibraryText", "Скорость по оси X:"),
    QT_TRANSLATE_NOOP("LibraryText", "Скорость по оси Y:"),
    // File formats, the chart's figures.
    QT_TRANSLATE_NOOP("LibraryText", "Файлы Orvane (*.ov)"),
    QT_TRANSLATE_NOOP("LibraryText", "Образцы Life 1.05 и 1.06 (*.lif)"),
    QT_TRANSLATE_NOOP("LibraryText", "Образцы RLE (*.rle)"),
    QT_TRANSLATE_NOOP("LibraryText", "Образцы в виде текста (*.cells)"),
    QT_TRANSLATE_NOOP("LibraryText", "Изображения PNG (*.png)"),
    QT_TRANSLATE_NOOP("LibraryText", "Рисунки SVG (*.svg)"),
    QT_TRANSLATE_NOOP("LibraryText", "Анимация GIF (*.gif)"),
    QT_TRANSLATE_NOOP("LibraryText", "Шаг"),
    QT_TRANSLATE_NOOP("LibraryText", "Время"),
    QT_TRANSLATE_NOOP("LibraryText", "Популяция"),
    QT_TRANSLATE_NOOP("LibraryText", "Рождаемость"),
    QT_TRANSLATE_NOOP("LibraryText", "Смертность"),
    QT_TRANSLATE_NOOP("LibraryText", "Энергия"),
    QT_TRANSLATE_NOOP("LibraryText", "Импульс"),
    QT_TRANSLATE_NOOP("LibraryText", "Составные объекты"),
    // Messages, and the parts that messages are made of.
    QT_TRANSLATE_NOOP("LibraryText", "Шаг прерван"),
    QT_TRANSLATE_NOOP("LibraryText", "Окно закрывается: шаг прерван"),
    QT_TRANSLATE_NOOP("LibraryText", "Установке некого спросить"),
    QT_TRANSLATE_NOOP("LibraryText", "В файле нет заголовка RLE «x = ширина, y = высота»"),
    QT_TRANSLATE_NOOP("LibraryText", "неверный заголовок RLE, ожидается «x = ширина, y = высота»"),
    QT_TRANSLATE_NOOP("LibraryText", "неверный счётчик повторов в RLE"),
    QT_TRANSLATE_NOOP("LibraryText", "ожидались два целых числа «x y» (Life 1.06)"),
    QT_TRANSLATE_NOOP("LibraryText", "Строка образца вышла за пределы поля"),
    QT_TRANSLATE_NOOP("LibraryText", "В тексте нет ни одной живой клетки"),
    QT_TRANSLATE_NOOP("LibraryText", "номер шага"),
    QT_TRANSLATE_NOOP("LibraryText", "время"),
    QT_TRANSLATE_NOOP("LibraryText", "число тел"),
    QT_TRANSLATE_NOOP("LibraryText", "имя"),
    QT_TRANSLATE_NOOP("LibraryText", "цвет"),
    QT_TRANSLATE_NOOP("LibraryText", "масса"),
    QT_TRANSLATE_NOOP("LibraryText", "оно не поместится даже при одном пикселе на клетку"),
    // What a file that is not a regular one is.
    QT_TRANSLATE_NOOP("LibraryText", "канал"),
    QT_TRANSLATE_NOOP("LibraryText", "символьное устройство"),
    QT_TRANSLATE_NOOP("LibraryText", "блочное устройство"),
    QT_TRANSLATE_NOOP("LibraryText", "каталог"),
    QT_TRANSLATE_NOOP("LibraryText", "сокет"),
};

const char* const kPatterns[] = {
    QT_TRANSLATE_NOOP("LibraryText", "Шаг: %1/%2"),
    QT_TRANSLATE_NOOP("LibraryText", "Шаг: %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Время: %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Энер: %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Имп.: %1 %2"),
    QT_TRANSLATE_NOOP("LibraryText", "Популяция (шт.): %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Составнх объектов (шт.): %1"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Рождаемость (шт.): %1, смертность (шт.): %2, прирост (шт.): %3"),
    QT_TRANSLATE_NOOP("LibraryText", "Зарождение (шаг.): %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Смерть (шаг.): %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Стационар (шаг.): %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Orvane - файл %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Запрос данных для точки %1, %2"),
    QT_TRANSLATE_NOOP("LibraryText", "Недостаточно памяти для загрузки файла %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Недостаточно памяти для записи файла %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Недостаточно памяти для поля %1 x %2 ячеек"),
    QT_TRANSLATE_NOOP("LibraryText", "Размер поля должен быть положительным: %1 x %2"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Поле %1 x %2 не поместится в память: ему нужно %3 МиБ, а полю можно "
                      "отдать %4 МиБ (половину доступной памяти); наибольшее квадратное поле "
                      "сейчас — %5 x %6"),
    QT_TRANSLATE_NOOP("LibraryText", "Символ '%1' нельзя сохранить в кодировке Windows-1251"),
    QT_TRANSLATE_NOOP("LibraryText", "Не удалось открыть файл %1: %2"),
    QT_TRANSLATE_NOOP("LibraryText", "Не удалось открыть файл %1: это не обычный файл (%2)"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Не удалось открыть файл %1: файл слишком велик (%2), прочитать можно не "
                      "больше %3"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Не удалось прочитать файл %1: данных больше, чем можно прочитать (%2)"),
    QT_TRANSLATE_NOOP("LibraryText", "%1 байт"),
    QT_TRANSLATE_NOOP("LibraryText", "%1 МиБ"),
    QT_TRANSLATE_NOOP("LibraryText", "Не удалось прочитать файл %1: %2"),
    QT_TRANSLATE_NOOP("LibraryText", "Не удалось записать файл %1: %2"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Не удалось записать файл %1: файл только для чтения, он не заменён"),
    QT_TRANSLATE_NOOP("LibraryText", "Строка %1: %2"),
    QT_TRANSLATE_NOOP("LibraryText", "с кодом %1"),
    QT_TRANSLATE_NOOP("LibraryText", "недопустимый знак %1 в RLE"),
    QT_TRANSLATE_NOOP("LibraryText", "недопустимый знак %1 в образце, допустимы «.», «O» и «*»"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "образец не помещается на поле: сторона поля не может быть больше %1 ячеек"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Образец не помещается на поле: ему нужно поле %1 x %2 ячеек, а сторона "
                      "поля не может быть больше %3 ячеек"),
    QT_TRANSLATE_NOOP("LibraryText", "Правило образца %1 отличается от правил игры «Жизнь»"),
    QT_TRANSLATE_NOOP("LibraryText", "Файл кончился раньше времени: %1"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Неверный размер поля в файле: %1 x %2 (оба числа должны быть "
                      "положительными)"),
    QT_TRANSLATE_NOOP("LibraryText", "блок %1 оборван в строке поля %2 из %3"),
    QT_TRANSLATE_NOOP("LibraryText", "нет строки %1 (%2)"),
    QT_TRANSLATE_NOOP("LibraryText", "тело %1 из %2: %3"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Тело %1 («%2», запись со строки %3) имеет нулевую массу (строка %4)"),
    QT_TRANSLATE_NOOP("LibraryText", "Изображение %1 x %2 пикселей не может быть записано в PNG"),
    QT_TRANSLATE_NOOP("LibraryText", "Не удалось построить изображение PNG: %1"),
    QT_TRANSLATE_NOOP("LibraryText", "Не удалось построить анимацию GIF: %1"),
    QT_TRANSLATE_NOOP("LibraryText", "код %1"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Изображение %1 x %2 пикселей не поместится в %3: сторона не может быть "
                      "больше %4 пикселей; %5"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Изображение %1 x %2 пикселей не поместится в память: ему нужно %3 МиБ, а "
                      "изображению можно отдать %4 МиБ; %5"),
    QT_TRANSLATE_NOOP("LibraryText", "самый большой размер клетки, который помещается: %1"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "Кадр анимации %1 x %2 пикселей больше допустимого: сторона кадра не может "
                      "быть больше %3 пикселей"),
    QT_TRANSLATE_NOOP("LibraryText",
                      "В SVG записываются только поля не больше %1 ячеек (например, 256 x 256), "
                      "а в этом поле %2 x %3; запишите его в PNG"),
};

struct Pattern {
    const char* source;
    QRegularExpression match;
    int literal;  // characters outside the placeholders: the more, the more specific
};

// The patterns as anchored expressions, the most specific first, so that "Шаг: 5/3" is taken as
// "Шаг: %1/%2" and not as "Шаг: %1" with "5/3".
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> all;
        static const QRegularExpression placeholder("%\\d");
        for (const char* source : kPatterns) {
            const QString text = QString::fromUtf8(source);
            QString expression = "^";
            qsizetype at = 0;
            int literal = 0;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
                expression += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
                literal += static_cast<int>(m.capturedStart() - at);
                expression += "(.*?)";
                at = m.capturedEnd();
            }
            expression += QRegularExpression::escape(text.mid(at)) + "$";
            literal += static_cast<int>(text.size() - at);
            all.push_back({source, QRegularExpression(expression,
                                                      QRegularExpression::DotMatchesEverythingOption),
                           literal});
        }
        std::stable_sort(all.begin(), all.end(),
                         [](const Pattern& a, const Pattern& b) { return a.literal > b.literal; });
        return all;
    }();
    return patterns;
}

const QHash<QString, const char*>& FixedTexts() {
    static const QHash<QString, const char*> fixed = [] {
        QHash<QString, const char*> all;
        for (const char* source : kFixedTexts) all.insert(QString::fromUtf8(source), source);
        return all;
    }();
    return fixed;
}

QString Translated(const QString& text) {
    if (const auto it = FixedTexts().constFind(text); it != FixedTexts().constEnd())
        return QCoreApplication::translate(kContext, it.value());
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch m = pattern.match.match(text);
        if (!m.hasMatch()) continue;
        const QString translated = QCoreApplication::translate(kContext, pattern.source);
        // Substituted in one pass, so that a part holding "%2" is not taken for a placeholder.
        QString result;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            const int n = i + 1 < translated.size() ? translated[i + 1].digitValue() : -1;
            if (translated[i] == '%' && n >= 1 && n <= m.lastCapturedIndex()) {
                result += Translated(m.captured(n));
                ++i;
            } else {
                result += translated[i];
            }
        }
        return result;
    }
    return text;
}

}  // namespace

QString LibraryText(const QString& russian) {
    // Russian is what the libraries write: nothing to look up.
    if (CurrentLanguage() == Language::Russian) return russian;
    return Translated(russian);
}

QString LibraryText(const std::string& russian) {
    return LibraryText(QString::fromStdString(russian));
}

}  // namespace orvane
