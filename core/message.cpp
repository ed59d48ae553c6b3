// SPDX-License-Identifier: GPL-3.0-or-later
// Messages: formatting in a wording, and the messages exceptions carry (see message.h).
#include "message.h"

#include <ostream>

#include "core/numtext.h"

namespace orvane {

Message::Message() : Message(MessageKey::Text, {std::string()}) {}

Message::Message(MessageKey key) : key_(key) {}

Message::Message(MessageKey key, std::vector<MessageArg> args)
    : key_(key), args_(std::move(args)) {}

Message Message::Text(std::string text) { return Message(MessageKey::Text, {std::move(text)}); }

bool Message::Empty() const {
    // A Text key built without arguments formats as a literal %1, so the size is tested before
    // args_[0] is read; a nested message has an empty Text() of its own, so Nested() must be ruled
    // out first.
    return key_ == MessageKey::Text && args_.size() == 1 && !args_[0].Nested() &&
           args_[0].Text().empty();
}

std::string Message::Format(const Wording& wording) const {
    const std::string pattern = wording(key_);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // n is 0 when no digit from 1 to 9 follows, so a lone or final % is copied as it is, and
        // %10 reads as %1 followed by a 0.
        const size_t n = next >= '1' && next <= '9' ? static_cast<size_t>(next - '0') : 0;
        if (pattern[i] != '%' || n == 0 || n > args_.size()) {
            out += pattern[i];
            continue;
        }
        const MessageArg& arg = args_[n - 1];
        out += arg.Nested() ? arg.Nested()->Format(wording) : arg.Text();
        // Steps over the digit; the loop's own increment steps over the %.
        ++i;
    }
    return out;
}

std::string Message::Russian() const {
    return Format([](MessageKey key) { return std::string(WordingOf(key).russian); });
}

std::string MessageArg::Decimal(int64_t number) { return IntToStr(number); }

std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << message.Russian();
}

Message MessageOf(const std::exception& error) {
    // The cross-cast finds the message beside the standard base and keeps its key and arguments
    // for wording in another language; what() would give only the Russian text.
    if (const auto* carried = dynamic_cast<const CarriesMessage*>(&error)) return carried->What();
    return Message::Text(error.what());
}

}  // namespace orvane
