// The class-skeleton texts of the C++ exports' services and model/view
// classes for custom templates: constructors, and the related classes'
// forward declarations and includes.

#include "engine_entity_code.h"

#include "engine_members.h"
#include "engine_namespaces.h"
#include "engine_run.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/string_helper.h"

#include <QStringList>

namespace tools::cpp_engine {

namespace {

// Calls `visit` once for each entity that an own property of the entity
// points to, in the order of its first property.
template <class F>
void engineEachTarget(const model::entity &entity, F visit)
{
    QStringList seen;
    eachProperty(entity.getListOfProperty(false, true, false), [&seen, &visit](model::property &item) {
        if (!item.hasRelationship())
            return;
        const model::relationship_ptr relation = item.getRelation();
        const model::entity_ptr target = relation ? relation->getEntityTarget() : model::entity_ptr();
        if (!target || seen.contains(target->getKey()))
            return;
        seen << target->getKey();
        visit(*target);
    });
}

// The member initialiser of a property from its type's default value;
// empty when none applies.
QString engineInitialiser(model::property &property)
{
    const model::property_type_ptr type = property.getType();
    const QString value = type->getDefaultValue();
    const QString member = QStringLiteral("m_") + property.getName();
    if (property.isString(true, -1) && !value.isEmpty())
        return member + QStringLiteral("(\"") + string_helper::toCppString(value) + QStringLiteral("\")");
    if (value.isEmpty()) {
        if (property.isBoolean(true, -1))
            return member + QStringLiteral("(false)");
        if (property.isDecimal(true, -1))
            return member + QStringLiteral("(0.0)");
        if (property.isNumber(true, -1))
            return member + QStringLiteral("(0)");
        return QString();
    }
    return member + QLatin1Char('(') + value + QLatin1Char(')');
}

// A constructor head with its initialiser list: the base initialiser with
// `baseArgument`, then the key member from the id (when `key` is given) and
// the defaults of the other own properties.
QString engineConstructor(model::project &project, model::entity &entity, const QString &parameters,
                               const QString &baseArgument, const model::property *key)
{
    QString text = entity.getName() + QStringLiteral("::") + entity.getName() + parameters;
    bool begun = false;
    if (const model::entity_ptr base = baseEntity(project, entity)) {
        text += QStringLiteral(" : ") + base->getKey() + QLatin1Char('(') + baseArgument + QLatin1Char(')');
        begun = true;
    }
    eachProperty(sortedOwnProperties(entity), [&](model::property &item) {
        if (!item.getType())
            return;
        const QString initialiser = isSameProperty(key, item)
                                        ? QStringLiteral("m_") + item.getName() + QStringLiteral("(id)")
                                        : engineInitialiser(item);
        if (initialiser.isEmpty())
            return;
        text += (begun ? QStringLiteral(", ") : QStringLiteral(" : ")) + initialiser;
        begun = true;
    });
    return text + QStringLiteral(" { ; }");
}

} // namespace

void appendConstructor(QString &text, model::project &project, model::entity &element)
{
    text += engineConstructor(project, element, QStringLiteral("()"), QString(), nullptr);
}

void appendConstructorWithKey(QString &text, model::project &project, model::entity &element)
{
    const model::property_ptr key = idProperty(element);
    const QString keyType = key ? key->getTypeDesc(false, false, QString()) : QStringLiteral("long");
    text += engineConstructor(project, element, QStringLiteral("(const ") + keyType + QStringLiteral(" & id)"),
                              QStringLiteral("id"), key.get());
}

void appendForwardDeclarations(QString &text, model::entity &element,
                               const std::function<QString(const model::entity &)> &namespaceOf)
{
    engineEachTarget(element, [&namespaceOf, &text](const model::entity &target) {
        const bool inNamespace = !target.getNamespace().isEmpty();
        const QString nameSpace = namespaceOf(target);
        if (inNamespace)
            text += namespaceBegin(nameSpace) + QLatin1Char('\n');
        text += QStringLiteral("class ") + target.getName() + QStringLiteral(";\n");
        if (inNamespace)
            text += namespaceEnd(nameSpace) + QLatin1Char('\n');
    });
}

void appendIncludeForwardDeclarations(QString &text, model::entity &element, const QString &suffix)
{
    engineEachTarget(element, [&text, &suffix](const model::entity &target) {
        text += QStringLiteral("#include \"../include/")
                + flatKey(target.getKey()) + suffix
                + QStringLiteral("\"\n");
    });
}

} // namespace tools::cpp_engine
