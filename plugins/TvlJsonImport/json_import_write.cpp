/*
 * Fills the model tables from one project and then deletes the diagram boxes whose element is
 * gone. The inserts share one result that stops the chain at the first error, and the box cleanup
 * relies on the ids that those inserts left behind. Neither function opens a transaction; the
 * caller runs both inside one.
 */
#include "json_import_write.h"

#include "core/mapping/data_access/kz_dao.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

namespace plugin::json_import_write {

namespace {

// One table's rows; a failure names the table and ends with the database's
// text.
template <class T>
kz_bool jiInsert(T &rows, const char *table)
{
    // A valid QSqlError means that an error occurred, so the invalid one is the success case.
    const QSqlError error = kz::dao::insert(rows);
    if (!error.isValid())
        return kz_bool(true);
    return kz_bool(false, 0,
                   QStringLiteral("Error saving '%1' table :\n").arg(QLatin1String(table)) + error.text());
}

} // namespace

kz_bool insertRows(model::project &project, accepted_rows &rows)
{
    kz_bool done = jiInsert(project, "t_project");
    // Missing parameters are no failure: done then keeps the result of the project row. Once done
    // is false, each later test skips its insert, and the first error text is what the caller
    // gets.
    if (done && project.getParams())
        done = jiInsert(*project.getParams(), "t_project_params");
    if (done)
        done = jiInsert(rows.entities, "t_entity");
    if (done)
        done = jiInsert(rows.enumerations, "t_enumeration");
    if (done)
        done = jiInsert(rows.comments, "t_comment");
    if (done)
        done = jiInsert(rows.properties, "t_property");
    if (done)
        done = jiInsert(rows.propertyTypes, "t_property_type");
    if (done)
        done = jiInsert(rows.relationships, "t_relationship");
    return done;
}

kz_bool removeBoxesOfMissingElements()
{
    static const QList<QPair<QString, QString>> boxTables = {
        {QStringLiteral("t_view_entity_item"), QStringLiteral("t_entity")},
        {QStringLiteral("t_view_enumeration_item"), QStringLiteral("t_enumeration")},
        {QStringLiteral("t_view_comment_item"), QStringLiteral("t_comment")}};
    // An entity with id 12 has the box key ITEM_12, which stays while t_entity holds 12 and is
    // deleted otherwise. If an element table is empty, NOT IN holds for every row and all boxes of
    // the paired table go.
    for (const auto &[boxes, elements] : boxTables) {
        // The names are the program's own table names, never outside input.
        kz::KzSqlQuery statement(QStringLiteral("DELETE FROM %1 WHERE key NOT IN (SELECT 'ITEM_' || id FROM %2)")
                                     .arg(boxes, elements));
        const QSqlError error = kz::dao::call_query(statement);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error deleting '%1' rows :\n").arg(boxes) + error.text());
    }
    return kz_bool(true);
}

} // namespace plugin::json_import_write
