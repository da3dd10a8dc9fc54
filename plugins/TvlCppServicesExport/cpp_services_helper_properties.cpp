// The property generators of the services export: data members, getter and
// setter declarations and their definitions, each with the full C++ type.

#include "cpp_services_builder_helper.h"

#include "cpp_services_helper_texts.h"

#include "core/model/entity.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"
#include "core/tools/string_helper.h"

namespace {

namespace texts = tools::cpp_services_texts;

// Write accessors on and not obsolete: the property gets getters.
bool cppServicesHasAccessors(const model::property &property)
{
    return property.getWriteAccessors() && !property.isObsolete();
}

bool cppServicesIsSettable(const model::property &property)
{
    return cppServicesHasAccessors(property) && !property.isReadOnly();
}

// The relationship of a property that carries one, else null.
model::relationship_ptr cppServicesRelationOf(model::property &property)
{
    return property.hasRelationship() ? property.getRelation() : model::relationship_ptr();
}

bool cppServicesIsToMany(const model::relationship &relation)
{
    return relation.getType() == model::relationship::one_to_many
           || relation.getType() == model::relationship::many_to_many;
}

// An optional value without collection: it gets the unwrapping getter.
bool cppServicesIsOptional(const model::property &property)
{
    const model::property_type_ptr type = property.getType();
    return type && type->getDecoration() == model::property_type::decoration_boost_optional
           && type->getCollection() == model::property_type::collection_none;
}

QString cppServicesType(model::property &property)
{
    return property.getTypeDesc(false, false, QString());
}

// The body of a getter or setter: the custom text, else the default statement.
QString cppServicesBody(const QString &custom, const QString &defaultStatement)
{
    return QStringLiteral(" { ") + (custom.isEmpty() ? defaultStatement : custom) + QStringLiteral(" }\n\n");
}

QString cppServicesAccessLabel(int accessibility)
{
    switch (accessibility) {
    case model::property::accessibility_protected:
        return QStringLiteral("\nprotected:\n\n");
    case model::property::accessibility_private:
        return QStringLiteral("\nprivate:\n\n");
    case model::property::accessibility_public:
        return QStringLiteral("\npublic:\n\n");
    default:
        return QString();
    }
}

// The value an empty optional of that primitive type reads as.
QString cppServicesOptionalFallback(model::property &property)
{
    if (property.isBoolean(false, -1))
        return QStringLiteral("false");
    if (property.isDecimal(false, -1))
        return QStringLiteral("0.0");
    if (property.isNumber(false, -1))
        return QStringLiteral("0");
    return QString();
}

} // namespace

namespace tools {

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROPERTIES_DEFINITION>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    const model::list_of_property_ptr list = texts::sortedOwnProperties(element);
    if (!list || list->count() == 0)
        return;
    text += QStringLiteral("protected:\n\n");
    int current = model::property::accessibility_protected;
    texts::eachProperty(list, [&text, &current](model::property &item) {
        if (item.getAccessibility() != current) {
            current = item.getAccessibility();
            text += cppServicesAccessLabel(current);
        }
        text += QStringLiteral("   ") + cppServicesType(item) + QStringLiteral(" m_") + item.getName()
                + QLatin1Char(';');
        if (!item.getDescription().isEmpty())
            text += QStringLiteral(" //!< ") + string_helper::toCppLineComment(item.getDescription());
        text += QLatin1Char('\n');
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROPERTIES_GETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    texts::eachProperty(texts::sortedOwnProperties(element), [&text](model::property &item) {
        if (!cppServicesHasAccessors(item))
            return;
        const QString name = item.getName();
        const QString type = cppServicesType(item);
        const model::relationship_ptr relation = cppServicesRelationOf(item);
        if (!relation && cppServicesIsOptional(item)) {
            text += QStringLiteral("   ") + item.getType()->getPrimitiveType() + QStringLiteral(" get") + name
                    + QStringLiteral("() const;\n");
            text += QStringLiteral("   ") + type + QStringLiteral(" get") + name + QStringLiteral("_() const;\n");
            return;
        }
        text += QStringLiteral("   ") + type + QStringLiteral(" get") + name + QStringLiteral("() const;\n");
        if (relation && cppServicesIsToMany(*relation)) {
            text += QStringLiteral("   ") + type + QStringLiteral(" & ") + name + QStringLiteral("();\n");
            text += QStringLiteral("   const ") + type + QStringLiteral(" & ") + name + QStringLiteral("() const;\n");
        }
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PROPERTIES_SETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    texts::eachProperty(texts::sortedOwnProperties(element), [&text](model::property &item) {
        if (cppServicesIsSettable(item))
            text += QStringLiteral("   void set") + item.getName() + QStringLiteral("(const ")
                    + cppServicesType(item) + QStringLiteral(" & val);\n");
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_LIST_PROPERTIES_GETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    const QString owner = element.getName();
    texts::eachProperty(texts::sortedOwnProperties(element), [&text, &owner](model::property &item) {
        if (!cppServicesHasAccessors(item))
            return;
        const QString name = item.getName();
        const QString type = cppServicesType(item);
        const QString member = QStringLiteral("m_") + name;
        const QString returned = QStringLiteral("return ") + member + QLatin1Char(';');
        const model::relationship_ptr relation = cppServicesRelationOf(item);
        if (!relation && cppServicesIsOptional(item)) {
            const QString primitive = item.getType()->getPrimitiveType();
            text += primitive + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("() const")
                    + cppServicesBody(item.getGetMethod(),
                                      QStringLiteral("return (") + member + QStringLiteral(" ? (* ") + member
                                          + QStringLiteral(") : ") + primitive + QLatin1Char('(')
                                          + cppServicesOptionalFallback(item) + QStringLiteral("));"));
            text += type + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("_() const { ")
                    + returned + QStringLiteral(" }\n\n");
            return;
        }
        text += type + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("() const")
                + cppServicesBody(item.getGetMethod(), returned);
        if (relation && cppServicesIsToMany(*relation)) {
            text += type + QStringLiteral(" & ") + owner + QStringLiteral("::") + name + QStringLiteral("() { ")
                    + returned + QStringLiteral(" }\n\n");
            text += QStringLiteral("const ") + type + QStringLiteral(" & ") + owner + QStringLiteral("::") + name
                    + QStringLiteral("() const { ") + returned + QStringLiteral(" }\n\n");
        }
    });
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::IMPLEMENT_LIST_PROPERTIES_SETTER>::process(
    const plugin::cpp_services_builder &, QString &text, model::project &, model::entity &element)
{
    const QString owner = element.getName();
    texts::eachProperty(texts::sortedOwnProperties(element), [&text, &owner](model::property &item) {
        if (cppServicesIsSettable(item))
            text += QStringLiteral("void ") + owner + QStringLiteral("::set") + item.getName()
                    + QStringLiteral("(const ") + cppServicesType(item) + QStringLiteral(" & val)")
                    + cppServicesBody(item.getSetMethod(), QStringLiteral("m_") + item.getName()
                                                               + QStringLiteral(" = val;"));
    });
}

} // namespace tools
