#include "sqlite_import.h"

#include "sqlite_import_process.h"

#include "core/plugin/accepted_guids.h"
#include "database_import.h"

namespace plugin {

sqlite_import::sqlite_import() = default;

sqlite_import::~sqlite_import() = default;

const database_import_kind &sqlite_import::kind()
{
    static const database_import_kind plugin_kind{
        QStringLiteral("TvlSQLiteImport"),
        QStringLiteral("plugin::sqlite_import"),
        QStringLiteral("TVL_GENERATED_BY_SQLITE_IMPORT_PLUGIN"),
        QStringLiteral("import from SQLite database"),
        QStringLiteral("SQLite plugin import process to current project finished ("),
        QStringLiteral("QSQLITE"),
        true,
        [](QSqlDatabase *database, std::shared_ptr<model::list_of_app_table> &tables) {
            sqlite_import_process reader(database);
            const kz_bool read = reader.startProcess();
            tables = reader.getListOfTables();
            return read;
        }};
    return plugin_kind;
}

QString sqlite_import::getGuid() const
{
    return QString::fromLatin1(guid::sqlite_import);
}

QString sqlite_import::getShortDesc() const
{
    return QStringLiteral("Import from SQLite database");
}

QString sqlite_import::getDescription() const
{
    return QStringLiteral("This plugin imports in opened project entities from SQLite database.");
}

QString sqlite_import::getVersion() const
{
    return QStringLiteral("1.1.5");
}

QIcon sqlite_import::getIcon() const
{
    return QIcon(QStringLiteral(":/sqlite_import/images/sqlite_import.png"));
}

kz_bool sqlite_import::importProject(model::project &)
{
    // The command line counts for the first run of the plug-in in a process only.
    static bool bCanGetAppArg = true;
    return database_import::importProject(this, kind(), bCanGetAppArg);
}

kz_bool sqlite_import_no_gui::fillGenericImporter(sqlite_import *plugin)
{
    return database_import::fillGenericImporter(plugin, sqlite_import::kind());
}

} // namespace plugin
