#pragma once

#include <QRect>
#include <functional>

class QBrush;
class QPainter;

namespace platform {

// Rows of one band where a window repaints, and where a small picture with smooth edges is drawn (a
// smooth edge is several runs of pixels in every row).
constexpr int kWindowBandRows = 24;
constexpr int kPictureBandRows = 4;
// Columns of a band's part under a raster operation, which draws a line pixel by pixel.
constexpr int kRasterOperationColumns = 64;

// Qt hands a fill of about a hundred runs of pixels or more to its thread pool and waits until the pool
// has done it. Qm keeps a single pool thread (SetUpApplication), so such a fill is only a hand-over to
// another core and back, which costs more than the fill itself. Painted in bands of a few rows (cut into
// parts under a raster operation), every fill stays on the painting thread. `paint` draws as it would
// over the whole area; each call is clipped to its part, and the painter's state is restored after it.
void PaintInBands(QPainter& painter, const QRect& area, int rows,
                  const std::function<void(const QRect& part)>& paint);
// Fills an area with a brush (a picture's shaded backdrop) in bands of kWindowBandRows.
void FillInBands(QPainter& painter, const QRect& area, const QBrush& brush);

}  // namespace platform
