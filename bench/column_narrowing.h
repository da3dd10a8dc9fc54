#pragma once

// The type of every column of a database as its catalogue gives it
// (information_schema on PostgreSQL and MariaDB, PRAGMA table_info on
// SQLite), and whether one column's type holds fewer values than another's:
// fewer bytes, unsigned made signed, exact made floating, a time zone
// dropped, DATETIME made TIMESTAMP, text made a number.

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace real_schemas {

// The names of the SQLite database's own tables.
QStringList sqliteTables(QSqlDatabase database);

// "table: column" -> the column's type text, for reader "postgresql",
// "mysql" or "sqlite"; PostgreSQL tables outside "public" are "schema.table".
QMap<QString, QString> columnTypes(QSqlDatabase database, const QString &reader);

// Empty when `target` holds every value of `source`, else how it holds less.
QString narrowing(const QString &source, const QString &target, const QString &reader);

// Empty when `target` keeps the kind of `source` where it matters to a
// program, else how it changed it: an exact number made another kind, or
// text of a declared length (CHAR(n), VARCHAR(n)) made text of another
// length or another kind. ENUM and SET columns are not looked at.
QString retyping(const QString &source, const QString &target);

} // namespace real_schemas
