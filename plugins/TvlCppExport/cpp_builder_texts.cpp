// Texts that several placeholders of the C++ export share: the base
// entity, constructor initialisers and line comments.

#include "cpp_builder_helper.h"

#include "cpp_builder.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/string_helper.h"


namespace tools::cpp_texts {

namespace {

// Integer and character types that the number classification leaves out.
bool isTypeOtherInteger(const QString &type)
{
    // Built once, on the first call. The comparison is exact and case-sensitive, so a text with a
    // qualifier, such as "const char", doesn't match.
    static const QStringList types{QStringLiteral("char"), QStringLiteral("signed char"), QStringLiteral("unsigned char"),
                                   QStringLiteral("wchar_t"), QStringLiteral("char16_t"), QStringLiteral("char32_t"),
                                   QStringLiteral("qlonglong"), QStringLiteral("qulonglong"),
                                   QStringLiteral("unsigned long long"), QStringLiteral("uchar"), QStringLiteral("ushort"),
                                   QStringLiteral("uint"), QStringLiteral("ulong")};
    return types.contains(type);
}

// The enumeration a plain member of the property takes its values from: the
// project's own one, as a type read from a file names it by id alone.
model::enumeration_ptr memberEnumeration(const model::entity &entity, const model::property_type &type)
{
    model::enumeration_ptr named = type.getEnumeration();
    // A decorated or collection type holds something other than a bare enumeration value, so the
    // null result sends propertyInitialiser on to its tests of the type text.
    if (!named || type.getDecoration() != model::property_type::decoration_none
        || type.getCollection() != model::property_type::collection_none)
        return model::enumeration_ptr();
    if (named->getKey().isEmpty() && entity.getProject())
        named = entity.getProject()->getEnumerationById(named->getId());
    return named;
}

// The value an enumeration member starts with: the model's default when it
// names one of the values (or is a number), else the first value.
QString enumerationInitialValue(const model::enumeration &enumeration, const QString &value)
{
    // The enum's own name goes into casts alone. Values are written as key::value, which relies on
    // an enum whose values are visible directly in the scope of the key.
    const QString typeName = enumeration.getKey() + QStringLiteral("::") + enumeration.getEnumName();
    const model::enumeration::type_list_of_key_value values = enumeration.getAllKeyValue();
    // Keeps what follows the last "::", so both "Colour::red" and "red" give "red" and match a
    // value stored as "red". An empty default skips the search.
    const QString named = value.section(QStringLiteral("::"), -1).trimmed();
    for (long i = 0; !named.isEmpty() && i < values.count(); ++i)
        if (values.getKeyByPosition(i) == named)
            return enumeration.getKey() + QStringLiteral("::") + named;
    bool number = false;
    // Reached when no value has that name. The parsed number is written back, so " 3 " gives
    // static_cast<key::name>(3); an empty or non-numeric text leaves the flag false.
    const qlonglong given = value.trimmed().toLongLong(&number);
    if (number)
        return QStringLiteral("static_cast<") + typeName + QStringLiteral(">(") + QString::number(given)
               + QLatin1Char(')');
    if (values.count() > 0)
        return enumeration.getKey() + QStringLiteral("::") + values.getKeyByPosition(0);
    return QStringLiteral("static_cast<") + typeName + QStringLiteral(">(0)");
}

} // namespace

// Gives one entry without its separator, such as m_count(0). An empty result tells initialiserList
// to leave the member out.
QString propertyInitialiser(const plugin::cpp_builder &builder, model::property &property)
{
    const model::property_type_ptr type = property.getType();
    if (!type)
        return QString();
    const QString value = type->getDefaultValue();
    const QString member = QStringLiteral("m_") + property.getName();
    // Must come before the tests on the type text, since an enumeration needs a qualified value or
    // a cast rather than the raw default. The entity is required because it leads to the project's
    // enumerations.
    if (property.getEntity())
        if (const model::enumeration_ptr enumeration = memberEnumeration(*property.getEntity(), *type))
            return member + QLatin1Char('(') + enumerationInitialValue(*enumeration, value) + QLatin1Char(')');
    // The full type text, described once: each classification reads it.
    const QString typeText = builder.typeText(property);
    if (string_helper::isTypeString(typeText) && !value.isEmpty())
        return member + QStringLiteral("(\"") + string_helper::toCppString(value) + QStringLiteral("\")");
    if (value.isEmpty()) {
        if (string_helper::isTypeBoolean(typeText))
            return member + QStringLiteral("(false)");
        // The tests run from boolean to decimal to integer, and the first match decides the form
        // of the zero.
        if (string_helper::isTypeDecimal(typeText))
            return member + QStringLiteral("(0.0)");
        if (string_helper::isTypeNumber(typeText) || isTypeOtherInteger(typeText))
            return member + QStringLiteral("(0)");
        return QString();
    }
    // The default goes in unquoted, as a C++ expression: "42" for a property named count gives
    // m_count(42).
    return member + QLatin1Char('(') + value + QLatin1Char(')');
}

// The flag carries state between calls: the first entry written while it is false opens the list
// with " : " and sets it, and later ones get ", ". Starting from false, two members give " :
// m_a(0), m_b(false)"; a caller that has already written an initialiser passes true.
QString initialiserList(const plugin::cpp_builder &builder, model::entity &entity, bool &written,
                        const model::property *key)
{
    QString text;
    const model::list_of_property_ptr list = builder.memberList(entity);
    for (long i = 0; list && i < list->count(); ++i) {
        const model::property_ptr item = list->getByPosition(i);
        if (!item || !item->getType())
            continue;
        // Matches the key by object or by id. Id 0 is excluded, as two different properties that
        // both have it would otherwise count as the same. The key's entry reads "id", so the
        // constructor that receives this list needs a parameter of that name.
        const bool isKey = key && (item.get() == key || (key->getId() != 0 && item->getId() == key->getId()));
        const QString initialiser = isKey
                                        ? QStringLiteral("m_") + item->getName() + QStringLiteral("(id)")
                                        : propertyInitialiser(builder, *item);
        if (initialiser.isEmpty())
            continue;
        text += (written ? QStringLiteral(", ") : QStringLiteral(" : ")) + initialiser;
        written = true;
    }
    return text;
}

QString lineComment(const QString &description)
{
    QString text = description;
    // Replaced before the single characters, so that a Windows line end becomes one space and not
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1).isSpace() || text.at(end - 1) == QLatin1Char('\\')))
        --end;
    return text.left(end);
}

QString pimplDisabled()
{
    return QStringLiteral("/* 'PIMPL idiom' setting is not enabled */");
}

} // namespace tools::cpp_texts
