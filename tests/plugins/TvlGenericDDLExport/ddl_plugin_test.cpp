// The plug-in entry: identity, command-line help, settings rows in the
// project file, per-database mappings, command-line options, the export
// directory questions (and none in batch mode) and the user script's trust.

#include "ddl_test_fixture.h"

#include "core/context/ctx_global.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/trust_service.h"
#include "core/undo_redo/undo_host.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// One saved entity "author", so that an export writes one table.
void ddlSaveAuthor(ddl_test::project_on_disk &disk)
{
    const model::entity_ptr author = ddl_test::entity(0, QStringLiteral("author"), QStringLiteral("t_author"));
    ddl_test::property(author, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(author, 0, QStringLiteral("name"), QStringLiteral("QString"));
    disk.save(author);
    // The tests export the entity as read back from the file.
    disk.reload();
}

} // namespace

// Most checks go through the stored settings rows or through a whole export, because the plug-in
// reloads its saved settings when an export starts. The tests that export give the answers to
// questions in advance through the fixture's prompter, so no real dialog waits for a user.
class DdlPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void identity_data();
    void identity();
    void commandLineHelp();
    void savedRowsReadBack();
    void unstoredMappingIsTheDialectTable();
    void truncatedMappingRowLeavesTheDefault();
    void commandLineOptionsApplyToTheFirstRunOnly();
    void exportDirectoryFlow_data();
    void exportDirectoryFlow();
    void untrustedScriptWritesNoFile();
};

TVL_TEST_CLASS(DdlPluginTest);

void DdlPluginTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    // exportDirectoryFlow registers a window that is local to it. The window is gone by the time
    // this runs, so the pointer must not stay behind.
    undo_redo::undo_host::setInstance(nullptr);
    context_test::restartContexts();
}

void DdlPluginTest::identity_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the name") << "name" << "TvlGenericDDLExport";
    // The settings rows in the project file are stored under this GUID. With another value, the
    // plug-in would no longer find the settings saved in existing projects.
    QTest::newRow("the GUID is the accepted one") << "guid" << "A57BCF0C-D638-4123-8BBD-57DAA5406280";
    QTest::newRow("the short description") << "short" << "Export to DDL SQL script file";
    QTest::newRow("the description")
        << "description" << "This plugin exports current opened project to a DDL SQL script file.";
    QTest::newRow("the version") << "version" << "1.1.7";
}

void DdlPluginTest::identity()
{
    QFETCH(QString, which);
    QFETCH(QString, expected);

    plugin::ddl_export ddl;
    // The texts are looked up by the row's key. An unknown key gives an empty string, which fails
    // the comparison.
    const QHash<QString, QString> texts{{QStringLiteral("name"), ddl.getName()},
                                        {QStringLiteral("guid"), ddl.getGuid()},
                                        {QStringLiteral("short"), ddl.getShortDesc()},
                                        {QStringLiteral("description"), ddl.getDescription()},
                                        {QStringLiteral("version"), ddl.getVersion()}};
    QCOMPARE(texts.value(which), expected);
    QVERIFY(ddl.hasSettings());
    QVERIFY(!ddl.getPreviewWidget());
    QVERIFY(!ddl.getIcon().isNull());
}

void DdlPluginTest::commandLineHelp()
{
    const plugin::ddl_export ddl;
    const QStringList lines = ddl.getCommandLineInfos().split(QLatin1Char('\n'));
    // The help starts with a line break, so the first of the seven parts is empty and six lines of
    // text follow.
    QCOMPARE(lines.count(), 7);
    QCOMPARE(lines.at(0), QString());
    QCOMPARE(lines.at(1), QStringLiteral("  !!! Note : this plugin loads automatically previous parameters values before "
                                         "starting the export process, but you can use following parameters to "
                                         "override them !!!"));
    QCOMPARE(lines.at(2), QStringLiteral("  --TvlGenericDDLExport_path=\"<Export Path>\" : [Optional] DDL export path "
                                         "parameter"));
    // These numbers are also the stored ones: PostgreSQL is saved as DDL_EXPORT_DATABASE_TYPE=3,
    // and the mapping rows of MySQL and Oracle end in _2 and _4. Renumbering would change the
    // meaning of existing project files and command lines.
    QCOMPARE(lines.at(3), QStringLiteral("  --TvlGenericDDLExport_db_type=<numeric value> : [Optional] Database type "
                                         "(0=default, 1=sqlite, 2=mysql, 3=postgresql, 4=oracle, 5=mssqlserver)"));
    QCOMPARE(lines.at(4), QStringLiteral("  --TvlGenericDDLExport_relation_as_fk=0/1 : [Optional] Export relationships "
                                         "as foreign keys in database"));
    QCOMPARE(lines.at(5), QStringLiteral("  --TvlGenericDDLExport_schema_type=<numeric value> : [Optional] Way to export "
                                         "database schema (0=full, 1=evolution, 2=full_and_evolution)"));
    // The option name is compared letter by letter, and commandLineOptionsApplyToTheFirstRunOnly
    // passes it in this same spelling.
    QCOMPARE(lines.at(6), QStringLiteral("  --TvlGenericDDLExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom "
                                         "script (javascript file) to change the default behaviour of the export "
                                         "process"));
}

void DdlPluginTest::savedRowsReadBack()
{
    ddl_test::project_on_disk disk;
    {
        const context_test::file_probe probe(disk.filePath());
        // A row of another plug-in with the same key as one of ours. It must survive the saves
        // below, so saving may replace only the rows under its own GUID.
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('OTHER', 'DDL_EXPORT_PATH', 'kept')")));
    }
    plugin::ddl_export ddl;
    ddl.setDDLExportPath(QStringLiteral("out/sql"));
    ddl.setDatabaseType(plugin::ddl_export::postgresql);
    ddl.setExportDatabaseSchema(plugin::ddl_export::full_and_evolution);
    ddl.setCustomScriptFile(QStringLiteral("scripts/custom.js"));
    ddl.setExportRelationships(true);
    plugin::ddl_export::type_lst_type_mapping mapping;
    mapping.insert(QStringLiteral("<default type>"), QStringLiteral("TEXT"));
    mapping.insert(QStringLiteral("long"), QStringLiteral("BIGINT"));
    ddl.setListTypeMappingByDb(plugin::ddl_export::postgresql, mapping);
    // An empty mapping leaves no row: the list expected below has a mapping row for type 3 but
    // none for type 2.
    ddl.setListTypeMappingByDb(plugin::ddl_export::mysql, plugin::ddl_export::type_lst_type_mapping());
    QVERIFY(!ddl.saveSettings().isValid());
    // The second save must replace the rows of the first. If it added to them, each key would be
    // listed twice below.
    QVERIFY(!ddl.saveSettings().isValid());

    // The expected text is made with the serializer itself, so the test does not fix the archive's
    // layout.
    const QString archive = kz::KzArchive_ToString<plugin::ddl_export::type_lst_type_mapping>::toString(mapping, 1);
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), ddl.getGuid()),
             (QStringList{QStringLiteral("DDL_EXPORT_PATH=out/sql"), QStringLiteral("DDL_EXPORT_DATABASE_TYPE=3"),
                          QStringLiteral("DDL_EXPORT_LIST_TYPE_MAPPING_BY_DB_3=") + archive,
                          QStringLiteral("DDL_EXPORT_DATABASE_SCHEMA=2"),
                          QStringLiteral("DDL_EXPORT_CUSTOM_JAVASCRIPT=scripts/custom.js"),
                          QStringLiteral("DDL_EXPORT_RELATIONSHIPS=1")}));
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), QStringLiteral("OTHER")), QStringList{QStringLiteral("DDL_EXPORT_PATH=kept")});

    // A new object holds none of the values set above, so what it returns after loading must come
    // from the file.
    plugin::ddl_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    // Called with false, the getter gives the path as it was entered, still relative.
    QCOMPARE(reader.getDDLExportPath(false), QStringLiteral("out/sql"));
    QCOMPARE(reader.getDatabaseType(), plugin::ddl_export::postgresql);
    QCOMPARE(reader.getExportDatabaseSchema(), plugin::ddl_export::full_and_evolution);
    QCOMPARE(reader.getCustomScriptFile(), QStringLiteral("scripts/custom.js"));
    QVERIFY(reader.getExportRelationships());
    // count() returns a long and QCOMPARE wants both sides of one type, hence the L.
    QCOMPARE(reader.getListTypeMappingByDb(plugin::ddl_export::postgresql).count(), 2L);

    // Clearing restores the defaults in memory: no path, SQLite, the full schema and no
    // relationships. That default is why scripts of tests that set no database type have sqlite in
    // their names.
    reader.clearSettings();
    QCOMPARE(reader.getDDLExportPath(false), QString());
    QCOMPARE(reader.getDatabaseType(), plugin::ddl_export::sqlite);
    QCOMPARE(reader.getExportDatabaseSchema(), plugin::ddl_export::full);
    QVERIFY(!reader.getExportRelationships());
}

void DdlPluginTest::unstoredMappingIsTheDialectTable()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    // No mapping is stored for MySQL, so this call hands back the built-in table with its 37
    // entries.
    const plugin::ddl_export::type_lst_type_mapping mapping = ddl.getListTypeMappingByDb(plugin::ddl_export::mysql);
    QCOMPARE(mapping.count(), 37L);
    QCOMPARE(mapping.getKeyByPosition(0), QStringLiteral("<default type>"));
    QCOMPARE(mapping.getByKey(QStringLiteral("QDateTime")), QStringLiteral("DATETIME(3)"));
    QVERIFY(!ddl.saveSettings().isValid());
    const QStringList rows = tvltest::storedPluginRows(disk.filePath(), ddl.getGuid()).filter(QStringLiteral("MAPPING"));
    // Only MySQL was asked for, and only its mapping is saved. Asking for a mapping thus makes the
    // plug-in keep it, and the next save writes it to the project.
    QCOMPARE(rows.count(), 1);
    QVERIFY2(rows.first().startsWith(QStringLiteral("DDL_EXPORT_LIST_TYPE_MAPPING_BY_DB_2=")), qPrintable(rows.first()));
}

void DdlPluginTest::truncatedMappingRowLeavesTheDefault()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export::type_lst_type_mapping mapping;
    // NCLOB differs from the built-in Oracle default CLOB, and two entries differ from 37, so the
    // checks below can tell the stored mapping from the built-in one.
    mapping.insert(QStringLiteral("<default type>"), QStringLiteral("NCLOB"));
    mapping.insert(QStringLiteral("long"), QStringLiteral("NUMBER"));
    const QString archive = kz::KzArchive_ToString<plugin::ddl_export::type_lst_type_mapping>::toString(mapping, 1);
    {
        const context_test::file_probe probe(disk.filePath());
        // Only the first half of the archive is stored, so it cannot be read back whole. The
        // suffix _4 is Oracle. The block ends before loading so that the probe is closed by then.
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) VALUES "
                                          "('A57BCF0C-D638-4123-8BBD-57DAA5406280', "
                                          "'DDL_EXPORT_LIST_TYPE_MAPPING_BY_DB_4', '")
                           + archive.left(archive.length() / 2) + QStringLiteral("')")));
    }
    plugin::ddl_export ddl;
    // An unreadable mapping is not reported as an error: loading succeeds and the built-in table
    // takes its place, with no part of the broken row kept.
    QVERIFY(!ddl.loadSettings().isValid());
    const plugin::ddl_export::type_lst_type_mapping read = ddl.getListTypeMappingByDb(plugin::ddl_export::oracle);
    QCOMPARE(read.count(), 37L);
    QCOMPARE(read.getByKey(QStringLiteral("<default type>")), QStringLiteral("CLOB"));
}

void DdlPluginTest::commandLineOptionsApplyToTheFirstRunOnly()
{
    ddl_test::project_on_disk disk;
    ddlSaveAuthor(disk);
    const QString optionDir = QDir(disk.location()).filePath(QStringLiteral("by_option"));
    // The folder exists before the run, so the export has no reason to ask about creating it.
    QDir().mkpath(optionDir);
    plugin::ddl_export ddl;
    // The path and MySQL are the saved values. The first run must override both, and the second
    // must come back to them.
    ddl.setDDLExportPath(disk.exportDir());
    ddl.setDatabaseType(plugin::ddl_export::mysql);
    QVERIFY(!ddl.saveSettings().isValid());

    // A script named on the command line, relative to the project file, is trusted for the run.
    QFile script(QDir(disk.location()).filePath(QStringLiteral("option.js")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script hands back the SQL it receives, so it leaves the output unchanged and only the
    // trust decision matters.
    script.write("({ customProcess: function (args) { return args[0]; } })\n");
    script.close();

    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    // The first entry stands for the program name. "abc" is not a number and ends up as 0, the
    // default database, and not as the saved MySQL.
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlGenericDDLExport_db_type=abc"),
                 QStringLiteral("--TvlGenericDDLExport_path=") + optionDir,
                 QStringLiteral("--TvlGenericDDLExport_custom_javacript=option.js")});

    const kz_bool first = ddl.exportProject(*disk.project());
    QVERIFY2(first, qPrintable(first.getDescription()));
    QVERIFY(disk.prompter.calls.isEmpty());
    QCOMPARE(ddl.getDatabaseType(), plugin::ddl_export::default_db);
    QCOMPARE(ddl_test::fileNames(optionDir), QStringList{QStringLiteral("shop_default_db_schema_full.sql")});
    // The saved folder stays empty, so the option replaced the path and did not add a second
    // target.
    QVERIFY(ddl_test::fileNames(disk.exportDir()).isEmpty());

    // The options are used up by the first run. With the same window still registered, this one
    // writes a MySQL script into the saved folder.
    QVERIFY(ddl.exportProject(*disk.project()));
    QCOMPARE(ddl.getDatabaseType(), plugin::ddl_export::mysql);
    QCOMPARE(ddl_test::fileNames(disk.exportDir()), QStringList{QStringLiteral("shop_mysql_db_schema_full.sql")});
    // The window is local, so it is unregistered before it is destroyed at the end of the
    // function.
    view::main_wnd_test_access::registerWindow(nullptr);
}

void DdlPluginTest::exportDirectoryFlow_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("pathSet");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("written");

    QTest::newRow("Yes creates the missing directory and exports")
        << false << true << int(QMessageBox::Yes) << true << QStringList{"question"} << true;
    // Cancelling the dialog counts as success: the user chose not to export, which is no error.
    // The row therefore expects true and no file.
    QTest::newRow("No opens the dialog, whose Cancel succeeds and writes nothing")
        << false << true << int(QMessageBox::No) << true << QStringList{"question", "execDialog"} << false;
    // The Yes is queued but not used here, since without a path there is nothing to ask about.
    QTest::newRow("an empty path opens the dialog without question")
        << false << false << int(QMessageBox::Yes) << true << QStringList{"execDialog"} << false;
    // Without a user to answer, a missing directory is an error and is not created, although a Yes
    // is queued.
    QTest::newRow("batch mode: a missing directory fails without question or dialog")
        << true << true << int(QMessageBox::Yes) << false << QStringList() << false;
    QTest::newRow("batch mode: an empty path fails without question or dialog")
        << true << false << int(QMessageBox::Yes) << false << QStringList() << false;
}

void DdlPluginTest::exportDirectoryFlow()
{
    QFETCH(bool, batch);
    QFETCH(bool, pathSet);
    QFETCH(int, answer);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, calls);
    QFETCH(bool, written);

    ddl_test::project_on_disk disk;
    ddlSaveAuthor(disk);
    // Two levels are missing, so a Yes has to create the parent folder as well.
    const QString missing = QDir(disk.location()).filePath(QStringLiteral("missing/sql"));
    plugin::ddl_export ddl;
    ddl.setDDLExportPath(pathSet ? missing : QString());
    QVERIFY(!ddl.saveSettings().isValid());
    view::main_wnd window;
    view::main_wnd_test_access::setNoGui(window, batch);
    undo_redo::undo_host::setInstance(&window);
    // Queued before the export because the question is asked during the call, which would
    // otherwise find no answer.
    disk.prompter.answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));

    const kz_bool result = ddl.exportProject(*disk.project());
    QCOMPARE(bool(result), succeeds);
    QStringList kinds;
    for (const auto &call : disk.prompter.calls)
        kinds << call.kind;
    QCOMPARE(kinds, calls);
    // The database type is left unset, so the file name carries the default, sqlite.
    QCOMPARE(QFileInfo::exists(QDir(missing).filePath(QStringLiteral("shop_sqlite_db_schema_full.sql"))), written);
    if (!calls.isEmpty() && calls.first() == QLatin1String("question")) {
        QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("Tavrelo - TvlGenericDDLExport"));
        QCOMPARE(disk.prompter.calls.first().text,
                 QStringLiteral("Export directory '") + missing
                     + QStringLiteral("' doesn't exist.\nDo you want to create it and start the export process ?"));
    }
    // The message quotes the path that was looked for. With an empty path, the quotes enclose
    // nothing.
    if (batch)
        QCOMPARE(result.getDescription(), QStringLiteral("Export path to create DDL SQL script doesn't exist : '")
                                              + (pathSet ? missing : QString()) + QStringLiteral("'"));
    // This holds for the row that answers No as well: a path was saved there, yet after the
    // cancelled dialog the object holds none.
    if (calls.contains(QStringLiteral("execDialog")))
        QCOMPARE(ddl.getDDLExportPath(false), QString());
    // Only the row that answers Yes writes a script, and only there may the directory exist
    // afterwards.
    QCOMPARE(QFileInfo::exists(missing), written);
}

void DdlPluginTest::untrustedScriptWritesNoFile()
{
    ddl_test::project_on_disk disk;
    ddlSaveAuthor(disk);
    const QString script = QDir(disk.location()).filePath(QStringLiteral("custom.js"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("({ customProcess: function (args) { return args[0]; } })\n");
    file.close();
    plugin::ddl_export ddl;
    ddl.setDDLExportPath(disk.exportDir());
    // The script is named in the saved settings and not on the command line, so unlike option.js
    // it is not trusted by itself.
    ddl.setCustomScriptFile(script);
    QVERIFY(!ddl.saveSettings().isValid());

    const kz_bool refused = ddl.exportProject(*disk.project());
    QVERIFY(!refused);
    QVERIFY(refused.getDescription().endsWith(QStringLiteral("' is not trusted on this installation")));
    // The trust check must come before any output: the folder holds no file at all, not even an
    // empty one.
    QVERIFY(ddl_test::fileNames(disk.exportDir()).isEmpty());

    // Trust is the only thing that changes between the two runs. The same object with the same
    // saved settings now writes its script, which shows that the first failure came from the
    // missing trust.
    tools::trust_service::instance().trustForRun(script);
    QVERIFY(ddl.exportProject(*disk.project()));
    QCOMPARE(ddl_test::fileNames(disk.exportDir()), QStringList{QStringLiteral("shop_sqlite_db_schema_full.sql")});
}

#include "ddl_plugin_test.moc"
