#pragma once

#include <QPainter>

namespace platform {

// Raster operations by number: they combine the pen with what lies beneath.
namespace DrawMode {
constexpr int Blackness = 1;
constexpr int NotMergePen = 2;
constexpr int MaskNotPen = 3;
constexpr int NotCopyPen = 4;
constexpr int MaskPenNot = 5;
constexpr int Invert = 6;
constexpr int XorPen = 7;
constexpr int NotMaskPen = 8;
constexpr int MaskPen = 9;
constexpr int NotXorPen = 10;
constexpr int Nop = 11;
constexpr int MergeNotPen = 12;
constexpr int CopyPen = 13;
constexpr int MergePenNot = 14;
constexpr int MergePen = 15;
constexpr int Whiteness = 16;
}  // namespace DrawMode

// Sets the painter's composition for a draw mode; false for the mode that draws nothing.
bool ApplyDrawMode(QPainter& painter, int drawMode);

// The pen style of a border style number (0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid).
Qt::PenStyle PenStyleOf(int borderStyle);

}  // namespace platform
