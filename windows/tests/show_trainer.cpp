// The trainer as a pupil starts it, on the worked example 2 1/3 + 1 1/4 so that a test that drives it
// from outside (a screen reader's) knows the numbers. It ends when its window closes, or by itself
// after the given number of seconds.
//   show_trainer seconds
#include "Application.h"
#include "WorkedExamples.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TTrainerApplication windows("trainer");
    QObject::connect(&windows, &TTrainerApplication::Finished, &application, &QApplication::quit);
    windows.Presenter().SetExercise(FractionalSum.Exercise);
    windows.Start();
    const QStringList arguments = QApplication::arguments();
    const int seconds = arguments.size() > 1 ? arguments[1].toInt() : 300;
    QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    return QApplication::exec();
}
