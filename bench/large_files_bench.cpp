// Qm's start-up on large data files: a calendar with thousands of public holidays, and data files of
// 10 MB of every kind, each read by the whole start-up of the main window (which loads the calendar,
// the structure and the timetable windows) on the fake services, to the loaded main window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <memory>

#include "mainwindow/form5.h"
#include "model/program.h"
#include "platform/application_setup.h"
#include "platform/testing/fakes.h"

namespace {

constexpr qsizetype kTenMegabytes = 10 * 1024 * 1024;

// The calendar file's headings and dates, in Windows-1251 with CR LF.
QByteArray CalendarHead() {
    QByteArray head;
    const char* dates[] = {"01.09.2026", "31.05.2027", "26.10.2026", "01.11.2026",
                           "28.12.2026", "10.01.2027", "22.03.2027", "28.03.2027"};
    const QByteArray heading = "   \xEF\xF0\xE0\xE7\xE4\xED\xE8\xEA\xE8    ";
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) head += QByteArray("   heading\r\n");
        head += QByteArray(dates[i]) + "\r\n";
    }
    return head + heading + "\r\n";
}

// n public-holiday lines, each a date, three spaces and a name of 20 Cyrillic letters.
QByteArray CalendarWithHolidays(qsizetype n) {
    QByteArray bytes = CalendarHead();
    const QDate first(2026, 9, 1);
    for (qsizetype k = 0; k < n; ++k) {
        bytes += first.addDays(k % 270).toString("dd.MM.yyyy").toLatin1() + "   ";
        bytes += QByteArray(20, char(0xE0 + k % 32)) + "\r\n";
    }
    return bytes + "\r\n";
}

QByteArray CalendarOfTenMegabytes() {
    return CalendarWithHolidays(kTenMegabytes / 35);
}

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (qsizetype i = 0; i < size; ++i) bytes[i] = char(generator.bounded(256));
    return bytes;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// One start-up of the main window on a fresh folder that holds the given file.
void StartUpWith(benchmark::State& state, const QString& name, const QByteArray& bytes) {
    for (auto _ : state) {
        state.PauseTiming();
        auto fakes = std::make_unique<platform::testing::FakeServices>();
        fakes->clock.Set(QDate(2026, 12, 21), QTime(10, 0));
        Write(fakes->folders.ProgramFile(name), bytes);
        state.ResumeTiming();
        {
            Program program(fakes->services());
            benchmark::DoNotOptimize(&program.form<Form5>());
            state.PauseTiming();
        }
        fakes.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_CalendarHolidays(benchmark::State& state) {
    StartUpWith(state, "param.txt", CalendarWithHolidays(state.range(0)));
}
BENCHMARK(BM_CalendarHolidays)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(16000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_TenMegabyteCalendarOfHolidays(benchmark::State& state) {
    StartUpWith(state, "param.txt", CalendarOfTenMegabytes());
}
void BM_TenMegabyteCalendarOfOneLine(benchmark::State& state) {
    StartUpWith(state, "param.txt", CalendarHead() + QByteArray(kTenMegabytes, 'x'));
}
void BM_TenMegabyteCalendarOfEmptyLines(benchmark::State& state) {
    QByteArray lines;
    for (qsizetype i = 0; i < kTenMegabytes / 2; ++i) lines += "\r\n";
    StartUpWith(state, "param.txt", CalendarHead() + lines);
}
void BM_TenMegabyteCalendarOfRandomBytes(benchmark::State& state) {
    StartUpWith(state, "param.txt", RandomBytes(kTenMegabytes));
}
void BM_TenMegabyteTimetable(benchmark::State& state) {
    StartUpWith(state, "r.bzd", RandomBytes(kTenMegabytes));
}
void BM_TenMegabyteDayStructure(benchmark::State& state) {
    StartUpWith(state, "rr.bzd", RandomBytes(kTenMegabytes));
}
void BM_TenMegabyteSettings(benchmark::State& state) {
    StartUpWith(state, "cl.bzd", RandomBytes(kTenMegabytes));
}
BENCHMARK(BM_TenMegabyteCalendarOfHolidays)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenMegabyteCalendarOfOneLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenMegabyteCalendarOfEmptyLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenMegabyteCalendarOfRandomBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenMegabyteTimetable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenMegabyteDayStructure)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TenMegabyteSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
