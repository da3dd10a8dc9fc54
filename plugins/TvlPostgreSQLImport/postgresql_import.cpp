#include "postgresql_import.h"

#include "postgresql_import_process.h"

#include "core/plugin/accepted_guids.h"
#include "database_import.h"

namespace plugin {

postgresql_import::postgresql_import() = default;

postgresql_import::~postgresql_import() = default;

const database_import_kind &postgresql_import::kind()
{
    static const database_import_kind plugin_kind{
        QStringLiteral("TvlPostgreSQLImport"),
        QStringLiteral("plugin::postgresql_import"),
        QStringLiteral("TVL_GENERATED_BY_POSTGRESQL_IMPORT_PLUGIN"),
        QStringLiteral("import from PostgreSQL database"),
        QStringLiteral("PostgreSQL plugin import process to current project finished ("),
        QStringLiteral("QPSQL"),
        false,
        [](QSqlDatabase *database, std::shared_ptr<model::list_of_app_table> &tables) {
            postgresql_import_process reader(database);
            const kz_bool read = reader.startProcess();
            tables = reader.getListOfTables();
            return read;
        }};
    return plugin_kind;
}

QString postgresql_import::getGuid() const
{
    return QString::fromLatin1(guid::postgresql_import);
}

QString postgresql_import::getShortDesc() const
{
    return QStringLiteral("Import from PostgreSQL database");
}

QString postgresql_import::getDescription() const
{
    return QStringLiteral("This plugin imports in opened project entities from PostgreSQL database.");
}

QString postgresql_import::getVersion() const
{
    return QStringLiteral("1.1.4");
}

QIcon postgresql_import::getIcon() const
{
    return QIcon(QStringLiteral(":/postgresql_import/images/postgresql_import.png"));
}

kz_bool postgresql_import::importProject(model::project &)
{
    // The command line counts for the first run of the plug-in in a process only.
    static bool bCanGetAppArg = true;
    return database_import::importProject(this, kind(), bCanGetAppArg);
}

kz_bool postgresql_import_no_gui::fillGenericImporter(postgresql_import *plugin)
{
    return database_import::fillGenericImporter(plugin, postgresql_import::kind());
}

} // namespace plugin
