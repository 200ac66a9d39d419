// The calendar window's file menu: a frame that opens under its header and closes around it.
#include "calendar/calendar_file.h"
#include "calendar/form9.h"
#include "model/program.h"

void Form9::ClearMenuHighlight() {
    for (int k = 0; k <= 3; ++k) Label10[k].SetBackStyle(0);
    state_.MenuHighlight = -1;
}

void Form9::CloseMenu() {
    Frame1.SetHeight(kMenuClosedHeight);
}

// The frame's height is the only record of whether the menu is open: 195 means closed, 1395 open.
void Form9::ToggleCalendarMenu() {
    Frame1.SetHeight(Frame1.Height() == kMenuClosedHeight ? kMenuOpenHeight : kMenuClosedHeight);
    // The kept index outlives the window, while a new window's items start transparent: a stale 2
    // would make HighlightMenuItem(2) return without painting.
    ClearMenuHighlight();
}

void Form9::HighlightMenuItem(int k) {
    if (state_.MenuHighlight == k) return;
    for (int i = 0; i <= 3; ++i) Label10[i].SetBackStyle(0);
    Label10[k].SetBackStyle(1);
    state_.MenuHighlight = k;
}

void Form9::RunCalendarMenuCommand(int k) {
    CloseMenu();
    ClearMenuHighlight();
    switch (k) {
        case 0:
            // A failed read leaves List2 and the controls as they were.
            if (LoadCalendarLines(kWorkingCalendarFile)) ShowCalendarLines();
            ShowWarning(false);
            break;
        case 1:
            SaveCalendar();
            break;
        case 2:
            SaveCalendarAsDefault();
            break;
        case 3:
            // This leaves param.txt alone until the next SaveCalendar, at the latest on unload.
            if (LoadCalendarLines(kDefaultCalendarFile)) ShowCalendarLines();
            ShowWarning(false);
            break;
        default:
            break;
    }
}
