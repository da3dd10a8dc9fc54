/*
 * Describes the ODBC import plug-in to the shared database import and forwards both ways of
 * running it. kind() holds the fixed description, and importProject and fillGenericImporter pass
 * it to database_import, which does the work. Since both take the same record, a change in kind()
 * reaches the run with a dialog and the one without.
 */
#include "odbc_import.h"

#include "odbc_import_readers.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/host.h"
#include "database_import.h"

namespace plugin {

odbc_import::odbc_import() = default;

odbc_import::~odbc_import() = default;

const database_import_kind &odbc_import::kind()
{
    // Built once, on the first call, and then shared, so the returned reference stays valid for
    // later callers.
    static const database_import_kind plugin_kind = [] {
        database_import_kind made;
        made.name = QStringLiteral("TvlOdbcImport");
        made.guid = QString::fromLatin1(guid::odbc_import);
        made.shortDesc = QStringLiteral("Import from database using ODBC driver");
        made.description = QStringLiteral("This plugin imports in opened project entities from database using generic ODBC driver.");
        made.version = QStringLiteral("1.1.9");
        made.icon = QStringLiteral(":/odbc_import/images/odbc_import.png");
        made.className = QStringLiteral("plugin::odbc_import");
        made.processName = QStringLiteral("TVL_GENERATED_BY_ODBC_IMPORT_PLUGIN");
        made.undoText = QStringLiteral("import from database using ODBC driver");
        made.endMessageStart = QStringLiteral("ODBC plugin import process to current project finished (");
        made.driver = QStringLiteral("QODBC");
        made.dataSource = true;
        // Stores the function itself, not a reader: odbcSchemaRead is called later with a database
        // type number and returns the read for it.
        made.readerOfType = odbcSchemaRead;
        made.windowName = QStringLiteral("wnd_odbc_import");
        made.windowSuffix = QStringLiteral("_WND_ODBC_IMPORT");
        made.connectionTitle = QStringLiteral("Database connection");
        made.resourcePrefix = QStringLiteral(":/odbc_import/images/");
        made.dialogWidth = 963;
        made.dialogHeight = 579;
        made.resultTitle = QStringLiteral("ODBC import plugin results");
        return made;
    }();
    return plugin_kind;
}

kz_bool odbc_import::importProject(model::project &)
{
    // The command line counts for the plug-in's first run after the window read it.
    plugin::host *window = plugin::host::instance();
    // With no host instance the && stops before takeAppArgs, so the flag is false and no arguments
    // are taken.
    bool canGetAppArg = window && window->takeAppArgs(getName());
    return database_import::importProject(this, kind(), canGetAppArg);
}

kz_bool odbc_import_no_gui::fillGenericImporter(odbc_import *plugin)
{
    return database_import::fillGenericImporter(plugin, odbc_import::kind());
}

} // namespace plugin
