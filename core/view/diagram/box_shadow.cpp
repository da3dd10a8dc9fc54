#include "core/view/diagram/box_shadow.h"

#include <QPainter>
#include <QPixmap>

namespace view {

namespace {

// The pixmap cache holds the kept pictures and the effects' renderings of
// their boxes: a screen of boxes at the largest zoom fits.
constexpr int shadowCacheLimitKb = 128 * 1024;

} // namespace

box_shadow::box_shadow(QObject *parent) : QGraphicsDropShadowEffect(parent)
{
    if (QPixmapCache::cacheLimit() < shadowCacheLimitKb)
        QPixmapCache::setCacheLimit(shadowCacheLimitKb);
}

void box_shadow::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    QPixmap picture;
    if (source.cacheKey() != m_sourceKey || !QPixmapCache::find(m_picture, &picture)) {
        picture = QPixmap(source.size());
        picture.setDevicePixelRatio(source.devicePixelRatio());
        picture.fill(Qt::transparent);
        {
            // The effect draws at `offset` in device coordinates: the window
            // puts that point at the picture's corner.
            QPainter onPicture(&picture);
            const QRect area(QPoint(0, 0), source.deviceIndependentSize().toSize());
            onPicture.setWindow(area.translated(offset));
            onPicture.setViewport(area);
            QGraphicsDropShadowEffect::draw(&onPicture);
        }
        QPixmapCache::remove(m_picture);
        m_picture = QPixmapCache::insert(picture);
        m_sourceKey = source.cacheKey();
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, picture);
    painter->restore();
}

} // namespace view
