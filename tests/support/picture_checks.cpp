#include "picture_checks.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QSet>

namespace tvltest {

QStringList namedResourcePaths(const QStringList &sourceFolders, const QStringList &barePrefixes)
{
    static const QRegularExpression fullPath(QStringLiteral(R"re((:/?[A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)*\.(?:png|ico)))re"));
    static const QRegularExpression bareName(QStringLiteral(R"re("([A-Za-z0-9_]+\.png)")re"));
    QSet<QString> paths;
    for (const QString &folder : sourceFolders) {
        QDirIterator files(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile source(files.next());
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            for (auto match = fullPath.globalMatch(text); match.hasNext();)
                paths << match.next().captured(1);
            for (auto match = bareName.globalMatch(text); match.hasNext();) {
                const QString name = match.next().captured(1);
                for (const QString &prefix : barePrefixes)
                    paths << prefix + name;
            }
        }
    }
    QStringList sorted = paths.values();
    sorted.sort();
    return sorted;
}

bool isPainted(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

bool isOneColoured(const QImage &image)
{
    // Colours of the pixels drawn at least half opaque, to 4 bits a channel,
    // so that smoothing and compression noise make no colour of their own.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> pixelsByColour;
    QRect drawnArea;
    int drawn = 0;
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb pixel = straight.pixel(x, y);
            if (qAlpha(pixel) < 128)
                continue;
            ++drawn;
            drawnArea |= QRect(x, y, 1, 1);
            ++pixelsByColour[qRgb(qRed(pixel) & 0xf0, qGreen(pixel) & 0xf0, qBlue(pixel) & 0xf0)];
        }
    const int enough = qMax(2, straight.width() * straight.height() / 100);
    int colours = 0;
    for (const int count : std::as_const(pixelsByColour))
        if (count >= enough)
            ++colours;
    // A glyph of one colour (a tick, a cross, the window's own Cancel)
    // leaves part of its area free; a square or a blob fills nearly all of it.
    const bool filled = drawn * 20 >= drawnArea.width() * drawnArea.height() * 17;
    return colours < 2 && filled;
}

} // namespace tvltest
