// Texts that several placeholders of the C++ export share: the base
// entity, constructor initialisers and line comments.

#include "cpp_builder_helper.h"

#include "cpp_builder.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/string_helper.h"


namespace tools::cpp_texts {

QString propertyInitialiser(const plugin::cpp_builder &builder, model::property &property)
{
    const model::property_type_ptr type = property.getType();
    if (!type)
        return QString();
    const QString value = type->getDefaultValue();
    const QString member = QStringLiteral("m_") + property.getName();
    // The full type text, described once: each classification reads it.
    const QString typeText = builder.typeText(property);
    if (string_helper::isTypeString(typeText) && !value.isEmpty())
        return member + QStringLiteral("(\"") + string_helper::toCppString(value) + QStringLiteral("\")");
    if (value.isEmpty()) {
        if (string_helper::isTypeBoolean(typeText))
            return member + QStringLiteral("(false)");
        if (string_helper::isTypeDecimal(typeText))
            return member + QStringLiteral("(0.0)");
        if (string_helper::isTypeNumber(typeText))
            return member + QStringLiteral("(0)");
        return QString();
    }
    return member + QLatin1Char('(') + value + QLatin1Char(')');
}

QString initialiserList(const plugin::cpp_builder &builder, model::entity &entity, bool &written,
                        const model::property *key)
{
    QString text;
    const model::list_of_property_ptr list = builder.memberList(entity);
    for (long i = 0; list && i < list->count(); ++i) {
        const model::property_ptr item = list->getByPosition(i);
        if (!item || !item->getType())
            continue;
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
