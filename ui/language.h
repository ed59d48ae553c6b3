// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language: Russian, in which every text is written, or English from the shipped
// translation, with Qt's own dialogs following from Qt's translations where the system has them.
#pragma once

#include <QString>

#include <optional>

namespace orvane {

enum class Language { Russian, English };

/// Where the settings keep the chosen language, as its code.
inline constexpr const char* kLanguageKey = "language";

/// "ru" or "en", as the command line and the settings spell them.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

/// Installs the language's translators on the application in place of the previous ones; Qt then
/// posts every window a LanguageChange event. Needs a QCoreApplication.
void SetLanguage(Language language);
Language CurrentLanguage();

}  // namespace orvane
