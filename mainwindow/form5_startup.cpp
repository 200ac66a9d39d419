// The main window's load: the start-up of the whole program, run again by the refresh and the language
// switch. It loads the calendar, structure and timetable windows hidden, reads the appearance, docks the
// window, classifies the day and, on a school day, starts the day tracker.
#include <QDir>
#include <QFileInfo>

#include "calendar/form9.h"
#include "dailytools/todays_note.h"
#include "mainwindow/day_classification.h"
#include "mainwindow/form5.h"
#include "mainwindow/main_window_placement.h"
#include "mainwindow/main_window_texts.h"
#include "mainwindow/period_finder.h"
#include "mainwindow/theme_colour.h"
#include "model/program.h"
#include "model/settings_file.h"
#include "timetable/form1.h"

namespace texts = main_window_texts;

void Form5::Form_Load() {
    auto& services = program_.services();
    Module1& m = program_.module();
    if (services.instance.PreviousInstance()) {
        program_.Quit();
        return;
    }
    services.windows.SetTopmost(*this);
    program_.form<Form9>();
    m.NoLessonsToday = 0;
    // The date picker, rich-text box and progress bar of this platform need no component files to copy.
    if (!QFileInfo::exists(services.folders.CurrentFile("pl"))) {
        // A folder that cannot be created is met again when a plan is opened; the start goes on.
        QDir().mkdir(services.folders.CurrentFile("pl"));
    }
    const Appearance appearance = ReadAppearance(services.folders.ProgramFile("cl.bzd")).value;
    m.ThemeColour = appearance.ThemeColour;
    m.Opacity = appearance.Opacity;
    m.BackgroundHidden = appearance.BackgroundHidden;
    PlaceDocked();
    BuildLessonBar();
    Shape1.SetHeight(LessonBarLength);
    LoadLanguageFlag(program_);
    SecondOfMinute = 0;
    ClassifyToday();
    ApplyEveryDayTexts();
    ApplyAppearance();
    Label12.SetCaption(services.regional.ShortDate(services.clock.Today()));
    BellSoundPath = services.folders.CurrentFile("mpause");
    PartSoundPath = services.folders.CurrentFile("mstrukture");
    ShowTodaysNote();
    Image10.SetPicture(Image11[0].Picture());
    SoundMuted = 0;
    ApplyToolTips();
}

void Form5::PlaceDocked() {
    Module1& m = program_.module();
    const auto& screen = program_.services().screen;
    const MainWindowPlacement place =
        ComputePlacement(screen.WidthTwips(), screen.HeightTwips(), Width(), Height());
    m.DockedLeft = place.DockedLeft;
    m.OpenLeft = place.OpenLeft;
    Move(m.DockedLeft, place.Top);
}

int Form5::TodaysWeekday() const {
    auto& services = program_.services();
    return services.regional.Weekday(services.clock.Today());
}

void Form5::ClassifyToday() {
    Module1& m = program_.module();
    auto& services = program_.services();
    const DayClassification day = ClassifyDay(m, services.clock.Today(), TodaysWeekday());
    switch (day.kind) {
        case DayKind::OutsideSchoolYear:
        case DayKind::HolidayPeriod:
            Label6.SetCaption(texts::HolidayCaptions[m.LanguageFlag == 1 ? 1 : 0]);
            break;
        case DayKind::PublicHoliday:
            Label6.SetCaption(day.holidayName);
            break;
        case DayKind::DayOff:
            m.MessageText = texts::DayOffMessage.pick(m.LanguageFlag);
            services.messages.Show(m.MessageText, platform::MsgBox::OkOnly, "Qm");
            Label6.SetCaption(texts::DayOffStatus.pick(m.LanguageFlag));
            break;
        case DayKind::SchoolDay:
            StartSchoolDay();
            return;
    }
    ClearLessonInfo();
    m.NoLessonsToday = 1;
}

void Form5::StartSchoolDay() {
    const auto flag = program_.module().LanguageFlag;
    Label1[2].SetCaption(texts::ElapsedCaption.pick(flag));
    Label1[3].SetCaption(texts::RemainingCaption.pick(flag));
    Label1[1].SetCaption(texts::LessonLengthTemplate.pick(flag));
    Label1[5].SetCaption(texts::BreakLengthTemplate.pick(flag));
    Label1[4].SetCaption(texts::BreakAfterTemplate.pick(flag));
    // A countdown that is running goes on: the finder's next find puts it in step with the clock.
    Timer2.SetEnabled(true);
    ListTodaysLessons();
}

void Form5::ApplyEveryDayTexts() {
    const auto flag = program_.module().LanguageFlag;
    Label13.SetCaption(texts::RefreshCommand.pick(flag));
    Label15[0].SetCaption(texts::TimetableMenu.pick(flag));
    Label15[1].SetCaption(texts::ReportMenu.pick(flag));
    Label18.SetCaption(texts::LanguageSwitch.pick(flag));
    // The captions take their width here, in the window's language, and nowhere before: the window then
    // lays out no text until its hidden windows are built, while the fonts are read on a thread of their own.
    for (platform::Label* label : {&Label13, &Label15[0], &Label15[1], &Label15[2]}) FitToCaption(*label);
    // The about panel draws the picture of its language only when it is first opened.
    const platform::Image& about = flag == 1 ? Image7 : Image9;
    Picture1.SetPictureLater([&about] { return about.Picture(); });
}

void Form5::ApplyAppearance() {
    Module1& m = program_.module();
    if (m.ThemeColour != 0) SetThemeColour(program_, platform::Colour(m.ThemeColour));
    if (m.Opacity == 0) m.Opacity = 255;
    SetWindowOpacity(program_, *this, m.Opacity);
    Image2[3].SetVisible(m.BackgroundHidden != 1);
}

void Form5::ShowTodaysNote() {
    Text1.SetText(QString());
    Text1.SetVisible(false);
    const auto& folders = program_.services().folders;
    const QDate today = program_.services().clock.Today();
    PurgePassedNotes(folders, today);
    const std::optional<QString> note = TakeTodaysNote(folders, today);
    if (!note) return;
    Text1.SetVisible(true);
    Text1.SetText(*note);
    // Open, so that the note can be read; a click on it hides it and docks the window.
    UndockMainWindow();
}

void Form5::ApplyToolTips() {
    const auto flag = program_.module().LanguageFlag;
    Label18.SetToolTipText(texts::LanguageSwitchTip.pick(flag));
    Image12.SetToolTipText(texts::CalendarTip.pick(flag));
    Image20.SetToolTipText(texts::NoticeTip.pick(flag));
    Image6.SetToolTipText(texts::NotesTip.pick(flag));
    Image13.SetToolTipText(texts::PlansTip.pick(flag));
    Combo1.SetToolTipText(texts::TodaysLessonsTip.pick(flag));
}

void Form5::ListTodaysLessons() {
    auto& services = program_.services();
    const QDate today = services.clock.Today();
    const int weekday = services.regional.Weekday(today);
    Combo1.Clear();
    Combo1.AddItem(texts::ListHeadingIndent + services.regional.WeekdayName(today));
    // Only a school day has a timetable column to list.
    if (weekday > SchoolDaysPerWeek) return;
    for (int i = 1; i <= TrackedLessons(program_.module().DaySettings); ++i) {
        const TimetableCell cell = GetTimetableCell(program_, CellIndex(weekday, i));
        Combo1.AddItem(" " + QString::number(i) + texts::ListItemLessonMark + cell.ClassText + " " +
                       cell.SubjectText);
    }
}
