#pragma once

// The drop shadow of a box: the picture QGraphicsDropShadowEffect draws (the
// box, its shadow blurred and offset under it), kept in the pixmap cache
// beside the effect's own rendering of the box. While that rendering stays
// the same (the box did not change and is drawn at the same scale: a scroll,
// a move of another box), the box is drawn from the kept picture, without
// blurring it again.

#include <QGraphicsDropShadowEffect>
#include <QPixmapCache>

namespace view {

class box_shadow : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    explicit box_shadow(QObject *parent = nullptr);

protected:
    void draw(QPainter *painter) override;

private:
    QPixmapCache::Key m_picture;
    // The cache key of the rendering the kept picture was made from.
    qint64 m_sourceKey = 0;
};

} // namespace view
