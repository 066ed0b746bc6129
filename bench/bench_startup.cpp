// Time to the main window's first paint, and peak memory, of the trainer started as the program
// starts it (all six windows created, the main one shown) beside a bare Qt reference: a main window
// with a three-item menu bar and one label. Each start is a process of its own, offscreen.
//   bench_startup [rounds]     runs both kinds in turns and prints the medians and the ratios
//   bench_startup trainer|bare one start; prints "<microseconds to first paint> <peak KiB>"

#include "Application.h"
#include "Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

// Ends the run at the first paint of the watched window.
class TFirstPaint : public QObject {
public:
    TFirstPaint(TClock::time_point start) : start(start) {}
    long long Microseconds = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && Microseconds < 0) {
            Microseconds =
                std::chrono::duration_cast<std::chrono::microseconds>(TClock::now() - start).count();
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TClock::time_point start;
};

long PeakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int StartOnce(int argc, char* argv[], bool trainer) {
    const TClock::time_point start = TClock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TFirstPaint firstPaint(start);
    std::unique_ptr<TTrainerApplication> windows;
    std::unique_ptr<QMainWindow> bare;
    QWidget* watched = nullptr;
    if (trainer) {
        QApplication::setQuitOnLastWindowClosed(false);
        windows =
            std::make_unique<TTrainerApplication>(ApplicationTitle(QCoreApplication::applicationFilePath()));
        watched = windows->Form1();
    } else {
        bare = std::make_unique<QMainWindow>();
        for (const char* item : {"Про програму", "Автор", "Вихід"})
            bare->menuBar()->addAction(QString::fromUtf8(item));
        bare->setCentralWidget(new QLabel(QStringLiteral("Перетворіть кожен з дробів")));
        bare->resize(1004, 365);
        watched = bare.get();
    }
    watched->installEventFilter(&firstPaint);
    if (windows)
        windows->Start();
    else
        bare->show();
    QApplication::exec();
    std::printf("%lld %ld\n", firstPaint.Microseconds, PeakKibibytes());
    return 0;
}

struct TStart {
    long long Microseconds;
    long Kibibytes;
};

TStart Run(const char* self, const char* kind) {
    const std::string command = std::string("'") + self + "' " + kind + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    TStart start{-1, -1};
    if (child) {
        if (std::fscanf(child, "%lld %ld", &start.Microseconds, &start.Kibibytes) != 2)
            start = {-1, -1};
        pclose(child);
    }
    return start;
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Compare(const char* self, int rounds) {
    std::vector<long long> trainerTimes, bareTimes;
    std::vector<long> trainerMemory, bareMemory;
    for (int round = 0; round < rounds; ++round) {
        const TStart trainer = Run(self, "trainer");
        const TStart bare = Run(self, "bare");
        if (trainer.Microseconds < 0 || bare.Microseconds < 0) {
            std::fprintf(stderr, "bench_startup: a start failed\n");
            return 1;
        }
        trainerTimes.push_back(trainer.Microseconds);
        bareTimes.push_back(bare.Microseconds);
        trainerMemory.push_back(trainer.Kibibytes);
        bareMemory.push_back(bare.Kibibytes);
    }
    const double time = double(Median(trainerTimes)), bareTime = double(Median(bareTimes));
    const double memory = double(Median(trainerMemory)), bareMem = double(Median(bareMemory));
    std::printf("%d starts each, medians\n", rounds);
    std::printf("%-22s %12s %14s\n", "", "first paint", "peak memory");
    std::printf("%-22s %9.1f ms %10.1f MiB\n", "trainer", time / 1000, memory / 1024);
    std::printf("%-22s %9.1f ms %10.1f MiB\n", "bare Qt main window", bareTime / 1000, bareMem / 1024);
    std::printf("%-22s %12.3f %14.3f\n", "ratio", time / bareTime, memory / bareMem);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "trainer" || mode == "bare")
        return StartOnce(argc, argv, mode == "trainer");
    return Compare(argv[0], mode.empty() ? 21 : std::max(1, std::atoi(mode.c_str())));
}
