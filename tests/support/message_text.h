// Messages compared in tests with the texts they stand for: the catalogue's Russian, which the
// batch runner prints and the window shows in Russian.
#pragma once

#include <string_view>

#include "core/message.h"

namespace orvane {

inline bool operator==(const Message& message, std::string_view russian) {
    return message.Russian() == russian;
}

}  // namespace orvane
