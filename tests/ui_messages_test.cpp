// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries' messages in the window's languages: every key of the catalogue has its English in
// the shipped translation, with the same placeholders, so no message can be made that the English
// window would show in Russian; and the window words a message by its keys, never by what its
// arguments read like.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTranslator>

#include "core/message.h"
#include "support/message_text.h"
#include "ui/language.h"
#include "ui/library_texts.h"

using namespace orvane;
using orvane::testing::Placeholders;

namespace {

class InLanguage {
public:
    explicit InLanguage(Language language) { SetLanguage(language); }
    ~InLanguage() { SetLanguage(Language::Russian); }
};

}  // namespace

TEST(MessagesInEnglish, EveryKeyHasItsEnglishWithTheSamePlaceholders) {
    QTranslator english;
    ASSERT_TRUE(english.load(":/i18n/orvane_en.qm"));
    // A text the translation lacks comes back null: the check below can fail.
    EXPECT_TRUE(english.translate("no.such.key", "Шаг: %1").isNull());
    static const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    for (const MessageWording& w : MessageCatalogue()) {
        const QString translated = english.translate(w.id, w.russian);
        EXPECT_FALSE(translated.isEmpty()) << "no English for " << w.id << ": " << w.russian;
        EXPECT_FALSE(translated.contains(cyrillic)) << w.id << ": " << translated.toStdString();
        EXPECT_EQ(Placeholders(translated.toStdString()), Placeholders(w.russian))
            << w.id << ": " << translated.toStdString();
    }
}

TEST(MessagesInEnglish, TheWindowWordsAMessageByItsKeysInEitherLanguage) {
    struct Case {
        Message message;
        const char* russian;
        const char* english;
    };
    const Case cases[] = {
        {Message(MessageKey::StatusStepOf, {5, 3}), "Шаг: 5/3", "Step: 5/3"},
        {Message(MessageKey::StatusStep, {"5/3"}), "Шаг: 5/3", "Step: 5/3"},
        // The parts of a refusal, each worded by its key.
        {Message(MessageKey::FileOpenFailed,
                 {"/tmp/d",
                  Message(MessageKey::NotRegularFile, {Message(MessageKey::KindFolder)})}),
         "Не удалось открыть файл /tmp/d: это не обычный файл (каталог)",
         "Could not open the file /tmp/d: it is not a regular file (a folder)"},
        {Message(MessageKey::FileOpenFailed,
                 {"/tmp/big",
                  Message(MessageKey::FileTooLarge, {Message(MessageKey::SizeMiB, {3}),
                                                     Message(MessageKey::SizeBytes, {1000})})}),
         "Не удалось открыть файл /tmp/big: файл слишком велик (3 МиБ), прочитать можно не больше "
         "1000 байт",
         "Could not open the file /tmp/big: the file is too large (3 MiB); at most 1000 bytes can "
         "be read"},
        {Message(MessageKey::FileWriteFailed, {"/tmp/r", Message(MessageKey::ReadOnlyNotReplaced)}),
         "Не удалось записать файл /tmp/r: файл только для чтения, он не заменён",
         "Could not write the file /tmp/r: the file is read-only and was not replaced"},
        // Paths, names and the system's reasons stay as they are, whatever they read like.
        {Message(MessageKey::FileReadFailed, {"Шаг: 1", Message::Text("Имя:")}),
         "Не удалось прочитать файл Шаг: 1: Имя:", "Could not read the file Шаг: 1: Имя:"},
        {Message(MessageKey::BodyZeroMass, {1, "Масса:", 3, 9}),
         "Тело 1 («Масса:», запись со строки 3) имеет нулевую массу (строка 9)",
         "Body 1 (\"Масса:\", record from line 3) has a zero mass (line 9)"},
        {Message(MessageKey::BoardBeyondMemory, {70000, 1, 9, 8, 155}),
         "Поле 70000 x 1 не поместится в память: ему нужно 9 МиБ, а полю можно отдать 8 МиБ "
         "(половину доступной памяти); наибольшее квадратное поле сейчас — 155 x 155",
         "A board of 70000 x 1 will not fit in memory: it needs 9 MiB, and a board may take 8 MiB "
         "(half the memory available); the largest square board now is 155 x 155"},
        {Message(MessageKey::StatusPointerTitle), "XY:", "XY:"},
    };
    {
        InLanguage russian(Language::Russian);
        for (const Case& c : cases) EXPECT_EQ(LibraryText(c.message).toStdString(), c.russian);
    }
    InLanguage english(Language::English);
    for (const Case& c : cases) EXPECT_EQ(LibraryText(c.message).toStdString(), c.english);
}
