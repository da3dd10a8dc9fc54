/*
 * Gives a benchmark case its own SQLite file by pointing the mapping layer's global settings at a
 * temporary directory. Construction sets them and destruction clears them, so only one
 * BenchDatabase may live at a time. Hand-written statements get their connection from the same
 * layer, and failed checks end the program.
 */
#include "mapping_bench_database.h"

#include "kzeron/database/kz_sql_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

namespace mapping_bench {

BenchDatabase::BenchDatabase()
{
    check(m_dir.isValid(), "no temporary directory");
    kz::KzSqlDatabase::clearAllDatabases();
    kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    setting->setReadOnly(false);
    setting->setTraceSqlQuery(false);
    setting->setDriverName(QStringLiteral("QSQLITE"));
    setting->setDatabaseName(m_dir.filePath(QStringLiteral("bench.db")));
    check(connection().isOpen(), "the SQLite file does not open");
}

BenchDatabase::~BenchDatabase()
{
    // Runs before m_dir is destroyed, so the connections are cleared before the file is removed.
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase BenchDatabase::connection() const
{
    return kz::KzSqlDatabase::getDatabase();
}

void BenchDatabase::exec(const QString &sql) const
{
    QSqlQuery statement(connection());
    if (!statement.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(statement.lastError().text()));
        std::exit(1);
    }
}

qint64 BenchDatabase::scalar(const QString &sql) const
{
    QSqlQuery statement(connection());
    // An empty result fails too, so value(0) is read only from a row.
    check(statement.exec(sql) && statement.next(), "a check statement failed");
    return statement.value(0).toLongLong();
}

QSqlQuery prepared(const QSqlDatabase &connection, const QString &sql)
{
    QSqlQuery statement(connection);
    // Must be set before the statement is executed.
    statement.setForwardOnly(true);
    check(statement.prepare(sql), "a hand-written statement does not prepare");
    return statement;
}

void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "benchmark check failed: %s\n", what);
    std::exit(1);
}

} // namespace mapping_bench
