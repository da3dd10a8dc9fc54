#pragma once

// Points the process-wide database setting at a fresh SQLite file.

#include "kzeron/database/kz_sql_database.h"

#include <QTemporaryDir>

namespace database_test {

inline QString useFreshSqliteFile(const QTemporaryDir &dir, const QString &fileName)
{
    kz::KzSqlDatabase::clearAllDatabases();
    kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    setting->setReadOnly(false);
    setting->setDriverName(QStringLiteral("QSQLITE"));
    const QString path = dir.filePath(fileName);
    setting->setDatabaseName(path);
    setting->setHostName(QStringLiteral("localhost"));
    return path;
}

} // namespace database_test
