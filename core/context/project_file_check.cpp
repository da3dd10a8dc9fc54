#include "core/context/project_file_check.h"

#include "core/context/ctx_global.h"
#include "core/context/database_schema.h"
#include "core/context/project_file_access.h"
#include "core/context/project_file_damage.h"
#include "core/context/upgrade_chain.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QtDebug>

#include <functional>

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

// What is wrong with the stored version (columns: the value, its text, its
// type, its SQL form): a version is a whole number no lower than the
// oldest version's. Text that reads as such a number is one.
QString storedVersionProblem(const QSqlQuery &query)
{
    const QString type = query.value(2).toString();
    bool numbered = false;
    const qlonglong stored = query.value(0).toString().toLongLong(&numbered);
    if (type == QLatin1String("null") || (type == QLatin1String("text") && !numbered))
        return QCoreApplication::translate("context", "the version of the file ('%1') is not a number")
            .arg(query.value(0).toString());
    if (type != QLatin1String("integer") && type != QLatin1String("text"))
        return QCoreApplication::translate("context", "the version of the file (%1) is not a whole number")
            .arg(query.value(3).toString());
    if (stored < oldestVersion())
        return QCoreApplication::translate("context",
                                           "the version of the file (%1) is below %2, the oldest version of "
                                           "this program's files")
            .arg(stored)
            .arg(oldestVersion());
    return QString();
}

// The problem of a file that has the SQLite header, read on `database`.
QString problemOfDatabase(const QString &path, QSqlDatabase &database, damage_search search)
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

    if (!query.exec(QStringLiteral("SELECT version_num, version_str, typeof(version_num), quote(version_num) "
                                   "FROM t_app_version WHERE id = 1")))
        return damaged(path, query.lastError().text());
    if (!query.next())
        return damaged(path, QCoreApplication::translate("context", "the version of the file is missing"));
    const QString versionProblem = storedVersionProblem(query);
    if (!versionProblem.isEmpty())
        return damaged(path, versionProblem);
    const long stored = query.value(0).toLongLong();
    if (stored > ctx_global::getAppVersion())
        return QCoreApplication::translate(
                   "context", "'%1' was written by a newer version of this program (%2): version %3 cannot open it")
            .arg(path, query.value(1).toString(), ctx_global::getAppVersionStr());

    if (search == damage_search::every_page)
        if (const QString damage = storedDamage(path, database); !damage.isEmpty())
            return damaged(path, damage);

    // An older file gets the tables of later versions from its upgrade.
    if (stored == ctx_global::getAppVersion())
        for (const QString &table : schema::projectTableNames())
            if (!tables.contains(table))
                return damaged(path, QCoreApplication::translate("context", "the table '%1' is missing").arg(table));
    return QString();
}

// What `check` finds in the file, read through a read-only connection of
// its own.
QString readOnlyProblem(const QString &path, const std::function<QString(QSqlDatabase &)> &check)
{
    const QString connection = QStringLiteral("project_file_check_") + QUuid::createUuid().toString(QUuid::Id128);
    QString problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        problem = check(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}

QString projectProblem(const QString &path, damage_search search)
{
    return readOnlyProblem(path, [&path, search](QSqlDatabase &database) {
        return problemOfDatabase(path, database, search);
    });
}

QString journalPath(const QString &path)
{
    return path + QStringLiteral("-journal");
}

// Whether a rollback journal that is not empty lies beside the file: after
// a failed read-only read, the journal of a write that did not end.
bool hasHotJournal(const QString &path)
{
    const QFileInfo journal(journalPath(path));
    return journal.isFile() && journal.size() > 0;
}

// Opens the file for writing, so that SQLite rolls the journal back, and
// reads it once; the failure's text, empty on success.
QString rollBackHotJournal(const QString &path)
{
    const QString connection = QStringLiteral("project_file_recovery_") + QUuid::createUuid().toString(QUuid::Id128);
    QString failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        if (!database.open())
            failure = database.lastError().text();
        else if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            failure = query.lastError().text();
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (failure.isEmpty())
        qDebug("%s", qPrintable(QStringLiteral("[Tavrelo] context : the unfinished write of '%1' was taken back "
                                               "from its journal")
                                    .arg(path)));
    return failure;
}

} // namespace

QString projectFileProblem(const QString &path, damage_search search)
{
    if (const QString unreadable = unreadableFileProblem(path); !unreadable.isEmpty())
        return unreadable;
    if (!hasSqliteHeader(path))
        return notAProjectFile(path);
    const QString problem = projectProblem(path, search);
    if (problem.isEmpty() || !hasHotJournal(path))
        return problem;
    // A writer stopped in the middle of a transaction: the journal beside the
    // file holds what the file held before. SQLite puts it back when it
    // opens the file for writing, which a read-only connection cannot do.
    if (ctx_global::isViewerMode() || !canWriteProjectFile(path))
        return QCoreApplication::translate("context",
                                           "'%1' was left in the middle of a write (its journal '%2' is still "
                                           "there): it must be opened once for writing, not in viewer mode, so "
                                           "that the write is taken back")
            .arg(path, journalPath(path));
    if (const QString failure = rollBackHotJournal(path); !failure.isEmpty())
        return damaged(path, failure);
    return projectProblem(path, search);
}

QString sqliteFileProblem(const QString &path)
{
    if (const QString unreadable = unreadableFileProblem(path); !unreadable.isEmpty())
        return unreadable;
    if (!hasSqliteHeader(path))
        return QCoreApplication::translate("context", "'%1' is not an SQLite database").arg(path);
    return readOnlyProblem(path, [&path](QSqlDatabase &database) {
        if (!database.open())
            return damaged(path, database.lastError().text());
        const QString damage = storedDamage(path, database);
        return damage.isEmpty() ? QString() : damaged(path, damage);
    });
}

} // namespace context
