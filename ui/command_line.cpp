// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line (see command_line.h).
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

namespace orvane {

// Reads the arguments in two ways. StartLanguage scans them by hand and reports nothing: a code it
// does not know is passed over for later arguments, then the settings, then Russian.
// ParseCommandLine leaves the checking to QCommandLineParser and may end the process, so it
// returns only when the program is to go on starting.
Language StartLanguage(const QStringList& arguments, const QSettings* settings) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString code;
        // The bound on i + 1 keeps a trailing --lang from reading past the list. In the joined
        // form mid(7) drops the seven characters of "--lang=", so "--lang=en" gives "en".
        if (arguments[i] == "--lang" && i + 1 < arguments.size())
            code = arguments[i + 1];
        else if (arguments[i].startsWith("--lang="))
            code = arguments[i].mid(7);
        if (const auto language = LanguageFromCode(code)) return *language;
    }
    if (settings) {
        if (const auto language = LanguageFromCode(settings->value(kLanguageKey).toString()))
            return *language;
    }
    return Language::Russian;
}

StartOptions ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Клеточные поля: игра «Жизнь», гравитационный автомат и потенциальное поле."));
    parser.addHelpOption();
    // Qt's own version option would print the application's name, "Orvane", which also names the
    // settings' folder; the program's name on the command line is the lower-case one.
    const QCommandLineOption version(QStringList{"v", "version"},
                                     QCoreApplication::translate("CommandLine",
                                                                 "Показать версию."));
    parser.addOption(version);
    const QCommandLineOption language(
        "lang",
        QCoreApplication::translate("CommandLine", "Язык окна: ru (русский) или en (английский)."),
        "ru|en");
    parser.addOption(language);
    parser.addPositionalArgument(
        "FILE",
        QCoreApplication::translate("CommandLine",
                                    "Поле (.ov) или образец Life (.lif, .rle, .cells), загружаемый "
                                    "при запуске."),
        "[FILE]");
    parser.process(arguments);
    if (parser.isSet(version)) {
        std::printf("orvane %s\n", qPrintable(QCoreApplication::applicationVersion()));
        std::exit(0);
    }

    StartOptions options;
    if (parser.isSet(language)) {
        options.language = LanguageFromCode(parser.value(language));
        if (!options.language) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(QCoreApplication::translate(
                                        "CommandLine",
                                        "Неизвестный язык «%1»: ожидается ru или en.")
                                        .arg(parser.value(language))));
            parser.showHelp(2);
        }
    }
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) options.file = files.constFirst();
    return options;
}

}  // namespace orvane
