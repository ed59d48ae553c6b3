// SPDX-License-Identifier: GPL-3.0-or-later
// Messages: formatting in a wording, and the messages exceptions carry (see message.h).
#include "message.h"

#include <new>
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
    if (const auto* carried = dynamic_cast<const CarriesMessage*>(&error)) return carried->What();
    // A library's own words for it ("std::bad_alloc") tell the user nothing.
    if (dynamic_cast<const std::bad_alloc*>(&error)) return Message(MessageKey::NoMemory);
    return Message::Text(error.what());
}

namespace {

// The length of the valid UTF-8 sequence of a printable character at the start of text, or 0.
size_t PrintableUtf8Length(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates, code points past U+10FFFF and the C1 controls are not text.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF ||
        code < 0xA0)
        return 0;
    return length;
}

}  // namespace

std::string InputExcerpt(std::string_view input, size_t columns) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    size_t used = 0;
    while (!input.empty()) {
        const auto c = static_cast<unsigned char>(input[0]);
        size_t take = c >= 0x20 && c < 0x7F ? 1 : PrintableUtf8Length(input);
        const size_t width = take > 0 ? 1 : 4;
        if (used + width > columns) {
            out += "…";
            break;
        }
        if (take > 0) {
            out.append(input.substr(0, take));
        } else {
            take = 1;
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        used += width;
        input.remove_prefix(take);
    }
    return out;
}

}  // namespace orvane
