#pragma once

// Databases on which the DDL scripts run: an SQLite file, or a database of
// the test servers (MariaDB, PostgreSQL), made empty under a name that the
// tests reuse. Scripts run through the database's own client, started
// without a shell and stopping at the first error; the catalogue is read
// back in one stable text form for all three.

#include "ddl_test_fixture.h"

#include <QMetaType>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ddl_test {

enum class real_db { sqlite, mariadb, postgresql };

// The dialect that writes scripts for the database.
plugin::ddl_export::database_type realDbDialect(real_db kind);
// The path of the database's script with the suffix ("_full", "_v1",
// "_v1_to_v2", ...) in the project's export folder, where exportScripts
// writes it.
QString realDbScript(const project_on_disk &disk, real_db kind, const QString &suffix);

class real_database
{
public:
    // Drops the database of that name when it exists and makes it anew.
    real_database(real_db kind, const QString &name);
    ~real_database();

    real_database(const real_database &) = delete;
    real_database &operator=(const real_database &) = delete;

    // Empty when the database is ready, else why not.
    QString error() const { return m_error; }
    real_db kind() const { return m_kind; }

    // Runs the script file through the client (sqlite3 -bail, psql with
    // ON_ERROR_STOP, mariadb in batch mode); empty on success, else what
    // the client said.
    QString runScript(const QString &path) const;

    // What the database defines, one sorted line per item: "table: column
    // type[ NOT NULL]", "table: primary key (columns)", "table: unique
    // (columns)", "table: index (columns)" and "table: foreign key
    // (columns) references table (columns)". Names of indexes and
    // constraints take no part.
    QStringList catalog() const;

    // An open connection of its own to the database; SQLite's with foreign
    // keys enforced.
    QSqlDatabase connection() const;

private:
    void create();
    QStringList sqliteCatalog(QSqlDatabase db) const;
    QStringList mariadbCatalog(QSqlDatabase db) const;
    QStringList postgresqlCatalog(QSqlDatabase db) const;

    real_db m_kind;
    QString m_name;
    QString m_connectionName;
    QTemporaryDir m_dir;
    QString m_error;
};

} // namespace ddl_test

Q_DECLARE_METATYPE(ddl_test::real_db)
