#pragma once

#include <QString>

// Points of the main window, in twips from its corner, where the pointer reaches one control: a button
// or caption in front of the transparent area behind it, or a bare spot of that area.
namespace main_window_points {

struct Point {
    const char* control;  // the control that the stacking gives the pointer there
    double x, y;
};

inline constexpr Point LanguageSwitch{"Label18", 457, 307};
inline constexpr Point CalendarButton{"Image12", 840, 320};
inline constexpr Point RefreshCommand{"Label13", 1150, 300};
inline constexpr Point NoticeButton{"Image20", 2095, 315};
inline constexpr Point NotesButton{"Image6", 2385, 320};
inline constexpr Point AppearanceButton{"Image3", 2675, 320};
inline constexpr Point HelpButton{"Image1", 2982, 307};
inline constexpr Point ExitButton{"Image5", 3242, 312};
inline constexpr Point PlansButton{"Image13", 3337, 742};
inline constexpr Point TopBand{"Label14", 2000, 60};
inline constexpr Point MiddleArea{"Label2", 1500, 3000};
inline constexpr Point BottomBand{"Label16", 1500, 5350};
inline constexpr Point TimetableMenu{"Label15(0)", 540, 5620};
inline constexpr Point ReportMenu{"Label15(1)", 1740, 5620};
inline constexpr Point StructureMenu{"Label15(2)", 2660, 5620};
inline constexpr Point AboutButton{"Image4", 3000, 5000};
inline constexpr Point SoundSwitch{"Image10", 100, 5900};
inline constexpr Point Strip{"Image2(0)", 140, 3000};
inline constexpr Point LessonBar{"Picture4", 207, 3000};
// Below the panel's last caption line.
inline constexpr Point LessonPanel{"Picture2", 1945, 2700};
// Shown over the middle area.
inline constexpr Point AboutPanel{"Picture1", 1500, 3000};
inline constexpr Point Note{"Text1", 1500, 3900};

}  // namespace main_window_points
