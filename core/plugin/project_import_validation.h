#pragma once

// The one validation of a project rebuilt by an import (source-control tree
// or JSON file): every failed rule appends one message to the list and the
// walk goes on, so a faulty project is refused with all of its problems.
// Objects that pass are kept by id in the accepted collections, which the
// JSON import then writes; a few rules repair the object instead of
// reporting (the type's property link, the property's owner, the texts a
// relationship kind does not use).

#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>

namespace kz {
class KzInvalidValueX;
}

namespace plugin {

// What only one of the two imports does: the JSON import also refuses a
// second entity, enumeration or comment with an id already accepted, and
// keeps the accepted ones of these kinds.
struct project_import_policy
{
    bool checkEntityIds = false;
    bool checkEnumIds = false;
    bool checkCommentIds = false;

    static project_import_policy sourceControlImport() { return project_import_policy(); }
    static project_import_policy jsonImport() { return project_import_policy{true, true, true}; }
};

class project_import_validation
{
public:
    typedef kz::KzCollection<long, model::entity_ptr> type_entities;
    typedef kz::KzCollection<long, model::property_ptr> type_properties;
    typedef kz::KzCollection<long, model::property_type_ptr> type_property_types;
    typedef kz::KzCollection<long, model::relationship_ptr> type_relationships;
    typedef kz::KzCollection<long, model::enumeration_ptr> type_enumerations;
    typedef kz::KzCollection<long, model::comment_ptr> type_comments;

    explicit project_import_validation(const project_import_policy &policy = project_import_policy());

    // Empties the name register and every accepted collection.
    void clear();

    // Entities with their own properties and relationships (only for an
    // entity that passed), then enumerations, then comments, each in the
    // order given; null entries are skipped. The messages of every failed
    // rule, in that order.
    [[nodiscard]] kz::KzInvalidValueX isValidProject(const QList<model::entity_ptr> &entities,
                                       const QList<model::enumeration_ptr> &enumerations,
                                       const QList<model::comment_ptr> &comments);

    bool isValidEntity(model::entity &entity, kz::KzInvalidValueX &list);
    bool isValidProperty(model::entity &entity, model::property &property, kz::KzInvalidValueX &list);
    bool isValidRelation(model::entity &entity, model::relationship &relation, kz::KzInvalidValueX &list);
    bool isValidEnum(model::enumeration &enumeration, kz::KzInvalidValueX &list);
    bool isValidComment(model::comment &comment, kz::KzInvalidValueX &list);

    // Filled by `isValidProject`, by object id, in walking order. Entities,
    // enumerations and comments only under the policy that checks their ids.
    const type_entities &acceptedEntities() const { return m_entities; }
    const type_properties &acceptedProperties() const { return m_properties; }
    const type_property_types &acceptedPropertyTypes() const { return m_propertyTypes; }
    const type_relationships &acceptedRelationships() const { return m_relationships; }
    const type_enumerations &acceptedEnumerations() const { return m_enumerations; }
    const type_comments &acceptedComments() const { return m_comments; }

private:
    // Whether the base chain of the entity comes back to it or runs in a
    // cycle (it would be walked without end when gathering base properties).
    static bool hasCyclicBase(const model::entity &entity);

    project_import_policy m_policy;
    QSet<QPair<QString, QString>> m_names;
    type_entities m_entities;
    type_properties m_properties;
    type_property_types m_propertyTypes;
    type_relationships m_relationships;
    type_enumerations m_enumerations;
    type_comments m_comments;
};

} // namespace plugin
