#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "model/day_records.h"

class Program;
class QWidget;
namespace platform {
class TextBox;
}

// The variables that the windows share.
struct Module1 {
    // 1 selects the Russian texts, 0 the Ukrainian ones.
    std::int16_t LanguageFlag = 0;
    // The chosen member of a text pair, just before it is shown.
    QString MessageText;

    DaySettingsRecord DaySettings;
    BellScheduleRecord BellSchedule;

    // First and last day of the school year.
    std::array<QDate, 2> SchoolYear;
    // Autumn, winter and spring holidays as first-and-last pairs; an equal pair means no such period.
    std::array<QDate, 6> HolidayPeriods;
    // Public holidays in list order: entry k at index k - 1.
    std::vector<QDate> PublicHolidayDates;
    std::vector<QString> PublicHolidayNames;

    // 1 on a day without lessons, decided by the main window's load.
    std::int16_t NoLessonsToday = 0;
    // The main window's docked and open left edges, in twips.
    std::int32_t DockedLeft = 0;
    std::int32_t OpenLeft = 0;
    // The appearance read from cl.bzd.
    std::int32_t ThemeColour = 0;
    std::int16_t Opacity = 0;
    std::int16_t BackgroundHidden = 0;
};

// Sets LanguageFlag from the language stored in cl.bzd (Russian when none is stored).
void LoadLanguageFlag(Program& program);
// Makes the window layered with the given opacity: 0 applied, 1 alpha outside 0..255, 2 the platform failed.
std::int16_t SetWindowOpacity(Program& program, QWidget& window, int alpha);
// Line n (from 1) of a multi-line text box as the user typed it, however the box wraps it.
QString GetTextBoxLine(const platform::TextBox& box, int n);
// Every typed line of the box at once, line n at index n - 1: what GetTextBoxLine gives for each n, read
// from the box once.
QStringList GetTextBoxLines(const platform::TextBox& box);
// The left button moves a borderless window with the mouse until it is released; other buttons do nothing.
void DragWindow(Program& program, QWidget& window, int button);
