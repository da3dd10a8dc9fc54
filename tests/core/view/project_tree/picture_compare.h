#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace picture_test {

// A resource picture as an icon shows it. Icons keep their pixels
// premultiplied by alpha; taking the file through the same form rounds its
// half-transparent pixels as the icon's are rounded on this processor.
inline QImage resourcePicture(const QString &name)
{
    return QImage(QStringLiteral(":/images/%1.png").arg(name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32);
}

// The picture that an icon shows at the size of the resource pictures.
inline QImage shownPicture(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace picture_test
