// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries' texts in the window's language (see library_texts.h).
#include "library_texts.h"

#include <QCoreApplication>

#include "language.h"

namespace orvane {

QString LibraryText(const Message& message) {
    // Russian is what the catalogue holds: nothing to look up.
    if (CurrentLanguage() == Language::Russian) return QString::fromStdString(message.Russian());
    return QString::fromStdString(message.Format([](MessageKey key) {
        const MessageWording& wording = WordingOf(key);
        return QCoreApplication::translate(wording.id, wording.russian).toStdString();
    }));
}

}  // namespace orvane
