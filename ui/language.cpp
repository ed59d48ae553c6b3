// SPDX-License-Identifier: GPL-3.0-or-later
// The interface's language (see language.h).
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orvane {

namespace {

Language g_language = Language::Russian;

// Owned by the application, so that they outlive every window.
QTranslator* Translator(const char* name) {
    auto* translator = QCoreApplication::instance()->findChild<QTranslator*>(name);
    if (!translator) {
        translator = new QTranslator(QCoreApplication::instance());
        translator->setObjectName(name);
    }
    return translator;
}

}  // namespace

QString LanguageCode(Language language) { return language == Language::English ? "en" : "ru"; }

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}

void SetLanguage(Language language) {
    QTranslator* program = Translator("orvaneTranslator");
    QTranslator* qt = Translator("qtTranslator");
    QCoreApplication::removeTranslator(program);
    QCoreApplication::removeTranslator(qt);
    // The program's texts are written in Russian: only English needs a translation of them.
    if (language == Language::English && program->load(":/i18n/orvane_en.qm"))
        QCoreApplication::installTranslator(program);
    if (qt->load("qtbase_" + LanguageCode(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    g_language = language;
}

Language CurrentLanguage() { return g_language; }

}  // namespace orvane
