/*
 * Imports the tables of a database into the current project as one undoable step. importProject
 * drives it: when the command line gives all required options, fillGenericImporter connects, reads
 * and filters the tables; otherwise a dialog supplies them. Both routes only load the plug-in's
 * importer, whose import then runs between an undo copy and a redo copy of the project. The
 * database_import_kind passed along holds what differs between the plug-ins, such as names, driver
 * and schema reader.
 */
#include "database_import.h"

#include "core/context/ctx_custom.h"
#include "core/context/project_file_access.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/model/app_schema/app_table.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/import_interface.h"
#include "core/tools/connection_string_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_project.h"
#include "core/tools/app_arguments.h"
#include "core/plugin/host.h"
#include "kzeron/database/kz_sql_database.h"
#include "wnd_database_import.h"
#include "wnd_import_result.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <climits>

namespace plugin {
namespace {

// One line of the command-line help. The suffix lacks the plug-in's prefix, which
// database_import_kind::option adds.
struct import_option_help
{
    const char *suffix;
    const char *form;
    const char *help;
};

// For a kind that is neither a file nor a data source. These suffixes are repeated in
// requiredOptions and in fillGenericImporter, so a renamed option changes in all three places.
const import_option_help serverOptionHelp[] = {
    {"db_ip", "\"<DB IP>\"", "[Required] Database server address (IP)"},
    {"db_port", "\"<DB port>\"", "[Required] Port number to connect to database"},
    {"db_name", "\"<DB name>\"", "[Required] Database name"},
};
const import_option_help fileOptionHelp[] = {
    {"db_path", "\"<DB File Path>\"", "[Required] SQLite database file path"},
};
const import_option_help dataSourceOptionHelp[] = {
    {"dsn", "\"<ODBC DSN>\"", "[Required] ODBC DSN to connect to database"},
    {"db_type", "<numeric value>",
     "[Required] Database engine type (0=generic, 1=postgresql, 2=mysql, 3=oracle, 4=mssqlserver, 5=sqlite)"},
};
const import_option_help filterOptionHelp[] = {
    {"filter_regexp", "\"<Regular Expression>\"", "[Optional] Filter to select tables from database to import"},
};
// Not listed for a file database, for which the import does not read them either.
const import_option_help loginOptionHelp[] = {
    {"login", "\"<DB Login>\"", "[Optional] Login to connect to database"},
    {"pwd", "\"<DB Password>\"", "[Optional] Password to connect to database"},
};
// Some defaults are set where the options are read: relation_decoration is 5 and
// relation_collection is 1 when absent, and organize_diagram counts as yes.
const import_option_help commonOptionHelp[] = {
    {"namespace", "\"<Namespace>\"", "[Optional] C++ namespace where imported classes will be located"},
    {"delete_namespace", "0/1", "[Optional] Delete all entities in the namespace before importing"},
    {"import_comment", "0/1", "[Optional] Import tables/columns comment to entities/properties description"},
    {"import_default_value", "0/1", "[Optional] Import columns default value"},
    {"boost_optional", "0/1", "[Optional] Add boost::optional<T> decoration if a column definition allows NULL value"},
    {"organize_diagram", "0/1", "[Optional] Organize diagram layout after import process"},
    {"relation_decoration", "<numeric value>",
     "[Optional] Decoration used for relationships (0=no decoration, 1=boost::shared_ptr, 2=QSharedPointer, 5=std::shared_ptr)"},
    {"relation_collection", "<numeric value>",
     "[Optional] Collection used for relationships (1=kz::KzCollection, 2=std::vector, 3=std::list, 8=QHash, 10=QList)"},
    {"mapping_sql_to_cpp", "\"sql1~cpp1;sql2~cpp2;etc...\"", "[Optional] List of mappings from SQL type to C++ type"},
    {"verbose", "0/1", "[Optional] Display more details during the import process"},
};

// The options of one run, each read once: the first value of its key. A
// yes/no option follows the program's one rule; the first value that is
// neither yes nor no is kept as the run's refusal.
class import_options
{
public:
    // Both arguments are kept as references, so they must outlive this object.
    import_options(const plugin::host &window, const database_import_kind &kind)
        : m_window(window), m_kind(kind)
    {
    }

    // An absent option and one given with an empty value both come back as an empty text.
    QString text(const char *suffix) const
    {
        const QStringList values = m_window.getAppArg(m_kind.option(QLatin1String(suffix)));
        return values.isEmpty() ? QString() : values.first();
    }
    // Changes the object, since it may record a refusal. Only the first one is kept, so a caller
    // can read all its flags and then test refusal() once.
    bool flag(const char *suffix, bool absent = false)
    {
        bool value = absent;
        const QString key = m_kind.option(QLatin1String(suffix));
        const QString refused = tools::app_arguments::readPluginFlag(key, m_window.getAppArg(key), value);
        if (m_refusal.isEmpty())
            m_refusal = refused;
        return value;
    }
    const QString &refusal() const { return m_refusal; }
    // `absent` applies only when the option is not given. A value that is no decimal number or
    // does not fit an int gives 0: "abc" and "3000000000" both do.
    int number(const char *suffix, int absent) const
    {
        const QStringList values = m_window.getAppArg(m_kind.option(QLatin1String(suffix)));
        if (values.isEmpty())
            return absent;
        bool ok = false;
        // Parsed as 64 bits, so that a value just outside the int range is still read and can be
        // compared with the limits.
        const qlonglong value = values.first().toLongLong(&ok, 10);
        return ok && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
    }

private:
    const plugin::host &m_window;
    const database_import_kind &m_kind;
    QString m_refusal;
};

kz_bool importFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

// Drops the tables whose "namespace.name" (or bare name) the filter does not
// find, last first; the kept ones get the root namespace of the import.
void filterTables(const std::shared_ptr<model::list_of_app_table> &tables, const QString &filter,
                  const QString &rootNamespace, const database_import_kind &kind, bool verbose)
{
    // A lone "*" is not a valid regular expression, so it is recognised here as "keep everything"
    // before the expression is used.
    const bool keepAll = filter.isEmpty() || filter == QLatin1String("*");
    const QRegularExpression expression(filter);
    // Going from last to first, a removal does not shift the tables still to be visited.
    for (long index = tables->count() - 1; index >= 0; --index) {
        const model::app_table_ptr table = tables->getByPosition(index);
        // A table "orders" in "public" is tested as "public.orders": the filter "^orders" drops
        // it, while "orders" keeps it.
        const QString name = table->getNamespace().isEmpty()
                                 ? table->getName()
                                 : table->getNamespace() + QLatin1Char('.') + table->getName();
        // The match may lie anywhere in the name, so "order" also keeps "public.order_line". An
        // invalid expression matches nothing and drops all tables, which the caller then reports
        // as an empty result of the filter.
        if (keepAll || (expression.isValid() && expression.match(name).hasMatch())) {
            table->setMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE"), rootNamespace);
            continue;
        }
        if (verbose)
            qDebug("[Tavrelo] %s plugin : table '%s' doesn't match regexp '%s'", qPrintable(kind.name),
                   qPrintable(name), qPrintable(filter));
        // A table and its columns point at one another, so the links are cut before the list lets
        // go of the table.
        table->terminate();
        tables->removeByIndex(index);
    }
}

// Runs the plug-in's dialog; when it is accepted with a table list, hands
// its choices to the importer and answers true.
bool runImportDialog(import_interface *plugin, const database_import_kind &kind, QWidget *window,
                     generic_importer &importer, bool &organize)
{
    view::wnd_database_import dialog(kind, window);
    dialog.setPlugin(plugin);
    // Accepting the dialog without a table list counts as leaving it. In both cases none of the
    // importer's settings has been changed yet.
    if (tools::prompter::current().execDialog(&dialog) == QDialog::Rejected || !dialog.getListOfTables()) {
        // Nothing imports the tables of a dialog that is left; a table and
        // its columns point at one another.
        if (const model::list_of_app_table_ptr tables = dialog.getListOfTables())
            for (const auto &entry : *tables)
                if (entry.second)
                    entry.second->terminate();
        return false;
    }
    // The same settings are made from the command line at the end of fillGenericImporter; a new
    // import option has to be added in both places.
    importer.setListOfTables(dialog.getListOfTables());
    importer.setDeleteNamespace(dialog.getDeleteNamespace());
    importer.setNamespace(dialog.getNamespace());
    importer.setImportComment(dialog.getImportComment());
    importer.setImportDefaultValue(dialog.getImportDefaultValue());
    importer.setDecoration(static_cast<model::property_type::enum_decoration>(dialog.getDecoration()));
    importer.setCollection(static_cast<model::property_type::enum_collection>(dialog.getCollection()));
    importer.setBoostOptionalForNullValue(dialog.getBoostOptionalForNullValue());
    importer.setListOfTypeMapping(dialog.getListOfTypeMapping());
    // Written only on acceptance; a dialog that is left does not touch the caller's value.
    organize = dialog.getOrganizeLayout();
    return true;
}

} // namespace

// With the name "demo", the suffix "db_ip" gives "--demo_db_ip".
QString database_import_kind::option(const QString &suffix) const
{
    return QStringLiteral("--") + name + QLatin1Char('_') + suffix;
}

// The file case is tested first here, in commandLineInfos and when the database name is read, so a
// kind with both flags set is treated as a file database throughout.
QStringList database_import_kind::requiredOptions() const
{
    if (fileDatabase)
        return {option(QStringLiteral("db_path"))};
    if (dataSource)
        return {option(QStringLiteral("dsn")), option(QStringLiteral("db_type"))};
    return {option(QStringLiteral("db_ip")), option(QStringLiteral("db_port")),
            option(QStringLiteral("db_name"))};
}

QString database_import_kind::commandLineInfos() const
{
    QString infos;
    // Each row starts with a line feed and none ends with one, so the text can follow a heading
    // directly.
    const auto append = [&](const import_option_help *rows, size_t count) {
        for (size_t index = 0; index < count; ++index)
            infos += QStringLiteral("\n  ") + option(QLatin1String(rows[index].suffix)) + QLatin1Char('=')
                     + QLatin1String(rows[index].form) + QStringLiteral(" : ")
                     + QLatin1String(rows[index].help);
    };
    if (fileDatabase) {
        append(fileOptionHelp, std::size(fileOptionHelp));
        append(filterOptionHelp, std::size(filterOptionHelp));
    } else {
        if (dataSource)
            append(dataSourceOptionHelp, std::size(dataSourceOptionHelp));
        else
            append(serverOptionHelp, std::size(serverOptionHelp));
        append(filterOptionHelp, std::size(filterOptionHelp));
        append(loginOptionHelp, std::size(loginOptionHelp));
    }
    append(commonOptionHelp, std::size(commonOptionHelp));
    return infos;
}

// Reads "sql~cpp" pairs separated by ';'. The first pair for an SQL type wins and incomplete pairs
// are skipped: "int4~int;int4~long;text" gives only int4 to int. Pieces after the second are
// ignored, and spaces are kept as part of the names.
generic_importer::type_mapping database_import::readTypeMapping(const QString &text)
{
    generic_importer::type_mapping mapping;
    for (const QString &part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char('~'), Qt::SkipEmptyParts);
        if (pieces.count() < 2 || mapping.contains(pieces.at(0)))
            continue;
        mapping.insert(pieces.at(0), pieces.at(1));
    }
    return mapping;
}

// Prepares the importer from the command line but imports nothing. Every check that can fail comes
// before the first setter, so after a failure the importer still has its earlier settings.
kz_bool database_import::fillGenericImporter(import_interface *plugin, const database_import_kind &kind)
{
    const plugin::host *window = plugin::host::instance();
    if (!window)
        return importFailure(QStringLiteral("Tavrelo main window not found"));
    const std::shared_ptr<generic_importer> importer = plugin->getGenericImporter();
    if (!importer)
        return importFailure(QStringLiteral("Tavrelo generic importer not found"));

    import_options options(*window, kind);
    // One field serves all kinds: the file path, the data source name or the server's database
    // name. It later becomes the connection's database name.
    const QString databaseName = kind.fileDatabase ? options.text("db_path")
                                 : kind.dataSource ? options.text("dsn")
                                                   : options.text("db_name");
    const QString filter = options.text("filter_regexp");
    const QString rootNamespace = options.text("namespace");
    const bool deleteNamespace = options.flag("delete_namespace");
    const bool importComment = options.flag("import_comment");
    const bool importDefaultValue = options.flag("import_default_value");
    const bool boostOptional = options.flag("boost_optional");
    // By the help texts these defaults mean std::shared_ptr and kz::KzCollection. A decoration
    // that cannot be read as a number becomes 0, which means no decoration.
    const int decoration = options.number("relation_decoration", 5);
    const int collection = options.number("relation_collection", 1);
    const generic_importer::type_mapping mapping = readTypeMapping(options.text("mapping_sql_to_cpp"));
    const bool verbose = options.flag("verbose");
    // Placed after the last flag, so that one test covers them all and a mistyped option stops the
    // run before any connection is opened.
    if (!options.refusal().isEmpty())
        return importFailure(options.refusal());

    // A missing file would be created empty by the driver and read as a
    // database without tables.
    if (kind.fileDatabase && !QFileInfo::exists(databaseName))
        return importFailure(QStringLiteral("Error connecting to database : Database path doesn't exist."));
    // A FIFO or a device would block the driver's first read.
    if (kind.fileDatabase) {
        if (const QString special = context::notRegularFileProblem(databaseName); !special.isEmpty())
            return importFailure(QStringLiteral("Error connecting to database : ") + special);
    }

    // This settings object is a singleton shared with other code. It is cleared first because some
    // fields below are set only for certain kinds and could otherwise keep values from an earlier
    // connection.
    context::ctx_custom *custom = kz::KzSingleton<context::ctx_custom>::getSingleton();
    custom->clear();
    custom->m_sDriverName = kind.driver;
    custom->m_sDatabaseName = databaseName;
    if (!kind.fileDatabase) {
        custom->m_sUserName = options.text("login");
        custom->m_sPassword = options.text("pwd");
    }
    // A data source takes a login but no host or port; a file database takes none of these.
    if (!kind.fileDatabase && !kind.dataSource) {
        custom->m_sHostName = options.text("db_ip");
        custom->m_iPort = options.number("db_port", 0);
    }
    // A data source can lead to different engines, so its reader is picked by the engine number; a
    // db_type that is not a number reads as 0, the generic engine. The other kinds have one fixed
    // reader.
    const schema_read read = kind.dataSource ? kind.readerOfType(options.number("db_type", 0)) : kind.read;
    // A connection string given as the data source loses its password.
    if (verbose)
        qDebug("[Tavrelo] %s plugin : connect to database (%s)", qPrintable(kind.name),
               qPrintable(tools::connection_string_helper::withoutPassword(databaseName)));

    // Declared outside the block because the tables are still needed after the scoped connection
    // settings end.
    std::shared_ptr<model::list_of_app_table> tables;
    {
        // Lives until the end of the block, so the connection must be requested and the schema
        // read inside it.
        const context::ctx_scoped scoped(custom);
        QSqlError error;
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase(error);
        // Both are tested, because an error may be reported even though the connection says it is
        // open.
        if (!database.isOpen() || error.isValid())
            return importFailure(QStringLiteral("Error connecting to database : ") + error.text());
        if (verbose)
            qDebug("[Tavrelo] %s plugin : fetch database schema", qPrintable(kind.name));
        const kz_bool readResult = read(&database, tables, schema_progress());
        if (!readResult)
            return readResult;
        // Tested before the filter runs, so the user can tell an empty database from a filter that
        // matches nothing.
        if (!tables || tables->count() == 0)
            return importFailure(QStringLiteral("No table found in database"));
        if (verbose)
            qDebug("[Tavrelo] %s plugin : database tables/views found (%d)", qPrintable(kind.name),
                   static_cast<int>(tables->count()));
    }

    filterTables(tables, filter, rootNamespace, kind, verbose);
    if (tables->count() == 0)
        return importFailure(QStringLiteral("No table found after applying regexp : ") + filter);

    importer->setListOfTables(tables);
    importer->setDeleteNamespace(deleteNamespace);
    importer->setNamespace(rootNamespace);
    importer->setImportComment(importComment);
    importer->setImportDefaultValue(importDefaultValue);
    importer->setDecoration(static_cast<model::property_type::enum_decoration>(decoration));
    importer->setCollection(static_cast<model::property_type::enum_collection>(collection));
    importer->setBoostOptionalForNullValue(boostOptional);
    importer->setListOfTypeMapping(mapping);
    return kz_bool(true, 0, QString());
}

// On the way in, canGetAppArg says whether the command line may still be used. On the dialog route
// a failed import still answers true, as the result dialog has already shown the failure; on the
// command-line route the import's own result is returned.
kz_bool database_import::importProject(import_interface *plugin, const database_import_kind &kind,
                                       bool &canGetAppArg)
{
    const std::shared_ptr<generic_importer> importer = plugin->getGenericImporter();
    if (!importer)
        return importFailure(QStringLiteral("Generic importer process is not defined"));
    importer->setProcessName(kind.processName);

    plugin::host *window = plugin::host::instance();
    bool organize = window && canGetAppArg;
    bool commandLine = false;
    if (window && canGetAppArg) {
        // Cleared before anything can fail, so the options are used for one attempt only and a
        // later import with the same flag goes to the dialog.
        canGetAppArg = false;
        bool allGiven = true;
        for (const QString &required : kind.requiredOptions()) {
            const QStringList values = window->getAppArg(required);
            // An option given with an empty value counts as missing, and a single missing one is
            // enough to send the run to the dialog.
            allGiven = allGiven && !values.isEmpty() && !values.first().isEmpty();
        }
        import_options options(*window, kind);
        // Read even when the dialog will follow, so a wrong value is refused at once. An accepted
        // dialog then replaces it with its own choice.
        organize = options.flag("organize_diagram", true);
        if (!options.refusal().isEmpty())
            return importFailure(options.refusal());
        if (allGiven) {
            // The settings go to the importer that the plug-in returns in there, while the import
            // runs on the one fetched above, so getGenericImporter has to give the same object
            // both times.
            const kz_bool filled = fillGenericImporter(plugin, kind);
            if (!filled)
                return filled;
            commandLine = true;
        }
    }
    if (!commandLine) {
        // Batch mode never asks: a dialog would wait for nobody.
        if (window && window->isNoGui())
            return importFailure(QStringLiteral("Cannot show the import dialog in no-GUI mode (required options : ")
                                 + kind.requiredOptions().join(QStringLiteral(", ")) + QLatin1Char(')'));
        // Leaving the dialog is not an error: the answer is true, and no undo step has been
        // created yet.
        if (!runImportDialog(plugin, kind, plugin::host::window(), *importer, organize))
            return kz_bool(true, 0, QString());
    }

    auto step = std::make_unique<undo_redo::undo_project>();
    step->setText(kind.undoText);
    // Must come before the import, as it records the state that undo returns to. A failed copy is
    // only logged and the import goes on; canBePushedToUndoStack decides later whether the step is
    // usable.
    const kz_bool undoCopy = step->backupUndoProject(context::ctx_project::getProject());
    if (!undoCopy)
        qDebug("[Tavrelo] %s::importProject() - backupUndoProject() : %s", qPrintable(kind.className),
               qPrintable(undoCopy.getDescription()));

    kz_bool result;
    {
        // The flag stays set during the import and the signals below, until the block ends.
        const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        result = importer->import();
        // The result dialog shows what failed, and what was left out on purpose.
        QStringList shown;
        // A failure comes first in the list, followed by the warnings, which a successful import
        // can have too.
        if (!result.getValue())
            shown << result.getDescription();
        shown << importer->getWarnings();
        // Not shown on the command-line route, where it could wait for an answer in batch mode.
        if (!commandLine && !shown.isEmpty()) {
            view::wnd_import_result resultDialog(kind.windowName + QStringLiteral("_result"), kind.resultTitle,
                                                 plugin::host::window());
            resultDialog.setListOfErrors(shown);
            tools::prompter::current().execDialog(&resultDialog);
        }
        // Sent after a failed import as well as a successful one. The reload comes before the
        // layout request, so that the layout can work on the imported entities.
        Q_EMIT plugin->onReloadProject();
        if (organize) {
            Q_EMIT plugin->onMessage(QStringLiteral("Organize diagram layout"), 1, 10000);
            Q_EMIT plugin->onOrganizeLayout();
        }
        Q_EMIT plugin->onMessage(kind.endMessageStart + QString::number(importer->getImportCount())
                                     + QStringLiteral(" entities imported)"),
                                 1, 10000);
    }

    // Taken after the reload and layout signals, so changes that their handlers make at once
    // belong to the same step.
    const kz_bool redoCopy = step->backupRedoProject(context::ctx_project::getProject());
    if (!redoCopy)
        qDebug("[Tavrelo] %s::importProject() - backupRedoProject() : %s", qPrintable(kind.className),
               qPrintable(redoCopy.getDescription()));
    undo_redo::undo_host *undo = window ? undo_redo::undo_host::instance() : nullptr;
    // The host owns the step only once addUndoRedoCommand has answered true, and release() then
    // prevents a second delete. In all other cases, including a run without a host window, the
    // unique_ptr deletes it and the import cannot be undone through this step.
    if (undo && step->canBePushedToUndoStack() && undo->addUndoRedoCommand(step.get()))
        step.release();
    return commandLine ? result : kz_bool(true, 0, QString());
}

} // namespace plugin
