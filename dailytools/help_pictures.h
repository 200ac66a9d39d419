#pragma once

#include <QImage>

// The help window's pictures, drawn in code.
namespace help_pictures {

// 339 x 231: a lined notebook page with a spiral binding along its left edge and a pencil in its top
// left corner.
QImage NotebookPage();
// 15 x 15: the close button.
QImage CloseButton();

}  // namespace help_pictures
