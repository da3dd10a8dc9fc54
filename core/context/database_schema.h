#pragma once

// The tables of the global database and of the project file, and the pieces
// that the creation and the upgrade steps of both share. Each function that
// collects errors returns them as one text, "\n" before each error; empty
// means success.

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace context::schema {

// The tables of every class of the database's list, in the list's order; every
// creation runs whatever failed before. A null database is the current one.
[[nodiscard]] QString createGlobalTables(QSqlDatabase *database);
[[nodiscard]] QString createProjectTables(QSqlDatabase *database);
// The names of the tables that a project file of this version holds.
QStringList projectTableNames();

// Moves the meta data of every table of the database's list into its new
// column, on the current database.
[[nodiscard]] QString migrateGlobalMetaData();
[[nodiscard]] QString migrateProjectMetaData();

// Runs one statement without bound values.
[[nodiscard]] QString runStatement(const QString &sql, QSqlDatabase *database = nullptr);
// Runs the statements in order; each runs whatever failed before.
[[nodiscard]] QString runStatements(const QStringList &statements, QSqlDatabase *database = nullptr);

// On the current database: whether the table, or the table's column, exists.
bool hasTable(const QString &table);
bool hasColumn(const QString &table, const QString &column);

// Adds a column unless the table has it already, so that a step run again
// after a failed upgrade does not fail on what it did the first time.
[[nodiscard]] QString addColumn(const QString &table, const QString &column, const QString &type);

// Writes row 1 of "t_app_version" with the program's name and version.
[[nodiscard]] QString writeVersionRow(QSqlDatabase *database = nullptr);
// Writes row 1 of "t_global_params" with the default settings.
[[nodiscard]] QString writeDefaultGlobalParams(QSqlDatabase *database);
// The version number stored in row 1 of "t_app_version" of the current
// database; false when it cannot be read.
[[nodiscard]] bool readVersion(long &version);
// Sets the version columns of row 1 of "t_app_version" to the program's.
[[nodiscard]] QString stampVersion();

// Builds a new database file at `path` on a private connection: `build` gets
// the open connection and returns its collected errors. The file appears at
// `path` only when every step succeeded; otherwise nothing is left behind.
[[nodiscard]] QString createDatabaseFile(const QString &path, const std::function<QString(QSqlDatabase &)> &build);

} // namespace context::schema

namespace context::schema {

// Upgrade work shared by both databases, on the current database. Tables are
// created only where absent, so that a step run again does not fail.
// Drops "t_app_table" and "t_app_column" and creates the imported-schema
// tables in their current form.
[[nodiscard]] QString rebuildImportedSchemaTables();
// The tables of the comments, their boxes and the project tree's state.
[[nodiscard]] QString createCommentTables();
// The tables of the colour settings and of the namespace boxes.
[[nodiscard]] QString createColorAndNamespaceTables();

} // namespace context::schema
