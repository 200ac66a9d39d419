/*
 * Splits an area into parts, row band by row band, and calls the painting function once for each,
 * clipped to that part.
 */
#include "platform/paint_in_bands.h"

#include <QPainter>
#include <algorithm>

namespace platform {

// Rows must be positive or the loop would not advance. An area 50 rows high in bands of 24 gives
// heights of 24, 24 and 2.
void PaintInBands(QPainter& painter, const QRect& area, int rows,
                  const std::function<void(const QRect& part)>& paint) {
    const bool rasterOperation = painter.compositionMode() >= QPainter::RasterOp_SourceOrDestination;
    const int columns = rasterOperation ? kRasterOperationColumns : std::max(area.width(), 1);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        for (int left = area.left(); left <= area.right(); left += columns) {
            const QRect part(left, top, std::min(columns, area.right() + 1 - left),
                             std::min(rows, area.bottom() + 1 - top));
            painter.save();
            // Intersecting keeps a clip the caller has already set.
            painter.setClipRect(part, Qt::IntersectClip);
            paint(part);
            painter.restore();
        }
    }
}

void FillInBands(QPainter& painter, const QRect& area, const QBrush& brush) {
    PaintInBands(painter, area, kWindowBandRows, [&](const QRect& band) { painter.fillRect(band, brush); });
}

}  // namespace platform
