/*
 * Converts string lists, colours and fonts to JSON and back through overload pairs, one writer and
 * one reader per type. A colour becomes null, a hex name or an object of 16-bit channels,
 * whichever carries it exactly; a font becomes an object with its resolve mask and one entry per
 * row of a shared attribute table. The readers check the kind and range of each JSON value before
 * converting it, because Qt's conversions turn a wrong kind into a default without an error.
 */
#include "kzeron/json/kz_qt_json.h"

#include "kzeron/archives/kz_qt_value_fields.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace kz::cvt::detail {

namespace {

KzBool failure(const QString &message)
{
    return KzBool(false, 0, message);
}

// Names of the colour specs in the object form, indexed by QColor::Spec.
const QStringList &colorSpecNames()
{
    // The order must follow QColor::Spec: the writer turns the spec number into a name by
    // position, and the reader turns the name back the same way, so "hsv" stands for 2.
    static const QStringList names{QStringLiteral("invalid"), QStringLiteral("rgb"),
                                   QStringLiteral("hsv"),     QStringLiteral("cmyk"),
                                   QStringLiteral("hsl"),     QStringLiteral("extended_rgb")};
    return names;
}

// An rgb colour whose 16-bit channels are all 8-bit values repeated
// (0xABAB): "#AARRGGBB" carries it exactly.
bool fitsHexName(const QColor &color, const kz::detail::ColorFields &fields)
{
    if (color.spec() != QColor::Rgb)
        return false;
    // Repeating a byte multiplies it by 257: 0xAB is 171, and 171 * 257 = 43947 = 0xABAB. A
    // channel such as 0xABAC leaves a remainder of 1 and would lose its low byte in the hex name.
    auto isEightBit = [](quint16 channel) { return channel % 257 == 0; };
    return isEightBit(fields.alpha) && isEightBit(fields.components[0])
           && isEightBit(fields.components[1]) && isEightBit(fields.components[2]);
}

// Both bounds are included. 12.0 passes as whole and 12.5 does not; a missing entry is undefined,
// not a number, and fails at the first test.
bool isWholeNumberIn(const QJsonValue &value, double lowest, double highest)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::floor(number) == number && number >= lowest && number <= highest;
}

KzBool colorFromObject(const QJsonObject &object, QColor &out)
{
    // A missing or non-string spec reads as an empty string, which is not among the names, so it
    // ends in the unknown spec error too.
    const qsizetype spec = colorSpecNames().indexOf(object.value(QLatin1String("spec")).toString());
    if (spec < 0)
        return failure(QStringLiteral("Unable to read a colour from JSON: unknown spec '%1'")
                           .arg(object.value(QLatin1String("spec")).toString()));
    const QJsonValue alpha = object.value(QLatin1String("alpha"));
    const QJsonArray components = object.value(QLatin1String("components")).toArray();
    kz::detail::ColorFields fields;
    fields.spec = int(spec);
    // A missing or non-array `components` has become an empty array by now and fails on its size.
    // All components are required whatever the spec, also for one that uses fewer.
    if (!isWholeNumberIn(alpha, 0, 65535) || components.size() != qsizetype(fields.components.size()))
        return failure(QStringLiteral(
            "Unable to read a colour from JSON: expected an alpha and four components from 0 to 65535"));
    // The range check above makes this narrowing lossless; 65535 is the largest quint16.
    fields.alpha = quint16(alpha.toInt());
    for (std::size_t i = 0; i < fields.components.size(); ++i) {
        const QJsonValue component = components.at(qsizetype(i));
        if (!isWholeNumberIn(component, 0, 65535))
            return failure(QStringLiteral(
                "Unable to read a colour from JSON: expected an alpha and four components from 0 to 65535"));
        fields.components[i] = quint16(component.toInt());
    }
    if (!kz::detail::colorFromFields(fields, out))
        return failure(QStringLiteral("Unable to read a colour from JSON: invalid colour fields"));
    return KzBool(true);
}

QJsonValue jsonOfFontAttribute(const kz::detail::FontAttribute &attribute, const QFont &font)
{
    const QVariant field = attribute.get(font);
    if (attribute.kind == kz::detail::FontAttribute::Kind::TextList)
        return QJsonArray::fromStringList(field.toStringList());
    return QJsonValue::fromVariant(field);
}

// The attribute's value when the JSON value has the attribute's kind.
bool fontAttributeOfJson(const kz::detail::FontAttribute &attribute, const QJsonValue &json,
                         QVariant &field)
{
    using Kind = kz::detail::FontAttribute::Kind;
    // `field` is filled before the kind is known to match, with an empty or zero default on a
    // mismatch, so the caller may use it only when the answer is true.
    switch (attribute.kind) {
    case Kind::Text:
        field = json.toString();
        return json.isString();
    case Kind::TextList: {
        QStringList items;
        // A value that is not an array gives no items here and is refused by isArray() below,
        // while a real empty array is accepted as an empty list.
        for (const QJsonValue item : json.toArray()) {
            if (!item.isString())
                return false;
            items.append(item.toString());
        }
        field = items;
        return json.isArray();
    }
    case Kind::Real:
        field = json.toDouble();
        return json.isDouble();
    case Kind::Integer:
        field = json.toInt();
        // toInt() gives 0 for a fraction or a number beyond int, so the range is tested on the
        // JSON value and not on the result.
        return isWholeNumberIn(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case Kind::Flag:
        field = json.toBool();
        return json.isBool();
    }
    return false;
}

} // namespace

QJsonValue KzConvert_ToJson_Helper(const QStringList &value, const QString &)
{
    return QJsonArray::fromStringList(value);
}

KzBool KzConvert_FromJson_Helper(const QJsonValue &value, QStringList &out, const QString &)
{
    if (!value.isArray())
        return failure(QStringLiteral("Unable to read a string list from JSON: the value is not an array"));
    const QJsonArray array = value.toArray();
    QStringList items;
    items.reserve(array.size());
    for (const QJsonValue item : array) {
        // The items read so far are also the index of this one: ["a", 5] reports item 1.
        if (!item.isString())
            return failure(QStringLiteral(
                "Unable to read a string list from JSON: item %1 is not a string").arg(items.size()));
        items.append(item.toString());
    }
    // Assigned only after the whole array has been read, so a bad item leaves the caller's list as
    // it was.
    out = items;
    return KzBool(true);
}

QJsonValue KzConvert_ToJson_Helper(const QColor &value, const QString &)
{
    if (!value.isValid())
        return QJsonValue(QJsonValue::Null);
    const kz::detail::ColorFields fields = kz::detail::colorFields(value);
    // Opaque red is written as "#ffff0000". The alpha is part of the name even when opaque; an hsv
    // colour goes to the object form, so its spec survives.
    if (fitsHexName(value, fields))
        return value.name(QColor::HexArgb);
    QJsonArray components;
    for (quint16 component : fields.components)
        components.append(int(component));
    return QJsonObject{{QStringLiteral("spec"), colorSpecNames().at(fields.spec)},
                       {QStringLiteral("alpha"), int(fields.alpha)},
                       {QStringLiteral("components"), components}};
}

KzBool KzConvert_FromJson_Helper(const QJsonValue &value, QColor &out, const QString &)
{
    // An undefined value is not null: it passes the tests below and ends in the last error instead
    // of reading as an invalid colour.
    if (value.isNull()) {
        out = QColor();
        return KzBool(true);
    }
    if (value.isString()) {
        const QString name = value.toString();
        // Accepts the names Qt knows, such as "red", besides the hex form that the writer
        // produces.
        if (!QColor::isValidColor(name))
            return failure(QStringLiteral("Unable to read a colour from JSON: '%1' is not a colour name").arg(name));
        out = QColor(name);
        return KzBool(true);
    }
    if (value.isObject())
        return colorFromObject(value.toObject(), out);
    return failure(QStringLiteral(
        "Unable to read a colour from JSON: expected null, a colour name or a colour object"));
}

QJsonValue KzConvert_ToJson_Helper(const QFont &value, const QString &)
{
    // A double holds each 32-bit mask exactly.
    QJsonObject object{{QLatin1String(kz::detail::fontResolveMaskName), double(value.resolveMask())}};
    for (const kz::detail::FontAttribute &attribute : kz::detail::fontAttributes())
        object.insert(QLatin1String(attribute.name), jsonOfFontAttribute(attribute, value));
    return object;
}

KzBool KzConvert_FromJson_Helper(const QJsonValue &value, QFont &out, const QString &)
{
    if (!value.isObject())
        return failure(QStringLiteral("Unable to read a font from JSON: the value is not an object"));
    const QJsonObject object = value.toObject();
    // Without a resolve mask every attribute given is applied and resolved.
    const QString maskKey = QLatin1String(kz::detail::fontResolveMaskName);
    const QJsonValue mask = object.value(maskKey);
    // The order matters: the number test comes first because toInteger() falls back to 0 for a
    // value that is not a whole number, which would hide a bad mask.
    if (object.contains(maskKey)
        && (!isWholeNumberIn(mask, 0, QFont::AllPropertiesResolved)
            || !kz::detail::isValidFontResolveMask(mask.toInteger())))
        return failure(QStringLiteral("Unable to read a font from JSON: invalid value of '%1'").arg(maskKey));
    const qint64 appliedBits = object.contains(maskKey) ? mask.toInteger() : qint64(QFont::AllPropertiesResolved);
    // Built apart from `out`, so a failure at a later attribute does not leave the caller with a
    // half-read font.
    QFont font;
    for (const kz::detail::FontAttribute &attribute : kz::detail::fontAttributes()) {
        const QString key = QLatin1String(attribute.name);
        // An absent attribute keeps the value of a default-constructed font.
        if (!object.contains(key))
            continue;
        QVariant field;
        QFont scratch;
        // An attribute outside the mask is still read and set, but on a throwaway font: a
        // malformed value is reported, while a good one does not change the result.
        QFont &target = (appliedBits & attribute.resolveBits) ? font : scratch;
        if (!fontAttributeOfJson(attribute, object.value(key), field) || !attribute.set(target, field))
            return failure(QStringLiteral("Unable to read a font from JSON: invalid value of '%1'").arg(key));
    }
    // Must come after the loop, because QFont's setters add their own resolve bits; this puts back
    // exactly the recorded mask.
    if (object.contains(maskKey))
        font.setResolveMask(uint(appliedBits));
    out = font;
    return KzBool(true);
}

} // namespace kz::cvt::detail
