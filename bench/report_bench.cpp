// The report build of a whole school year (1 September to 31 May, with its holidays and public holidays)
// for a timetable of 40 distinct pairs, the engine and the view together, against putting the same
// finished text into the view in one call; both in the same run, on the shown report window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "calendar/form9.h"
#include "model/program.h"
#include "platform/application_setup.h"
#include "platform/testing/fakes.h"
#include "reports/form3.h"
#include "timetable/form1.h"

namespace {

struct ReportRun {
    platform::testing::FakeServices fakes;
    std::unique_ptr<Program> program;
    Form3* window = nullptr;
    QString finishedText;

    ReportRun() {
        fakes.clock.Set(QDate(2026, 5, 31), QTime(12, 0));
        program = std::make_unique<Program>(fakes.services());
        Module1& m = program->module();
        m.DaySettings.LessonsPerDay = MaxLessonsPerDay;
        program->form<Form9>();
        m.SchoolYear = {QDate(2025, 9, 1), QDate(2026, 5, 31)};
        m.HolidayPeriods = {QDate(2025, 10, 27), QDate(2025, 11, 2), QDate(2025, 12, 29),
                            QDate(2026, 1, 11),  QDate(2026, 3, 23), QDate(2026, 3, 29)};
        m.PublicHolidayDates = {QDate(2025, 10, 14), QDate(2025, 12, 25), QDate(2026, 3, 8),
                                QDate(2026, 4, 12),  QDate(2026, 5, 1),   QDate()};
        // Every cell its own pair: eight classes a day, five subjects.
        Form1& timetable = program->form<Form1>();
        for (int d = 1; d <= SchoolDaysPerWeek; ++d) {
            for (int l = 1; l <= MaxLessonsPerDay; ++l) {
                timetable.Label3[CellIndex(d, l)].SetCaption(QString::number(l + 3) + QChar(0x0410 + d));
                timetable.Label4[CellIndex(d, l)].SetCaption(QString::fromUtf8("предм") + QString::number(d));
            }
        }
        QDir(fakes.folders.ProgramFolder()).mkpath("pl");
        window = &program->show<Form3>();
        window->show();
        (void)QTest::qWaitForWindowExposed(window, 1000);
        window->Timer1.SetEnabled(false);
        window->RangeStart = m.SchoolYear[0];
        window->RangeEnd = m.SchoolYear[1];
        // The first build makes the 40 empty plan files; later ones find them.
        Build();
        finishedText = window->RichTextBox1.Text();
    }
    void Build() {
        window->RichTextBox1.SetVisible(false);
        window->BuildReports();
    }
    void PutFinishedText() {
        window->RichTextBox1.SetVisible(false);
        window->RichTextBox1.SetText(finishedText);
        window->RichTextBox1.SetVisible(true);
    }
};

ReportRun* run = nullptr;

void BM_ReportBuildOfASchoolYear(benchmark::State& state) {
    for (auto _ : state) run->Build();
}
BENCHMARK(BM_ReportBuildOfASchoolYear)->Unit(benchmark::kMillisecond);

void BM_FinishedTextIntoTheView(benchmark::State& state) {
    for (auto _ : state) run->PutFinishedText();
}
BENCHMARK(BM_FinishedTextIntoTheView)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The two taken in turn, so that a change in the machine's load falls on both alike.
struct Figures {
    double baselineMs, buildMs;
};
Figures MeasureInTurn(int runs) {
    std::vector<double> baseline, build;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run->PutFinishedText();
        baseline.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        run->Build();
        build.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {Median(baseline), Median(build)};
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetUpApplication();
    ReportRun report;
    run = &report;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const Figures figures = MeasureInTurn(201);
    std::printf(
        "\nschool-year report, 40 pairs, %d journal lines, %lld characters (medians of 201, in turn):\n",
        report.window->List2.ListCount(), static_cast<long long>(report.finishedText.size()));
    std::printf("finished text into the view %.3f ms, whole build %.3f ms, ratio %.2f\n", figures.baselineMs,
                figures.buildMs, figures.buildMs / figures.baselineMs);
    // A range four times as long takes about four times as long: the filling stays linear.
    report.window->RangeStart = QDate(2022, 6, 1);
    const Figures longer = MeasureInTurn(21);
    std::printf("4 years of range: whole build %.3f ms, %.2f times the school year's\n", longer.buildMs,
                longer.buildMs / figures.buildMs);
    return 0;
}
