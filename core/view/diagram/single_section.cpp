/*
 * Opens and closes a box's section by resizing container and box together, either at once or by
 * animating a box property whose steps go through setHeight.
 */
#include "core/view/diagram/single_section.h"

#include "core/view/diagram/base_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/transparent_rect_item.h"

#include <QPropertyAnimation>

namespace view::single_section {

void switchSection(const section &part, bool &expanded, QPropertyAnimation &animation,
                   const QByteArray &property, bool expand, bool animate)
{
    if (!part.header || !part.container || expanded == expand)
        return;
    const double recorded = part.recorded.height();
    if (animate) {
        animation.setTargetObject(&part.box);
        animation.setPropertyName(property);
        animation.setDuration(150);
        animation.setStartValue(expand ? 0.0 : recorded);
        animation.setEndValue(expand ? recorded : 0.0);
        animation.start(QAbstractAnimation::KeepWhenStopped);
    } else {
        if (expand)
            part.container->setRect(0.0, 0.0, part.width, recorded);
        else
            part.container->setRect(0.0, 0.0, 0.0, 0.0);
        part.box.setRect(0.0, 0.0, part.width,
                         part.box.rect().height() + (expand ? recorded : -recorded));
    }
    // Set as soon as an animation starts, not when it ends, so repeating the same request midway
    // does nothing.
    expanded = expand;
    part.header->setIsExpanded(expand);
    part.header->setHtml(part.header->buildHtml(false));
}

void setHeight(const section &part, double height)
{
    if (!part.container)
        return;
    part.container->setRect(0.0, 0.0, part.width, height);
    // Computed from the recorded sizes, not the current ones, so steps do not add up errors: full
    // 130, recorded 100 and height 40 give a box of 70.
    part.box.setRect(0.0, 0.0, part.width, part.full.height() - part.recorded.height() + height);
}

} // namespace view::single_section
