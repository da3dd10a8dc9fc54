#pragma once

// The import flow shared by the database import plug-ins: the run from
// command-line options alone, and the import of the tables read as one
// undoable step. A plug-in only gives what sets it apart (names, texts,
// driver, options and its schema reader).

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/app_fwd.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace plugin {

class import_interface;

// Reads a schema on an open connection into `tables`.
typedef std::function<kz_bool(QSqlDatabase *, std::shared_ptr<model::list_of_app_table> &)> schema_read;

// What sets one database import plug-in apart.
struct database_import_kind
{
    QString name;            // "TvlMySQLImport": prefix of the options and debug lines
    QString className;       // "plugin::mysql_import": named in the undo debug lines
    QString processName;     // meta-data key of what the importer makes
    QString undoText;        // text of the import's undo step
    QString endMessageStart; // "<database> plugin import process to current project finished ("
    QString driver;          // Qt SQL driver
    bool fileDatabase = false; // SQLite: one file path instead of a server connection
    schema_read read;

    // The options that must be given for a run without dialog.
    QStringList requiredOptions() const;
    // "--" + name + "_" + suffix.
    QString option(const QString &suffix) const;
    // The help text of the command-line options.
    QString commandLineInfos() const;
};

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
