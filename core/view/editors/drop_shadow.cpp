/*
 * Builds the shadow effect and hands it to the widget, which owns it and deletes any effect set
 * before.
 */
#include "core/view/editors/drop_shadow.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QWidget>

namespace view {

void addDropShadow(QWidget *widget)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setColor(QColor(63, 63, 63, 100));
    shadow->setBlurRadius(10);
    shadow->setOffset(5, 5);
    widget->setGraphicsEffect(shadow);
}

} // namespace view
