#pragma once

#include <QString>

#include "mainwindow/companion_placement.h"
#include "mainwindow/countdown.h"
#include "platform/controls.h"

class Program;
class Form8;

// The main window: a narrow borderless window docked at the right edge of the screen that follows the
// school day and opens every other window.
class Form5 : public platform::Form {
public:
    explicit Form5(Program& program);

    // --- Background, colour layer and the transparent drag areas (bottom of the stack).
    // (3) the background picture over the whole window, (0) the strip at the left edge.
    platform::ControlArray<platform::Image> Image2{"Image2", {0, 3}};
    // The colour layer that carries the theme colour.
    platform::Shape Shape3{"Shape3"};
    platform::Label Label2{"Label2"};    // middle area
    platform::Label Label14{"Label14"};  // top band
    platform::Label Label16{"Label16"};  // bottom band

    // The length of the bar that stands for one whole period, in twips.
    static constexpr double LessonBarLength = 5535;

    // --- The lesson bar: part I (0, green, bottom), part II (1, yellow), part III (2, red, top), and the
    // progress cover Shape1 that shrinks from the bottom as the period runs.
    platform::PictureBox Picture4{"Picture4"};
    platform::ControlArray<platform::Shape> Shape4{"Shape4", 0, 2};
    platform::Shape Shape1{"Shape1"};

    // --- The lesson panel.
    platform::PictureBox Picture2{"Picture2"};
    // The first and second line: copies of the caption templates.
    platform::ControlArray<platform::Label> Label10{"Label10", 0, 1};
    // The current lesson number and the class and subject of the current lesson (or the day's status).
    platform::Label Label5{"Label5"};
    platform::Label Label6{"Label6"};
    platform::Label Label7{"Label7"};    // length of the period in minutes
    platform::Label Label11{"Label11"};  // from-time
    platform::Label Label17{"Label17"};  // to-time
    platform::Label Label8{"Label8"};    // minutes passed
    platform::Label Label9{"Label9"};    // minutes left
    // (2) and (3) the minute captions in the panel; (0), (1), (4), (5) the caption templates, kept outside
    // the visible width of the window.
    platform::ControlArray<platform::Label> Label1{"Label1", 0, 5};

    // --- Today's lessons, today's note, the about panel, the date and the clock.
    platform::ComboBox Combo1{"Combo1", platform::ComboStyle::DropDownList};
    platform::TextBox Text1{"Text1", platform::TextBox::Lines::Multi};
    platform::PictureBox Picture1{"Picture1"};
    platform::Label Label12{"Label12"};  // today's date
    platform::Label Label4{"Label4"};    // the clock

    // --- The top row: language switch, calendar, refresh, notice, notes, appearance, help, exit.
    platform::Label Label18{"Label18"};
    platform::Image Image12{"Image12"};
    platform::Label Label13{"Label13"};
    platform::Image Image20{"Image20"};
    platform::Image Image6{"Image6"};
    platform::Image Image3{"Image3"};
    platform::Image Image1{"Image1"};
    platform::Image Image5{"Image5"};
    platform::Image Image13{"Image13"};  // calendar plans

    // --- The menu (timetable, report, structure) with its highlight shapes, the sound switch and the
    // about button with its overlay.
    platform::ControlArray<platform::Shape> Shape5{"Shape5", 0, 2};
    platform::ControlArray<platform::Label> Label15{"Label15", 0, 2};
    platform::Image Image10{"Image10"};
    platform::Image Image4{"Image4"};
    platform::Shape Shape7{"Shape7"};

    // --- Picture holders outside the visible width: sound on (0) and off (1); the about pictures,
    // Russian (Image7) and Ukrainian (Image9).
    platform::ControlArray<platform::Image> Image11{"Image11", 0, 1};
    platform::Image Image7{"Image7"};
    platform::Image Image9{"Image9"};

    // --- The day tracker's timers: countdown, period finder, clock.
    platform::Timer Timer1{"Timer1"};
    platform::Timer Timer2{"Timer2"};
    platform::Timer Timer3{"Timer3"};

    // The day tracker's state, as long as the window lives.
    int LessonIndex = 0;
    double MinutesIntoLesson = 0;
    double CoverStep = 0;
    double PeriodSeconds = 0;
    int TickCount = 0;
    int SecondOfMinute = 0;
    QString BellSoundPath;
    QString PartSoundPath;
    int SoundMuted = 0;

    // Stops and restarts the day tracking with the bell times and lesson parts as they are now.
    void RestartLessonTracking();
    // How many of the coming countdown ticks (at most `most`) ring nothing, step no caption and leave the
    // cover on its pixels.
    int QuietCountdownTicks(int most) const;
    // Refills today's lesson list.
    void ListTodaysLessons();
    QString CurrentLessonNumber() const { return Label5.Caption(); }
    QString DayStatus() const { return Label6.Caption(); }

    // The day tracker's operations.
    void BuildLessonBar();
    void ClearLessonInfo();
    void PlaySignal(const QString& path);

    // The shell. The window stands docked at the right screen edge (Left = DockedLeft), open (OpenLeft),
    // or wherever a drag left it; only Left changes, never Top.
    void DockMainWindow();
    void UndockMainWindow();
    // Opens the docked window; docks it from every other place.
    void ToggleDocked();
    // Shows the window (a reference to it loads it first) and docks the main window.
    void OpenDockedWindow(platform::Form& window);
    // Left, then Top, of a companion window beside the main window.
    void PlaceBesideMainWindow(platform::Form& window, Companion which);
    void PlaceCompanionWindows(CompanionSet windows);
    // The load again, then the open place.
    void RefreshMainWindow();
    // Stores the other language in cl.bzd, reads it back and refreshes the window in it.
    void SwitchLanguage();
    void ToggleSound();
    void ToggleAboutPanel();

    // Stops the tracking and closes every window, this one last: the program ends.
    void ExitProgram();
    // Unloads the other windows in their order (each saves as it unloads), then this one.
    void CloseAllWindows();

    void Form_Load() override;
    void Form_Unload() override;

private:
    // Construction, in stacking order from the bottom.
    void PlaceBackground();
    void PlaceLessonBar();
    void PlaceLessonPanel();
    void PlaceDayBoxes();
    void PlaceTopRow();
    void PlaceMenuAndButtons();
    void PlacePictureHolders();
    void SetUpTimers();

    // Steps of the load.
    void PlaceDocked();
    void ClassifyToday();
    void StartSchoolDay();
    void ApplyEveryDayTexts();
    void ApplyAppearance();
    void ApplyToolTips();
    void ShowTodaysNote();

    void StopTimers();

    // The shell's handlers, wired by WireShell.
    void WireShell();
    void Label15_Click(int index);
    // The main window opens, the appearance window is placed beside it and shown.
    void Image3_Click();
    // The main window moves right of its open place, the help window is shown and placed left of it; the
    // caller chooses the help text or the notice.
    Form8& OpenHelpWindow();
    void Text1_Click();
    // The left button alone drags the window; any button then re-places the companion windows.
    void DragAndPlace(const platform::MouseEvent& e, CompanionSet companions);
    // Pointer-over effects: each effect lasts until the pointer reaches the area that clears it.
    void TopRowButton_MouseMove(platform::Image& button);
    void Label13_MouseMove();
    void Label14_MouseMove();
    void Label15_MouseMove(int index);
    void Label16_MouseMove();
    void Image4_MouseMove();
    void Label2_MouseMove();

    // The timers' ticks.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void LessonFound(int i, double m, int s);
    void BreakFound(int i, double m, int s);
    void NoPeriod(int n, double minuteOfDay);
    void ApplyMinuteCaptions();
    CountdownState Countdown() const;
    CountdownRules CountdownRulesNow() const;

    int TodaysWeekday() const;
    // The refresh command and the menu captions take the width of their text, as auto-sized labels do.
    static void FitToCaption(platform::Label& label);

    Program& program_;
};
