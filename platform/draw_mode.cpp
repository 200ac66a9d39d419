/*
 * Turns draw mode and border style numbers into Qt's composition modes and pen styles.
 * ApplyDrawMode changes the painter it is given, and its result tells the caller whether to draw
 * at all. PenStyleOf only maps a number and keeps no state. Numbers that neither one lists fall
 * back to plain drawing with a solid line.
 */
#include "platform/draw_mode.h"

namespace platform {

bool ApplyDrawMode(QPainter& painter, int drawMode) {
    using M = QPainter::CompositionMode;
    // CopyPen and unknown numbers keep this mode, which lays the pen over the background and
    // honours its alpha.
    M mode = M::CompositionMode_SourceOver;
    switch (drawMode) {
        case DrawMode::Blackness:
            mode = M::RasterOp_ClearDestination;
            break;
        case DrawMode::NotMergePen:
            mode = M::RasterOp_NotSourceAndNotDestination;
            break;
        case DrawMode::MaskNotPen:
            mode = M::RasterOp_NotSourceAndDestination;
            break;
        case DrawMode::NotCopyPen:
            mode = M::RasterOp_NotSource;
            break;
        case DrawMode::MaskPenNot:
            mode = M::RasterOp_SourceAndNotDestination;
            break;
        case DrawMode::Invert:
            mode = M::RasterOp_NotDestination;
            break;
        // Drawing the same opaque shape twice restores the background: a channel of 60 under a pen
        // of 240 becomes 204, then 60 again.
        case DrawMode::XorPen:
            mode = M::RasterOp_SourceXorDestination;
            break;
        case DrawMode::NotMaskPen:
            mode = M::RasterOp_NotSourceOrNotDestination;
            break;
        case DrawMode::MaskPen:
            mode = M::RasterOp_SourceAndDestination;
            break;
        case DrawMode::NotXorPen:
            mode = M::RasterOp_NotSourceXorDestination;
            break;
        // Returns before the painter is touched, so its earlier composition mode stays in force
        // and the caller must skip the drawing.
        case DrawMode::Nop:
            return false;
        case DrawMode::MergeNotPen:
            mode = M::RasterOp_NotSourceOrDestination;
            break;
        case DrawMode::MergePenNot:
            mode = M::RasterOp_SourceOrNotDestination;
            break;
        case DrawMode::MergePen:
            mode = M::RasterOp_SourceOrDestination;
            break;
        case DrawMode::Whiteness:
            mode = M::RasterOp_SetDestination;
            break;
        default:
            break;
    }
    painter.setCompositionMode(mode);
    return true;
}

Qt::PenStyle PenStyleOf(int borderStyle) {
    switch (borderStyle) {
        case 0:
            return Qt::NoPen;
        case 2:
            return Qt::DashLine;
        case 3:
            return Qt::DotLine;
        case 4:
            return Qt::DashDotLine;
        case 5:
            return Qt::DashDotDotLine;
        // Styles 1 and 6 both end here.
        default:
            return Qt::SolidLine;
    }
}

}  // namespace platform
