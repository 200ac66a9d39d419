#pragma once

#include <QString>
#include <array>

#include "model/day_records.h"

// One cell of the weekly timetable: the class or group (at most 4 characters) and the subject (at most 5).
// A cell whose class text is empty is free.
struct TimetableCell {
    QString ClassText;
    QString SubjectText;
    friend bool operator==(const TimetableCell&, const TimetableCell&) = default;
};

// Cell c = 8 * (day - 1) + (lesson - 1), days 1..5 and lessons 1..8: column day - 1, row lesson - 1.
constexpr int CellIndex(int day, int lesson) {
    return MaxLessonsPerDay * (day - 1) + (lesson - 1);
}
constexpr int CellCount = MaxLessonsPerDay * SchoolDaysPerWeek;
constexpr int PaletteSlotCount = 10;
constexpr int ClassTextLength = 4;
constexpr int SubjectTextLength = 5;

// Slot k (1..10) of a palette at index k - 1.
using Palette = std::array<QString, PaletteSlotCount>;

// Everything r.bzd keeps: the week's cells and the two palettes the cells are filled from.
struct TimetableContents {
    std::array<TimetableCell, CellCount> Cells;
    Palette ClassPalette;
    Palette SubjectPalette;
    friend bool operator==(const TimetableContents&, const TimetableContents&) = default;
};
