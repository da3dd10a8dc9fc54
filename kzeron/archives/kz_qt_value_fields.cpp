/*
 * Breaks colours and fonts down into plain fields and builds them again from checked fields.
 * Colours pass through an in-memory QDataStream in both directions. Fonts are described by a
 * single table whose entries pair a getter with a setter; the order of the entries matters, since
 * some setters build on what earlier ones left in the font. Bad input is reported by returning
 * false, and it is up to the caller to raise an error.
 */
#include "kzeron/archives/kz_qt_value_fields.h"

#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QIODevice>

#include <cmath>
#include <limits>

namespace kz::detail {

namespace {

// Qt's data stream form of a colour is its spec as qint8, then alpha and the
// four components as quint16: the one public way to reach the raw values.
constexpr QDataStream::Version colorStreamVersion = QDataStream::Qt_6_0;

// The largest stretch factor that QFont::setStretch accepts.
constexpr int maxStretch = 4000;

// Both bounds are inclusive. The comparison is done in 64 bits, so a number too large for int is
// refused rather than wrapped into the range.
bool inRange(const QVariant &value, qint64 lowest, qint64 highest)
{
    const qint64 number = value.toLongLong();
    return number >= lowest && number <= highest;
}

bool isPositiveOrUnset(double size)
{
    return size == -1.0 || (std::isfinite(size) && size > 0.0);
}

} // namespace

// Writes the colour to a buffer and reads the same bytes back as separate numbers, which avoids
// the rounding that conversion to another spec would bring.
ColorFields colorFields(const QColor &color)
{
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the buffer is read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(colorStreamVersion);
        out << color;
    }
    QDataStream in(bytes);
    in.setVersion(colorStreamVersion);
    // Has to be a qint8, the width in the stream; a wider type would swallow bytes of the alpha
    // that follows.
    qint8 spec = 0;
    ColorFields fields;
    in >> spec >> fields.alpha;
    for (quint16 &component : fields.components)
        in >> component;
    fields.spec = spec;
    return fields;
}

// Does the reverse of colorFields. The target is assigned only on the paths that return true.
bool colorFromFields(const ColorFields &fields, QColor &color)
{
    // Comes before the cast to qint8 below, so a number outside the enum never reaches the stream.
    if (fields.spec < QColor::Invalid || fields.spec > QColor::ExtendedRgb)
        return false;
    // An invalid colour has no meaningful components, so whatever alpha and components were given
    // are ignored.
    if (fields.spec == QColor::Invalid) {
        color = QColor();
        return true;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(colorStreamVersion);
        // Same order and widths as Qt's own form: one byte for the spec, then five 16-bit values,
        // eleven bytes in all.
        out << qint8(fields.spec) << fields.alpha;
        for (quint16 component : fields.components)
            out << component;
    }
    QDataStream in(bytes);
    in.setVersion(colorStreamVersion);
    QColor result;
    in >> result;
    if (in.status() != QDataStream::Ok)
        return false;
    color = result;
    return true;
}

// The order of the entries is the order in which the font save and load walk them, so moving or
// renaming one changes the stored form. The table is built on first use and shared; its length is
// part of the type and has to grow with each new entry.
const std::array<FontAttribute, 19> &fontAttributes()
{
    using Kind = FontAttribute::Kind;
    static const std::array<FontAttribute, 19> attributes{{
        {"families", Kind::TextList, QFont::FamilyResolved | QFont::FamiliesResolved, [](const QFont &f) { return QVariant(f.families()); },
         [](QFont &f, const QVariant &v) { f.setFamilies(v.toStringList()); return true; }},
        {"style_name", Kind::Text, QFont::StyleNameResolved, [](const QFont &f) { return QVariant(f.styleName()); },
         [](QFont &f, const QVariant &v) { f.setStyleName(v.toString()); return true; }},
        // A font is sized in points or in pixels; the other size reads -1.
        {"point_size", Kind::Real, QFont::SizeResolved, [](const QFont &f) { return QVariant(f.pointSizeF()); },
         [](QFont &f, const QVariant &v) {
             const double size = v.toDouble();
             if (!isPositiveOrUnset(size))
                 return false;
             // An unset size is valid but must not be applied. A 12 point font has point_size 12
             // and pixel_size -1: the first is set, the second skipped. If both are positive,
             // pixel_size comes later and wins.
             if (size > 0.0)
                 f.setPointSizeF(size);
             return true;
         }},
        {"pixel_size", Kind::Integer, QFont::SizeResolved, [](const QFont &f) { return QVariant(f.pixelSize()); },
         [](QFont &f, const QVariant &v) {
             // The range lets 0 through, so it is excluded separately; that leaves -1 for unset
             // and the positive sizes.
             if (!inRange(v, -1, std::numeric_limits<int>::max()) || v.toInt() == 0)
                 return false;
             if (v.toInt() > 0)
                 f.setPixelSize(v.toInt());
             return true;
         }},
        {"weight", Kind::Integer, QFont::WeightResolved, [](const QFont &f) { return QVariant(int(f.weight())); },
         [](QFont &f, const QVariant &v) {
             // Runs before the cast, so only numbers between the two named weights, both included,
             // become a QFont::Weight.
             if (!inRange(v, QFont::Thin, QFont::Black))
                 return false;
             f.setWeight(QFont::Weight(v.toInt()));
             return true;
         }},
        {"style", Kind::Integer, QFont::StyleResolved, [](const QFont &f) { return QVariant(int(f.style())); },
         [](QFont &f, const QVariant &v) {
             if (!inRange(v, QFont::StyleNormal, QFont::StyleOblique))
                 return false;
             f.setStyle(QFont::Style(v.toInt()));
             return true;
         }},
        {"underline", Kind::Flag, QFont::UnderlineResolved, [](const QFont &f) { return QVariant(f.underline()); },
         [](QFont &f, const QVariant &v) { f.setUnderline(v.toBool()); return true; }},
        {"overline", Kind::Flag, QFont::OverlineResolved, [](const QFont &f) { return QVariant(f.overline()); },
         [](QFont &f, const QVariant &v) { f.setOverline(v.toBool()); return true; }},
        {"strike_out", Kind::Flag, QFont::StrikeOutResolved, [](const QFont &f) { return QVariant(f.strikeOut()); },
         [](QFont &f, const QVariant &v) { f.setStrikeOut(v.toBool()); return true; }},
        {"fixed_pitch", Kind::Flag, QFont::FixedPitchResolved, [](const QFont &f) { return QVariant(f.fixedPitch()); },
         [](QFont &f, const QVariant &v) { f.setFixedPitch(v.toBool()); return true; }},
        {"kerning", Kind::Flag, QFont::KerningResolved, [](const QFont &f) { return QVariant(f.kerning()); },
         [](QFont &f, const QVariant &v) { f.setKerning(v.toBool()); return true; }},
        {"stretch", Kind::Integer, QFont::StretchResolved, [](const QFont &f) { return QVariant(f.stretch()); },
         [](QFont &f, const QVariant &v) {
             // The lower bound is the value that stands for no particular stretch, so a font
             // without one passes too.
             if (!inRange(v, QFont::AnyStretch, maxStretch))
                 return false;
             f.setStretch(v.toInt());
             return true;
         }},
        {"capitalization", Kind::Integer, QFont::CapitalizationResolved,
         [](const QFont &f) { return QVariant(int(f.capitalization())); },
         [](QFont &f, const QVariant &v) {
             if (!inRange(v, QFont::MixedCase, QFont::Capitalize))
                 return false;
             f.setCapitalization(QFont::Capitalization(v.toInt()));
             return true;
         }},
        {"letter_spacing_type", Kind::Integer, QFont::LetterSpacingResolved,
         [](const QFont &f) { return QVariant(int(f.letterSpacingType())); },
         [](QFont &f, const QVariant &v) {
             if (!inRange(v, QFont::PercentageSpacing, QFont::AbsoluteSpacing))
                 return false;
             // Qt sets type and amount in one call, so each of the two setters passes on the
             // other's present value. For absolute spacing of 2, this entry sets the type with the
             // amount still at its default, and the next one sets 2 while keeping the type.
             f.setLetterSpacing(QFont::SpacingType(v.toInt()), f.letterSpacing());
             return true;
         }},
        {"letter_spacing", Kind::Real, QFont::LetterSpacingResolved, [](const QFont &f) { return QVariant(f.letterSpacing()); },
         [](QFont &f, const QVariant &v) {
             // Negative spacing is valid and draws letters closer together; only infinity and NaN
             // are refused.
             if (!std::isfinite(v.toDouble()))
                 return false;
             f.setLetterSpacing(f.letterSpacingType(), v.toDouble());
             return true;
         }},
        {"word_spacing", Kind::Real, QFont::WordSpacingResolved, [](const QFont &f) { return QVariant(f.wordSpacing()); },
         [](QFont &f, const QVariant &v) {
             // Finite values of either sign pass, as for letter spacing.
             if (!std::isfinite(v.toDouble()))
                 return false;
             f.setWordSpacing(v.toDouble());
             return true;
         }},
        {"style_hint", Kind::Integer, QFont::StyleHintResolved, [](const QFont &f) { return QVariant(int(f.styleHint())); },
         [](QFont &f, const QVariant &v) {
             if (!inRange(v, QFont::Helvetica, QFont::Fantasy))
                 return false;
             // The second parameter of setStyleHint defaults to PreferDefault, so the present
             // strategy is passed to keep it from being reset.
             f.setStyleHint(QFont::StyleHint(v.toInt()), f.styleStrategy());
             return true;
         }},
        {"style_strategy", Kind::Integer, QFont::StyleStrategyResolved,
         [](const QFont &f) { return QVariant(int(f.styleStrategy())); },
         [](QFont &f, const QVariant &v) {
             // Strategies are flags that can be combined, so the value is held to 16 bits rather
             // than compared with single enumerators.
             if (!inRange(v, 0, 0xffff))
                 return false;
             f.setStyleStrategy(QFont::StyleStrategy(v.toInt()));
             return true;
         }},
        {"hinting_preference", Kind::Integer, QFont::HintingPreferenceResolved,
         [](const QFont &f) { return QVariant(int(f.hintingPreference())); },
         [](QFont &f, const QVariant &v) {
             if (!inRange(v, QFont::PreferDefaultHinting, QFont::PreferFullHinting))
                 return false;
             f.setHintingPreference(QFont::HintingPreference(v.toInt()));
             return true;
         }},
    }};
    return attributes;
}

bool isValidFontResolveMask(qint64 mask)
{
    // Zero is valid and means that no attribute is resolved. Widening the constant before
    // inverting it makes the test cover the upper 32 bits too, so a mask such as 4294967296 is
    // refused instead of being cut to 0 when it is later narrowed to uint.
    return mask >= 0 && (mask & ~qint64(QFont::AllPropertiesResolved)) == 0;
}

} // namespace kz::detail
