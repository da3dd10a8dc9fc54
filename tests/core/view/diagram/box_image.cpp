/*
 * Rebuilds a diagram box from its model element, draws the copy by itself and measures how far
 * another picture is from that drawing. The copy stands at the original's position, so both have
 * the same fractions of a pixel when rendered. The comparison slides the lone picture over the
 * larger one and keeps the best match. A kind of box that cannot be rebuilt gives a null picture,
 * which then compares as wholly different, 1.0.
 */
#include "box_image.h"

#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"

#include <QColor>
#include <QGraphicsScene>
#include <QPainter>
#include <QtMath>

namespace box_image_test {

namespace {

view::base_item *sameBox(const view::base_item *box)
{
    if (const auto *entityBox = dynamic_cast<const view::entity_item *>(box))
        return new view::entity_item(entityBox->getEntity(), nullptr);
    if (const auto *commentBox = dynamic_cast<const view::comment_item *>(box))
        return new view::comment_item(commentBox->getComment(), nullptr);
    if (const auto *enumerationBox = dynamic_cast<const view::enumeration_item *>(box))
        return new view::enumeration_item(enumerationBox->getEnumeration(), nullptr);
    return nullptr;
}

// The share of differing pixels of `a` against `b` read from (dx, dy) on.
double differingShare(const QImage &a, const QImage &b, int dx, int dy)
{
    if (a.isNull() || b.width() < a.width() + dx || b.height() < a.height() + dy)
        return 1.0;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x + dx, y + dy);
            // One channel is enough, and the limit is exclusive: a difference of 48 still passes,
            // 49 counts the pixel once.
            if (qAbs(p.red() - q.red()) > 48 || qAbs(p.green() - q.green()) > 48
                || qAbs(p.blue() - q.blue()) > 48)
                ++differing;
        }
    }
    return double(differing) / double(a.width() * a.height());
}

} // namespace

QRectF insideOf(const view::base_item *box)
{
    const QRectF inside = box->mapRectToScene(box->rect().adjusted(3.0, 3.0, -3.0, -3.0));
    // Only the size is cut to whole pixels; the corner keeps its fraction. A box 200.5 wide gives
    // 194.5, then 194.
    return QRectF(inside.topLeft(), QSizeF(qFloor(inside.width()), qFloor(inside.height())));
}

QImage drawnAlone(const view::base_item *box)
{
    QGraphicsScene alone;
    view::base_item *copy = sameBox(box);
    if (!copy)
        return QImage();
    // The scene takes ownership, so the copy is deleted with it on return.
    alone.addItem(copy);
    copy->setPos(box->pos());
    const QRectF area = insideOf(copy);
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
    // Source and target have the same size, so nothing is scaled.
    alone.render(&painter, QRectF(QPointF(), area.size()), area);
    return image;
}

double leastDifferingShare(const QImage &alone, const QImage &shown)
{
    double least = 1.0;
    // With 100 pixels against 104, dx runs from 0 to 4. A picture larger than `shown` is never
    // tried and leaves 1.0.
    for (int dy = 0; dy + alone.height() <= shown.height(); ++dy)
        for (int dx = 0; dx + alone.width() <= shown.width(); ++dx)
            least = qMin(least, differingShare(alone, shown, dx, dy));
    return least;
}

} // namespace box_image_test
