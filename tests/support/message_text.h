// SPDX-License-Identifier: GPL-3.0-or-later
// Messages in tests: compared with the texts they stand for (the catalogue's Russian, which the
// batch runner prints and the window shows in Russian), and a wording's placeholders.
#pragma once

#include <set>
#include <string_view>

#include "core/message.h"

namespace orvane {

inline bool operator==(const Message& message, std::string_view russian) {
    return message.Russian() == russian;
}

namespace testing {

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
