#pragma once

#include "platform/controls.h"
#include "platform/line_list.h"

class Program;
struct CalendarContent;

// The window-level variables of the calendar window, kept across its unloads.
struct Form9State {
    // The file-menu item shown highlighted, or -1 for none.
    int MenuHighlight = -1;
};

// The calendar window: the school year, the three holiday periods and the public holidays, kept in
// param.txt (param1.txt the default). While it is loaded the calendar lives in its controls.
class Form9 : public platform::Form {
public:
    explicit Form9(Program& program);

    // School year: the caption and its two pickers, (0) first and (1) last day.
    platform::Label Label1{"Label1"};
    // Holidays: the block heading, the autumn (Label5), winter (Label4) and spring (Label3) rows.
    platform::Label Label2{"Label2"};
    platform::Label Label5{"Label5"};
    platform::Label Label4{"Label4"};
    platform::Label Label3{"Label3"};
    // Public holidays: the block heading and the headings over the dates and the names.
    platform::Label Label7{"Label7"};
    platform::Label Label8{"Label8"};
    platform::Label Label9{"Label9"};
    // The red dotted lines between the blocks and the tinted bars at their starts.
    platform::ControlArray<platform::Line> Line2{"Line2", 0, 1};
    platform::Shape Shape4{"Shape4"};
    platform::Shape Shape3{"Shape3"};
    platform::Shape Shape2{"Shape2"};
    // The area around the open file menu: the pointer over it closes the menu.
    platform::Label Label11{"Label11"};
    platform::ControlArray<platform::DatePicker> DTPicker1{"DTPicker1", 0, 1};
    // (0) autumn from, (1) autumn to, (2) winter from, (3) winter to, (4) spring from, (5) spring to.
    platform::ControlArray<platform::DatePicker> DTPicker2{"DTPicker2", 0, 5};
    // The public holiday to add.
    platform::DatePicker DTPicker3{"DTPicker3"};
    // The public-holiday dates in the order added, and their names, one typed line each.
    platform::ListBox List1{"List1"};
    platform::TextBox Text1{"Text1", platform::TextBox::Lines::Multi};
    // Never seen: the kept lines of the calendar file read last.
    platform::LineList List2{"List2"};
    // The file menu: header, four items and two separators.
    platform::Frame Frame1{"Frame1"};
    platform::Label Label6{"Label6"};
    platform::ControlArray<platform::Label> Label10{"Label10", 0, 3};
    platform::ControlArray<platform::Line> Line1{"Line1", 0, 1};
    // The warning icon of a refused or corrected pick.
    platform::Image Image2{"Image2"};

    void Form_Load() override;
    void Form_Unload() override;
    void Form_Save() override;

    // The calendar file: reading it into List2, showing the kept lines, publishing and saving.
    bool LoadCalendarLines(const QString& fileName);
    void ShowCalendarLines();
    void PublishCalendar();
    bool SaveCalendar();
    bool SaveCalendarAsDefault();

    // Editing: the checks run when a picker's drop-down calendar closes.
    void CheckSchoolYearPick(int k);
    void CheckHolidayPeriodPick(int k);
    void AddPublicHoliday();
    void RemovePublicHoliday();

    // The file menu.
    void ToggleCalendarMenu();
    void HighlightMenuItem(int k);
    void RunCalendarMenuCommand(int k);

    static constexpr double kMenuClosedHeight = 195;
    static constexpr double kMenuOpenHeight = 1395;

private:
    void ApplyCalendarLanguage();
    CalendarContent CurrentContent() const;
    void ShowWarning(bool shown);
    void WarningClicked();
    void CloseMenu();
    void ClearMenuHighlight();

    Program& program_;
    Form9State& state_;
};
