#include "core/view/diagram/box_shadow.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>
#include <QPixmapCache>
#include <QTransform>

#include <cmath>

// Qt's own blur, the one its drop shadow effect uses (exported by QtWidgets
// without a header): the shadow drawn here is the effect's to the pixel.
Q_DECL_IMPORT void qt_blurImage(QPainter *painter, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);

namespace view {

namespace {

// The pixmap cache holds the shadow pictures, one per box size and scale:
// a screen of them at the largest zoom fits easily.
constexpr int shadowCacheLimitKb = 128 * 1024;
// Boxes whose outlines fall within this share of a pixel of each other in
// their pictures share one.
constexpr qreal subPixelSteps = 16.0;

qreal subPixel(qreal value)
{
    return std::round((value - std::floor(value)) * subPixelSteps) / subPixelSteps;
}

} // namespace

box_shadow::box_shadow(const QGraphicsRectItem *box, qreal cornerRadius)
    : m_box(box), m_cornerRadius(cornerRadius)
{
    if (QPixmapCache::cacheLimit() < shadowCacheLimitKb)
        QPixmapCache::setCacheLimit(shadowCacheLimitKb);
}

void box_shadow::draw(QPainter *painter)
{
    const QTransform device = painter->worldTransform();
    // A rotated or sheared view: the effect's own way.
    if (!m_box || device.type() > QTransform::TxScale) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPoint at;
    const QPixmap shadow = shadowPicture(device, pixelRatio, at);
    if (!shadow.isNull()) {
        painter->save();
        painter->setWorldTransform(QTransform());
        // The picture lands unscaled on whole pixels, where smoothing
        // changes nothing; without the hint the raster engine blends it
        // in one pass instead of span by span.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(at, shadow);
        painter->restore();
    }
    drawSource(painter);
}

QPixmap box_shadow::shadowPicture(const QTransform &device, qreal pixelRatio, QPoint &at) const
{
    // The area the effect pads its picture to, in device pixels.
    const QRect area = boundingRectFor(device.mapRect(sourceBoundingRect(Qt::LogicalCoordinates))).toAlignedRect();
    if (area.isEmpty())
        return QPixmap();
    at = area.topLeft();
    const QPointF origin = device.map(QPointF(0.0, 0.0)) - QPointF(area.topLeft());
    const QRectF outline = m_box->rect();
    const qreal penWidth = m_box->pen().widthF();
    // The numbers that make the picture, byte for byte: cheaper to build
    // for every box drawn than their text.
    const double parts[] = {double(area.width()), double(area.height()), subPixel(origin.x()),
                            subPixel(origin.y()), device.m11(), device.m22(), outline.x(), outline.y(),
                            outline.width(), outline.height(), penWidth, m_cornerRadius, offset().x(),
                            offset().y(), blurRadius(), double(color().rgba()), pixelRatio};
    const QString key = QStringLiteral("box_shadow:")
                        + QString::fromLatin1(reinterpret_cast<const char *>(parts), sizeof(parts));
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;

    const QSize pixels = area.size() * pixelRatio;
    // The outline as the box draws it, opaque: the coverage its picture has.
    QImage shape(pixels, QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(pixelRatio);
    shape.fill(Qt::transparent);
    {
        QPainter onShape(&shape);
        onShape.setRenderHint(QPainter::Antialiasing);
        onShape.setTransform(device * QTransform::fromTranslate(-area.left(), -area.top()));
        onShape.setPen(QPen(QBrush(Qt::black), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        onShape.setBrush(Qt::black);
        onShape.drawRoundedRect(outline, m_cornerRadius, m_cornerRadius, Qt::AbsoluteSize);
    }
    // As the effect does: the coverage offset, its alpha blurred, then
    // filled with the shadow's colour.
    QImage shifted(pixels, QImage::Format_ARGB32_Premultiplied);
    shifted.setDevicePixelRatio(pixelRatio);
    shifted.fill(0);
    {
        QPainter onShifted(&shifted);
        onShifted.setCompositionMode(QPainter::CompositionMode_Source);
        onShifted.drawImage(offset(), shape);
    }
    QImage blurred(pixels, QImage::Format_ARGB32_Premultiplied);
    blurred.setDevicePixelRatio(pixelRatio);
    blurred.fill(0);
    {
        QPainter onBlurred(&blurred);
        qt_blurImage(&onBlurred, shifted, blurRadius(), false, true);
    }
    {
        QPainter tint(&blurred);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(blurred.rect(), color());
    }
    picture = QPixmap::fromImage(blurred);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace view
