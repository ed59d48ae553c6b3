// SPDX-License-Identifier: GPL-3.0-or-later
// The window program: the application's names and settings, the language, the main window with its
// dialogs and the run control behind it, the file named on the command line, then the event loop
// until the window is closed.
#include <QApplication>
#include <QSettings>

#include "ui/command_line.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Orvane");
    QApplication::setApplicationName("Orvane");
    QApplication::setApplicationVersion(ORVANE_VERSION);
    QApplication::setDesktopFileName("orvane");

    // ~/.config/Orvane/Orvane.conf
    QSettings settings;
    const QStringList arguments = QApplication::arguments();
    orvane::SetLanguage(orvane::StartLanguage(arguments, &settings));
    const orvane::StartOptions options = orvane::ParseCommandLine(arguments);

    orvane::TfmOrvane window(nullptr, &settings);
    window.show();
    // As the Load command would: an error shows as a load error does, and the window stays.
    if (!options.file.isEmpty()) window.OpenFile(options.file);
    return app.exec();
}
