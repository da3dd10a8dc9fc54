// The real program without a window: a copy of it beside a plugins folder
// holding the model/view export plug-in, run on a project whose settings
// rows point at the entity and services folders, with a data folder whose
// mapping-library path is the setup's. On the shop project's file it writes
// the kind-2 tree that an export in this process writes.

#include "batch_program.h"
#include "model_view_export_fixture.h"
#include "model_view_shop_fixture.h"

#include "cpp_model_view_builder.h"

#include "core/model/project/entity.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

// The program is installed once for the whole class and started by both tests. Each test puts a
// fresh copy of the global database in place first, after its own saving and exporting in this
// process is done.
class CppModelViewExportBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();
    void shopTreeOfKindTwo();

private:
    // The program's data folder gets a copy of this installation's global
    // database (with its mapping-library path).
    bool installGlobalDatabase();

    tvltest::batch_program m_program;
};

TVL_TEST_CLASS(CppModelViewExportBatchTest);

// Qt Test calls this before the other slots and skips them when it fails, so no test starts a
// program that was not installed.
void CppModelViewExportBatchTest::initTestCase()
{
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(TVL_CPP_MODEL_VIEW_PLUGIN_FILE)}));
}

bool CppModelViewExportBatchTest::installGlobalDatabase()
{
    const QString globalFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                                   .filePath(QStringLiteral("Tavrelo_1_2_1.db"));
    // Comes before the file is copied, so callers must not count on a database connection of this
    // process staying open across this call.
    kz::KzSqlDatabase::clearAllDatabases();
    const QString globalDir = QDir(m_program.folder(QStringLiteral("data"))).filePath(QStringLiteral("Tavrelo/Tavrelo"));
    const QString installed = QDir(globalDir).filePath(QStringLiteral("Tavrelo_1_2_1.db"));
    // QFile::copy() does not overwrite, so the copy left by an earlier test has to go first. The
    // result is not looked at because the first time there is no file to remove.
    QFile::remove(installed);
    // mkpath() also succeeds when the folder exists already, so false means that the folder could
    // not be made or the copy failed.
    return QDir().mkpath(globalDir) && QFile::copy(globalFile, installed);
}

void CppModelViewExportBatchTest::run_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("written");

    QTest::newRow("kind 2 given on the command line gives the tree")
        << QStringList{"--TvlCppModelViewExport_path=<r>/model_view", "--TvlCppModelViewExport_template_type=2"} << 0
        << QString() << true;
    QTest::newRow("a missing folder fails with its text and creates nothing")
        << QStringList{"--TvlCppModelViewExport_path=<r>/missing"} << 1
        << "Export path to create C++ model/view files doesn't exist : '<r>/missing'" << false;
}

// Starts the program on a project with one entity and compares its exit status, its error output
// and the files it left with the row.
void CppModelViewExportBatchTest::run()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, shown);
    QFETCH(bool, written);

    model_view_test::export_setup setup;
    // The id is 0 until the entity is saved, and an export passes over such an entity; it has to
    // be in the project file before the program opens it.
    auto customer = std::make_shared<model::entity>(0);
    customer->setName(QStringLiteral("Customer"));
    customer->setListOfProperty(std::make_shared<model::list_of_property>());
    tvltest::addProperty(customer, QStringLiteral("id"), QStringLiteral("long"), true);
    tvltest::addProperty(customer, QStringLiteral("name"), QStringLiteral("QString"), false);
    QVERIFY(setup.save(customer));
    // The saved export path is emptied, so the folder can only come from the command line.
    setup.plugin.setCppExportPath(QString());
    QVERIFY(!setup.plugin.saveSettings().isValid());
    QVERIFY(installGlobalDatabase());
    const QString modelView = setup.modelViewDir();

    QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + setup.filePath(),
                          QStringLiteral("--plugin=TvlCppModelViewExport")};
    for (const QString &option : std::as_const(options))
        arguments << QString(option).replace(QStringLiteral("<r>"), setup.root());
    const tvltest::program_run done = m_program.run(arguments, setup.root());

    // Checked first, as the exit status says nothing about a program that did not finish.
    QVERIFY(done.finished);
    QVERIFY2(done.status == status, qPrintable(done.errors));
    if (!shown.isEmpty())
        QVERIFY2(done.errors.contains(QString(shown).replace(QStringLiteral("<r>"), setup.root())),
                 qPrintable(done.errors));
    const QMap<QString, QByteArray> files = tvltest::tree(modelView);
    QCOMPARE(files.contains(QStringLiteral("include/Customer.model_view.gen.h")), written);
    // Ten project files and the four of Customer, custom ones included, make 14. A refused run
    // must leave the folder without a single file.
    QCOMPARE(files.size(), written ? 14 : 0);
    if (written)
        QVERIFY(files.value(QStringLiteral("include/Customer.model_view.gen.h"))
                    .contains("typedef kz::KzModelService<Customer, services::Customer_services> "
                              "Customer_model_base_class;"));
    // Holds for both rows: the program must not create the folder it was told to use.
    QVERIFY(!QFileInfo::exists(QDir(setup.root()).filePath(QStringLiteral("missing"))));
}

// Exports the shop project twice, once in this process and once with the program, into two folders
// of the same root, and expects the same files with the same contents.
void CppModelViewExportBatchTest::shopTreeOfKindTwo()
{
    model_view_test::shop_setup setup;
    // Both exports have to see the entities in the order the file gives them, so the project is
    // read back before the first one.
    setup.shop.saveAndReload();
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    // The same project exported in this process: the tree that the golden
    // test checks, in the order of the project read back from its file.
    const QString inProcess = QDir(setup.root()).filePath(QStringLiteral("model_view_in_process"));
    QVERIFY(QDir().mkpath(inProcess));
    setup.modelView.setCppExportPath(inProcess);
    setup.modelView.setCppTemplate(plugin::cpp_model_view_template::kz_model_service);
    QVERIFY(plugin::cpp_model_view_builder(&setup.modelView).build(setup.project()));
    QVERIFY(installGlobalDatabase());
    const QString modelView = setup.modelViewDir();

    const tvltest::program_run done = m_program.run(
        {QStringLiteral("--no_gui"), QStringLiteral("--project=") + QDir(setup.root()).filePath(QStringLiteral("shop.tvl")),
         QStringLiteral("--plugin=TvlCppModelViewExport"), QStringLiteral("--TvlCppModelViewExport_path=") + modelView,
         QStringLiteral("--TvlCppModelViewExport_template_type=2")},
        setup.root());

    QVERIFY(done.finished);
    QVERIFY2(done.status == 0, qPrintable(done.errors));
    // Each tree is masked with its own folder, because the two were written to different places.
    const QMap<QString, QByteArray> written = model_view_test::maskedTree(modelView, modelView);
    const QMap<QString, QByteArray> expected = model_view_test::maskedTree(inProcess, inProcess);
    // The names are also held against the golden tree; comparing the two exports alone would not
    // notice a file missing from both.
    QCOMPARE(written.keys(), model_view_test::goldenTree(QStringLiteral("kind2")).keys());
    QCOMPARE(written.keys(), expected.keys());
    // The key lists are equal by now, so going through the expected files covers the written ones
    // too. A failure names the file that differs.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(written.value(it.key()) == it.value(), qPrintable(it.key()));
}

#include "cpp_model_view_export_batch_test.moc"
