#include "core/model/project/entity.h"

#include "core/context/ctx_project.h"
#include "core/model/cloning/clone_name.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"

#include <QSet>

namespace model {

namespace {

// Makes the property and its type new rows of `owner`. A copied primary key
// that carried a relationship leaves it behind: the relationship row stays
// the source's alone.
void detachForCopy(const property_ptr &item, const entity_ptr &owner)
{
    const property_type_ptr type = item->getType();
    item->setId(0);
    item->setEntity(owner);
    item->setRelation(relationship_ptr());
    if (type) {
        type->setId(0);
        type->setProperty(item);
    }
}

// Terminates the properties read with the copy that it leaves out: nothing
// holds them, and their relationships point back at them.
void releaseLeftOut(const list_of_property_ptr &read, const list_of_property_ptr &kept,
                    const property_ptr &key)
{
    if (!read)
        return;
    QSet<const property *> keptItems{key.get()};
    for (long i = 0; kept && i < kept->count(); ++i)
        keptItems.insert(kept->getByPosition(i).get());
    for (long i = 0; i < read->count(); ++i) {
        const property_ptr item = read->getByPosition(i);
        if (item && !keptItems.contains(item.get()))
            item->terminate();
    }
}

} // namespace

QSqlError entity::kzClone(entity_ptr &clone, QSqlDatabase *database)
{
    if (getId() == 0)
        return QSqlError();
    // The copy is made from the stored rows, not from this object.
    clone = std::make_shared<entity>(getId());
    QSqlError error = clone->kzFetchById(false, database);
    if (error.isValid()) {
        clone->terminate();
        clone.reset();
        return error;
    }

    QString name;
    error = findFreeCloneName<entity>(m_name, m_namespace, database, name);
    if (error.isValid()) {
        clone->terminate();
        clone.reset();
        return error;
    }
    const project_params_ptr params = context::ctx_project::getProjectParams();
    clone->setId(0);
    clone->setName(name);
    clone->setTableName(params ? params->getTableNamePrefix() + name + params->getTableNameSuffix()
                               : QStringLiteral("t_") + name);

    const property_ptr key = clone->getPropertyId(false);
    if (key)
        detachForCopy(key, clone);
    // Relationship properties are not copied (and so no relationship).
    const list_of_property_ptr properties = clone->getListOfProperty(false, false, false);
    for (long i = properties ? properties->count() - 1 : -1; i >= 0; --i) {
        const property_ptr item = properties->getByPosition(i);
        if (!item)
            continue;
        if (item->hasRelationship() || item->isPrimaryKey())
            properties->removeByIndex(i);
        else
            detachForCopy(item, clone);
    }
    releaseLeftOut(clone->getListOfPropertyHelper(true), properties, key);
    clone->setListOfProperty(properties);

    error = clone->kzSave(list_of_property_ptr(), database);
    if (error.isValid()) {
        clone->terminate();
        clone.reset();
    }
    return error;
}

} // namespace model
