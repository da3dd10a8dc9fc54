#pragma once

// The tables that layers above the contexts keep in the global database or
// in the project file. The views register their mapped classes here at
// start-up, so that the schema creator makes, lists and upgrades their
// tables after the model's own without knowing the views.

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/support/persistable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <vector>

namespace context::schema {

enum class database_kind { global, project };

struct registered_table
{
    // The table's name, asked when it is needed: the class registry is
    // filled after the registration runs.
    std::function<QString()> name;
    std::function<QSqlError(QSqlDatabase *)> create;
    std::function<QString()> migrateMetaData;
};

// Appends the table to the database's list; the list keeps the order of the
// registrations.
void registerTable(database_kind kind, registered_table table);
// The registered tables of the database, in registration order.
const std::vector<registered_table> &registeredTables(database_kind kind);

template <class T>
registered_table mappedTable()
{
    return registered_table{
        [] { return kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getName(); },
        [](QSqlDatabase *database) { return kz::dao::create_table<T>(database); },
        [] { return model::persistable::migrateMetaData(kz::KzSingleton<kz::KzClass<T>>::getSingleton()); }};
}

// Registers the tables of the mapped classes, in the given order.
template <class... T>
void registerMappedTables(database_kind kind)
{
    (registerTable(kind, mappedTable<T>()), ...);
}

} // namespace context::schema
