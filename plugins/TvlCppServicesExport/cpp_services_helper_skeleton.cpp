// The class-skeleton generators of the services export: include guard,
// namespaces, related classes, constructors and the all-include list.

#include "cpp_services_builder_helper.h"

#include "cpp_services_builder.h"
#include "cpp_services_helper_texts.h"

#include "engine_texts.h"

#include "core/model/entity.h"
#include "core/model/project.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"
#include "core/tools/string_helper.h"

#include <QStringList>

namespace {

namespace texts = tools::cpp_services_texts;
using tools::string_helper;

// Calls `visit` once for each entity that an own property of the entity
// points to, in the order of its first property.
template <class F>
void cppServicesEachTarget(const model::entity &entity, F visit)
{
    QStringList seen;
    texts::eachProperty(entity.getListOfProperty(false, true, false), [&seen, &visit](model::property &item) {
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
QString cppServicesInitialiser(model::property &property)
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
QString cppServicesConstructor(model::project &project, model::entity &entity, const QString &parameters,
                               const QString &baseArgument, const model::property *key)
{
    QString text = entity.getName() + QStringLiteral("::") + entity.getName() + parameters;
    bool begun = false;
    if (const model::entity_ptr base = tools::cpp_engine::baseEntity(project, entity)) {
        text += QStringLiteral(" : ") + base->getKey() + QLatin1Char('(') + baseArgument + QLatin1Char(')');
        begun = true;
    }
    texts::eachProperty(texts::sortedOwnProperties(entity), [&](model::property &item) {
        if (!item.getType())
            return;
        const QString initialiser = texts::isSameProperty(key, item)
                                        ? QStringLiteral("m_") + item.getName() + QStringLiteral("(id)")
                                        : cppServicesInitialiser(item);
        if (initialiser.isEmpty())
            return;
        text += (begun ? QStringLiteral(", ") : QStringLiteral(" : ")) + initialiser;
        begun = true;
    });
    return text + QStringLiteral(" { ; }");
}

} // namespace

namespace tools {

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::INCLUDE_MACRO_GUARD>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    text += QLatin1Char('_') + project.getName().toUpper() + QLatin1Char('_')
            + texts::flatKey(element.getKey().toUpper()) + QStringLiteral("_SERVICES_H_");
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::NAMESPACE_BEGIN>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &, model::entity &element)
{
    text += texts::namespaceBegin(texts::servicesNamespaceOf(builder, element));
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::NAMESPACE_END>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &, model::entity &element)
{
    text += texts::namespaceEnd(texts::servicesNamespaceOf(builder, element));
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROJECT_ALL_INCLUDE>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    for (const QString &key : texts::listedEntities(builder, project).generated)
        text += QStringLiteral("#include \"../include/") + key + QStringLiteral(".services.gen.h\"\n")
                + QStringLiteral("#include \"../include/") + key + QStringLiteral(".services_async.gen.h\"\n");
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::COMMENT_CMAKE_FILE_CREATED_BY>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_engine::banner(cpp_engine::banner_kind::project);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_FORWARD_DECLARATION>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &, model::entity &element)
{
    cppServicesEachTarget(element, [&builder, &text](const model::entity &target) {
        const bool inNamespace = !target.getNamespace().isEmpty();
        const QString nameSpace = texts::servicesNamespaceOf(builder, target);
        if (inNamespace)
            text += texts::namespaceBegin(nameSpace) + QLatin1Char('\n');
        text += QStringLiteral("class ") + target.getName() + QStringLiteral(";\n");
        if (inNamespace)
            text += texts::namespaceEnd(nameSpace) + QLatin1Char('\n');
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::INCLUDE_FORWARD_DECLARATION>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    cppServicesEachTarget(element, [&text](const model::entity &target) {
        text += QStringLiteral("#include \"../include/") + texts::flatKey(target.getKey())
                + QStringLiteral(".services.gen.h\"\n");
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_CONSTRUCTOR>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    text += cppServicesConstructor(project, element, QStringLiteral("()"), QString(), nullptr);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &project, model::entity &element)
{
    const model::property_ptr key = texts::idProperty(element);
    const QString keyType = key ? key->getTypeDesc(false, false, QString()) : QStringLiteral("long");
    text += cppServicesConstructor(project, element, QStringLiteral("(const ") + keyType + QStringLiteral(" & id)"),
                                   QStringLiteral("id"), key.get());
}

} // namespace tools
