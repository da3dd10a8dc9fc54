/*
 * Describes the MySQL import to the shared database import and passes each run on to it. Both ways
 * in, importProject and the run without dialog, hand over the same description from kind(), so a
 * change there reaches both. Reading the schema is the work of mysql_import_process, which the
 * shared code gets through the read member.
 */
#include "mysql_import.h"

#include "mysql_import_process.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/host.h"
#include "database_import.h"

namespace plugin {

mysql_import::mysql_import() = default;

mysql_import::~mysql_import() = default;

const database_import_kind &mysql_import::kind()
{
    // The lambda runs once, on the first call, even if several threads arrive together. Later
    // calls return the same object, so the reference stays good until the program ends.
    static const database_import_kind plugin_kind = [] {
        database_import_kind made;
        made.name = QStringLiteral("TvlMySQLImport");
        made.guid = QString::fromLatin1(guid::mysql_import);
        made.shortDesc = QStringLiteral("Import from MySQL (or MariaDB) database");
        made.description = QStringLiteral("This plugin imports in opened project entities from MySQL (or MariaDB) database.\n"
            "This plugin is based on the LGPL MariaDB client library that can be used to connect to "
            "MySQL or MariaDB (https://mariadb.com/kb/en/mariadb-connector-c/).");
        made.version = QStringLiteral("1.1.3");
        made.icon = QStringLiteral(":/mysql_import/images/mysql_import.png");
        made.className = QStringLiteral("plugin::mysql_import");
        made.processName = QStringLiteral("TVL_GENERATED_BY_MYSQL_IMPORT_PLUGIN");
        made.undoText = QStringLiteral("import from MySQL (or MariaDB) database");
        made.endMessageStart = QStringLiteral("MySQL plugin import process to current project finished (");
        made.driver = QStringLiteral("QMYSQL");
        made.fileDatabase = false;
        // Names the reader class as a template argument, which is the one link from this
        // description to the MySQL queries.
        made.read = readSchemaWith<mysql_import_process>;
        made.windowName = QStringLiteral("wnd_mysql_import");
        made.windowSuffix = QStringLiteral("_WND_MYSQL_IMPORT");
        made.connectionTitle = QStringLiteral("MySQL (or MariaDB) database connection");
        // The standard port of a MySQL server, kept as text.
        made.defaultPort = QStringLiteral("3306");
        made.resourcePrefix = QStringLiteral(":/mysql_import/images/");
        made.dialogHeight = 520;
        made.resultTitle = QStringLiteral("MySQL import plugin results");
        return made;
    }();
    return plugin_kind;
}

kz_bool mysql_import::importProject(model::project &)
{
    // The command line counts for the plug-in's first run after the window read it.
    plugin::host *window = plugin::host::instance();
    // Without a host window the test stops before takeAppArgs and the flag is false.
    bool canGetAppArg = window && window->takeAppArgs(getName());
    return database_import::importProject(this, kind(), canGetAppArg);
}

kz_bool mysql_import_no_gui::fillGenericImporter(mysql_import *plugin)
{
    return database_import::fillGenericImporter(plugin, mysql_import::kind());
}

} // namespace plugin
