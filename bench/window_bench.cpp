// The first opening of every window in a running program: the window's load (when it was not loaded
// yet) and its show up to its first frame flushed, as a click on the main window's menu opens it. The
// main window is open and idle before each measured opening; the main window's own figure is the whole
// start of the program's windows (its load loads the windows it needs hidden).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <memory>

#include "calendar/form9.h"
#include "dailytools/form10.h"
#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/form8.h"
#include "mainwindow/form5.h"
#include "model/program.h"
#include "platform/application_setup.h"
#include "platform/testing/fakes.h"
#include "probe/server_round_trip.h"
#include "reports/form3.h"
#include "structure/form4.h"
#include "timetable/form1.h"

namespace {

// Waits until a window has handled its first expose: it paints and flushes its backing store there.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstFrame() override { qApp->removeEventFilter(this); }
    void Wait() {
        while (!exposed_)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        // The expose's own handler has returned: the frame is flushed; on X it reaches the server.
        WaitForWindowServer();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == window_.windowHandle() &&
            window_.windowHandle()->isExposed()) {
            exposed_ = true;
        }
        return false;
    }

private:
    QWidget& window_;
    bool exposed_ = false;
};

// A program on fake services during a lesson of a school day.
struct Run {
    Run() {
        fakes.clock.Set(QDate(2026, 10, 13), QTime(9, 10, 0));
        program = std::make_unique<Program>(fakes.services());
    }
    platform::testing::FakeServices fakes;
    std::unique_ptr<Program> program;
};

template <class F>
void Open(Program& program) {
    F& window = program.form<F>();
    FirstFrame frame(window);
    program.Show(window);
    frame.Wait();
}

void BM_MainWindowFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        QElapsedTimer timer;
        timer.start();
        Open<Form5>(*run.program);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_MainWindowFirstOpening)
    ->Name("first opening/Form5 main window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

template <class F>
void BM_FirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        Run run;
        Open<Form5>(*run.program);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        Open<F>(*run.program);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}
#define QM_FIRST_OPENING(F, what)            \
    BENCHMARK_TEMPLATE(BM_FirstOpening, F)   \
        ->Name("first opening/" #F " " what) \
        ->UseManualTime()                    \
        ->Unit(benchmark::kMillisecond)      \
        ->Iterations(15)
QM_FIRST_OPENING(Form1, "timetable");
QM_FIRST_OPENING(Form2, "appearance");
QM_FIRST_OPENING(Form3, "report");
QM_FIRST_OPENING(Form4, "structure");
QM_FIRST_OPENING(Form7, "notes");
QM_FIRST_OPENING(Form8, "help");
QM_FIRST_OPENING(Form9, "calendar");
QM_FIRST_OPENING(Form10, "calendar plans");

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetUpApplication();
    app.setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
