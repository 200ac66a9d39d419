#pragma once

#include <QImage>

// The delete button of the plan window: a red cross on a white sheet.
QImage DeletePlanPicture();
// The expand / collapse button of the plan window: two arrows, down and up, at its own size (12 x 17).
QImage ExpandPlanPicture();
