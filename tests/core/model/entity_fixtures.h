#pragma once

// Entities and properties built in memory for the entity tests, the project
// that holds them, and reading back what the project file stores.

#include "core/model/project/entity.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

namespace entity_test {

// A change made to an entity, as a column of the entity tests' data tables.
typedef std::function<void(model::entity &)> entity_change;

// A primary-key property ("long") or a plain one ("QString"), with that id
// and order level; id 0 makes a new one.
model::property_ptr keyProperty(const QString &name, long id = 0);
model::property_ptr plainProperty(const QString &name, long id = 0, int order = 0);
// A property carrying a many-to-one relationship to `target`.
model::property_ptr relationProperty(const QString &name, const model::entity_ptr &target,
                                     long id = 0, int order = 0);

// An entity with that id, namespace and name, the table "t_" + name and an
// empty property list.
model::entity_ptr makeEntity(long id, const QString &nameSpace, const QString &name);
// Links the property to the entity and appends it to its list, keyed by its
// id (or the negative count of the list for a new one); a primary key also
// becomes the entity's key property.
model::property_ptr addProperty(const model::entity_ptr &owner,
                                const model::property_ptr &item);

// A project (version 1, default parameters) holding these entities, made the
// current one in place of the previous one.
model::project_ptr openProject(const QList<model::entity_ptr> &entities);
// Terminates and drops the current project.
void closeProject();

// The names of the collection's properties in order; "-" for a null one.
QStringList namesOf(const model::list_of_property_ptr &properties);

// An entity with a primary key and plain properties, saved through its own
// save; its key property is "<name>_id".
model::entity_ptr savedEntity(const QString &nameSpace, const QString &name,
                              const QStringList &plainNames);

} // namespace entity_test

Q_DECLARE_METATYPE(entity_test::entity_change)
