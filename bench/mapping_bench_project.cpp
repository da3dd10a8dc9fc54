/*
 * Times loading one project with its entities and their properties, once through the mapping layer
 * and once through a hand-written join. Both timing functions follow the same path: make a fresh
 * database, store the same rows, load them under the clock, and check the resulting graph after
 * the clock has stopped. The registrations at the end tie the classes to their tables and columns
 * for the mapping layer. The INSERT and SELECT texts repeat those names, so a renamed table or
 * column has to be changed in both places.
 */
#include "mapping_bench_project.h"

#include "mapping_bench_database.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/data_access_read/kz_dao_fetch_by_id_relation.h"
#include "core/mapping/relations/kz_sql_relations.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace mapping_bench {
namespace {

// The id of the only stored project; the entities' foreign keys, both loads and the check depend
// on it.
constexpr long kProjectId = 1;

// The relation path of the load: the project's entities and their properties.
const QList<QString> kProjectPaths{QStringLiteral("list_all_entities->list_properties")};

// The project's tables made by the mapping layer, with an index on each
// foreign key (both sides read through them), and the rows of one project
// stored by plain statements.
void storeProject(const BenchDatabase &database, int entities, int properties)
{
    // A valid error means failure, and the chain stops at the first one. The tables must exist
    // before the indexes and inserts below.
    check(!kz::dao::create_table<bench_project>().isValid()
              && !kz::dao::create_table<bench_entity>().isValid()
              && !kz::dao::create_table<bench_property>().isValid(),
          "create tables");
    database.exec(QStringLiteral("CREATE INDEX i_bench_entity_project ON t_bench_entity (project_id)"));
    database.exec(
        QStringLiteral("CREATE INDEX i_bench_property_entity ON t_bench_property (entity_id)"));
    QSqlDatabase connection = database.connection();
    // One transaction keeps the setup short: 1000 entities with 20 properties need 21001 inserts,
    // which SQLite would otherwise commit one by one. The time returned is not used, since storing
    // is not part of the measurement.
    timeTransaction(connection, [&connection, entities, properties] {
        QSqlQuery project = prepared(
            connection, QStringLiteral("INSERT INTO t_bench_project (id, name, description) "
                                       "VALUES (?, 'project', 'the benchmark project')"));
        project.addBindValue(static_cast<qlonglong>(kProjectId));
        check(project.exec(), "store project");
        QSqlQuery entity = prepared(
            connection, QStringLiteral("INSERT INTO t_bench_entity (id, name, description, "
                                       "position, project_id) VALUES (?, ?, ?, ?, ?)"));
        QSqlQuery property = prepared(
            connection,
            QStringLiteral("INSERT INTO t_bench_property (id, name, type_name, description, "
                           "position, nullable, entity_id) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // Counts on across entities to keep the key unique, while p starts again for each entity.
        // With 20 properties, entity 1 gets the ids 1 to 20 and entity 2 gets 21 to 40.
        qlonglong propertyId = 0;
        for (int e = 1; e <= entities; ++e) {
            // Values are bound by position, so their order must follow the column list. After
            // exec, binding starts again at the first placeholder, which lets one prepared
            // statement serve all rows.
            entity.addBindValue(static_cast<qlonglong>(e));
            entity.addBindValue(QStringLiteral("entity_%1").arg(e));
            entity.addBindValue(QStringLiteral("entity number %1 of the project").arg(e));
            entity.addBindValue(e);
            entity.addBindValue(static_cast<qlonglong>(kProjectId));
            check(entity.exec(), "store entity");
            for (int p = 1; p <= properties; ++p) {
                property.addBindValue(++propertyId);
                property.addBindValue(QStringLiteral("m_property_%1").arg(p));
                property.addBindValue(QStringLiteral("QString"));
                property.addBindValue(QStringLiteral("property %1 of entity %2").arg(p).arg(e));
                property.addBindValue(p);
                property.addBindValue(p % 3 == 0);
                property.addBindValue(static_cast<qlonglong>(e));
                check(property.exec(), "store property");
            }
        }
    });
}

// The loaded graph holds every entity and property once, in stored order,
// each with its back link to its owner.
void checkProject(const bench_project &project, int entities, int properties)
{
    // The count is compared first, so that the access by position below stays in range. Both
    // entities and properties must be at least 1, as the last element of each list is looked up.
    check(project.m_id == kProjectId && project.m_entities
              && project.m_entities->count() == entities,
          "every entity loaded");
    // Ids were given out from 1 in stored order, so with 1000 entities the one at position 999
    // must have the id 1000. A list in another order fails here.
    const std::shared_ptr<bench_entity> &last = project.m_entities->getByPosition(entities - 1);
    check(last->m_id == entities && last->m_project && last->m_project->m_id == kProjectId,
          "entities in order with their project");
    check(last->m_properties && last->m_properties->count() == properties,
          "every property loaded");
    const std::shared_ptr<bench_property> &property = last->m_properties->getByPosition(
        properties - 1);
    check(property->m_position == properties && property->m_entity
              && property->m_entity->m_id == last->m_id,
          "properties in order with their entity");
}

// Builds an entity from columns 3 to 6 of the joined row. The numbers follow the SELECT list in
// timeHandWrittenProject, so a column added or moved there shifts them. Column 7, the foreign key,
// is not read because the caller passes the project.
std::shared_ptr<bench_entity> readEntity(const QSqlQuery &row,
                                         const std::shared_ptr<bench_project> &project)
{
    auto entity = std::make_shared<bench_entity>();
    entity->m_id = static_cast<long>(row.value(3).toLongLong());
    entity->m_name = row.value(4).toString();
    entity->m_description = row.value(5).toString();
    entity->m_position = row.value(6).toInt();
    entity->m_project = project;
    // Made empty at once, so that the caller can insert without a null test and an entity without
    // properties still has a list.
    entity->m_properties = std::make_shared<BenchProperties>();
    return entity;
}

// Builds a property from columns 8 to 13 of the same row; column 14 is the foreign key, replaced
// by the entity passed in. The caller makes sure that column 8 is not NULL.
std::shared_ptr<bench_property> readProperty(const QSqlQuery &row,
                                             const std::shared_ptr<bench_entity> &entity)
{
    auto property = std::make_shared<bench_property>();
    property->m_id = static_cast<long>(row.value(8).toLongLong());
    property->m_name = row.value(9).toString();
    property->m_typeName = row.value(10).toString();
    property->m_description = row.value(11).toString();
    property->m_position = row.value(12).toInt();
    property->m_nullable = row.value(13).toBool();
    property->m_entity = entity;
    return property;
}

} // namespace

double timeMappedProject(int entities, int properties)
{
    BenchDatabase database;
    storeProject(database, entities, properties);
    bench_project project;
    // Only the id is set beforehand: it selects the row, and the load fills this same object.
    project.m_id = kProjectId;
    const double milliseconds = timeMappedCall("mapped project load", [&project] {
        return kz::dao::detail::KzDao_FetchById_WithRelation_Generic<bench_project>::fetchById(kProjectPaths,
                                                                                             project, nullptr);
    });
    // Checked after the time was taken, so the check does not count as load time.
    checkProject(project, entities, properties);
    return milliseconds;
}

double timeHandWrittenProject(int entities, int properties)
{
    BenchDatabase database;
    storeProject(database, entities, properties);
    QSqlDatabase connection = database.connection();
    // Held by a shared pointer because readEntity takes one to set each entity's link back to the
    // project.
    auto project = std::make_shared<bench_project>();
    // The measured time covers preparing the statement, running it, building the objects and the
    // commit.
    const double milliseconds = timeTransaction(connection, [&connection, &project] {
        // The outer joins keep a project without entities and an entity without properties, with
        // NULL in the columns that have no match. A project of 1000 entities with 20 properties
        // each comes back as 20000 rows.
        QSqlQuery select = prepared(
            connection,
            QStringLiteral(
                "SELECT t_bench_project.id, t_bench_project.name, t_bench_project.description, "
                "t_bench_entity.id, t_bench_entity.name, t_bench_entity.description, "
                "t_bench_entity.position, t_bench_entity.project_id, t_bench_property.id, "
                "t_bench_property.name, t_bench_property.type_name, "
                "t_bench_property.description, t_bench_property.position, "
                "t_bench_property.nullable, t_bench_property.entity_id FROM t_bench_project "
                "LEFT OUTER JOIN t_bench_entity ON t_bench_entity.project_id = t_bench_project.id "
                "LEFT OUTER JOIN t_bench_property ON t_bench_property.entity_id = "
                "t_bench_entity.id WHERE t_bench_project.id = ?"));
        select.addBindValue(static_cast<qlonglong>(kProjectId));
        check(select.exec(), "select project");
        // The rows repeat the project for each property and the entity for
        // each of its properties: each object is made at its first row.
        QHash<qlonglong, std::shared_ptr<bench_entity>> entityById;
        project->m_entities = std::make_shared<BenchEntities>();
        bool first = true;
        while (select.next()) {
            if (first) {
                project->m_id = static_cast<long>(select.value(0).toLongLong());
                project->m_name = select.value(1).toString();
                project->m_description = select.value(2).toString();
                first = false;
            }
            // A NULL entity id means the project has no entities. The property columns are then
            // NULL as well, so nothing is left to read.
            if (select.isNull(3))
                continue;
            // For a new id, operator[] adds a null pointer, and the reference lets the lines below
            // fill that entry in place. Of the 20 rows of an entity with 20 properties, the first
            // creates it and the other 19 find it.
            std::shared_ptr<bench_entity> &entity = entityById[select.value(3).toLongLong()];
            if (!entity) {
                entity = readEntity(select, project);
                project->m_entities->insert(entity->m_id, entity);
            }
            // An entity without properties has one row with a NULL property id; it keeps its empty
            // list.
            if (!select.isNull(8)) {
                const std::shared_ptr<bench_property> property = readProperty(select, entity);
                entity->m_properties->insert(property->m_id, property);
            }
        }
    });
    checkProject(*project, entities, properties);
    return milliseconds;
}

} // namespace mapping_bench

using namespace mapping_bench;

// Describes the project's table to the mapping layer: its key, its plain columns and its relation
// to the entities.
template <>
void kz::register_class(kz::KzClass<bench_project> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bench_project"));
    kz::KzDataMemberX<bench_project> *registry = descriptor.dataMemberX();
    registry->id(&bench_project::m_id, QStringLiteral("id"));
    registry->add(&bench_project::m_name, QStringLiteral("name"));
    registry->add(&bench_project::m_description, QStringLiteral("description"));
    // The relation's name is the first step of kProjectPaths, so the two texts must agree. The
    // last argument is the foreign key column in the entity table, not a column of this one.
    registry->relationOneToMany(&bench_project::m_entities, QStringLiteral("list_all_entities"),
                                QStringLiteral("project_id"));
}

template <>
void kz::register_class(kz::KzClass<bench_entity> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bench_entity"));
    kz::KzDataMemberX<bench_entity> *registry = descriptor.dataMemberX();
    registry->id(&bench_entity::m_id, QStringLiteral("id"));
    registry->add(&bench_entity::m_name, QStringLiteral("name"));
    registry->add(&bench_entity::m_description, QStringLiteral("description"));
    registry->add(&bench_entity::m_position, QStringLiteral("position"));
    // The other side of the project's list: it names the same project_id column, and the back link
    // that checkProject tests is this member.
    registry->relationManyToOne(&bench_entity::m_project, QStringLiteral("project_id"));
    // The second step of kProjectPaths, joined through entity_id in the property table.
    registry->relationOneToMany(&bench_entity::m_properties, QStringLiteral("list_properties"),
                                QStringLiteral("entity_id"));
}

template <>
void kz::register_class(kz::KzClass<bench_property> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bench_property"));
    kz::KzDataMemberX<bench_property> *registry = descriptor.dataMemberX();
    registry->id(&bench_property::m_id, QStringLiteral("id"));
    registry->add(&bench_property::m_name, QStringLiteral("name"));
    registry->add(&bench_property::m_typeName, QStringLiteral("type_name"));
    registry->add(&bench_property::m_description, QStringLiteral("description"));
    registry->add(&bench_property::m_position, QStringLiteral("position"));
    registry->add(&bench_property::m_nullable, QStringLiteral("nullable"));
    // Uses the same column as the entity's list of properties; the two names have to stay equal.
    registry->relationManyToOne(&bench_property::m_entity, QStringLiteral("entity_id"));
}
