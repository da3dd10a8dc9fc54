#pragma once

// The import flow shared by the database import plug-ins: the run from
// command-line options alone, and the import of the tables read as one
// undoable step. A plug-in only gives what sets it apart (names, texts,
// driver, options and its schema reader).

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/app_schema/app_fwd.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace plugin {

class import_interface;

// Reports the progress of a schema read, 0 to 100.
typedef std::function<void(int)> schema_progress;
// Reads a schema on an open connection into `tables`, reporting its progress
// when a callback is given.
typedef std::function<kz_bool(QSqlDatabase *, std::shared_ptr<model::list_of_app_table> &,
                              const schema_progress &)>
    schema_read;

// What sets one database import plug-in apart.
struct database_import_kind
{
    QString name;            // "TvlMySQLImport": prefix of the options and debug lines
    QString guid;
    QString shortDesc;
    QString description;
    QString version;
    QString icon;            // resource path of the plug-in's icon
    QString className;       // "plugin::mysql_import": named in the undo debug lines
    QString processName;     // meta-data key of what the importer makes
    QString undoText;        // text of the import's undo step
    QString endMessageStart; // "<database> plugin import process to current project finished ("
    QString driver;          // Qt SQL driver
    bool fileDatabase = false; // SQLite: one file path instead of a server connection
    schema_read read;
    // ODBC: a data source name (or connection string) and a database type
    // that chooses the reader, instead of a server connection.
    bool dataSource = false;
    std::function<schema_read(int)> readerOfType;

    // The dialog and the result dialog.
    QString windowName;       // "wnd_mysql_import": form object name and help anchor
    QString windowSuffix;     // "_WND_MYSQL_IMPORT": after the GUID in the state rows
    QString connectionTitle;  // title of the connection group
    QString defaultPort;      // initial text of the port field
    QString resourcePrefix;   // ":/mysql_import/images/"
    int dialogWidth = 958;
    int dialogHeight = 520;
    QString resultTitle;      // "MySQL import plugin results"

    // The options that must be given for a run without dialog.
    QStringList requiredOptions() const;
    // "--" + name + "_" + suffix.
    QString option(const QString &suffix) const;
    // The help text of the command-line options.
    QString commandLineInfos() const;
};

// The schema read of one reader class: made on the connection, its
// progress passed on, its tables shared.
template <class Reader>
kz_bool readSchemaWith(QSqlDatabase *database, std::shared_ptr<model::list_of_app_table> &tables,
                       const schema_progress &progress)
{
    Reader reader(database);
    if (progress)
        QObject::connect(&reader, &Reader::onProcessState, progress);
    const kz_bool read = reader.startProcess();
    tables = reader.getListOfTables();
    return read;
}

class database_import
{
public:
    // "sql1~cpp1;sql2~cpp2" as pairs in order; empty parts and parts without
    // both types are skipped, and the first pair of an SQL type wins.
    static kz::KzCollection<QString, QString> readTypeMapping(const QString &text);
    // Reads the options, connects through the custom context, reads the
    // schema, keeps the tables that pass the filter and sets every option of
    // the plug-in's importer. False, with the reason, leaves the importer as
    // it was.
    static kz_bool fillGenericImporter(import_interface *plugin, const database_import_kind &kind);
    // The plug-in's importProject: command-line run on the plug-in's first
    // run in the process (`canGetAppArg`), else the dialog; then the import
    // as one undo step.
    static kz_bool importProject(import_interface *plugin, const database_import_kind &kind,
                                 bool &canGetAppArg);
};

} // namespace plugin
