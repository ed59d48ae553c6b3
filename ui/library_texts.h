// The libraries' texts in the window's language. The libraries below the window write their status
// texts, captions, questions, file-dialog filters and messages in Russian, which the batch runner
// prints as they are; the window translates them here, at its edge, through Qt's translation
// system.
#pragma once

#include <QString>

#include <string>

namespace orvane {

/// A text of the libraries (UTF-8, Russian) in the current language. A fixed text is looked up as
/// it is; a text with numbers, names or paths in it is matched against the known patterns, its
/// pattern translated and the parts substituted in (each part translated in turn, since messages
/// nest: "Строка 3: недопустимый знак с кодом 9 в RLE"). A text that is not known stays as it is.
QString LibraryText(const std::string& russian);
QString LibraryText(const QString& russian);

}  // namespace orvane
