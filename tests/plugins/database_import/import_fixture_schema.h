#pragma once

// The schema every import test reads, one script per database: customer
// (commented, with a default), orders (two-column key, one foreign key),
// order_line (three-column key, a two-column and a one-column foreign key on
// the same column) and the view v_customer. PostgreSQL keeps orders and
// order_line in the schema sales.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace import_test {

QStringList fixtureSchemaScript(const QString &reader);

// Runs the statements on the connection; the first failure's text, else empty.
QString runScript(QSqlDatabase &database, const QStringList &statements);

// A new database of that name on the server of the reader ("mysql",
// "postgresql"), dropped first when it exists, opened as a connection of that
// name; on failure the connection is not open.
QSqlDatabase freshServerDatabase(const QString &reader, const QString &databaseName,
                                 const QString &connectionName);

// An SQLite file made by the statements, opened as a connection of that name.
QSqlDatabase freshSqliteDatabase(const QString &path, const QStringList &statements,
                                 const QString &connectionName);

// A new empty project file of that name in the folder; its path. The
// project context is left without a project.
QString emptyProjectFile(const QString &folder, const QString &name);

// What the database of the reader ("sqlite", "mysql", "postgresql") defines,
// read from its own catalogue, sorted: "table: column[ NOT NULL]", "table:
// primary key (columns)" and "table: foreign key (columns) references
// table", tables and views alike; PostgreSQL tables outside public as
// "schema.table".
QStringList schemaCatalog(QSqlDatabase db, const QString &reader);

} // namespace import_test
