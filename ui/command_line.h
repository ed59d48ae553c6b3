// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's command line, `orvane [--lang ru|en] [FILE]`, and the language it starts in.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "ui/language.h"

class QSettings;

namespace orvane {

struct StartOptions {
    std::optional<Language> language;
    /// The file to load at start-up, or empty.
    QString file;
};

/// The language to start in: --lang when given and known, else the one the settings keep (none
/// given: Russian). Read before the full command line, so that its help comes in that language.
Language StartLanguage(const QStringList& arguments, const QSettings* settings);

/// The command line's options; --help and --version print and end the program, as does an
/// unknown option or language (with status 2 for the language, 1 for the option).
StartOptions ParseCommandLine(const QStringList& arguments);

}  // namespace orvane
