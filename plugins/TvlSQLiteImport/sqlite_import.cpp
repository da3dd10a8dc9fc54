/*
 * Describes the SQLite import as one database_import_kind record and hands both ways of running
 * it, with or without dialog, to the shared database_import functions. The record carries the
 * driver, the texts and the reader made for sqlite_import_process; the shared code receives it by
 * reference through kind().
 */
#include "sqlite_import.h"

#include "sqlite_import_process.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/host.h"
#include "database_import.h"

namespace plugin {

sqlite_import::sqlite_import() = default;

sqlite_import::~sqlite_import() = default;

const database_import_kind &sqlite_import::kind()
{
    // Filled by the lambda on the first call and then kept until the process ends, so a caller may
    // hold on to the returned reference.
    static const database_import_kind plugin_kind = [] {
        database_import_kind made;
        made.name = QStringLiteral("TvlSQLiteImport");
        made.guid = QString::fromLatin1(guid::sqlite_import);
        made.shortDesc = QStringLiteral("Import from SQLite database");
        made.description = QStringLiteral("This plugin imports in opened project entities from SQLite database.");
        made.version = QStringLiteral("1.1.5");
        made.icon = QStringLiteral(":/sqlite_import/images/sqlite_import.png");
        made.className = QStringLiteral("plugin::sqlite_import");
        made.processName = QStringLiteral("TVL_GENERATED_BY_SQLITE_IMPORT_PLUGIN");
        made.undoText = QStringLiteral("import from SQLite database");
        made.endMessageStart = QStringLiteral("SQLite plugin import process to current project finished (");
        made.driver = QStringLiteral("QSQLITE");
        made.fileDatabase = true;
        made.read = readSchemaWith<sqlite_import_process>;
        made.windowName = QStringLiteral("wnd_sqlite_import");
        made.windowSuffix = QStringLiteral("_WND_SQLITE_IMPORT");
        made.connectionTitle = QStringLiteral("Database connection");
        made.resourcePrefix = QStringLiteral(":/sqlite_import/images/");
        made.dialogHeight = 490;
        made.resultTitle = QStringLiteral("SQLite import plugin results");
        return made;
    }();
    return plugin_kind;
}

kz_bool sqlite_import::importProject(model::project &)
{
    // The command line counts for the plug-in's first run after the window read it.
    plugin::host *window = plugin::host::instance();
    // Without a main window the flag is false and takeAppArgs() is not called.
    bool canGetAppArg = window && window->takeAppArgs(getName());
    return database_import::importProject(this, kind(), canGetAppArg);
}

kz_bool sqlite_import_no_gui::fillGenericImporter(sqlite_import *plugin)
{
    // kind() is static and public, so the record is reached here without the plug-in's protected
    // importKind().
    return database_import::fillGenericImporter(plugin, sqlite_import::kind());
}

} // namespace plugin
