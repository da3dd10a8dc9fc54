// The entity's walks along its base entities and its property lists. Every
// walk along the bases carries the ids met on its way and stops when one
// repeats, so that bases stored in a cycle end the walk instead of looping.

#include "core/model/project/entity.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/model/support/temporary_key.h"

namespace model {

namespace {

// The project's object of a linked entity, which may be a stub holding only
// its id; null without project or when the project lacks it.
entity_ptr projectEntity(long id)
{
    const project_ptr current = context::ctx_project::getProject();
    return current ? current->getEntityById(id) : entity_ptr();
}

// A null property sorts behind every other, which keeps the order strict.
bool lessByOrder(const list_of_property::type_pair &left, const list_of_property::type_pair &right)
{
    // Two nulls give false both ways and so count as equal; only a real property compared with a
    // null gives true.
    if (!left.second || !right.second)
        return left.second && !right.second;
    return comparePropertyOrder(left, right);
}

} // namespace

// Matches the same object or the same stored id. Id 0 is ruled out because all unsaved properties
// share it and would otherwise each pass for an unsaved key.
bool entity::isKeyProperty(const property_ptr &item, const property_ptr &key)
{
    if (!item || !key)
        return false;
    return item == key || (key->getId() != 0 && item->getId() == key->getId());
}

property_ptr entity::getPropertyId(bool inherit) const
{
    return findPropertyId(inherit, QSet<long>());
}

// Looks for the key here, then in the linked base, then in the project's object of that base. With
// entity 3 based on 2 and 2 on 1, and a key on 1 only, the path grows from {3} to {3, 2} and the
// key of 1 comes back. It is null when no base has one.
property_ptr entity::findPropertyId(bool inherit, QSet<long> path) const
{
    if (!inherit || m_propertyId)
        return m_propertyId;
    if (!m_parent || m_parent->getId() == 0)
        return property_ptr();
    // The own id goes in before the test, so an entity that is its own base stops here. In the
    // cycle 3, 2, 3 the walk ends at 2, whose path {3, 2} already holds 3.
    path.insert(getId());
    if (path.contains(m_parent->getId()))
        return property_ptr();
    // The linked base may be a stub, so a key without id or name is not accepted from it and the
    // project's object is asked instead. The path is passed by value, so this first try leaves no
    // ids behind that would stop the second.
    const property_ptr linked = m_parent->findPropertyId(true, path);
    if (linked && linked->getId() != 0 && !linked->getName().isEmpty())
        return linked;
    const entity_ptr base = projectEntity(m_parent->getId());
    return base ? base->findPropertyId(true, path) : property_ptr();
}

// Tells whether the candidate may become the base without closing a circle. If 3 derives from 2
// and 2 from 1, asking 1 about 3 walks 3, 2, 1, meets itself and gives false. No candidate, or an
// unsaved one, is accepted.
bool entity::canInheritFrom(const entity_ptr &candidate) const
{
    if (!candidate || candidate->getId() == 0 || getId() == 0)
        return true;
    entity_ptr current = projectEntity(candidate->getId());
    if (!current)
        return true;
    QSet<long> met;
    while (current) {
        // The first round tests the candidate itself, so an entity cannot become its own base.
        if (current->getId() == getId())
            return false;
        // Bases that run in a cycle make no valid base either.
        if (met.contains(current->getId()))
            return false;
        met.insert(current->getId());
        const entity_ptr base = current->getParent();
        if (!base || base->getId() == 0)
            return true;
        current = projectEntity(base->getId());
    }
    // Reached when the project lacks one of the bases, where the walk can go no further.
    return true;
}

// With `all`, or when there is nothing to filter, the result is the entity's own list object,
// possibly null, so inserting into it changes the entity. Otherwise it is a new list that shares
// the properties.
list_of_property_ptr entity::getListOfPropertyHelper(bool all) const
{
    if (all || !m_properties || m_properties->count() == 0)
        return m_properties;
    auto plain = std::make_shared<list_of_property>();
    for (long i = 0; i < m_properties->count(); ++i) {
        const property_ptr item = m_properties->getByPosition(i);
        if (item && !item->hasRelationship())
            plain->insert(m_properties->getKeyByPosition(i), item);
    }
    return plain;
}

// Puts the key first, then the plain properties, then the relationships, each group in its given
// order: relationship A, plain B, key C, plain D become C, B, D, A.
list_of_property_ptr entity::getListOfPropertySorted(const list_of_property &properties) const
{
    // The inherited key counts too, because the given list may include the properties of the
    // bases.
    const property_ptr key = getPropertyId(true);
    auto sorted = std::make_shared<list_of_property>();
    list_of_property relationships;
    // Each property keeps the key it has in the given list: unsaved ones (id 0)
    // are told apart by it.
    for (long i = 0; i < properties.count(); ++i) {
        const property_ptr item = properties.getByPosition(i);
        if (!item)
            continue;
        const long itemKey = properties.getKeyByPosition(i);
        // Tested before the relationship, so a key that is itself a relationship still comes
        // first.
        if (isKeyProperty(item, key))
            sorted->insert(0, itemKey, item);
        else if (item->hasRelationship())
            relationships.insert(itemKey, item);
        else
            sorted->insert(itemKey, item);
    }
    sorted->insert(relationships);
    return sorted;
}

void entity::linkReadRelationships()
{
    for (long i = 0; m_properties && i < m_properties->count(); ++i) {
        if (const property_ptr item = m_properties->getByPosition(i))
            item->linkRelationToThis();
    }
}

list_of_property_ptr entity::getListOfProperty(bool withBase, bool withRelationships,
                                               bool sorted) const
{
    return collectProperties(withBase, withRelationships, sorted, false, QSet<long>());
}

// Gives all of the entity's own properties, but from the bases only the plain ones and the
// many-to-one relationships.
list_of_property_ptr entity::getListOfTableProperty() const
{
    return collectProperties(true, true, false, true, QSet<long>());
}

// withRelationships wins and gives everything; manyToOne alone gives the plain properties and the
// many-to-one relationships; with neither, only the plain ones remain.
list_of_property_ptr entity::ownProperties(bool withRelationships, bool manyToOne) const
{
    if (withRelationships || !manyToOne)
        return getListOfPropertyHelper(withRelationships);
    if (!m_properties || m_properties->count() == 0)
        return m_properties;
    auto kept = std::make_shared<list_of_property>();
    for (long i = 0; i < m_properties->count(); ++i) {
        const property_ptr item = m_properties->getByPosition(i);
        const relationship_ptr relation = item ? item->getRelation() : relationship_ptr();
        if (item && (!item->hasRelationship()
                     || (relation && relation->getType() == relationship::many_to_one)))
            kept->insert(m_properties->getKeyByPosition(i), item);
    }
    return kept;
}

list_of_property_ptr entity::collectProperties(bool withBase, bool withRelationships, bool sorted,
                                               bool baseManyToOne, QSet<long> path) const
{
    list_of_property_ptr own = ownProperties(withRelationships, baseManyToOne);
    if (sorted && own)
        own = getListOfPropertySorted(*own);
    if (!withBase || !m_parent || m_parent->getId() == 0)
        return own;
    path.insert(getId());
    if (path.contains(m_parent->getId()))
        return own;
    // Relationships are always turned off for the bases, whatever the caller asked for itself;
    // baseManyToOne lets the many-to-one ones through again.
    list_of_property_ptr inherited =
        m_parent->collectProperties(true, false, sorted, baseManyToOne, path);
    // An empty result may only mean that the linked base is a stub, so the project's object is
    // asked before giving up.
    if (!inherited || inherited->count() == 0) {
        if (const entity_ptr base = projectEntity(m_parent->getId()))
            inherited = base->collectProperties(true, false, sorted, baseManyToOne, path);
    }
    if (!inherited || inherited->count() == 0)
        return own;
    if (!own || own->count() == 0)
        return inherited;
    // A new list is needed because `own` may be the entity's stored list, which would otherwise
    // take in the inherited properties.
    auto all = std::make_shared<list_of_property>();
    all->insert(*own);
    all->insert(*inherited);
    // Both parts were sorted separately, so joined they may have relationships in the middle; the
    // second sort moves them behind the inherited plain properties.
    return sorted ? getListOfPropertySorted(*all) : all;
}

// Reorders the stored list itself, unlike getListOfPropertySorted, which builds a new one.
void entity::sortListOfProperties()
{
    if (m_properties)
        m_properties->sortPairs(lessByOrder);
}

list_of_relationship_ptr entity::getListOfRelation() const
{
    auto relations = std::make_shared<list_of_relationship>();
    for (long i = 0; m_properties && i < m_properties->count(); ++i) {
        const property_ptr item = m_properties->getByPosition(i);
        if (!item || !item->hasRelationship())
            continue;
        const relationship_ptr relation = item->getRelation();
        // Unsaved relations all have id 0, so each gets a temporary key from its position, counted
        // from 1.
        if (relation)
            relations->insert(relation->getId() != 0 ? relation->getId() : temporaryKey(i + 1), relation);
    }
    return relations;
}

// Reads the children from the database, not from the project. A null result means no id or a
// failed query; an entity without children gives an empty list.
list_of_entity_ptr entity::getListOfChild(bool onlyIds) const
{
    if (getId() == 0)
        return list_of_entity_ptr();
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_entity.parent_id")).isEqualTo(qlonglong(getId()));
    const QList<QString> columns = onlyIds ? QList<QString>{QStringLiteral("id"),
                                                            QStringLiteral("parent_id")}
                                           : QList<QString>();
    auto children = std::make_shared<list_of_entity>();
    const QSqlError error = kz::dao::fetch_by_query(query, *children, nullptr, columns);
    return error.isValid() ? list_of_entity_ptr() : children;
}

} // namespace model
