// Start-up of Qm's main window (with every window its load loads) against an empty Qt window, both to
// the first painted frame offscreen; the resident memory of both, each in a process of its own; and the
// CPU time of one hour of the main window's ticking under the fake clock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "mainwindow/form5.h"
#include "model/program.h"
#include "platform/testing/fakes.h"

namespace {

// Waits until the window has painted its first frame.
class FirstFrame : public QObject {
public:
    // Only events delivered from here on are seen, so it must be made before the window's first
    // Paint goes out.
    explicit FirstFrame(QWidget& window) { window.installEventFilter(this); }
    // processEvents returns once nothing is pending, so the loop polls without sleeping and adds
    // no idle wait to the measured time. Only a Paint ends it: the window must be shown before the
    // call.
    void Wait() {
        while (!painted_) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The filter runs before the window's own handler. Wait looks at the flag only after
        // processEvents returns, and by then the Paint, let through with false, has been handled.
        if (event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    bool painted_ = false;
};

void StartEmptyWindow() {
    QWidget window;
    window.resize(249, 400);
    FirstFrame frame(window);
    window.show();
    frame.Wait();
}

struct QmRun {
    platform::testing::FakeServices fakes;
    std::unique_ptr<Program> program;
    void Start() {
        program = std::make_unique<Program>(fakes.services());
        Form5& main = program->show<Form5>();
        FirstFrame frame(main);
        frame.Wait();
    }
};

void StartQm() {
    QmRun run;
    run.Start();
}

// Each time covers the whole call, teardown included. The middle of the sorted times is taken, so
// one slow run cannot shift the result much: of 15, index 7 is the eighth smallest. runs must be
// at least 1.
double SecondsOf(void (*start)(), int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        start();
        times.push_back(timer.nsecsElapsed() / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// User plus system time of the whole process since its start, so callers subtract two readings.
// 1.25 s user and 0.5 s system give 1 + 0 + 750000 / 1e6 = 1.75.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One hour of a school day: the clock, the period finder and the countdown tick once a second.
double CpuOfOneHourOfTicking() {
    QmRun run;
    run.fakes.clock.Set(QDate(2026, 12, 21), QTime(9, 30, 0));
    run.Start();
    // The calendar can be set only after Start, which creates the program holding it; Form_Load
    // then runs over the new values.
    Module1& m = run.program->module();
    m.SchoolYear = {QDate(2026, 9, 1), QDate(2027, 5, 31)};
    m.HolidayPeriods = {};
    m.PublicHolidayDates.clear();
    m.PublicHolidayNames.clear();
    Form5& main = run.program->form<Form5>();
    main.Form_Load();
    const double before = CpuSeconds();
    // Takes the fake clock from 9:30:00 to 10:30:00 without real waiting; a timer that is off at a
    // given second is passed over.
    for (int second = 0; second < 3600; ++second) {
        run.fakes.clock.Advance(1);
        for (platform::Timer* timer : {&main.Timer3, &main.Timer2, &main.Timer1}) {
            if (timer->Enabled()) timer->Fire();
        }
    }
    return CpuSeconds() - before;
}

long ResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   51234 kB" loses its six-character label, then the blanks around
        // the rest, and the part before the next space is 51234.
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// A process of its own that starts, paints its first frame, prints its resident memory and ends: the wall
// time of the whole run is the start-up from nothing, Qt's own start included.
struct ChildRun {
    long residentKb = -1;
    double seconds = 0;
};

ChildRun RunChild(const QString& self, const QString& mode) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(self, {mode});
    child.waitForFinished(60000);
    return {child.readAllStandardOutput().trimmed().toLong(), timer.nsecsElapsed() / 1e9};
}

ChildRun MedianChildRun(const QString& self, const QString& mode, int runs) {
    std::vector<ChildRun> all;
    for (int i = 0; i < runs; ++i) all.push_back(RunChild(self, mode));
    // Whole runs are sorted by time: the memory returned is that of the run with the median time,
    // not the median of the memory figures.
    std::sort(all.begin(), all.end(),
              [](const ChildRun& a, const ChildRun& b) { return a.seconds < b.seconds; });
    return all[all.size() / 2];
}

void BM_EmptyWindowToFirstFrame(benchmark::State& state) {
    for (auto _ : state) StartEmptyWindow();
}
BENCHMARK(BM_EmptyWindowToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_QmStartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) StartQm();
}
BENCHMARK(BM_QmStartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // it; a value already given is kept, and the child processes inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString(argv[1]) : QString();
    if (mode == "--resident-empty" || mode == "--resident-qm") {
        // Made in both modes, so the fake services weigh on both memory figures; only Start adds
        // the program.
        QmRun run;
        if (mode == "--resident-qm") {
            run.Start();
        } else {
            QWidget window;
            FirstFrame frame(window);
            window.show();
            frame.Wait();
            std::printf("%ld\n", ResidentKilobytes());
            return 0;
        }
        std::printf("%ld\n", ResidentKilobytes());
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double empty = SecondsOf(StartEmptyWindow, 15);
    const double qm = SecondsOf(StartQm, 15);
    const QString self = QCoreApplication::applicationFilePath();
    const ChildRun emptyRun = MedianChildRun(self, "--resident-empty", 7);
    const ChildRun qmRun = MedianChildRun(self, "--resident-qm", 7);
    const double hour = CpuOfOneHourOfTicking();
    std::printf(
        "\nin a running process, show to the first frame (median of 15): empty window %.2f ms, qm %.2f ms\n",
        empty * 1e3, qm * 1e3);
    std::printf(
        "a new process to the first frame (median of 7): empty window %.1f ms, qm %.1f ms, ratio %.2f\n",
        emptyRun.seconds * 1e3, qmRun.seconds * 1e3, qmRun.seconds / emptyRun.seconds);
    // An empty-window figure of 0 or -1 means no reading, and the ratio then prints as 0.
    std::printf("resident memory after the first frame: empty window %ld KiB, qm %ld KiB, ratio %.2f\n",
                emptyRun.residentKb, qmRun.residentKb,
                emptyRun.residentKb > 0 ? double(qmRun.residentKb) / emptyRun.residentKb : 0.0);
    std::printf("one hour of ticking: %.1f ms of CPU time, %.6f%% of the hour\n", hour * 1e3,
                hour / 3600 * 100);
    return 0;
}
