#pragma once

#include <QImage>

// The notes window's background, drawn in code: a sheet of ruled note paper; size in pixels.
QImage NotePaperPicture(int width, int height);
