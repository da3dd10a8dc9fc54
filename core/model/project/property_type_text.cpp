/*
 * Composes the C++ type text of a property and tells whether that text is a boolean, number,
 * decimal or string. The text grows from the inside out: base text, then decoration, then
 * collection, and last the typedef or alias form. Entities are looked up by id in the current
 * project, so without a project the text is empty. The classifying methods either take this full
 * text or look at the primitive type alone.
 */
#include "core/model/project/property.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/property_type_names.h"
#include "core/tools/string_helper.h"

#include <QSet>

namespace model {

namespace {

namespace names = property_type_names;

QString wrapped(const QString &wrapper, const QString &text)
{
    return wrapper + QLatin1Char('<') + text + QLatin1Char('>');
}

// The type text of a property. The key text of keyed containers comes from
// the primary key of the entity in question, described the same way; the
// entities whose primary key is being described are kept on the path, so
// that primary keys pointing at each other's entities end with "long".
QString typeText(property &described, bool typedefForm, bool aliasForm,
                 const QString &aliasPrefix, QSet<long> &keyEntitiesOnPath)
{
    const project_ptr current = context::ctx_project::getProject();
    const property_type_ptr type = described.getType();
    if (!current || !described.getEntity() || !type)
        return QString();
    const entity_ptr owner = current->getEntityById(described.getEntityId());
    if (!owner)
        return QString();

    const relationship_ptr relation = described.getRelation();
    entity_ptr target;
    if (relation) {
        const entity_ptr linked = relation->getEntityTarget();
        target = linked ? current->getEntityById(linked->getId()) : entity_ptr();
    }

    // The key text comes from the target's primary key when there is a target, otherwise from the
    // owner's. A primary key without a target has no key entity, because it would have to describe
    // itself.
    entity_ptr keyEntity = described.isPrimaryKey() ? entity_ptr() : owner;
    if (target)
        keyEntity = target;
    property_ptr keyProperty = keyEntity ? keyEntity->getPropertyId(true) : property_ptr();
    if (keyProperty.get() == &described)
        keyProperty.reset();

    QString keyText = QStringLiteral("long");
    // The id goes in before the recursion. If A's key points at B and B's key at A, a plain
    // property of A visits A, then B, then finds A on the path and ends with "long".
    if (keyProperty && !keyEntitiesOnPath.contains(keyEntity->getId())) {
        keyEntitiesOnPath.insert(keyEntity->getId());
        keyText = typeText(*keyProperty, false, false, QString(), keyEntitiesOnPath);
    }

    QString text = (relation && target) ? target->getKey() : type->getPrimitiveType();
    const int decoration = type->getDecoration();
    if (decoration >= 1 && decoration <= 5)
        text = wrapped(names::decorationTexts().at(decoration), text);

    // One-to-one and many-to-one links hold a single target, so a collection set on their type is
    // ignored here.
    const bool collects = !relation || relation->getType() == relationship::one_to_many
                          || relation->getType() == relationship::many_to_many;
    const int collection = type->getCollection();
    if (collects && collection >= 1 && collection <= 17) {
        const QString arguments =
            names::isKeyedCollection(collection) ? keyText + QStringLiteral(", ") + text : text;
        text = wrapped(names::collectionTexts().at(collection), arguments);
    }

    // One pass is not enough for three closing brackets: ">>>" becomes "> >>" and then "> > >".
    while (text.contains(QLatin1String(">>")))
        text.replace(QLatin1String(">>"), QLatin1String("> >"));

    // The typedef form wins when both flags are set.
    if (typedefForm)
        return QStringLiteral("typedef ") + text + QStringLiteral(" type_") + described.getName()
               + QLatin1Char(';');
    if (aliasForm)
        return aliasPrefix + QStringLiteral("type_") + described.getName();
    return text;
}

QString classifiedText(property &classified, bool fullType, int index)
{
    // Without a type, getTypeDesc gives an empty text, which keeps the dereference below from
    // meeting a null type.
    if (fullType || !classified.getType())
        return classified.getTypeDesc(false, false, QString());
    return classified.getType()->getPrimitiveType(index);
}

} // namespace

QString property::getTypeDesc(bool typedefForm, bool aliasForm, const QString &aliasPrefix)
{
    QSet<long> keyEntitiesOnPath;
    return typeText(*this, typedefForm, aliasForm, aliasPrefix, keyEntitiesOnPath);
}

bool property::isBoolean(bool fullType, int index)
{
    return tools::string_helper::isTypeBoolean(classifiedText(*this, fullType, index));
}

bool property::isNumber(bool fullType, int index)
{
    return tools::string_helper::isTypeNumber(classifiedText(*this, fullType, index));
}

bool property::isDecimal(bool fullType, int index)
{
    return tools::string_helper::isTypeDecimal(classifiedText(*this, fullType, index));
}

bool property::isString(bool fullType, int index)
{
    return tools::string_helper::isTypeString(classifiedText(*this, fullType, index));
}

} // namespace model
