#pragma once

#include <QImage>

// The warning icon of a refused or corrected pick: a yellow triangle with an exclamation mark.
QImage WarningIconPicture();
