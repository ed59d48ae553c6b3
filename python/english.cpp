// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries' messages in English (see english.h).
#include "english.h"

#include <map>
#include <string_view>
#include <utility>

namespace orvane::python {

namespace {

struct Translation {
    const char* context;
    const char* source;
    const char* english;
};

constexpr Translation kTranslations[] = {
#include "english_texts.inc"
};

}  // namespace

std::string English(const Message& message) {
    static const auto* byKey = [] {
        auto* table = new std::map<std::pair<std::string_view, std::string_view>, const char*>;
        for (const Translation& t : kTranslations) (*table)[{t.context, t.source}] = t.english;
        return table;
    }();
    return message.Format([](MessageKey key) -> std::string {
        const MessageWording& wording = WordingOf(key);
        const auto it = byKey->find({wording.id, wording.russian});
        return it != byKey->end() ? it->second : wording.russian;
    });
}

}  // namespace orvane::python
