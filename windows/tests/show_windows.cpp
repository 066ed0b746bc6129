// The program's windows shown as a pupil meets them, for a screen reader's test to read over
// AT-SPI: the trainer window and the secondary windows named ("Form2"), or the two help windows and
// the congratulation. It ends by itself after the given number of seconds.
//   show_windows seconds [Form2 ...]
#include "Application.h"
#include "SecondaryWindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TTrainerApplication windows("trainer");
    windows.Start();
    const QStringList arguments = QApplication::arguments();
    const QStringList shown =
        arguments.size() > 2 ? arguments.mid(2) : QStringList{"Form2", "Form3", "Form4"};
    for (Design::TSecondary which : Design::SecondaryWindows)
        if (shown.contains(WindowName(which)))
            windows.ShowSecondary(which);
    const int seconds = arguments.size() > 1 ? arguments[1].toInt() : 60;
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    return QApplication::exec();
}
