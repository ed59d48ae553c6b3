// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries' texts in the window's language. The libraries below the window make every text
// they show as a message (core/message.h): a key of the catalogue with its arguments. The window
// words it here, at its edge, by the key: in Russian as the catalogue does, in English from the
// translation (ui/i18n/orvane_en.ts), where each key's wording is a source text in the key's own
// context.
#pragma once

#include <QString>

#include "core/message.h"

namespace orvane {

/// The message in the current language, its nested messages likewise; texts from outside the
/// catalogue stay as they are.
QString LibraryText(const Message& message);

}  // namespace orvane
