#pragma once

#include <QCursor>
#include <QImage>

// The structure window's pictures, drawn in code.

// The window's background (also stretched behind the settings frame): a soft diagonal gradient with
// faint ruled lines, like a page of an exercise book.
QImage StructureBackgroundPicture();
// The strip behind the part bar and its captions.
QImage PartBarBackdropPicture();
// The picture of the times table: a pale clock face on paper.
QImage TimesTablePicture();
// The pointer over the sliders and the part bar: a vertical grip with arrows to both sides.
QCursor SliderCursor();
