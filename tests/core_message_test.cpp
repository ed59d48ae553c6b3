// SPDX-License-Identifier: GPL-3.0-or-later
// Messages: the catalogue (one entry per key, unique ids, placeholders %1 to %n with no gap), the
// formatting in a wording (one pass, nested messages, repeated and missing placeholders), and the
// messages exceptions carry. The Russian wording itself is pinned in core_message_catalogue_test.
#include <gtest/gtest.h>

#include <new>
#include <set>
#include <stdexcept>
#include <string>

#include "core/message.h"
#include "support/message_text.h"

using namespace orvane;
using orvane::testing::Placeholders;

namespace {

/// A wording of the tests' own for a few keys, so that the formatting is tested apart from the
/// catalogue's words.
std::string Plain(MessageKey key) {
    switch (key) {
        case MessageKey::Text: return "%1";
        case MessageKey::StatusStep: return "step %1";
        case MessageKey::StatusStepOf: return "step %1/%2";
        case MessageKey::StatusMomentum: return "p: %1 %2";
        case MessageKey::BoardBeyondMemory: return "%1 x %2 needs %3 of %4; at most %5 x %5";
        case MessageKey::FileOpenFailed: return "cannot open %1: %2";
        case MessageKey::FileReadFailed: return "cannot read %1: %2";
        case MessageKey::NotRegularFile: return "not a regular file (%1)";
        case MessageKey::KindFolder: return "folder";
        case MessageKey::ActionStart: return "&Start";
        default: return "?";
    }
}

/// A wording that names each key by its id, with the Russian's placeholders after it.
std::string ById(MessageKey key) {
    std::string out = WordingOf(key).id;
    for (int n : Placeholders(WordingOf(key).russian)) out += " %" + std::to_string(n);
    return out;
}

}  // namespace

TEST(MessageCatalogue, EveryKeyHasOneEntryWithAUniqueIdAndPlaceholdersWithoutAGap) {
    const auto catalogue = MessageCatalogue();
    ASSERT_EQ(catalogue.size(), static_cast<size_t>(MessageKey::Count));
    std::set<std::string> ids;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const MessageWording& w = catalogue[i];
        EXPECT_EQ(w.key, static_cast<MessageKey>(i)) << w.id;
        EXPECT_EQ(&WordingOf(w.key), &w) << w.id;
        EXPECT_TRUE(ids.insert(w.id).second) << "id used twice: " << w.id;
        EXPECT_FALSE(std::string(w.russian).empty()) << w.id;
        // %1 to %n, each at least once: an argument nobody words would be lost.
        const std::set<int> found = Placeholders(w.russian);
        int expected = 1;
        for (int n : found) EXPECT_EQ(n, expected++) << w.id << ": " << w.russian;
    }
}

TEST(Message, TheWordingTakesTheArgumentsInPlace) {
    struct Case {
        Message message;
        const char* text;
    };
    const Case cases[] = {
        {Message(MessageKey::StatusStep, {42}), "step 42"},
        {Message(MessageKey::StatusStepOf, {int64_t{-2147483648LL}, 3u}), "step -2147483648/3"},
        {Message(MessageKey::StatusMomentum, {"1.00E+000", "-2.50E-003"}),
         "p: 1.00E+000 -2.50E-003"},
        // A placeholder used twice takes its argument twice.
        {Message(MessageKey::BoardBeyondMemory, {70000, 1, 9, 8, 155}),
         "70000 x 1 needs 9 of 8; at most 155 x 155"},
        // Nested messages, two deep, worded in the same wording.
        {Message(MessageKey::FileOpenFailed,
                 {"/tmp/x",
                  Message(MessageKey::NotRegularFile, {Message(MessageKey::KindFolder)})}),
         "cannot open /tmp/x: not a regular file (folder)"},
        // An argument that reads like a placeholder stays as it is.
        {Message(MessageKey::FileReadFailed, {"%2%1", Message::Text("%1")}),
         "cannot read %2%1: %1"},
        // A placeholder without its argument stays; an argument beyond the wording is not shown.
        {Message(MessageKey::StatusStepOf, {7}), "step 7/%2"},
        {Message(MessageKey::StatusStep, {7, 8}), "step 7"},
        {Message(MessageKey::ActionStart), "&Start"},
        {Message::Text("No such file or directory"), "No such file or directory"},
        {Message(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.message.Format(Plain), c.text);
    // The Russian is the same formatting in the catalogue's wording.
    for (const Case& c : cases)
        EXPECT_EQ(c.message.Russian(), c.message.Format([](MessageKey key) {
            return std::string(WordingOf(key).russian);
        }));
}

TEST(Message, FormatsInAnyWordingByTheKeys) {
    const Message m(MessageKey::PatternLine,
                    {12, Message(MessageKey::RleBadChar, {Message(MessageKey::CharCode, {1})})});
    EXPECT_EQ(m.Format(ById), "pattern.line 12 pattern.rle.bad_char pattern.char_code 1");
    // A text from outside the catalogue is its own wording in every language.
    EXPECT_EQ(Message::Text("Is a directory").Format([](MessageKey key) {
        return key == MessageKey::Text ? std::string("%1") : std::string("?");
    }),
              "Is a directory");
}

TEST(Message, OnlyTheEmptyTextIsEmpty) {
    EXPECT_TRUE(Message().Empty());
    EXPECT_TRUE(Message::Text("").Empty());
    EXPECT_FALSE(Message::Text(" ").Empty());
    EXPECT_FALSE(Message(MessageKey::Text, {Message()}).Empty());  // nested, though empty
    EXPECT_FALSE(Message(MessageKey::Text, {"", ""}).Empty());
    EXPECT_FALSE(Message(MessageKey::ActionWait).Empty());
}

TEST(Message, ExceptionsCarryTheirMessageAndSayItInRussian) {
    const Message message(MessageKey::BoardNoMemory, {3, 4});
    try {
        throw MessageException<std::invalid_argument>(message);
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(MessageOf(e), message);
        EXPECT_EQ(e.what(), message.Russian());
    }
    // Any other exception's text comes as a text outside the catalogue.
    const std::runtime_error foreign("Is a directory");
    EXPECT_EQ(MessageOf(foreign).Key(), MessageKey::Text);
    EXPECT_EQ(MessageOf(foreign).Russian(), "Is a directory");
}

// A message quotes at most a line of the input, and nothing a terminal or a text box would act on.
TEST(Message, InputExcerptCutsAtALineAndEscapesWhatIsNotText) {
    const std::string sixty(60, 'a');
    const std::string cyrillic = "Имя";  // valid UTF-8: one character a letter
    const auto times = [](const std::string& piece, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += piece;
        return out;
    };
    const struct {
        std::string input;
        std::string excerpt;
    } cases[] = {
        {"", ""},
        {"12 abc", "12 abc"},
        {sixty, sixty},                                    // exactly a line's worth: whole
        {sixty + "b", sixty + "…"},                        // one more: cut
        {"a\x07z\tq\x7F", "a\\x07z\\x09q\\x7F"},           // control bytes, a tab and DEL
        {cyrillic + "\xC0\xE8", cyrillic + "\\xC0\\xE8"},  // Windows-1251 bytes are not UTF-8
        {"\xC2\x85", "\\xC2\\x85"},               // nor is a C1 control, though well formed
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},      // an overlong form
        {times("\x01", 15), times("\\x01", 15)},  // an escape counts as its four characters
        {times("\x01", 16), times("\\x01", 15) + "…"},
        {std::string(59, 'a') + "Жж", std::string(59, 'a') + "Ж…"},  // a letter counts as one
    };
    for (const auto& c : cases) EXPECT_EQ(InputExcerpt(c.input), c.excerpt) << c.input;
    EXPECT_EQ(InputExcerpt("abcdef", 3), "abc…");
}

TEST(Message, RunningOutOfMemoryIsToldInTheCataloguesWords) {
    EXPECT_EQ(MessageOf(std::bad_alloc()), Message(MessageKey::NoMemory));
    EXPECT_EQ(MessageOf(std::bad_array_new_length()), Message(MessageKey::NoMemory));
}
