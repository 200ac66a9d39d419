#pragma once

#include <QImage>

// The pictures of the timetable window, drawn at one pixel per 15 twips of the place they fill.
namespace timetable {

// The grid: weekday names over five columns, lesson numbers 1..8 down the side, each cell split into a
// narrow class part and a wide subject part.
QImage GridPicture();
QImage TitleStripPicture();
QImage PaletteStripPicture();
// Pale cyan in the top-left and bottom-right corners, dark blue along the rising diagonal.
QImage BackgroundPicture();
// A tab: pale blue in its normal look, green when chosen, dark at the edges and light in the middle.
QImage NormalTabPicture();
QImage ChosenTabPicture();
// A white cross on a red square.
QImage ClosePicture();
QImage EraserPicture();
// A page with two green arrows circling.
QImage UndoPicture();

}  // namespace timetable
