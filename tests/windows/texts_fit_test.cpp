/*
 * Opens each window in both languages, filled with wide texts where it shows timetable data, and
 * fails if a control cuts its text. Each entry of kWindows prepares the files and the clock, shows
 * a window and brings it to the state to be examined. The test sets the language, calls that
 * entry, saves a picture and collects what CutTexts finds, leaving out the controls named in
 * kCutByDesign.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <set>
#include <tuple>

#include "calendar/form9.h"
#include "dailytools/form10.h"
#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/form8.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/testing/text_fit.h"
#include "reports/form3.h"
#include "structure/form4.h"
#include "support/case_names.h"
#include "timetable/form1.h"

// Every caption and box text of every window, in both languages, fits the part of its control that
// shows, in the face it is drawn in. A window joins the walk with one line in kWindows.
namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;

// Declared early because the two types need each other: WindowCase takes a TextsFit& in its
// function, and TextsFit has WindowCase in its parameter type.
class TextsFit;

struct WindowCase {
    const char* name;
    // Returns the window by reference, already shown, and it must stay loaded after the call
    // because the test goes on to measure it. The lambdas spell out the return type, since a
    // deduced one would try to copy the widget.
    std::function<QWidget&(TextsFit&)> open;
};

// Texts that a window cuts on purpose, as "Window.Control": none so far.
const std::set<QString> kCutByDesign = {};

// The widest texts a timetable holds: four characters of class, five of subject.
const QString kWideClass = QString::fromUtf8("7-Аб");
const QString kWideSubject = QString::fromUtf8("укр.м");

// The helpers are public here because the lambdas in kWindows call them from outside the class.
class TextsFit : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<WindowCase, int>> {
public:
    using MainWindowTest::LoadSchoolDay;
    using MainWindowTest::SetNow;
    // The timetable full of the widest texts, every cell and every palette slot.
    void WriteWideTimetable() {
        // Records are numbered from 1 and cells from 0: cell 39 has its class in record 40 and its
        // subject in record 80. The palettes follow in 81 to 90 and 91 to 100, so all 100 records
        // are written.
        const RecordFile file(ProgramFile("r.bzd"), 30);
        for (int c = 0; c < 40; ++c) {
            file.writeTagged(c + 1, TaggedValue::Text(kWideClass));
            file.writeTagged(c + 41, TaggedValue::Text(kWideSubject));
        }
        for (int k = 1; k <= 10; ++k) {
            file.writeTagged(80 + k, TaggedValue::Text(kWideClass));
            file.writeTagged(90 + k, TaggedValue::Text(kWideSubject));
        }
    }
    // Returns the window's own type, not QWidget, so that an entry can go on to click its controls
    // or fill its boxes.
    template <class W>
    W& Show() {
        W& window = program().show<W>();
        platform::testing::ShowForTest(window);
        return window;
    }
};

// The order inside an entry matters: the timetable file and the clock come before Show, so that
// the window loads them, and clicks come after it. New entries need a unique name, as it becomes
// part of the test's name and the picture's.
const WindowCase kWindows[] = {
    {"main_window_on_a_school_day",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         t.LoadSchoolDay(QTime(10, 0));
         return t.Show<Form5>();
     }},
    {"main_window_on_a_day_off",
     [](TextsFit& t) -> QWidget& {
         // A Saturday, so the window shows its texts for a day without lessons.
         t.SetNow(QDate(2026, 12, 26), QTime(10, 0));
         return t.Show<Form5>();
     }},
    {"timetable",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         return t.Show<Form1>();
     }},
    {"timetable_entering_the_timetable",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         Form1& timetable = t.Show<Form1>();
         timetable.Label15[Form1Mode::TimetableEntry].Click();
         return timetable;
     }},
    {"timetable_entering_data",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         Form1& timetable = t.Show<Form1>();
         timetable.Label15[Form1Mode::DataEntry].Click();
         timetable.Text1.SetText(kWideClass);
         timetable.Text2.SetText(kWideSubject);
         return timetable;
     }},
    {"timetable_counting_a_cell",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         Form1& timetable = t.Show<Form1>();
         // The mode has to be chosen first: a click on a cell gives the statistics line only in
         // this mode. Every cell holds the same pair, so the count is as large as the day's
         // lessons allow.
         timetable.Label15[Form1Mode::Statistics].Click();
         timetable.Label3[0].Click();
         return timetable;
     }},
    {"structure", [](TextsFit& t) -> QWidget& { return t.Show<Form4>(); }},
    {"calendar", [](TextsFit& t) -> QWidget& { return t.Show<Form9>(); }},
    {"help", [](TextsFit& t) -> QWidget& { return t.Show<Form8>(); }},
    {"help_notice",
     [](TextsFit& t) -> QWidget& {
         Form8& help = t.Show<Form8>();
         help.ShowTimeChangeNotice();
         return help;
     }},
    {"appearance", [](TextsFit& t) -> QWidget& { return t.Show<Form2>(); }},
    {"notes", [](TextsFit& t) -> QWidget& { return t.Show<Form7>(); }},
    {"calendar_plans",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         t.LoadSchoolDay(QTime(10, 0));
         return t.Show<Form10>();
     }},
    {"reports",
     [](TextsFit& t) -> QWidget& {
         t.WriteWideTimetable();
         t.LoadSchoolDay(QTime(10, 0));
         return t.Show<Form3>();
     }},
};

TEST_P(TextsFit, EveryCaptionAndBoxTextShowsWhole) {
    const auto& [window, language] = GetParam();
    // Set before the window opens, so that it is built with the captions of this language: 1 is
    // Russian, 0 Ukrainian.
    UseLanguage(std::int16_t(language));
    QWidget& shown = window.open(*this);
    platform::testing::SaveSnapshot(
        shown, QString("texts_fit_%1_%2").arg(window.name).arg(language == 1 ? "russian" : "ukrainian"));
    // Collects all cut texts before the check, so one failure lists each control with its text.
    QStringList cut;
    for (const platform::testing::CutText& text : platform::testing::CutTexts(shown)) {
        if (kCutByDesign.count(shown.objectName() + "." + text.control)) continue;
        cut << text.control + " (" + text.where + ") \"" + text.text + "\"";
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
}

// Pairs 14 entries with two languages, giving 28 tests. The suffix is needed because each window
// name occurs twice and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Windows, TextsFit,
                         ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Values(0, 1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1 ? "_russian" : "_ukrainian");
                         });

}  // namespace
