#include "engine_identifiers.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/validation/entity_structure.h"
#include "core/tools/cpp_reserved_words.h"
#include "core/tools/validator_helper.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace tools::cpp_engine {

namespace {

// Collects the lines of the identifier check.
class name_check
{
public:
    void name(const QString &name, const char *kind, const QString &element)
    {
        if (!isCppIdentifier(name))
            m_lines << QStringLiteral("Invalid C++ identifier '") + name + QStringLiteral("' for ")
                           + QLatin1String(kind) + QStringLiteral(" '") + element + QLatin1Char('\'');
    }

    // Each part of a namespace other than the empty one (no namespace).
    void nameSpace(const QString &nameSpace)
    {
        if (nameSpace.isEmpty() || m_namespaces.contains(nameSpace))
            return;
        m_namespaces.insert(nameSpace);
        for (const QString &part : nameSpace.split(QStringLiteral("::")))
            name(part, "namespace", nameSpace);
    }

    void entity(model::entity &item)
    {
        nameSpace(item.getNamespace());
        name(item.getName(), "entity", item.getKey());
        const model::list_of_property_ptr properties = item.getListOfPropertyHelper(true);
        for (long i = 0; properties && i < properties->count(); ++i) {
            const model::property_ptr property = properties->getByPosition(i);
            if (property)
                name(property->getName(), property->hasRelationship() ? "relationship" : "property",
                     item.getKey() + QStringLiteral("::") + property->getName());
        }
    }

    void enumeration(const model::enumeration &item)
    {
        nameSpace(item.getNamespace());
        name(item.getName(), "enumeration", item.getKey());
        const model::enumeration::type_list_of_key_value values = item.getAllKeyValue();
        for (long i = 0; i < values.count(); ++i) {
            const QString element = item.getKey() + QStringLiteral("::") + values.getKeyByPosition(i);
            name(values.getKeyByPosition(i), "enumeration value", element);
            // The value is written as it stands behind " = ".
            const QString invalid = QStringLiteral("Invalid C++ integer '") + values.getByPosition(i)
                                    + QStringLiteral("' for enumeration value '") + element + QLatin1Char('\'');
            if (!tools::validator_helper::isValid_LongOrHex(values.getByPosition(i), invalid, invalid))
                m_lines << invalid;
        }
    }

    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
    QSet<QString> m_namespaces;
};

} // namespace

bool isCppIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    return identifier.match(name).hasMatch() && !tools::isCppReservedWord(name);
}

QString checkCppNames(const model::project &project)
{
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    QStringList lines = entities ? model::findEntityStructureProblems(*entities) : QStringList();
    if (!lines.isEmpty())
        return lines.join(QLatin1Char('\n'));
    name_check check;
    for (long i = 0; entities && i < entities->count(); ++i)
        if (const model::entity_ptr item = entities->getByPosition(i))
            check.entity(*item);
    const model::list_of_enumeration_ptr enumerations = project.getListOfAllEnums();
    for (long i = 0; enumerations && i < enumerations->count(); ++i)
        if (const model::enumeration_ptr item = enumerations->getByPosition(i))
            check.enumeration(*item);
    return check.lines().join(QLatin1Char('\n'));
}

} // namespace tools::cpp_engine
