// The per-property parts of a generated class: data members, getter and
// setter declarations and their definitions.

#include "cpp_builder.h"
#include "cpp_builder_helper.h"
#include "engine_members.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

namespace {

// The entity's own properties, key first, then plain, then relationship ones.
model::list_of_property_ptr cppMemberList(const plugin::cpp_builder &builder, const model::entity &entity)
{
    return builder.memberList(entity);
}

// How the source reaches the member of a property.
QString cppMemberAccess(const plugin::cpp_builder &builder, model::property &property)
{
    // For a property "Name" this gives m_pImpl->m_Name with PIMPL and m_Name without. The
    // definitions below go through it, so they work with either layout.
    return (builder.getPImpl() ? QStringLiteral("m_pImpl->m_") : QStringLiteral("m_")) + property.getName();
}

// A property with accessors: write accessors on and not obsolete.
bool cppHasAccessors(const model::property &property)
{
    return property.getWriteAccessors() && !property.isObsolete();
}

// The relationship of a property that carries one, else null.
model::relationship_ptr cppRelationOf(model::property &property)
{
    return property.hasRelationship() ? property.getRelation() : model::relationship_ptr();
}

// A null relation counts as not to-many, so callers may pass the result of cppRelationOf()
// unchecked.
bool cppIsToMany(const model::relationship_ptr &relation)
{
    return relation
           && (relation->getType() == model::relationship::one_to_many
               || relation->getType() == model::relationship::many_to_many);
}

// An optional value without collection: it gets the unwrapping getter.
bool cppIsPlainOptional(model::property &property)
{
    // A property without a type is not optional. Callers rely on this: after a true result they
    // use getType() without testing it again.
    const model::property_type_ptr type = property.getType();
    return type && type->getDecoration() == model::property_type::decoration_boost_optional
           && type->getCollection() == model::property_type::collection_none;
}

// The body of a getter or setter: the custom text, else the default statement.
QString cppBody(const QString &custom, const QString &defaultStatement)
{
    // The custom text replaces the whole statement, so it has to bring its own return or
    // assignment and its semicolon. With no custom text a getter of "Name" becomes { return
    // m_Name; } followed by an empty line.
    return QStringLiteral(" { ") + (custom.isEmpty() ? defaultStatement : custom) + QStringLiteral(" }\n\n");
}

// Calls visit for each property in list order. A null list means no calls, and null entries are
// skipped, so visitors always get a real property. Declarations and definitions both run through
// here, which keeps them in the same order.
template <class F>
void cppEachMember(const plugin::cpp_builder &builder, const model::entity &entity, F visit)
{
    const model::list_of_property_ptr list = cppMemberList(builder, entity);
    for (long i = 0; list && i < list->count(); ++i) {
        if (const model::property_ptr item = list->getByPosition(i))
            visit(*item);
    }
}

} // namespace

namespace tools {

// Writes the data members of the class, grouped under access labels in list order. Properties
// without accessors get a member too.
template <>
void cpp_builder_helper<model::entity, template_parser::LIST_PROPERTIES_DEFINITION>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    // With PIMPL the members belong to the private struct, so only a remark is left in the class.
    if (builder.getPImpl()) {
        text += QStringLiteral("/* 'PIMPL idiom' setting is enabled : properties will be defined in the private "
                               "implementation structure */");
        return;
    }
    const model::list_of_property_ptr list = cppMemberList(builder, element);
    // Leaves before the label is written, so a class without own properties gets no empty
    // "protected:" section.
    if (!list || list->count() == 0)
        return;
    text += QStringLiteral("protected:\n\n");
    // Starts as protected because that label has just been written. A new label appears only when
    // the accessibility changes: protected, private, private, public gives one "private:" and one
    // "public:" after the opening label.
    int section = model::property::accessibility_protected;
    cppEachMember(builder, element, [&builder, &text, &section](model::property &item) {
        const int accessibility = item.getAccessibility();
        if (accessibility != section) {
            section = accessibility;
            if (accessibility == model::property::accessibility_protected)
                text += QStringLiteral("\nprotected:\n\n");
            else if (accessibility == model::property::accessibility_private)
                text += QStringLiteral("\nprivate:\n\n");
            else if (accessibility == model::property::accessibility_public)
                text += QStringLiteral("\npublic:\n\n");
        }
        text += QStringLiteral("   ") + builder.typeText(item, false, item.hasRelationship())
                + QStringLiteral(" m_") + item.getName() + QLatin1Char(';');
        // The description shares the line with the member as a //!< comment, so it must stay on a
        // single line or its rest would be read as code.
        if (!item.getDescription().isEmpty())
            text += QStringLiteral(" //!< ") + cpp_texts::lineComment(item.getDescription());
        text += QLatin1Char('\n');
    });
}

// Declares the getters. Each branch must declare exactly what the matching branch of
// IMPLEMENT_LIST_PROPERTIES_GETTER defines, or the generated class fails to compile or link.
template <>
void cpp_builder_helper<model::entity, template_parser::LIST_PROPERTIES_GETTER>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    cppEachMember(builder, element, [&builder, &text](model::property &item) {
        if (!cppHasAccessors(item))
            return;
        const QString name = item.getName();
        if (const model::relationship_ptr relation = cppRelationOf(item)) {
            const QString alias = QStringLiteral("type_") + name;
            text += QStringLiteral("   ") + alias + QStringLiteral(" get") + name + QStringLiteral("() const;\n");
            // A to-many relation also gets two accessors named after the property itself, one
            // const and one not, which return a reference so the collection can be used in place.
            // For "Posts" these are Posts() and Posts() const beside getPosts(), which returns by
            // value.
            if (cppIsToMany(relation)) {
                text += QStringLiteral("   ") + alias + QStringLiteral(" & ") + name + QStringLiteral("();\n");
                text += QStringLiteral("   const ") + alias + QStringLiteral(" & ") + name
                        + QStringLiteral("() const;\n");
            }
        } else if (cppIsPlainOptional(item)) {
            // An optional value gets two getters: getAge() returns the bare primitive type, and
            // getAge_(), with the trailing underscore, returns the optional itself so that callers
            // can tell whether a value is set.
            text += QStringLiteral("   ") + item.getType()->getPrimitiveType() + QStringLiteral(" get") + name
                    + QStringLiteral("() const;\n");
            text += QStringLiteral("   ") + builder.typeText(item) + QStringLiteral(" get") + name
                    + QStringLiteral("_() const;\n");
        } else {
            text += QStringLiteral("   ") + builder.typeText(item) + QStringLiteral(" get") + name
                    + QStringLiteral("() const;\n");
        }
    });
}

// A read-only property has getters but no setter. The same test stands in
// IMPLEMENT_LIST_PROPERTIES_SETTER and has to change together with this one.
template <>
void cpp_builder_helper<model::entity, template_parser::LIST_PROPERTIES_SETTER>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    cppEachMember(builder, element, [&builder, &text](model::property &item) {
        if (!cppHasAccessors(item) || item.isReadOnly())
            return;
        text += QStringLiteral("   void set") + item.getName() + QStringLiteral("(const ")
                + builder.typeText(item, false, item.hasRelationship()) + QStringLiteral(" & val);\n");
    });
}

// Defines the getters outside the class. Custom getter text goes into getX() only, while the
// reference accessors and getX_() keep returning the member directly.
template <>
void cpp_builder_helper<model::entity, template_parser::IMPLEMENT_LIST_PROPERTIES_GETTER>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    const QString owner = element.getName();
    cppEachMember(builder, element, [&](model::property &item) {
        if (!cppHasAccessors(item))
            return;
        const QString name = item.getName();
        const QString member = cppMemberAccess(builder, item);
        const QString returned = QStringLiteral("return ") + member + QLatin1Char(';');
        if (const model::relationship_ptr relation = cppRelationOf(item)) {
            // The return type stands before the class-qualified function name, where the scope of
            // the class is not yet open. The alias therefore needs its owner: Blog::type_Posts
            // Blog::getPosts() const.
            const QString alias = owner + QStringLiteral("::type_") + name;
            text += alias + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("() const")
                    + cppBody(item.getGetMethod(), returned);
            if (cppIsToMany(relation)) {
                text += alias + QStringLiteral(" & ") + owner + QStringLiteral("::") + name
                        + QStringLiteral("() { ") + returned + QStringLiteral(" }\n\n");
                text += QStringLiteral("const ") + alias + QStringLiteral(" & ") + owner + QStringLiteral("::")
                        + name + QStringLiteral("() const { ") + returned + QStringLiteral(" }\n\n");
            }
        } else if (cppIsPlainOptional(item)) {
            const QString primitive = item.getType()->getPrimitiveType();
            // For an optional "Age" of type long in class Person the default is long
            // Person::getAge() const { return (m_Age ? (* m_Age) : fallback); }. The fallback
            // expression comes from optionalFallback(), so an unset optional is never dereferenced
            // by the default body.
            text += primitive + QLatin1Char(' ') + owner + QStringLiteral("::get") + name
                    + QStringLiteral("() const")
                    + cppBody(item.getGetMethod(), QStringLiteral("return (") + member + QStringLiteral(" ? (* ")
                                                       + member + QStringLiteral(") : ")
                                                       + tools::cpp_engine::optionalFallback(item)
                                                       + QStringLiteral(");"));
            text += builder.typeText(item) + QLatin1Char(' ') + owner + QStringLiteral("::get") + name
                    + QStringLiteral("_() const { ") + returned + QStringLiteral(" }\n\n");
        } else {
            text += builder.typeText(item) + QLatin1Char(' ') + owner + QStringLiteral("::get") + name
                    + QStringLiteral("() const") + cppBody(item.getGetMethod(), returned);
        }
    });
}

// Defines one setter for each property that the header part declares one for. The default body
// assigns val to the member, for example m_Name = val; or m_pImpl->m_Name = val; with PIMPL. A
// custom text replaces that assignment, so it must store the value itself if it is to be kept.
template <>
void cpp_builder_helper<model::entity, template_parser::IMPLEMENT_LIST_PROPERTIES_SETTER>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    const QString owner = element.getName();
    cppEachMember(builder, element, [&](model::property &item) {
        if (!cppHasAccessors(item) || item.isReadOnly())
            return;
        text += QStringLiteral("void ") + owner + QStringLiteral("::set") + item.getName()
                + QStringLiteral("(const ")
                + builder.typeText(item, false, item.hasRelationship(), owner + QStringLiteral("::"))
                + QStringLiteral(" & val)")
                + cppBody(item.getSetMethod(), cppMemberAccess(builder, item) + QStringLiteral(" = val;"));
    });
}

} // namespace tools
