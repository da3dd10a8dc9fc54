#include "core/tools/model_helper.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/opened_project_store.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_database.h"

namespace tools {

namespace {

// Gives the project its stored parameters, or new default ones (`made`);
// either way they belong to this project object, not to a copy of its row
// that the read of theirs would make.
[[nodiscard]] QSqlError fetchParams(model::project &project, QSqlDatabase *database, bool &made)
{
    kz::KzCollection<long, model::project_params_ptr> stored;
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_project_params.project_id"))
        .isEqualTo(static_cast<qlonglong>(project.getId()));
    const QSqlError error = kz::dao::fetch_by_query(query, stored, database);
    if (error.isValid())
        return error;
    made = stored.count() == 0 || !stored.getByPosition(0);
    const model::project_params_ptr params = made ? std::make_shared<model::project_params>()
                                                  : stored.getByPosition(0);
    project.setParams(params);
    params->setProject(project.getThis());
    return QSqlError();
}

// A file without the project's row (id 1) is damaged: it would load as an
// empty project.
[[nodiscard]] QSqlError checkProjectRow(QSqlDatabase *database)
{
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_project.id")).isEqualTo(1LL);
    long rows = 0;
    const QSqlError error = kz::dao::count<model::project>(rows, query, database);
    if (error.isValid() || rows > 0)
        return error;
    return QSqlError(QString(), QStringLiteral("the project's row (id 1 in t_project) is missing"),
                     QSqlError::StatementError);
}

// The properties whose row names no stored entity: the load reads each
// entity's own properties and never these.
[[nodiscard]] QSqlError findUnattachedProperties(model::project &project, QSqlDatabase *database)
{
    kz::KzSqlQuery query(QStringLiteral("SELECT id, name FROM t_property WHERE entity_id IS NULL "
                                        "OR entity_id NOT IN (SELECT id FROM t_entity) ORDER BY id"));
    const QSqlError error = kz::dao::call_query(query, database);
    QStringList names;
    for (long row = 0; row < query.getSqlResultRowCount(); ++row)
        names << QStringLiteral("'%1' (id %2)")
                     .arg(query.getSqlResultAt(row, 1L).toString(), query.getSqlResultAt(row, 0L).toString());
    project.setUnattachedProperties(names);
    return error;
}

// The qualified name of the property of the row "p" whose entity is the row
// "e", in SQL.
const QString propertyKeySql = QStringLiteral(
    "(CASE WHEN coalesce(e.namespace, '') = '' THEN '' ELSE e.namespace || '::' END) || coalesce(e.name, '') "
    "|| '::' || coalesce(p.name, '')");

// The properties whose relationship row, and the relationships whose inverse
// property row, are missing from the file: the load reads such a link as a
// relationship without its other end.
[[nodiscard]] QSqlError findDanglingLinks(model::project &project, QSqlDatabase *database)
{
    kz::KzSqlQuery relations(QStringLiteral("SELECT ") + propertyKeySql
                             + QStringLiteral(", p.relation_id FROM t_property p LEFT JOIN t_entity e ON "
                                              "e.id = p.entity_id WHERE p.relation_id IS NOT NULL AND "
                                              "p.relation_id NOT IN (0, '') AND p.relation_id NOT IN (SELECT id "
                                              "FROM t_relationship) ORDER BY p.id"));
    QSqlError error = kz::dao::call_query(relations, database);
    if (error.isValid())
        return error;
    QStringList links;
    for (long row = 0; row < relations.getSqlResultRowCount(); ++row)
        links << QStringLiteral("Property '%1' names the relationship %2, which is missing from the project")
                     .arg(relations.getSqlResultAt(row, 0L).toString(), relations.getSqlResultAt(row, 1L).toString());
    kz::KzSqlQuery inverses(QStringLiteral("SELECT ") + propertyKeySql
                            + QStringLiteral(", r.inverse_property_id FROM t_relationship r LEFT JOIN "
                                             "t_property p ON p.relation_id = r.id LEFT JOIN t_entity e ON e.id = "
                                             "p.entity_id WHERE r.inverse_property_id IS NOT NULL AND "
                                             "r.inverse_property_id NOT IN (0, '') AND r.inverse_property_id NOT "
                                             "IN (SELECT id FROM t_property) ORDER BY r.id"));
    error = kz::dao::call_query(inverses, database);
    for (long row = 0; row < inverses.getSqlResultRowCount(); ++row)
        links << QStringLiteral("Relationship '%1' names the inverse property %2, which is missing from the project")
                     .arg(inverses.getSqlResultAt(row, 0L).toString(), inverses.getSqlResultAt(row, 1L).toString());
    project.setDanglingLinks(links);
    return error;
}

// Whether the data access refuses writes through the connection: the
// database setting is read-only, or the connection was opened read-only.
bool isReadOnlyProjectConnection(const QSqlDatabase &connection)
{
    return kz::KzSqlDatabase::getSingleton()->isReadOnly()
           || connection.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY"));
}

// The project's statement does not join a property's entity again (it is the
// row's owner), so a read property holds an entity with only its id: it takes
// its owner instead, as a property made in the program does.
void holdOwner(const model::entity_ptr &owner)
{
    if (const model::property_ptr key = owner->getPropertyId(false))
        key->setEntity(owner);
    const model::list_of_property_ptr properties = owner->getListOfPropertyHelper(true);
    for (long i = 0; properties && i < properties->count(); ++i)
        if (const model::property_ptr item = properties->getByPosition(i))
            item->setEntity(owner);
}

} // namespace

QSqlError model_helper::fetchByIdProject(model::project *project, QSqlDatabase *database)
{
    // The queries below name columns of these classes, which must be described.
    kz::KzSingleton<kz::KzClass<model::entity>>::getSingleton();
    kz::KzSingleton<kz::KzClass<model::project_params>>::getSingleton();

    project->setId(1);
    project->terminate();

    // The project keeps the opened file's name and location; when they
    // differ from the stored ones they are written into the file once
    // everything was read (a failed read changes nothing), and never into a
    // file opened read-only.
    const bool readOnly = isReadOnlyProjectConnection(
        database ? *database : kz::KzSqlDatabase::getDatabase());
    const QString openedName = project->getName();
    const QString openedLocation = project->getLocation();
    const bool opened = !openedName.isEmpty() && !openedLocation.isEmpty();

    const QSqlError rowError = checkProjectRow(database);
    if (rowError.isValid())
        return rowError;

    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_project.id"))
        .isEqualTo(static_cast<qlonglong>(project->getId()))
        .orderAsc(QStringLiteral("t_entity.name"));
    const QSqlError graphError = kz::dao::fetch_by_query_with_relation(
        QList<QString>{QStringLiteral("list_all_entities->property_id->relation_id"),
                       QStringLiteral("list_all_entities->property_id->property_type_id"),
                       QStringLiteral("list_all_entities->list_properties->relation_id"),
                       QStringLiteral("list_all_entities->list_properties->property_type_id")},
        query, *project, database);
    const bool moved = project->getName() != openedName || project->getLocation() != openedLocation;
    if (opened) {
        project->setName(openedName);
        project->setLocation(openedLocation);
    }
    if (!project->getListOfAllEntities())
        project->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    const model::list_of_enumeration_ptr enumerations =
        std::make_shared<model::list_of_enumeration>();
    project->setListOfAllEnums(enumerations);
    if (graphError.isValid())
        return graphError;

    QSqlError error = kz::dao::fetch_all(*enumerations, database);
    if (error.isValid())
        return error;
    error = findUnattachedProperties(*project, database);
    if (error.isValid())
        return error;
    error = findDanglingLinks(*project, database);
    if (error.isValid())
        return error;

    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    for (long i = 0; i < entities->count(); ++i) {
        if (const model::entity_ptr entity = entities->getByPosition(i)) {
            holdOwner(entity);
            entity->sortListOfProperties();
            entity->linkReadRelationships();
        }
    }

    const model::list_of_comment_ptr comments = std::make_shared<model::list_of_comment>();
    project->setListOfAllComments(comments);
    error = kz::dao::fetch_all(*comments, database);
    if (error.isValid())
        return error;

    opened_project_changes changes;
    error = fetchParams(*project, database, changes.newParams);
    if (error.isValid())
        return error;
    changes.moved = opened && moved;
    storeOpenedProject(*project, changes, database, readOnly);
    return QSqlError();
}

} // namespace tools
