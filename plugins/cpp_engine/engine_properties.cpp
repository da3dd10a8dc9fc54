// The property texts of the C++ exports' services and model/view classes:
// data members, getter and setter declarations and their definitions, each
// with the full C++ type.

#include "engine_entity_code.h"

#include "engine_members.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/string_helper.h"

namespace {

// Write accessors on and not obsolete: the property gets getters.
bool engineHasAccessors(const model::property &property)
{
    return property.getWriteAccessors() && !property.isObsolete();
}

// The setter's condition: that of the getters and, in addition, not read-only. A read-only
// property is therefore written with getters alone.
bool engineIsSettable(const model::property &property)
{
    return engineHasAccessors(property) && !property.isReadOnly();
}

// The relationship of a property that carries one, else null.
model::relationship_ptr engineRelationOf(model::property &property)
{
    return property.hasRelationship() ? property.getRelation() : model::relationship_ptr();
}

bool engineIsToMany(const model::relationship &relation)
{
    return relation.getType() == model::relationship::one_to_many
           || relation.getType() == model::relationship::many_to_many;
}

// An optional value without collection: it gets the unwrapping getter.
bool engineIsOptional(const model::property &property)
{
    // The type may be null, and such a property counts as not optional. The getter builders rely
    // on this: they dereference getType() only after this test has succeeded.
    const model::property_type_ptr type = property.getType();
    return type && type->getDecoration() == model::property_type::decoration_boost_optional
           && type->getCollection() == model::property_type::collection_none;
}

// The one type text used for the member, its getters and its setter, so that a declaration and its
// definition agree.
QString engineType(model::property &property)
{
    return property.getTypeDesc(false, false, QString());
}

// The body of a getter or setter: the custom text, else the default statement.
QString engineBody(const QString &custom, const QString &defaultStatement)
{
    // A custom text replaces the whole default statement, so it has to bring its own "return" or
    // assignment and its semicolon.
    return QStringLiteral(" { ") + (custom.isEmpty() ? defaultStatement : custom) + QStringLiteral(" }\n\n");
}

// A value outside the three cases gives an empty text: no label is written and the member lands in
// the section already open.
QString engineAccessLabel(int accessibility)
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

} // namespace

namespace tools::cpp_engine {

// Writes the data members in list order, with a label wherever the accessibility differs from that
// of the member before. Neighbours that are protected, public, public, protected give the labels
// protected, public, protected. The last section stays open, so text placed after it has to set
// its own label. An entity without properties adds nothing, not even the first label.
void appendPropertiesDefinition(QString &text, model::entity &element)
{
    const model::list_of_property_ptr list = sortedOwnProperties(element);
    if (!list || list->count() == 0)
        return;
    text += QStringLiteral("protected:\n\n");
    // Has to match the label just written; otherwise a first protected member would repeat it.
    int current = model::property::accessibility_protected;
    eachProperty(list, [&text, &current](model::property &item) {
        if (item.getAccessibility() != current) {
            current = item.getAccessibility();
            text += engineAccessLabel(current);
        }
        text += QStringLiteral("   ") + engineType(item) + QStringLiteral(" m_") + item.getName()
                + QLatin1Char(';');
        // The description shares the member's line, where a raw line break would end the comment
        // and leave the rest as code; hence the conversion.
        if (!item.getDescription().isEmpty())
            text += QStringLiteral(" //!< ") + string_helper::toCppLineComment(item.getDescription());
        text += QLatin1Char('\n');
    });
}

// Declares the getters for the class body. Its conditions have to stay the same as those of
// appendImplementPropertiesGetter, or the generated class gets a declaration without definition or
// the reverse.
void appendPropertiesGetter(QString &text, model::entity &element)
{
    eachProperty(sortedOwnProperties(element), [&text](model::property &item) {
        if (!engineHasAccessors(item))
            return;
        const QString name = item.getName();
        const QString type = engineType(item);
        const model::relationship_ptr relation = engineRelationOf(item);
        // An optional property `age` over int gets "int getage() const;" for the unwrapped value
        // and "getage_()" for the optional itself. A relation never takes this branch, even when
        // its type is optional.
        if (!relation && engineIsOptional(item)) {
            text += QStringLiteral("   ") + item.getType()->getPrimitiveType() + QStringLiteral(" get") + name
                    + QStringLiteral("() const;\n");
            text += QStringLiteral("   ") + type + QStringLiteral(" get") + name + QStringLiteral("_() const;\n");
            return;
        }
        text += QStringLiteral("   ") + type + QStringLiteral(" get") + name + QStringLiteral("() const;\n");
        // For a to-many relation `items`, "getitems()" returns by value, while "items()" gives a
        // reference through which the caller can change the collection in place; the const
        // overload reads it without a copy.
        if (relation && engineIsToMany(*relation)) {
            text += QStringLiteral("   ") + type + QStringLiteral(" & ") + name + QStringLiteral("();\n");
            text += QStringLiteral("   const ") + type + QStringLiteral(" & ") + name + QStringLiteral("() const;\n");
        }
    });
}

// Uses the same test as appendImplementPropertiesSetter, so each declared setter has its
// definition.
void appendPropertiesSetter(QString &text, model::entity &element)
{
    eachProperty(sortedOwnProperties(element), [&text](model::property &item) {
        if (engineIsSettable(item))
            text += QStringLiteral("   void set") + item.getName() + QStringLiteral("(const ")
                    + engineType(item) + QStringLiteral(" & val);\n");
    });
}

// Writes the definitions outside the class, so every name is qualified with the entity's name. A
// custom getter text goes into "get<name>" alone; the additional accessors return the member
// directly.
void appendImplementPropertiesGetter(QString &text, model::entity &element)
{
    const QString owner = element.getName();
    eachProperty(sortedOwnProperties(element), [&text, &owner](model::property &item) {
        if (!engineHasAccessors(item))
            return;
        const QString name = item.getName();
        const QString type = engineType(item);
        const QString member = QStringLiteral("m_") + name;
        const QString returned = QStringLiteral("return ") + member + QLatin1Char(';');
        const model::relationship_ptr relation = engineRelationOf(item);
        // For `age` the default body is "return (m_age ? (* m_age) : fallback);", where
        // optionalFallback supplies the last part, so an empty optional is not dereferenced.
        if (!relation && engineIsOptional(item)) {
            const QString primitive = item.getType()->getPrimitiveType();
            text += primitive + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("() const")
                    + engineBody(item.getGetMethod(),
                                      QStringLiteral("return (") + member + QStringLiteral(" ? (* ") + member
                                          + QStringLiteral(") : ") + optionalFallback(item)
                                          + QStringLiteral(");"));
            text += type + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("_() const { ")
                    + returned + QStringLiteral(" }\n\n");
            return;
        }
        text += type + QLatin1Char(' ') + owner + QStringLiteral("::get") + name + QStringLiteral("() const")
                + engineBody(item.getGetMethod(), returned);
        if (relation && engineIsToMany(*relation)) {
            text += type + QStringLiteral(" & ") + owner + QStringLiteral("::") + name + QStringLiteral("() { ")
                    + returned + QStringLiteral(" }\n\n");
            text += QStringLiteral("const ") + type + QStringLiteral(" & ") + owner + QStringLiteral("::") + name
                    + QStringLiteral("() const { ") + returned + QStringLiteral(" }\n\n");
        }
    });
}

// Defines the setters that appendPropertiesSetter declares. The parameter is named `val`, the name
// a custom setter text has to use; without such a text the body for `age` is "m_age = val;".
void appendImplementPropertiesSetter(QString &text, model::entity &element)
{
    const QString owner = element.getName();
    eachProperty(sortedOwnProperties(element), [&text, &owner](model::property &item) {
        if (engineIsSettable(item))
            text += QStringLiteral("void ") + owner + QStringLiteral("::set") + item.getName()
                    + QStringLiteral("(const ") + engineType(item) + QStringLiteral(" & val)")
                    + engineBody(item.getSetMethod(), QStringLiteral("m_") + item.getName()
                                                               + QStringLiteral(" = val;"));
    });
}

} // namespace tools::cpp_engine
