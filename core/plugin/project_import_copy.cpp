#include "core/plugin/project_import_copy.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_scoped.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/group.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/file_bytes_copy.h"
#include "core/tools/file_write_check.h"
#include "core/tools/private_temp_dir.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

namespace plugin {

namespace {

template <class T>
project_import_copy::table importModelTable(const char *name)
{
    return project_import_copy::table{QString::fromLatin1(name), []() { return T().kzDeleteAll(nullptr); }};
}

// The copy is thrown away when an import fails, and the swap syncs the file
// it puts in place: the copy's own writes wait for no sync and keep their
// journal in memory. Set on the current connection, outside a transaction.
void importWriteCopyWithoutSyncs()
{
    QSqlQuery pragma(kz::KzSqlDatabase::getDatabase());
    pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
}

} // namespace

project_import_copy::project_import_copy() = default;

project_import_copy::~project_import_copy()
{
    remove();
}

kz_bool project_import_copy::create(const model::project &current)
{
    remove();
    // An import that could not replace the project file does no work.
    const kz_bool replaceable = tools::file_write_check::checkWritable(current.getKey());
    if (!replaceable)
        return replaceable;
    auto dir = std::make_unique<QTemporaryDir>(tools::private_temp_dir::folderTemplate(QStringLiteral("tvl_import")));
    if (!dir->isValid())
        return kz_bool(false, 0, QStringLiteral("Cannot get temp directory to copy project file"));
    kz::KzSqlDatabase::clearAllDatabases();

    QString name = current.getName();
    if (name.endsWith(QLatin1String(".tvl")))
        name.chop(4);
    name += QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"))
            + QStringLiteral(".tvl");
    const QString path = QDir(dir->path()).absoluteFilePath(name);
    // Not synced: the copy is thrown away with its folder or synced by the
    // swap. Written into, it never keeps a read-only mode of the original.
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)
        || !tools::file_bytes_copy::copyInto(current.getKey(), copy))
        return kz_bool(false, 0, QStringLiteral("Cannot copy project file to temp directory :\n") + path);
    copy.close();
    m_pDir = std::move(dir);
    m_sPath = path;
    return kz_bool(true);
}

void project_import_copy::remove()
{
    if (!m_pDir)
        return;
    kz::KzSqlDatabase::clearAllDatabases();
    m_pDir.reset();
    m_sPath.clear();
}

void project_import_copy::pointCustomContext() const
{
    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->clear();
    custom->m_sDriverName = QStringLiteral("QSQLITE");
    custom->m_sDatabaseName = m_sPath;
    custom->m_sHostName = QStringLiteral("127.0.0.1");
}

QList<project_import_copy::table> project_import_copy::projectTables()
{
    return {importModelTable<model::project>("t_project"),
            importModelTable<model::project_params>("t_project_params"),
            importModelTable<model::entity>("t_entity"),
            importModelTable<model::enumeration>("t_enumeration"),
            importModelTable<model::comment>("t_comment"),
            importModelTable<model::property>("t_property"),
            importModelTable<model::property_type>("t_property_type"),
            importModelTable<model::relationship>("t_relationship"),
            importModelTable<model::group>("t_group")};
}

kz_bool project_import_copy::emptyTables(const QList<table> &tables) const
{
    const context::ctx_scoped scoped(context::ctx_custom::getSingleton());
    importWriteCopyWithoutSyncs();
    QStringList names;
    for (const table &item : tables) {
        const QSqlError error = item.removeAll();
        if (error.isValid())
            return kz_bool(false, 0,
                           QStringLiteral("Error deleting '") + item.name + QStringLiteral("' table :\n") + error.text());
        names.append(QLatin1Char('\'') + item.name + QLatin1Char('\''));
    }
    // The names are the program's own table names, never outside input.
    kz::KzSqlQuery counters(QStringLiteral("DELETE FROM sqlite_sequence WHERE name IN (") + names.join(QStringLiteral(", "))
                            + QLatin1Char(')'));
    QSqlError error = kz::dao::call_query(counters);
    if (error.isValid())
        return kz_bool(false, 0, QStringLiteral("Error deleting 'sqlite_sequence' indexes :\n") + error.text());
    kz::KzSqlQuery vacuum(QStringLiteral("VACUUM"));
    error = kz::dao::call_query(vacuum);
    if (error.isValid())
        return kz_bool(false, 0,
                       QStringLiteral("Error during 'VACUUM' operation to compact project file :\n") + error.text());
    return kz_bool(true);
}

kz_bool project_import_copy::writeInOneTransaction(const std::function<kz_bool()> &step)
{
    importWriteCopyWithoutSyncs();
    kz::KzSession session;
    const kz_bool result = step();
    if (!result) {
        // Nothing of a failed step stays written.
        session += QSqlError(result.getDescription(), QString(), QSqlError::UnknownError);
        return result;
    }
    if (!session.close())
        return kz_bool(false, 0, QStringLiteral("Error saving imported rows :\n") + session.firstError().text());
    return result;
}

} // namespace plugin
