#pragma once

// The diagram benchmarks' reference boxes: the HTML lines an entity box
// shows, and a plain QGraphicsRectItem holding one QGraphicsTextItem per
// line.

#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/transparent_rect_item.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

// The HTML lines of one box, as its title, headers and rows show them.
inline QStringList benchBoxLines(view::entity_item &box)
{
    QStringList lines{box.buildHtml()};
    lines << box.getHeaderAllProperties()->buildHtml(false);
    for (QGraphicsItem *row : box.getRectAllProperties()->childItems())
        lines << static_cast<view::property_item *>(row)->buildHtml(false);
    lines << box.getHeaderAllRelations()->buildHtml(false);
    for (QGraphicsItem *row : box.getRectAllRelations()->childItems())
        lines << static_cast<view::property_item *>(row)->buildHtml(false);
    return lines;
}

// A plain box of those lines, added to the scene.
inline QGraphicsRectItem *addBenchPlainBox(QGraphicsScene &scene, const QStringList &lines)
{
    auto *rect = new QGraphicsRectItem(0.0, 0.0, 150.0, 20.0);
    scene.addItem(rect);
    double y = 0.0;
    for (const QString &line : lines) {
        auto *text = new QGraphicsTextItem(rect);
        text->setTextWidth(152.0);
        text->setHtml(line);
        text->setPos(0.0, y);
        y += text->boundingRect().height();
    }
    rect->setRect(0.0, 0.0, 150.0, y + 2.0);
    return rect;
}
