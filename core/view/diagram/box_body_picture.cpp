#include "core/view/diagram/box_body_picture.h"

#include <QBrush>
#include <QByteArray>
#include <QCache>
#include <QGradient>
#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <algorithm>

namespace view {

namespace {

// The kept pictures, in KiB: two zoom levels of a screen of large boxes.
constexpr int bodyCacheLimitKb = 64 * 1024;
// Larger pictures (a box at a very large zoom) are drawn directly.
constexpr int largestPictureSide = 4096;
// How many bodies drawn directly once are remembered.
constexpr int drawnOnceLimit = 4096;

// A body as a pixel device shows it at one place: `picture` holds every
// pixel but those of `direct`, which are drawn through the painter.
struct body_picture
{
    QImage picture;
    QRegion direct;
};

QCache<QByteArray, body_picture> &keptPictures()
{
    static QCache<QByteArray, body_picture> kept(bodyCacheLimitKb);
    return kept;
}

// The bodies drawn directly once, by their keys. Making a picture costs
// more than drawing the body, so it is made the second time a body is drawn
// alike: a zoom level passed through once costs what drawing does.
QCache<QByteArray, bool> &drawnOnce()
{
    static QCache<QByteArray, bool> once(drawnOnceLimit);
    return once;
}

void drawDirectly(QPainter &painter, const QRectF &outline, qreal cornerRadius)
{
    painter.drawRoundedRect(outline, cornerRadius, cornerRadius, Qt::AbsoluteSize);
}

bool isOpaque(const QBrush &brush)
{
    if (brush.style() == Qt::SolidPattern)
        return brush.color().alpha() == 255;
    if (brush.style() != Qt::LinearGradientPattern || !brush.transform().isIdentity())
        return false;
    const QGradient *gradient = brush.gradient();
    if (gradient->coordinateMode() != QGradient::LogicalMode)
        return false;
    for (const QGradientStop &stop : gradient->stops())
        if (stop.second.alpha() != 255)
            return false;
    return true;
}

// Whether the painter's body can come from a picture: an unrotated,
// unsheared transform onto a raster device of single pixel ratio, an
// opaque brush, and an opaque solid pen wide enough to be filled as a
// shape (a thinner one is drawn as a hairline, which blends twice where
// its segments meet).
bool drawsFromPicture(const QPainter &painter, const QTransform &device)
{
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.device()->devicePixelRatioF() != 1.0)
        return false;
    if (device.type() > QTransform::TxScale || device.m11() <= 0.0 || device.m11() != device.m22()
        || painter.transform() != device)
        return false;
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QPen &pen = painter.pen();
    return pen.style() == Qt::SolidLine && !pen.isCosmetic() && pen.widthF() * device.m11() > 1.0
           && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 && isOpaque(painter.brush());
}

void append(QByteArray &key, double value)
{
    key.append(reinterpret_cast<const char *>(&value), sizeof(value));
}

// Everything that makes the picture's pixels, byte for byte.
QByteArray pictureKey(const QPainter &painter, const QRectF &outline, qreal cornerRadius, const QTransform &picture,
                      const QSize &size)
{
    const QPen &pen = painter.pen();
    const QBrush &brush = painter.brush();
    QByteArray key;
    key.reserve(256);
    for (const double part :
         {outline.x(), outline.y(), outline.width(), outline.height(), cornerRadius, picture.m11(), picture.dx(),
          picture.dy(), double(size.width()), double(size.height()), double(painter.renderHints().toInt()),
          double(pen.color().rgba()), pen.widthF(), double(pen.capStyle()), double(pen.joinStyle()),
          pen.miterLimit(), double(brush.style())})
        append(key, part);
    if (brush.style() == Qt::SolidPattern) {
        append(key, double(brush.color().rgba()));
        return key;
    }
    const auto *gradient = static_cast<const QLinearGradient *>(brush.gradient());
    for (const double part : {gradient->start().x(), gradient->start().y(), gradient->finalStop().x(),
                              gradient->finalStop().y(), double(gradient->spread()),
                              double(gradient->interpolationMode())})
        append(key, part);
    for (const QGradientStop &stop : gradient->stops()) {
        append(key, stop.first);
        append(key, double(stop.second.rgba()));
    }
    return key;
}

// `outline` drawn as the painter would, with `pen` and `brush`, through
// `picture` onto a transparent image of `size`.
QImage drawn(const QPainter &painter, const QRectF &outline, qreal cornerRadius, const QTransform &picture,
             const QSize &size, const QPen &pen, const QBrush &brush)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    onImage.setRenderHints(painter.renderHints());
    onImage.setTransform(picture);
    onImage.setPen(pen);
    onImage.setBrush(brush);
    drawDirectly(onImage, outline, cornerRadius);
    return image;
}

// The pixels a copy would blend otherwise than drawing: on each row, the
// runs of the fill's partly covered pixels that hold one the pen does not
// cover fully. A whole run is drawn, so that the fill starts its colours
// where drawing starts them; its pixels under the pen come out the same.
// Those pixels are cleared in `picture`.
QRegion directPixels(QImage &picture, const QImage &fill, const QImage &stroke)
{
    // One rectangle per run, in rows from the top: the banded order a
    // region is made of at once.
    QList<QRect> runs;
    for (int y = 0; y < picture.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(picture.scanLine(y));
        const auto *filled = reinterpret_cast<const QRgb *>(fill.constScanLine(y));
        const auto *stroked = reinterpret_cast<const QRgb *>(stroke.constScanLine(y));
        int runStart = -1;
        bool uncovered = false;
        for (int x = 0; x <= picture.width(); ++x) {
            const int coverage = x < picture.width() ? qAlpha(filled[x]) : 0;
            if (coverage > 0 && coverage < 255) {
                if (runStart < 0) {
                    runStart = x;
                    uncovered = false;
                }
                uncovered |= qAlpha(stroked[x]) != 255;
                continue;
            }
            if (runStart >= 0 && uncovered) {
                runs.append(QRect(runStart, y, x - runStart, 1));
                std::fill(pixels + runStart, pixels + x, QRgb(0));
            }
            runStart = -1;
        }
    }
    QRegion direct;
    direct.setRects(runs.constData(), int(runs.size()));
    return direct;
}

body_picture *makePicture(const QPainter &painter, const QRectF &outline, qreal cornerRadius,
                          const QTransform &picture, const QSize &size)
{
    QPen coverage = painter.pen();
    coverage.setBrush(QBrush(Qt::black));
    auto *made = new body_picture;
    made->picture = drawn(painter, outline, cornerRadius, picture, size, painter.pen(), painter.brush());
    made->direct = directPixels(made->picture, drawn(painter, outline, cornerRadius, picture, size, Qt::NoPen,
                                                     QBrush(Qt::black)),
                                drawn(painter, outline, cornerRadius, picture, size, coverage, Qt::NoBrush));
    return made;
}

} // namespace

void drawBoxBody(QPainter &painter, const QRectF &outline, qreal cornerRadius)
{
    const QTransform device = painter.combinedTransform();
    if (!drawsFromPicture(painter, device)) {
        drawDirectly(painter, outline, cornerRadius);
        return;
    }
    const qreal margin = painter.pen().widthF();
    const QRect area = device.mapRect(outline.adjusted(-margin, -margin, margin, margin)).toAlignedRect();
    if (area.isEmpty() || area.width() > largestPictureSide || area.height() > largestPictureSide) {
        drawDirectly(painter, outline, cornerRadius);
        return;
    }
    // The device transform moved by whole pixels: the same sub-pixel place.
    const QTransform picture(device.m11(), 0.0, 0.0, device.m22(), device.dx() - area.left(),
                             device.dy() - area.top());
    const QByteArray key = pictureKey(painter, outline, cornerRadius, picture, area.size());
    QCache<QByteArray, body_picture> &kept = keptPictures();
    body_picture *body = kept.object(key);
    if (!body) {
        QCache<QByteArray, bool> &once = drawnOnce();
        if (!once.remove(key)) {
            once.insert(key, new bool(true));
            drawDirectly(painter, outline, cornerRadius);
            return;
        }
        body = makePicture(painter, outline, cornerRadius, picture, area.size());
        const qsizetype costKb = body->picture.sizeInBytes() / 1024 + 1;
        if (!kept.insert(key, body, costKb)) { // too large for the cache: deleted
            drawDirectly(painter, outline, cornerRadius);
            return;
        }
    }
    painter.save();
    painter.resetTransform();
    // Copied unscaled on whole pixels, where smoothing changes nothing;
    // without the hint the raster engine blends the picture in one pass
    // instead of span by span.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area.topLeft(), body->picture);
    if (!body->direct.isEmpty()) {
        painter.setClipRegion(body->direct.translated(area.topLeft()), Qt::IntersectClip);
        painter.setTransform(device);
        drawDirectly(painter, outline, cornerRadius);
    }
    painter.restore();
}

} // namespace view
