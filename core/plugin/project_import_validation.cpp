#include "core/plugin/project_import_validation.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/validator_helper.h"
#include "kzeron/registry/kz_invalid_value_x.h"

namespace plugin {

namespace {

// Appends the validator's message when it refused the value.
bool importCheckAppend(const kz_bool &checked, kz::KzInvalidValueX &list)
{
    if (!checked)
        list.insert(checked.getDescription());
    return checked.getValue();
}

// A namespace the validator accepts may still hold a lone ':' between two
// "::" separators ("a:b", "a:::b").
bool importNamespaceHasLoneColon(const QString &value)
{
    const QStringList parts = value.split(QStringLiteral("::"));
    for (const QString &part : parts) {
        if (part.contains(QLatin1Char(':')))
            return true;
    }
    return false;
}

// The namespace rule of entities and enumerations: at most one message.
bool importCheckNamespace(const QString &value, const QString &text, kz::KzInvalidValueX &list)
{
    if (!importCheckAppend(tools::validator_helper::isValid_Namespace(value, text, QString()), list))
        return false;
    if (!importNamespaceHasLoneColon(value))
        return true;
    list.insert(text);
    return false;
}

QString importNamespaceText(const QString &key, const QString &value, const QString &kind)
{
    return kind + QStringLiteral(" '") + key + QStringLiteral("' : ") + kind.toLower()
           + QStringLiteral(" namespace '") + value + QStringLiteral("' is not valid (example : 'my_app::my_namespace')");
}

} // namespace

project_import_validation::project_import_validation(const project_import_policy &policy) : m_policy(policy)
{
}

void project_import_validation::clear()
{
    m_names.clear();
    m_entities.clear();
    m_properties.clear();
    m_propertyTypes.clear();
    m_relationships.clear();
    m_enumerations.clear();
    m_comments.clear();
}

kz::KzInvalidValueX project_import_validation::isValidProject(const QList<model::entity_ptr> &entities,
                                                              const QList<model::enumeration_ptr> &enumerations,
                                                              const QList<model::comment_ptr> &comments)
{
    kz::KzInvalidValueX list;
    for (const model::entity_ptr &entity : entities) {
        if (!entity || !isValidEntity(*entity, list))
            continue;
        if (m_policy.checkEntityIds)
            m_entities.insert(entity->getId(), entity);
        const model::list_of_property_ptr properties = entity->getListOfProperty(false, true, false);
        for (long i = 0; properties && i < properties->count(); ++i) {
            const model::property_ptr property = properties->getByPosition(i);
            if (!property || !isValidProperty(*entity, *property, list))
                continue;
            m_properties.insert(property->getId(), property);
            const model::property_type_ptr type = property->getType();
            if (type && type->getId() != 0 && !m_propertyTypes.contains(type->getId()))
                m_propertyTypes.insert(type->getId(), type);
        }
        const model::list_of_relationship_ptr relations = entity->getListOfRelation();
        for (long i = 0; relations && i < relations->count(); ++i) {
            const model::relationship_ptr relation = relations->getByPosition(i);
            if (relation && isValidRelation(*entity, *relation, list))
                m_relationships.insert(relation->getId(), relation);
        }
    }
    for (const model::enumeration_ptr &enumeration : enumerations) {
        if (enumeration && isValidEnum(*enumeration, list) && m_policy.checkEnumIds)
            m_enumerations.insert(enumeration->getId(), enumeration);
    }
    for (const model::comment_ptr &comment : comments) {
        if (comment && isValidComment(*comment, list) && m_policy.checkCommentIds)
            m_comments.insert(comment->getId(), comment);
    }
    return list;
}

bool project_import_validation::hasCyclicBase(const model::entity &entity)
{
    QSet<const model::entity *> met;
    met.insert(&entity);
    for (model::entity_ptr base = entity.getParent(); base; base = base->getParent()) {
        if (met.contains(base.get()))
            return true;
        met.insert(base.get());
    }
    return false;
}

bool project_import_validation::isValidEntity(model::entity &entity, kz::KzInvalidValueX &list)
{
    using tools::validator_helper;
    bool valid = true;
    const QString key = entity.getKey();
    const QString lead = QStringLiteral("Entity '") + key;
    if (entity.getId() == 0) {
        list.insert(lead + QStringLiteral("' must have an id"));
        valid = false;
    } else if (m_policy.checkEntityIds && m_entities.contains(entity.getId())) {
        const model::entity_ptr first = m_entities.getByKey(entity.getId());
        list.insert(lead + QStringLiteral("' : another entity has the same id (") + (first ? first->getKey() : QString())
                    + QStringLiteral(")"));
        valid = false;
    }
    valid &= importCheckAppend(validator_helper::isValid_ClassName(
                                   entity.getName(), QStringLiteral("Entity name '") + entity.getName() + QStringLiteral("' is not valid"),
                                   QStringLiteral("Entity name cannot be empty")),
                               list);
    valid &= importCheckAppend(validator_helper::isValid_TableName(entity.getTableName(),
                                                                   lead + QStringLiteral("' : entity table name '")
                                                                       + entity.getTableName() + QStringLiteral("' is not valid"),
                                                                   QString()),
                               list);
    valid &= importCheckNamespace(entity.getNamespace(),
                                  importNamespaceText(key, entity.getNamespace(), QStringLiteral("Entity")), list);
    const QPair<QString, QString> name(entity.getName(), entity.getNamespace());
    if (m_names.contains(name)) {
        list.insert(QStringLiteral("Entity name '") + key + QStringLiteral("' already exists in the project"));
        valid = false;
    }
    m_names.insert(name);
    // A base chain that comes back to the entity is refused like any other
    // invalid base, before the properties of the chain are gathered.
    if (hasCyclicBase(entity) || !entity.canInheritFrom(entity.getParent())) {
        list.insert(lead + QStringLiteral("' : invalid inheritance base entity"));
        return false;
    }
    const model::list_of_property_ptr properties = entity.getListOfProperty(true, true, false);
    QSet<QString> met;
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr property = properties->getByPosition(i);
        if (!property || property->getName().isEmpty())
            continue;
        if (met.contains(property->getName())) {
            list.insert(lead + QStringLiteral("' : property name '") + property->getName()
                        + QStringLiteral("' must be unique"));
            valid = false;
        } else {
            met.insert(property->getName());
        }
    }
    return valid;
}

bool project_import_validation::isValidProperty(model::entity &entity, model::property &property,
                                                kz::KzInvalidValueX &list)
{
    using tools::validator_helper;
    bool valid = true;
    const QString lead = QStringLiteral("Entity '") + entity.getKey();
    const QString name = property.getName();
    if (property.getId() == 0) {
        list.insert(lead + QStringLiteral("' : property '") + name + QStringLiteral("' must have an id"));
        valid = false;
    } else if (m_properties.contains(property.getId())) {
        list.insert(lead + QStringLiteral("' : property '") + name + QStringLiteral("' must have an unique id"));
        valid = false;
    }
    valid &= importCheckAppend(
        validator_helper::isValid_Name(name, lead + QStringLiteral("' : property name '") + name + QStringLiteral("' is not valid"),
                                       lead + QStringLiteral("' : property name cannot be empty")),
        list);
    valid &= importCheckAppend(validator_helper::isValid_ColumnName(property.getColumnName(),
                                                                    lead + QStringLiteral("' : property column name '")
                                                                        + property.getColumnName()
                                                                        + QStringLiteral("' is not valid"),
                                                                    QString()),
                               list);
    const QString typeLead = lead + QStringLiteral("', property '") + name + QStringLiteral("' : ");
    const model::property_type_ptr type = property.getType();
    if (!type) {
        list.insert(typeLead + QStringLiteral("property type is empty"));
        valid = false;
    } else {
        type->setPropertyId(property.getId());
        if (type->getId() == 0) {
            list.insert(typeLead + QStringLiteral("property type must have an id"));
            valid = false;
        } else if (m_propertyTypes.contains(type->getId())) {
            list.insert(typeLead + QStringLiteral("property type must have an unique id"));
            valid = false;
        }
    }
    if (property.getEntityId() != entity.getId())
        property.setEntityId(entity.getId());
    return valid;
}

bool project_import_validation::isValidRelation(model::entity &entity, model::relationship &relation,
                                                kz::KzInvalidValueX &list)
{
    using tools::validator_helper;
    bool valid = true;
    const QString prefix = QStringLiteral("Entity '") + entity.getKey() + QStringLiteral("' : relationship '")
                           + relation.getName();
    const QString comma = QStringLiteral("Entity '") + entity.getKey() + QStringLiteral("', relationship '")
                          + relation.getName();
    if (relation.getId() == 0) {
        list.insert(prefix + QStringLiteral("' must have an id"));
        valid = false;
    } else if (m_relationships.contains(relation.getId())) {
        list.insert(prefix + QStringLiteral("' must have an unique id"));
        valid = false;
    }
    const model::property_ptr property = relation.getProperty();
    if (!property) {
        list.insert(prefix + QStringLiteral("' must be associated to a property"));
        return false;
    }
    const model::property_type_ptr type = property->getType();
    if (!type) {
        list.insert(prefix + QStringLiteral("' doesn't have a property type"));
        return false;
    }
    if (!type->getEntity() || type->getEntity()->getId() == 0) {
        list.insert(prefix + QStringLiteral("' doesn't have a target entity"));
        return false;
    }
    if (type->getDecoration() == model::property_type::decoration_none) {
        list.insert(prefix + QStringLiteral("' must have a decoration"));
        valid = false;
    } else if (type->getDecoration() == model::property_type::decoration_boost_optional) {
        list.insert(comma + QStringLiteral("' : decoration 'boost::optional' is not valid for a relationship"));
        valid = false;
    }
    const bool hasCollection = type->getCollection() != model::property_type::collection_none;
    switch (relation.getType()) {
    case model::relationship::one_to_one:
    case model::relationship::many_to_one:
        relation.setForeignKey(QString());
        relation.setForeignKeyOwner(QString());
        relation.setExtraTable(QString());
        break;
    case model::relationship::one_to_many:
        if (!hasCollection) {
            list.insert(prefix + QStringLiteral("' (1-n) must define a collection type"));
            valid = false;
        }
        valid &= importCheckAppend(validator_helper::isValid_Name(relation.getForeignKey(),
                                                                  comma + QStringLiteral("' : foreign key '")
                                                                      + relation.getForeignKey() + QStringLiteral("' is not valid"),
                                                                  prefix + QStringLiteral("' (1-n) must define a foreign key")),
                                   list);
        relation.setForeignKeyOwner(QString());
        relation.setExtraTable(QString());
        break;
    case model::relationship::many_to_many:
        if (!hasCollection) {
            list.insert(prefix + QStringLiteral("' (n-n) must define a collection type"));
            valid = false;
        }
        valid &= importCheckAppend(validator_helper::isValid_Name(relation.getForeignKey(),
                                                                  comma + QStringLiteral("' : foreign key '")
                                                                      + relation.getForeignKey() + QStringLiteral("' is not valid"),
                                                                  prefix + QStringLiteral("' (n-n) must define a foreign key")),
                                   list);
        valid &= importCheckAppend(validator_helper::isValid_Name(relation.getForeignKeyOwner(),
                                                                  comma + QStringLiteral("' : foreign key owner '")
                                                                      + relation.getForeignKeyOwner()
                                                                      + QStringLiteral("' is not valid"),
                                                                  prefix + QStringLiteral("' (n-n) must define a foreign key owner")),
                                   list);
        valid &= importCheckAppend(validator_helper::isValid_Name(relation.getExtraTable(),
                                                                  comma + QStringLiteral("' : extra-table name '")
                                                                      + relation.getExtraTable() + QStringLiteral("' is not valid"),
                                                                  prefix + QStringLiteral("' (n-n) must define an extra-table name")),
                                   list);
        if (!relation.getForeignKey().isEmpty() && relation.getForeignKey() == relation.getForeignKeyOwner()) {
            list.insert(prefix + QStringLiteral("' (n-n) : foreign key must not be equal to foreign key owner (")
                        + relation.getForeignKey() + QStringLiteral(")"));
            valid = false;
        }
        break;
    }
    return valid;
}

bool project_import_validation::isValidEnum(model::enumeration &enumeration, kz::KzInvalidValueX &list)
{
    using tools::validator_helper;
    bool valid = true;
    const QString key = enumeration.getKey();
    const QString lead = QStringLiteral("Enumeration '") + key;
    if (enumeration.getId() == 0) {
        list.insert(lead + QStringLiteral("' must have an id"));
        valid = false;
    } else if (m_policy.checkEnumIds && m_enumerations.contains(enumeration.getId())) {
        const model::enumeration_ptr first = m_enumerations.getByKey(enumeration.getId());
        list.insert(lead + QStringLiteral("' : another enum has the same id (") + (first ? first->getKey() : QString())
                    + QStringLiteral(")"));
        valid = false;
    }
    valid &= importCheckAppend(validator_helper::isValid_ClassName(enumeration.getName(),
                                                                   QStringLiteral("Enumeration name '") + enumeration.getName()
                                                                       + QStringLiteral("' is not valid"),
                                                                   QStringLiteral("Enumeration name cannot be empty")),
                               list);
    valid &= importCheckNamespace(enumeration.getNamespace(),
                                  importNamespaceText(key, enumeration.getNamespace(), QStringLiteral("Enumeration")), list);
    const QPair<QString, QString> name(enumeration.getName(), enumeration.getNamespace());
    if (m_names.contains(name)) {
        list.insert(QStringLiteral("Enumeration name '") + key + QStringLiteral("' already exists in the project"));
        valid = false;
    }
    m_names.insert(name);
    const model::enumeration::type_list_of_key_value items = enumeration.getAllKeyValue();
    if (items.count() == 0) {
        list.insert(lead + QStringLiteral("' : an enumeration must have at least one value"));
        return false;
    }
    QSet<QString> names;
    QSet<QString> values;
    for (long i = 0; i < items.count(); ++i) {
        const QString item = items.getKeyByPosition(i);
        const QString value = items.getByPosition(i);
        const QString itemLead = lead + QStringLiteral("' : enum key '") + item;
        if (names.contains(item)) {
            list.insert(itemLead + QStringLiteral("' must be unique in the list"));
            valid = false;
        } else {
            names.insert(item);
        }
        if (values.contains(value)) {
            list.insert(lead + QStringLiteral("' : enum value '") + value + QStringLiteral("' must be unique in the list"));
            valid = false;
        } else {
            values.insert(value);
        }
        valid &= importCheckAppend(validator_helper::isValid_LongOrHex(
                                       value,
                                       itemLead + QStringLiteral("', enum value '") + value
                                           + QStringLiteral("' is not valid (value can be a number base 10 or hexa base 16)"),
                                       itemLead + QStringLiteral("', enum value cannot be empty")),
                                   list);
    }
    return valid;
}

bool project_import_validation::isValidComment(model::comment &comment, kz::KzInvalidValueX &list)
{
    bool valid = true;
    const QString title = comment.getTitle();
    if (comment.getId() == 0) {
        list.insert(QStringLiteral("Comment '") + title + QStringLiteral("' must have an id"));
        valid = false;
    } else if (m_policy.checkCommentIds && m_comments.contains(comment.getId())) {
        const model::comment_ptr first = m_comments.getByKey(comment.getId());
        list.insert(QStringLiteral("Comment '") + title + QStringLiteral("' : another comment has the same id (")
                    + (first ? first->getTitle() : QString()) + QStringLiteral(")"));
        valid = false;
    }
    if (title.trimmed().isEmpty()) {
        list.insert(QStringLiteral("Comment title cannot be empty"));
        valid = false;
    }
    return valid;
}

} // namespace plugin
