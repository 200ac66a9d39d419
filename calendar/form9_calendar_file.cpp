// The calendar window's load, its file and the shared calendar it publishes.
#include "calendar/calendar_file.h"
#include "calendar/calendar_texts.h"
#include "calendar/form9.h"
#include "model/module1.h"
#include "model/program.h"
#include "model/safe_file.h"
#include "model/save_failure.h"

void Form9::Form_Load() {
    LoadLanguageFlag(program_);
    ApplyCalendarLanguage();
    // The existence test looks in the current directory, the read in the program folder. Only a file
    // counts: a folder of that name holds no calendar, and the default is tried.
    const auto exists = [this](const QString& name) {
        return IsRegularFile(program_.services().folders.CurrentFile(name));
    };
    // Something else of that name (a pipe, a device) holds no calendar either, and is damaged.
    const platform::Folders& folders = program_.services().folders;
    if (KindOfPath(folders.CurrentFile(kWorkingCalendarFile)) == PathKind::Other)
        ReportDamagedFile(program_, folders.CurrentFile(kWorkingCalendarFile), std::nullopt);
    bool read = false;
    if (exists(kWorkingCalendarFile)) {
        read = LoadCalendarLines(kWorkingCalendarFile);
    } else if (exists(kDefaultCalendarFile)) {
        read = LoadCalendarLines(kDefaultCalendarFile);
    }
    if (read) ShowCalendarLines();
    PublishCalendar();
}

void Form9::Form_Unload() {
    SaveCalendar();
}

void Form9::Form_Save() {
    SaveCalendar();
}

void Form9::ApplyCalendarLanguage() {
    const std::array<TextPair, 12> pairs = CalendarCaptionPairs();
    const std::array<platform::Label*, 12> captions{&Label1,     &Label2,     &Label3,     &Label4,
                                                    &Label5,     &Label7,     &Label8,     &Label9,
                                                    &Label10[0], &Label10[1], &Label10[2], &Label10[3]};
    const std::int16_t flag = program_.module().LanguageFlag;
    for (std::size_t i = 0; i < pairs.size(); ++i) captions[i]->SetCaption(pairs[i].pick(flag));
    List1.SetToolTipText(CalendarListTip().pick(flag));
}

bool Form9::LoadCalendarLines(const QString& fileName) {
    // Only a regular file is read (a pipe would never give its end); anything else there is damaged.
    const QString path = program_.services().folders.ProgramFile(fileName);
    const std::optional<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes) {
        if (KindOfPath(path) == PathKind::Other) ReportDamagedFile(program_, path, std::nullopt);
        return false;
    }
    const QStringList kept = KeptCalendarLines(*bytes);
    if (ParseCalendarLines(kept, program_.services().regional).damaged)
        ReportDamagedFile(program_, path, bytes);
    List2.SetLines(kept);
    return true;
}

void Form9::ShowCalendarLines() {
    const ShownCalendar shown = ParseCalendarLines(List2.Lines(), program_.services().regional);
    List1.Clear();
    Text1.SetText(QString());
    for (int i = 0; i < 8; ++i) {
        if (!shown.pickers[i]) continue;
        platform::DatePicker& picker = i < 2 ? DTPicker1[i] : DTPicker2[i - 2];
        picker.SetValue(*shown.pickers[i]);
    }
    List1.AddItems(shown.holidayDates);
    Text1.SetText(shown.names);
}

void Form9::PublishCalendar() {
    Module1& m = program_.module();
    m.SchoolYear = {DTPicker1[0].Value(), DTPicker1[1].Value()};
    for (int k = 0; k <= 5; ++k) m.HolidayPeriods[k] = DTPicker2[k].Value();
    // Entry k at index k - 1, and the null date after the last, where the readers stop.
    const int n = List1.ListCount();
    m.PublicHolidayDates.assign(n + 1, QDate());
    m.PublicHolidayNames.assign(n + 1, QString());
    // Name k is typed line k + 1 of the names box; the box is read once, not once a line.
    const QStringList names = GetTextBoxLines(Text1);
    for (int k = 0; k < n; ++k) {
        m.PublicHolidayDates[k] = ParseCalendarDate(List1.List(k)).value_or(QDate());
        m.PublicHolidayNames[k] = names.value(k);
    }
}

CalendarContent Form9::CurrentContent() const {
    CalendarContent content;
    content.schoolYear = {DTPicker1[0].Value(), DTPicker1[1].Value()};
    for (int k = 0; k <= 5; ++k) content.holidayPeriods[k] = DTPicker2[k].Value();
    for (int k = 0; k < List1.ListCount(); ++k) content.holidayDates.append(List1.List(k));
    content.names = Text1.Text();
    return content;
}

// A file that cannot be written is reported; the calendar stays in the controls and nothing stops.
bool Form9::SaveCalendar() {
    const QString text = ComposeCalendarText(CurrentContent(), program_.services().regional);
    if (WriteCalendarFile(program_.services().folders, text)) return true;
    ReportSaveFailure(program_, kWorkingCalendarFile);
    return false;
}

bool Form9::SaveCalendarAsDefault() {
    const QString text = ComposeCalendarText(CurrentContent(), program_.services().regional);
    if (WriteDefaultCalendarFile(program_.services().folders, text)) return true;
    ReportSaveFailure(program_, kDefaultCalendarFile);
    return false;
}
