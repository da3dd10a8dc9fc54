#pragma once

// Pictures of diagram boxes for the drawing tests: the inside of a box as a
// view or a print shows it, compared with the same box drawn alone.

#include <QImage>
#include <QRectF>

namespace view {
class base_item;
}

namespace box_image_test {

// The inside of a box (its pen left out), in scene coordinates, whole
// pixels wide and high.
QRectF insideOf(const view::base_item *box);
// A new box of the same element, alone in a scene of its own at the same
// place, its inside drawn as the diagram view draws.
QImage drawnAlone(const view::base_item *box);
// The least share, over the places of `alone` inside `shown`, of pixels
// whose colours differ by more than a text edge's anti-aliasing does. A
// margin around `shown` takes the rounding of box edges to whole pixels.
double leastDifferingShare(const QImage &alone, const QImage &shown);

} // namespace box_image_test
