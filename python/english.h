// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries' messages in English, as the window words them from its translation
// (ui/i18n/orvane_en.ts, whose English the build copies into a table of its own).
#pragma once

#include <string>

#include "core/message.h"

namespace orvane::python {

/// The message in English, nested messages likewise; a key without its English keeps its Russian.
std::string English(const Message& message);

}  // namespace orvane::python
