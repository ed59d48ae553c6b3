// The window program: the application's title, the main window with its dialogs and the run
// control behind it, then the event loop until the window is closed.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setDesktopFileName("orvane");

    orvane::TfmOrvane window;
    window.show();
    return app.exec();
}
