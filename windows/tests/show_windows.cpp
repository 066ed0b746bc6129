// The program's windows shown as a pupil meets them, for a screen reader's test to read over
// AT-SPI: the trainer window, the two help windows and the congratulation. It ends by itself after
// the given number of seconds (60 if none).
#include "Application.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TTrainerApplication windows("trainer");
    windows.Start();
    for (TSecondary which : {TSecondary::Form2, TSecondary::Form3, TSecondary::Form4})
        windows.ShowSecondary(which);
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 60;
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    return QApplication::exec();
}
