/*
 * Builds two fixed fonts afresh on each call, splitting the attributes between them so that both
 * size units are covered.
 */
#include "qt_value_fixtures.h"

#include <QStringList>

namespace qt_value_test {

QFont decoratedFont()
{
    // The comma inside the second family name tells a list of two families from text split at
    // commas.
    QFont font(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto, Sans")});
    font.setPointSizeF(10.5);
    font.setWeight(QFont::DemiBold);
    font.setStyle(QFont::StyleOblique);
    font.setUnderline(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.25);
    font.setCapitalization(QFont::SmallCaps);
    font.setStyleName(QStringLiteral("Condensed"));
    return font;
}

QFont pixelFont()
{
    QFont font(QStringLiteral("Mono"));
    // A pixel size replaces the point size, which then reads as -1.
    font.setPixelSize(13);
    font.setStrikeOut(true);
    font.setOverline(true);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setStretch(QFont::Condensed);
    font.setStyleHint(QFont::Monospace, QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWordSpacing(-2.5);
    return font;
}

} // namespace qt_value_test
