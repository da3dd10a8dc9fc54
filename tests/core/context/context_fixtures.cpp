/*
 * Sets up the surroundings of the context tests and reads their results past the mapping layer.
 * Two guard classes change process-wide state in the constructor and put it back in the
 * destructor, so guards of one kind must end in reverse order. The probe keeps just a connection
 * name and looks the connection up in Qt's registry for each query. The other functions reset the
 * context singletons, copy a database in mid-transaction and build projects and meta data texts.
 */
#include "context_fixtures.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/end_of_class.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

#include <csignal>
#include <sys/resource.h>

namespace context_test {

app_data_dir::app_data_dir() : m_previousName(QCoreApplication::applicationName())
{
    QCoreApplication::setApplicationName(QStringLiteral("tvl_ctx_")
                                         + QUuid::createUuid().toString(QUuid::Id128));
}

app_data_dir::~app_data_dir()
{
    // The directory goes before the name: path() follows the current application name, so once the
    // old name is back it would lead to the previous application's directory and delete that.
    QDir(path()).removeRecursively();
    QCoreApplication::setApplicationName(m_previousName);
}

QString app_data_dir::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString app_data_dir::filePath(const QString &name) const
{
    return QDir(path()).filePath(name);
}

// Writes past the limit fail with EFBIG; the signal that would also end the
// process is ignored meanwhile.
no_file_growth::no_file_growth()
{
    // Only the soft limit is changed; the hard one is written back as read, which lets an
    // unprivileged process raise the soft limit again later.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previousLimit = limit.rlim_cur;
    // The signal is ignored before the limit drops and its handler restored after the limit rises,
    // since by default SIGXFSZ ends the process at the first write past it.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
}

no_file_growth::~no_file_growth()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_previousLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previousHandler);
}

file_probe::file_probe(const QString &path)
    : m_connection(QStringLiteral("probe_") + QUuid::createUuid().toString(QUuid::Id128))
{
    // The local handle ends with the constructor, but Qt's registry keeps the open connection
    // under its name; the random id keeps two probes from replacing each other's.
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(path);
    database.open();
}

file_probe::~file_probe()
{
    QSqlDatabase::database(m_connection).close();
    QSqlDatabase::removeDatabase(m_connection);
}

QStringList file_probe::tables() const
{
    QStringList names = QSqlDatabase::database(m_connection).tables();
    names.removeIf([](const QString &name) { return name.startsWith(QLatin1String("sqlite_")); });
    names.sort();
    return names;
}

QStringList file_probe::indexes() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    // SQLite stores no SQL text for the indexes it makes itself for UNIQUE or PRIMARY KEY, so
    // these are left out.
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                              "ORDER BY name"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList file_probe::columns(const QString &table) const
{
    const QSqlRecord record = QSqlDatabase::database(m_connection).record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

QVariant file_probe::value(const QString &sql) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

QStringList file_probe::row(const QString &table, long id) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    query.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id = ?"));
    query.addBindValue(static_cast<qlonglong>(id));
    QStringList columns;
    if (!query.exec() || !query.next())
        return columns;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i) + QLatin1Char('=') + record.value(i).toString();
    return columns;
}

bool file_probe::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    if (values.isEmpty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool leaveHotJournal(const QString &path, const QString &copy)
{
    const QString connection = QStringLiteral("crashing_writer_") + QUuid::createUuid().toString(QUuid::Id128);
    // Stays false if one step of the chain below fails. QFile::copy() does not overwrite, so
    // neither `copy` nor its journal may exist beforehand. The filler adds 200 rows of 3000 bytes,
    // about 600 kB, far more than two cached pages hold.
    bool left = false;
    {
        // The inner block destroys the query and the handle before removeDatabase(), which needs
        // the connection to be out of use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        QSqlQuery query(database);
        // A cache of a few pages spills changed pages into the file.
        left = database.open() && query.exec(QStringLiteral("PRAGMA cache_size = 2")) && database.transaction()
               && query.exec(QStringLiteral("UPDATE t_project SET name = 'half written' WHERE id = 1"))
               && query.exec(QStringLiteral("UPDATE t_entity SET name = name || '_half'"))
               && query.exec(QStringLiteral("DELETE FROM t_property"))
               && query.exec(QStringLiteral("CREATE TABLE t_crash_filler (bytes BLOB)"))
               && query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                            "WHERE i < 200) INSERT INTO t_crash_filler SELECT randomblob(3000) "
                                            "FROM n"))
               && QFile::exists(path + QStringLiteral("-journal")) && QFile::copy(path, copy)
               && QFile::copy(path + QStringLiteral("-journal"), copy + QStringLiteral("-journal"));
        query.finish();
        // Runs after a failed step too and undoes the updates, the deletion and the filler table
        // in the file at `path`.
        database.rollback();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return left;
}

void restartContexts()
{
    model::registerAllClasses();
    kz::KzSingleton<context::ctx_project>::deleteSingleton();
    kz::KzSingleton<context::ctx_global>::deleteSingleton();
    kz::KzSingleton<context::ctx_custom>::deleteSingleton();
    kz::KzSqlDatabase::clearAllDatabases();
    // The setting is shared by the whole process, so a file name or read-only flag from an earlier
    // test is overwritten here.
    kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
    setting->setDatabaseName(QString());
    setting->setReadOnly(false);
}

model::project_ptr newProject(const QString &location, const QString &name)
{
    auto project = std::make_shared<model::project>();
    tvltest::terminateAtEndOfClass(project);
    project->setLocation(location);
    project->setName(name);
    return project;
}

long storedVersion(const QString &path)
{
    const file_probe probe(path);
    const QVariant version = probe.value(QStringLiteral("SELECT version_num FROM t_app_version WHERE id = 1"));
    // -1 stands for a file without the table or without row 1, where value() gives an invalid
    // QVariant.
    return version.isValid() ? version.toLongLong() : -1;
}

QString oldMetaDataText(const QStringList &pairs)
{
    model::persistable::type_meta_data_old hash;
    // Splits at the first '=': "a=b=c" gives the key "a" and the value "b=c"; without '=' the
    // whole text is the key and the value is empty.
    for (const QString &pair : pairs)
        hash.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return kz::KzArchive_ToString<model::persistable::type_meta_data_old>::toString(hash, 1);
}

QString newMetaDataText(const QStringList &pairs)
{
    model::persistable::type_meta_data keyed;
    for (const QString &pair : pairs)
        keyed.insert(pair.section(QLatin1Char('='), 0, 0), QVariant(pair.section(QLatin1Char('='), 1)));
    return kz::KzArchive_ToString<model::persistable::type_meta_data>::toString(keyed, 1);
}

} // namespace context_test
