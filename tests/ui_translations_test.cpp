// SPDX-License-Identifier: GPL-3.0-or-later
// Every English text of the window and of the message catalogue is whole against its Russian: its
// quotes and brackets balanced and as many as the source's, the same placeholders, the source's
// final punctuation mark, and no sentence cut after a word that needs another ("are", "the", ...).
// The check itself is tried on cut and whole pairs first.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Whether the quotes pair up: «…», “…”, "…" and '…', where an apostrophe between two letters
// (window's) is no quote. English may quote where Russian does not, and the other way round
// («Жизнь» is the Game of Life), but a quote left open is a text cut short.
bool QuotesBalanced(const QString& text) {
    int guillemets = 0, curly = 0, straight = 0, single = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar(0x00AB)) ++guillemets;
        if (c == QChar(0x00BB) && --guillemets < 0) return false;
        if (c == QChar(0x201C)) ++curly;
        if (c == QChar(0x201D) && --curly < 0) return false;
        if (c == '"') ++straight;
        if (c == '\'' &&
            !(i > 0 && i + 1 < text.size() && text[i - 1].isLetter() && text[i + 1].isLetter()))
            ++single;
    }
    return guillemets == 0 && curly == 0 && straight % 2 == 0 && single % 2 == 0;
}

// The brackets left unmatched, in order ("" when they all pair up): a translation leaves the
// source's open or closed, no more. A pair may go with what it held, as "(шт.)" does in English.
QString UnmatchedBrackets(const QString& text) {
    QString open, stray;
    for (const QChar c : text) {
        if (c == '(' || c == '[' || c == '{') open += c;
        const qsizetype closing = QString(")]}").indexOf(c);
        if (closing < 0) continue;
        if (!open.isEmpty() && open.back() == QString("([{")[closing])
            open.chop(1);
        else
            stray += c;
    }
    return stray + open;
}

// The placeholders in order of their kind: Qt's %1 … %99 and %n, the progress bar's %v %m %p, the
// printf forms %d %s %.2f %1.4e.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(R"(%(\d+\.\d+[efg]|\.\d+[efg]|\d+|[dsvmpn]))");
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    std::sort(found.begin(), found.end());
    return found;
}

// The mark a sentence or label ends with ("..." counts as "…"), or none.
QString FinalMark(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith("...") || trimmed.endsWith(QChar(0x2026))) return QString(QChar(0x2026));
    if (!trimmed.isEmpty() && QString(".!?:").contains(trimmed.back())) return trimmed.right(1);
    return {};
}

// Words an English sentence cannot end with ("in" and "on" can: "Zoom in").
bool Dangling(const QString& word) {
    static const QStringList words = {
        "a",   "an",   "the",  "and",  "or",   "but",  "nor",  "of",    "to",    "at", "by",
        "for", "from", "with", "into", "onto", "as",   "than", "that",  "which", "is", "are",
        "was", "were", "be",   "been", "has",  "have", "its",  "their", "not"};
    return words.contains(word.toLower());
}

// What keeps the translation from being whole against its source; empty when nothing does.
QStringList TranslationFaults(const QString& source, const QString& translation) {
    QStringList faults;
    if (QuotesBalanced(source) && !QuotesBalanced(translation)) faults << "unbalanced quotes";
    if (UnmatchedBrackets(source) != UnmatchedBrackets(translation))
        faults << "unbalanced brackets";
    if (Placeholders(source) != Placeholders(translation)) faults << "placeholders differ";
    const QString mark = FinalMark(source);
    if (!mark.isEmpty() && FinalMark(translation) != mark) faults << "final " + mark + " missing";
    static const QRegularExpression lastWord(R"((\p{L}+)\s*$)");
    const QRegularExpressionMatch last = lastWord.match(translation);
    if (last.hasMatch() && Dangling(last.captured(1)))
        faults << "ends with \"" + last.captured(1) + "\"";
    return faults;
}

struct Pair {
    const char* source;
    const char* translation;
    const char* fault;  // a fault the check is to find; empty for a whole translation
};

// Both sides of every rule: a cut translation and a whole one.
const Pair kPairs[] = {
    {"недопустимый знак %1 в образце, допустимы «.», «O» и «*»",
     "character %1 not allowed in the pattern; \".\", \"O\" and \"*\" are", "ends with \"are\""},
    {"недопустимый знак %1 в образце, допустимы «.», «O» и «*»",
     "character %1 is not allowed in the pattern; only \".\", \"O\" and \"*\" are allowed", ""},
    {"Файл «%1» не найден.", "File \"%1 not found.", "unbalanced quotes"},
    {"Файл «%1» не найден.", "File “%1” not found.", ""},
    {"Файл «%1» не найден.", "File %1 not found.", ""},
    {"'%1' не число", "'%1' is not a number", ""},
    {"'%1' не число", "'%1 is not a number", "unbalanced quotes"},
    {"The window's language", "The window's language", ""},
    {"Строки (%1 из %2)", "Rows (%1 of %2", "unbalanced brackets"},
    {"Строки (%1 из %2)", "Rows %1) of %2", "unbalanced brackets"},
    {"Количество ячеек (шт.):", "Number of cells:", ""},
    {"1) Шаг", "Step", "unbalanced brackets"},
    {"1) Шаг", "1) Step", ""},
    {"Строки (%1 из %2)", "Rows (%1 of %2)", ""},
    {"Строка %1: %2", "Line %1:", "placeholders differ"},
    {"Строка %1: %2", "Line %2: %1", ""},
    {"Тела: %v из %m", "Bodies: %v of", "placeholders differ"},
    {"Загрузка файла: %p%", "Loading the file: %p%", ""},
    {"m=%1.4e vX=%1.3e", "m=%1.4e vX=%.3e", "placeholders differ"},
    {"Заменить его?", "Replace it", "final ? missing"},
    {"Заменить его?", "Replace it?", ""},
    {"Закрытие после конца шага…", "Closing after the step ends", "final … missing"},
    {"Закрытие после конца шага…", "Closing after the step ends...", ""},
    {"Размер:", "Size", "final : missing"},
    {"Сохранить в:", "Save to:", ""},
    {"Поле и тела", "The board and the", "ends with \"the\""},
    {"Поле и тела", "The board and its bodies", ""},
    {"Готово", "Done", ""},
    {"При&близить", "Zoom &in", ""},
};

TEST(TranslationCheck, FindsEveryCutTranslationAndPassesWholeOnes) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(pair.translation);
        const QStringList faults =
            TranslationFaults(QString::fromUtf8(pair.source), QString::fromUtf8(pair.translation));
        if (*pair.fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
        else
            EXPECT_TRUE(faults.contains(QString::fromUtf8(pair.fault)))
                << faults.join("; ").toStdString();
    }
}

TEST(Translations, EveryEnglishTextIsWholeAgainstItsRussian) {
    QFile file(ORVANE_SOURCE_DIR "/ui/i18n/orvane_en.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context, source;
    int messages = 0, catalogue = 0;
    QStringList cut;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            ++messages;
            // The catalogue's keys are the contexts with a dot ("pattern.plain.bad_char").
            if (context.contains('.')) ++catalogue;
            const QStringList faults = TranslationFaults(source, translation);
            if (!faults.isEmpty())
                cut << context + ": " + translation + " (" + faults.join("; ") + ")";
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 200);
    EXPECT_GT(catalogue, 50) << "the catalogue's texts are checked too";
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

}  // namespace
