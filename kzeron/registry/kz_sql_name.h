#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QString>

class QSqlDriver;

namespace kz {

// Table and column names as statements write them: quoted with the quoting
// of the driver that runs the statement (QSqlDriver::escapeIdentifier), so
// that key words and names that are not plain words ("order", "sale line")
// name what they say. Where the driver leaves a name that it cannot carry
// unquoted or badly quoted (a delimiter at its ends or inside, brackets),
// the name is written in the standard form instead: the driver's delimiter
// around it, each delimiter inside doubled. The names come from the member
// registry; nothing else is written through here.
//
// The driver is the one of the innermost live KzSqlNameScope of the thread;
// without one, names take the standard double quotes of SQLite.
class KZERON_EXPORT KzSqlName
{
public:
    // A table name; a dot parts schema and table where the driver reads it so.
    static QString table(const QString &name);
    // A column name or a table alias: always one identifier.
    static QString column(const QString &name);
    // "alias.column" with both quoted; the column alone without an alias.
    static QString qualified(const QString &alias, const QString &column);
    // The FROM text of a table: the table itself, or "table AS alias".
    static QString fromTable(const QString &table, const QString &alias);
    // The placeholder of a column (":" and the name): characters that a
    // placeholder cannot hold are written "_x<hex>_", so that every column
    // name gives its own placeholder.
    static QString placeholder(const QString &column);
    // What tells the quoting of the current scope apart, for cache keys.
    static QString quotingKey();
};

// Makes `driver` the one whose quoting names take on this thread while the
// scope lives; a null driver keeps the enclosing one.
class KZERON_EXPORT KzSqlNameScope
{
public:
    explicit KzSqlNameScope(const QSqlDriver *driver);
    ~KzSqlNameScope();

    KzSqlNameScope(const KzSqlNameScope &) = delete;
    KzSqlNameScope &operator=(const KzSqlNameScope &) = delete;

private:
    const QSqlDriver *m_previous;
};

} // namespace kz
