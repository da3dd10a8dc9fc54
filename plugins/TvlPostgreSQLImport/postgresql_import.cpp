/*
 * Describes the PostgreSQL import plug-in to the shared database import and starts it. The record
 * from kind() names the driver, the reader and the texts, and both importProject and
 * fillGenericImporter hand that same record to database_import, whose result they return
 * unchanged.
 */
#include "postgresql_import.h"

#include "postgresql_import_process.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/host.h"
#include "database_import.h"

namespace plugin {

postgresql_import::postgresql_import() = default;

postgresql_import::~postgresql_import() = default;

const database_import_kind &postgresql_import::kind()
{
    // The lambda runs on the first call only. Later calls return the same object, so its address
    // can be kept.
    static const database_import_kind plugin_kind = [] {
        database_import_kind made;
        made.name = QStringLiteral("TvlPostgreSQLImport");
        made.guid = QString::fromLatin1(guid::postgresql_import);
        made.shortDesc = QStringLiteral("Import from PostgreSQL database");
        made.description = QStringLiteral("This plugin imports in opened project entities from PostgreSQL database.");
        made.version = QStringLiteral("1.1.4");
        made.icon = QStringLiteral(":/postgresql_import/images/postgresql_import.png");
        made.className = QStringLiteral("plugin::postgresql_import");
        made.processName = QStringLiteral("TVL_GENERATED_BY_POSTGRESQL_IMPORT_PLUGIN");
        made.undoText = QStringLiteral("import from PostgreSQL database");
        made.endMessageStart = QStringLiteral("PostgreSQL plugin import process to current project finished (");
        made.driver = QStringLiteral("QPSQL");
        made.fileDatabase = false;
        // Names the one reader directly, since this driver reaches a single kind of database. The
        // ODBC plug-in sets readerOfType instead, because its reader depends on the database type.
        made.read = readSchemaWith<postgresql_import_process>;
        made.windowName = QStringLiteral("wnd_postgresql_import");
        made.windowSuffix = QStringLiteral("_WND_POSTGRESQL_IMPORT");
        made.connectionTitle = QStringLiteral("PostgreSQL database connection");
        // Held as text, not as a number.
        made.defaultPort = QStringLiteral("5432");
        made.resourcePrefix = QStringLiteral(":/postgresql_import/images/");
        made.dialogHeight = 519;
        made.resultTitle = QStringLiteral("PostgreSQL import plugin results");
        return made;
    }();
    return plugin_kind;
}

kz_bool postgresql_import::importProject(model::project &)
{
    // The command line counts for the plug-in's first run after the window read it.
    plugin::host *window = plugin::host::instance();
    // takeAppArgs is asked only when a host instance exists; otherwise the flag stays false and
    // the import starts without command-line arguments.
    bool canGetAppArg = window && window->takeAppArgs(getName());
    return database_import::importProject(this, kind(), canGetAppArg);
}

kz_bool postgresql_import_no_gui::fillGenericImporter(postgresql_import *plugin)
{
    return database_import::fillGenericImporter(plugin, postgresql_import::kind());
}

} // namespace plugin
