#pragma once

#include <QString>

#include "platform/controls.h"

class Program;

// One cell of the weekly timetable: the class (at most 4 characters) and the subject (at most 5).
struct TimetableCell {
    QString ClassText;
    QString SubjectText;
};

// Cell c = 8 * (day - 1) + (lesson - 1), days 1..5 and lessons 1..8.
constexpr int CellIndex(int day, int lesson) {
    return 8 * (day - 1) + (lesson - 1);
}
constexpr int CellCount = 40;

// The timetable window: the week's 40 cells and the two palettes, kept in r.bzd.
class Form1 : public platform::Form {
public:
    explicit Form1(Program& program);

    TimetableCell Cell(int c) const;
    // Covers the rows beyond the lessons per day.
    void GreyOutUnusedRows();

private:
    Program& program_;
};

// The cell as the timetable window shows it now; loads the window hidden when it is not loaded.
TimetableCell GetTimetableCell(Program& program, int c);
// Applies the lessons per day to the timetable grid; loads the window hidden when it is not loaded.
void GreyOutUnusedRows(Program& program);
