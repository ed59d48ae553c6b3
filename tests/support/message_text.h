// SPDX-License-Identifier: GPL-3.0-or-later
// Messages in tests: compared by key and arguments (nested messages alike), so that a changed
// wording touches only the catalogue's own test; printed on a failure with the key's id, the
// arguments and the Russian; the message an action throws; and a wording's placeholders.
#pragma once

#include <algorithm>
#include <exception>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/message.h"

namespace orvane {

/// The same key with the same arguments: texts equal, nested messages equal in turn. (No
/// operator for an argument on its own: a message and a text both convert to one, and comparing
/// a message with its wording that way would compile and mean nothing.)
inline bool operator==(const Message& a, const Message& b) {
    return a.Key() == b.Key() &&
           std::equal(a.Args().begin(), a.Args().end(), b.Args().begin(), b.Args().end(),
                      [](const MessageArg& x, const MessageArg& y) {
                          if (x.Nested() || y.Nested())
                              return x.Nested() && y.Nested() && *x.Nested() == *y.Nested();
                          return x.Text() == y.Text();
                      });
}

/// The key's id with its arguments, texts quoted: status.step("12"), file.open_failed("/x",
/// file.not_regular(file.kind.folder)).
inline void PrintKeyAndArgs(const Message& message, std::ostream* out) {
    *out << WordingOf(message.Key()).id;
    if (message.Args().empty()) return;
    *out << '(';
    for (size_t i = 0; i < message.Args().size(); ++i) {
        const MessageArg& arg = message.Args()[i];
        if (i) *out << ", ";
        if (arg.Nested())
            PrintKeyAndArgs(*arg.Nested(), out);
        else
            *out << '"' << arg.Text() << '"';
    }
    *out << ')';
}

/// The key's id with its arguments, as PrintKeyAndArgs writes it.
inline std::string KeyAndArgs(const Message& message) {
    std::ostringstream out;
    PrintKeyAndArgs(message, &out);
    return out.str();
}

/// How GoogleTest shows a message: its key and arguments, then the Russian it stands for.
inline void PrintTo(const Message& message, std::ostream* out) {
    PrintKeyAndArgs(message, out);
    *out << " «" << message.Russian() << "»";
}

namespace testing {

/// The message of what the action throws (a text outside the catalogue for an exception that
/// carries none), or the text "<no error>".
template <class Action>
Message ThrownMessage(Action&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return MessageOf(e);
    }
    return Message::Text("<no error>");
}

/// The numbers of the placeholders %1 to %9 the wording (UTF-8) holds.
inline std::set<int> Placeholders(std::string_view wording) {
    std::set<int> found;
    for (size_t i = 0; i + 1 < wording.size(); ++i)
        if (wording[i] == '%' && wording[i + 1] >= '1' && wording[i + 1] <= '9')
            found.insert(wording[i + 1] - '0');
    return found;
}

}  // namespace testing

}  // namespace orvane
