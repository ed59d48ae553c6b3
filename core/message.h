// SPDX-License-Identifier: GPL-3.0-or-later
// Messages: every text the libraries show to the user (status panels, captions, set-up questions,
// dialog filters, chart titles, errors) is made as a key of the catalogue with its arguments, never
// as a finished sentence. The catalogue (message_keys.h, message_catalogue.cpp) gives each key its
// Russian wording, which is the text the program shows; the batch runner prints that, and the
// window words the same message in its own language by the key.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/message_keys.h"

namespace orvane {

class MessageArg;

/// A key with its arguments. The wording's %1 to %9 stand for the arguments in order; a
/// placeholder may appear more than once, and one without its argument stays as it is.
class Message {
public:
    /// The empty text, as a cleared status panel shows it.
    Message();
    // Two constructors rather than a defaulted argument: a default of {} would build the vector
    // of a type not yet complete here, which Clang's standard library refuses.
    Message(MessageKey key);
    Message(MessageKey key, std::vector<MessageArg> args);
    /// A text from outside the catalogue, the same in every language: the system's reason for a
    /// failed file operation, an exception's own text.
    static Message Text(std::string text);

    MessageKey Key() const { return key_; }
    const std::vector<MessageArg>& Args() const { return args_; }
    /// True for the empty text (and only for it).
    bool Empty() const;

    /// The key's wording in some language (UTF-8, with its placeholders).
    using Wording = std::function<std::string(MessageKey)>;
    /// The message in the given wording, nested messages in the same one; the wording's
    /// placeholders are replaced in one pass, so an argument holding "%2" stays as it is.
    std::string Format(const Wording& wording) const;
    /// The message in the catalogue's Russian: the text the program shows.
    std::string Russian() const;

private:
    MessageKey key_;
    std::vector<MessageArg> args_;
};

/// An integer type, whose values a message writes in decimal: neither a character nor a truth
/// value, whose text is made by whoever knows what it stands for.
template <class N>
concept DecimalNumber = std::is_integral_v<N> && !std::is_same_v<N, bool> &&
                        !std::is_same_v<N, char>;

/// One argument: a text put in as it is (a number already written as the number rules want it, a
/// path, a name from a file) or a message worded in the reader's language.
class MessageArg {
public:
    MessageArg(std::string text) : text_(std::move(text)) {}
    MessageArg(std::string_view text) : text_(text) {}
    MessageArg(const char* text) : text_(text) {}
    /// An integer, in decimal with "-" for negatives: the same in every language.
    template <DecimalNumber N>
    MessageArg(N number) : text_(Decimal(static_cast<int64_t>(number))) {}
    MessageArg(Message message) : nested_(std::make_shared<const Message>(std::move(message))) {}

    /// The nested message, or null for a text.
    const Message* Nested() const { return nested_.get(); }
    /// The text (empty for a nested message).
    const std::string& Text() const { return text_; }

private:
    static std::string Decimal(int64_t number);

    std::string text_;
    std::shared_ptr<const Message> nested_;
};

/// The Russian text, for logs and test failures.
std::ostream& operator<<(std::ostream& out, const Message& message);

/// What an exception that carries a message offers besides what(), which is its Russian text.
class CarriesMessage {
public:
    virtual ~CarriesMessage() = default;
    const Message& What() const { return *message_; }

protected:
    explicit CarriesMessage(Message message)
        : message_(std::make_shared<const Message>(std::move(message))) {}

private:
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const Message> message_;
};

/// An exception of the standard kind Base carrying a message: runtime errors for what a file, the
/// memory or the user's input did, logic errors for a fault of the program itself.
template <class Base>
class MessageException : public Base, public CarriesMessage {
public:
    explicit MessageException(Message message)
        : Base(message.Russian()), CarriesMessage(std::move(message)) {}
};
using MessageError = MessageException<std::runtime_error>;

/// The message an exception carries; for memory that ran out, the catalogue's "Недостаточно
/// памяти"; else its what() as a text outside the catalogue.
Message MessageOf(const std::exception& error);

/// How much of the input a message quotes: about a line's worth, as a message box or a terminal
/// shows it in one line.
constexpr size_t kExcerptColumns = 60;

/// A piece of the input (a file's or the clipboard's bytes) as a message quotes it: at most
/// `columns` characters, cut with "…" when the input goes on. Printable ASCII and every printable
/// character of valid UTF-8 (Cyrillic included) stay as they are; every other byte — control
/// characters, DEL, C1 controls, and bytes that are not valid UTF-8 such as a raw Windows-1251
/// letter — shows as \xNN (four characters of the count), so that a message never carries bytes
/// a terminal or a text widget would act on or garble. Text known to be Windows-1251 is to be
/// converted to UTF-8 first to keep its letters.
std::string InputExcerpt(std::string_view input, size_t columns = kExcerptColumns);

}  // namespace orvane
