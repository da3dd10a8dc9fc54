/*
 * Builds linked entities, properties and projects in memory and can save an entity with its
 * properties. Properties start in typedProperty() and are tied to their owner by addProperty();
 * openProject() then links finished entities to a project and makes it current. The current
 * project is state shared through context::ctx_project, so a test that opens one ends with
 * closeProject(). The entities, properties and projects made here are also handed to
 * tvltest::terminateAtEndOfClass().
 */
#include "core/model/entity_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/end_of_class.h"

#include <QSqlError>
#include <QtTest>

namespace entity_test {

namespace {

model::property_ptr typedProperty(const QString &name, long id, bool primaryKey, int order)
{
    auto item = std::make_shared<model::property>(id, primaryKey);
    tvltest::terminateAtEndOfClass(item);
    item->setName(name);
    item->setOrder(order);
    // Only a key gets its type set here; a plain property keeps the type it was constructed with.
    if (primaryKey)
        item->getType()->setPrimitiveType(QStringLiteral("long"));
    return item;
}

} // namespace

model::property_ptr keyProperty(const QString &name, long id)
{
    return typedProperty(name, id, true, 0);
}

model::property_ptr plainProperty(const QString &name, long id, int order)
{
    return typedProperty(name, id, false, order);
}

model::property_ptr relationProperty(const QString &name, const model::entity_ptr &target,
                                     long id, int order)
{
    model::property_ptr item = typedProperty(name, id, false, order);
    item->getType()->setEntity(target);
    item->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    // The link runs both ways: the relationship knows its property and the property its
    // relationship.
    auto relation = std::make_shared<model::relationship>();
    relation->setProperty(item);
    item->setRelation(relation);
    return item;
}

model::entity_ptr makeEntity(long id, const QString &nameSpace, const QString &name)
{
    auto made = std::make_shared<model::entity>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setTableName(QStringLiteral("t_") + name);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    return made;
}

model::property_ptr addProperty(const model::entity_ptr &owner, const model::property_ptr &item)
{
    item->setEntity(owner);
    const model::list_of_property_ptr list = owner->getListOfPropertyHelper(true);
    // The count is read before the insert, so new properties get -1, -2, -3 and so on, apart from
    // each other and from positive ids.
    list->insert(item->getId() != 0 ? item->getId() : -(list->count() + 1), item);
    if (item->isPrimaryKey())
        owner->setPropertyId(item);
    return item;
}

model::project_ptr openProject(const QList<model::entity_ptr> &entities)
{
    auto opened = std::make_shared<model::project>(1);
    tvltest::terminateAtEndOfClass(opened);
    opened->setVersion(1);
    auto all = std::make_shared<model::list_of_entity>();
    for (const model::entity_ptr &item : entities) {
        item->setProject(opened);
        // Keyed by id, so the entities passed in need distinct ids.
        all->insert(item->getId(), item);
    }
    opened->setListOfAllEntities(all);
    context::ctx_project::setProject(opened);
    return opened;
}

void closeProject()
{
    // The local pointer keeps the project alive while it terminates; only then is it dropped from
    // the context. Without a current project just the reset to null runs.
    if (const model::project_ptr current = context::ctx_project::getProject())
        current->terminate();
    context::ctx_project::setProject(model::project_ptr());
}

QStringList namesOf(const model::list_of_property_ptr &properties)
{
    QStringList names;
    // A null collection fails the condition at once and gives an empty list.
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr item = properties->getByPosition(i);
        names.append(item ? item->getName() : QStringLiteral("-"));
    }
    return names;
}

model::entity_ptr savedEntity(const QString &nameSpace, const QString &name,
                              const QStringList &plainNames)
{
    model::entity_ptr made = makeEntity(0, nameSpace, name);
    addProperty(made, keyProperty(name + QStringLiteral("_id")));
    // The key property has order 0, so plain ones count from 1: for {"a", "b"} the orders are 1
    // and 2 and the list keys -2 and -3, after -1 for the key.
    int order = 1;
    for (const QString &plain : plainNames)
        addProperty(made, plainProperty(plain, 0, order++));
    const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

} // namespace entity_test
