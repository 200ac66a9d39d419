#pragma once

#include <array>

// Where the cells of the timetable window lie, in twips.
namespace timetable {

constexpr std::array<double, 5> ClassPartLeft{960, 2190, 3420, 4680, 5920};
constexpr std::array<double, 5> SubjectPartLeft{1340, 2580, 3820, 5070, 6310};
constexpr double ClassPartWidth = 305, SubjectPartWidth = 730, CellPartHeight = 215;
constexpr double FirstRowTop = 960, RowPitch = 240;
constexpr double CellColumnLeft(int c) {
    return ClassPartLeft[c / 8];
}
constexpr double CellRowTop(int c) {
    return FirstRowTop + RowPitch * (c % 8);
}

// Palette slots 1..5 on the first row, 6..10 on the second.
constexpr std::array<double, 5> ClassSlotLeft{360, 840, 1320, 1800, 2280};
constexpr std::array<double, 5> SubjectSlotLeft{3120, 3960, 4800, 5640, 6480};
constexpr double SlotTop(int k) {
    return k <= 5 ? 3300 : 3600;
}
constexpr double ClassSlotWidth = 375, SubjectSlotWidth = 720, SlotHeight = 255;

// The covers of the rows beyond the lessons per day start 2.5 twips above the first such row.
constexpr double RowCoverPitch = 237.5, GridCoverHeight = 1900;

}  // namespace timetable
