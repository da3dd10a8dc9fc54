#pragma once

// The body of a box: a rounded rectangle filled with the painter's brush and
// outlined with its pen. Filling it costs most of a box's drawing, so on a
// pixel device, the second time it is drawn with one look, size, scale and
// sub-pixel place, it is drawn into a picture kept in a cache, then copied
// at the whole device pixel; the first time it is drawn directly. The
// edge pixels where the fill is anti-aliased and the pen does not hide it
// blend with what lies under them in one rounding when drawn, in two when
// copied; those are drawn directly, clipped to them, so the device gets
// the pixels direct drawing gives. A rotated or sheared transform, a device
// pixel ratio other than 1, a thin or translucent pen, a brush other than
// an opaque colour or linear gradient, and every other device (printing,
// recording) get the vector drawing.

#include <QtGlobal>

class QPainter;
class QRectF;

namespace view {

void drawBoxBody(QPainter &painter, const QRectF &outline, qreal cornerRadius);

} // namespace view
