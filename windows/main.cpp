#include "Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    PreferX11Platform();
    QApplication application(argc, argv);
    // The windows are closed and hidden, never destroyed, so only the main window's end ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    TTrainerApplication windows(ApplicationTitle(QCoreApplication::applicationFilePath()));
    QObject::connect(&windows, &TTrainerApplication::Finished, &application, &QCoreApplication::quit);
    windows.Start();
    return QApplication::exec();
}
