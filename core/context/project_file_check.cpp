#include "core/context/project_file_check.h"

#include "core/context/ctx_global.h"
#include "core/context/database_schema.h"
#include "core/context/project_file_access.h"
#include "core/context/project_file_damage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace context {

namespace {

QString notAProjectFile(const QString &path)
{
    return QCoreApplication::translate("context", "'%1' is not a project file of this program").arg(path);
}

QString damaged(const QString &path, const QString &detail)
{
    return QCoreApplication::translate("context", "'%1' is damaged: %2").arg(path, detail);
}

bool hasSqliteHeader(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// The problem of a file that has the SQLite header, read on `database`.
QString problemOfDatabase(const QString &path, QSqlDatabase &database)
{
    if (!database.open())
        return damaged(path, database.lastError().text());
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return damaged(path, query.lastError().text());
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    if (query.lastError().isValid())
        return damaged(path, query.lastError().text());
    if (!tables.contains(QStringLiteral("t_project")) || !tables.contains(QStringLiteral("t_app_version")))
        return notAProjectFile(path);

    if (!query.exec(QStringLiteral("SELECT version_num, version_str FROM t_app_version WHERE id = 1")))
        return damaged(path, query.lastError().text());
    if (!query.next())
        return damaged(path, QCoreApplication::translate("context", "the version of the file is missing"));
    bool numbered = false;
    const long stored = query.value(0).toLongLong(&numbered);
    if (!numbered || query.value(0).isNull())
        return damaged(path, QCoreApplication::translate("context", "the version of the file ('%1') is not a number")
                                 .arg(query.value(0).toString()));
    if (stored > ctx_global::getAppVersion())
        return QCoreApplication::translate(
                   "context", "'%1' was written by a newer version of this program (%2): version %3 cannot open it")
            .arg(path, query.value(1).toString(), ctx_global::getAppVersionStr());

    if (const QString damage = storedDamage(path, database); !damage.isEmpty())
        return damaged(path, damage);

    // An older file gets the tables of later versions from its upgrade.
    if (stored == ctx_global::getAppVersion())
        for (const QString &table : schema::projectTableNames())
            if (!tables.contains(table))
                return damaged(path, QCoreApplication::translate("context", "the table '%1' is missing").arg(table));
    return QString();
}

} // namespace

QString projectFileProblem(const QString &path)
{
    if (const QString unreadable = unreadableFileProblem(path); !unreadable.isEmpty())
        return unreadable;
    if (!hasSqliteHeader(path))
        return notAProjectFile(path);
    const QString connection = QStringLiteral("project_file_check_") + QUuid::createUuid().toString(QUuid::Id128);
    QString problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        problem = problemOfDatabase(path, database);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}

} // namespace context
