// Time to the main window's first paint, and peak memory, of the trainer started as the program
// starts it (all six windows created, the main one shown) beside two bare Qt references: a main
// window with a three-item menu bar and one label, of the trainer's client size ("bare"), and the
// same placed and sized by its outer frame as the trainer is ("bare-outer"). Each start is a
// process of its own, on the platform given: offscreen by default, or xcb on the X display at hand
// (bench/bench-x11.sh runs it under Xvfb with and without a window manager).
//   bench_startup [rounds] [platform]          runs the kinds in turns, prints medians and ratios
//   bench_startup trainer|bare|bare-outer [platform]   one start: "<µs to first paint> <peak KiB>"

#include "Application.h"
#include "Look.h"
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

// Applies the outer geometry at the show and the moves after it, as the trainer's windows do.
class TOuterFollower : public QObject {
public:
    explicit TOuterFollower(Look::TOuterGeometry& outer) : outer(outer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Move)
            outer.Apply(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    Look::TOuterGeometry& outer;
};

long PeakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int StartOnce(int argc, char* argv[], const std::string& kind, const char* platform) {
    const bool trainer = kind == "trainer";
    const TClock::time_point start = TClock::now();
    qputenv("QT_QPA_PLATFORM", platform);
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
        if (kind == "bare-outer") {
            static Look::TOuterGeometry outer(Design::Form1Frame);
            outer.Apply(*bare);
            bare->installEventFilter(new TOuterFollower(outer));
        }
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

TStart Run(const char* self, const char* kind, const char* platform) {
    const std::string command = std::string("'") + self + "' " + kind + " '" + platform + "' 2>/dev/null";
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

int Compare(const char* self, int rounds, const char* platform) {
    const char* const kinds[] = {"trainer", "bare", "bare-outer"};
    std::vector<long long> times[3];
    std::vector<long> memory[3];
    for (int round = 0; round < rounds; ++round) {
        for (int kind = 0; kind < 3; ++kind) {
            const TStart start = Run(self, kinds[kind], platform);
            if (start.Microseconds < 0) {
                std::fprintf(stderr, "bench_startup: a start failed\n");
                return 1;
            }
            times[kind].push_back(start.Microseconds);
            memory[kind].push_back(start.Kibibytes);
        }
    }
    std::printf("%d starts each on %s, interleaved, medians\n", rounds, platform);
    std::printf("%-34s %12s %14s\n", "", "first paint", "peak memory");
    const char* const names[] = {"trainer", "bare Qt main window", "bare, the trainer's outer size"};
    for (int kind = 0; kind < 3; ++kind)
        std::printf("%-34s %9.1f ms %10.1f MiB\n", names[kind], double(Median(times[kind])) / 1000,
                    double(Median(memory[kind])) / 1024);
    for (int kind = 1; kind < 3; ++kind)
        std::printf("ratio to the %-21s %12.3f %14.3f\n", kind == 1 ? "bare window" : "same-size bare",
                    double(Median(times[0])) / double(Median(times[kind])),
                    double(Median(memory[0])) / double(Median(memory[kind])));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const char* platform = argc > 2 ? argv[2] : "offscreen";
    if (mode == "trainer" || mode == "bare" || mode == "bare-outer")
        return StartOnce(argc, argv, mode, platform);
    return Compare(argv[0], mode.empty() ? 21 : std::max(1, std::atoi(mode.c_str())), platform);
}
