// Pictures of the diagram for the printing plug-in: the whole scene as a
// PNG image or as one PDF page. The project argument is not read: the picture
// is always the window's diagram, which shows the current project.
#include "core/view/main_wnd/main_wnd.h"

#include "core/view/main_wnd/main_wnd_private.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace view {

namespace {

// A painter's coordinates are 32-bit fixed-point numbers with 8 bits below
// the point; an image holds at most 2^31 bytes, 4 per pixel.
const qreal pictureMaxSide = 8388607;
const qreal pictureMaxPixels = 536870911;

// The diagram scene with its selection cleared (it stays cleared), so that no
// box is drawn highlighted; null without a scene.
QGraphicsScene *unselectedPictureScene(const main_wnd_private &views)
{
    if (views.m_pGraphicsScene)
        views.m_pGraphicsScene->clearSelection();
    return views.m_pGraphicsScene;
}

// The scene rectangle's size, each side rounded to the nearest integer; a
// side beyond what a picture can have is cut to that bound, which no picture
// is then drawn at.
QSize pictureSizeOf(const QGraphicsScene &scene)
{
    const QRectF area = scene.sceneRect();
    const auto side = [](qreal length) { return int(qBound<qreal>(0, std::round(length), pictureMaxSide)); };
    return QSize(side(area.width()), side(area.height()));
}

// True when the diagram is too large to become a picture: a side longer
// than a painter can draw, or (for an image) more pixels than it can hold.
bool isPictureTooLarge(const QGraphicsScene &scene, bool image)
{
    const QSizeF area = scene.sceneRect().size();
    return !(area.width() < pictureMaxSide && area.height() < pictureMaxSide)
           || (image && area.width() * area.height() > pictureMaxPixels);
}

// The failure that names the diagram's size.
QString pictureTooLargeText(const QString &lead, const QGraphicsScene &scene)
{
    const QSizeF area = scene.sceneRect().size();
    return lead + QStringLiteral(" : the diagram is too large to draw (%1 x %2 pixels)")
                      .arg(area.width(), 0, 'g', 6)
                      .arg(area.height(), 0, 'g', 6);
}

// The diagram view's hints: the pictures in the boxes' texts are scaled as on
// screen, whether or not the window drew them before.
void setPictureRenderHints(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Writes the picture's bytes; a file that could not be written whole (a full
// disk) is removed.
bool writePictureFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return true;
    file.remove();
    return false;
}

// The PDF engine does not report a failed write: a whole file ends with its
// end-of-file marker.
bool isWholePdfFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 6)
        return false;
    const qint64 tail = 32;
    return file.seek(qMax<qint64>(0, file.size() - tail)) && file.read(tail).contains("%%EOF");
}

} // namespace

kz_bool main_wnd::printAsPng(model::project &project, const QString &fileName)
{
    Q_UNUSED(project);
    buildHeldDiagram();
    QGraphicsScene *scene = unselectedPictureScene(*d);
    if (!scene)
        return kz_bool(true);
    if (isPictureTooLarge(*scene, true))
        return kz_bool(false, 0,
                       pictureTooLargeText(tr("Unable to save the PNG image file : '%1'").arg(fileName), *scene));
    QImage image(pictureSizeOf(*scene), QImage::Format_ARGB32);
    if (!image.isNull()) {
        image.fill(Qt::white);
        QPainter painter(&image);
        setPictureRenderHints(painter);
        scene->render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    if (!image.isNull() && buffer.open(QIODevice::WriteOnly)
        && image.save(&buffer, format.isEmpty() ? "PNG" : format.constData()) && writePictureFile(fileName, bytes))
        return kz_bool(true);
    return kz_bool(false, 0, tr("Unable to save the PNG image file : '%1'").arg(fileName));
}

kz_bool main_wnd::printAsPdf(model::project &project, const QString &fileName)
{
    Q_UNUSED(project);
    buildHeldDiagram();
    QGraphicsScene *scene = unselectedPictureScene(*d);
    if (!scene)
        return kz_bool(true);
    if (isPictureTooLarge(*scene, false))
        return kz_bool(false, 0, pictureTooLargeText(tr("Unable to save the PDF file : '%1'").arg(fileName), *scene));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(
        QPageSize(pictureSizeOf(*scene), QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    printer.setFullPage(true);
    printer.setOutputFileName(fileName);
    QPainter painter;
    // A file that cannot be written is a failure, not an empty success.
    if (!painter.begin(&printer))
        return kz_bool(false, 0, tr("Unable to save the PDF file : '%1'").arg(fileName));
    setPictureRenderHints(painter);
    scene->render(&painter);
    painter.end();
    if (isWholePdfFile(fileName))
        return kz_bool(true);
    QFile::remove(fileName);
    return kz_bool(false, 0, tr("Unable to save the PDF file : '%1'").arg(fileName));
}

} // namespace view
