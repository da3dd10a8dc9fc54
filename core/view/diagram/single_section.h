#pragma once

// The one section of an enumeration or a comment box: opening and closing it
// at once or with an animation, and the animation steps. Unlike the entity
// box's sections, the container stays visible (the box clips the rows) and
// no connector moves.

#include <QByteArray>
#include <QRectF>

class QPropertyAnimation;

namespace view {

class base_item;
class header_item;
class transparent_rect_item;

namespace single_section {

struct section
{
    base_item &box;
    int width;
    transparent_rect_item *container;
    header_item *header;
    // The container with every row, and the box with its section open.
    QRectF recorded;
    QRectF full;
};

// Opens (`expand`) or closes the section; nothing when `expanded` already
// says so. The animation runs 150 ms over the box property `property`.
void switchSection(const section &part, bool &expanded, QPropertyAnimation &animation,
                   const QByteArray &property, bool expand, bool animate);
// One animation step: the container and the box follow `height` exactly.
void setHeight(const section &part, double height);

} // namespace single_section
} // namespace view
