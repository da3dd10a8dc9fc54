// The real program without a window: a copy of it beside a plugins folder
// holding the services export plug-in, run on a project whose settings rows
// select the custom templates, with a data folder whose mapping-library
// path is the setup's.

#include "batch_program.h"
#include "services_export_fixture.h"

#include "core/model/project/entity.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

class CppServicesExportBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();

private:
    tvltest::batch_program m_program;
};

TVL_TEST_CLASS(CppServicesExportBatchTest);

void CppServicesExportBatchTest::initTestCase()
{
    QVERIFY(m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                              {QStringLiteral(TVL_CPP_SERVICES_PLUGIN_FILE)}));
}

void CppServicesExportBatchTest::run_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("written");
    // The C++ entities path stored in the project ("<e>": the setup's), and
    // the last name of the entities' folder that the client's CMake file adds.
    QTest::addColumn<QString>("storedEntities");
    QTest::addColumn<QString>("entitiesAdded");

    QTest::newRow("the stored settings give the tree") << QStringList() << 0 << QString() << true << "<e>" << "entities";
    QTest::newRow("no stored entities path: the C++ export's path on the command line")
        << QStringList{"--TvlCppExport_path=<r>/given"} << 0 << QString() << true << "" << "given";
    QTest::newRow("a stored entities path goes before the command line's")
        << QStringList{"--TvlCppExport_path=<r>/given"} << 0 << QString() << true << "<e>" << "entities";
    QTest::newRow("a missing folder fails with its text and creates nothing")
        << QStringList{"--TvlCppServicesExport_path=<r>/missing"} << 1
        << "Export path to create C++ services files doesn't exist : '<r>/missing'" << false << "<e>" << "";
    QTest::newRow("a refusal of the run fails before anything is made")
        << QStringList{"--TvlCppServicesExport_namespace=a b"} << 1 << "Namespace for services is not valid : 'a b'"
        << false << "<e>" << "";
}

void CppServicesExportBatchTest::run()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, shown);
    QFETCH(bool, written);
    QFETCH(QString, storedEntities);
    QFETCH(QString, entitiesAdded);

    services_test::export_setup setup;
    setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"),
                             storedEntities.replace(QStringLiteral("<e>"), setup.entitiesDir()));
    auto customer = std::make_shared<model::entity>(0);
    customer->setName(QStringLiteral("Customer"));
    customer->setListOfProperty(std::make_shared<model::list_of_property>());
    tvltest::addProperty(customer, QStringLiteral("id"), QStringLiteral("long"), true);
    tvltest::addProperty(customer, QStringLiteral("name"), QStringLiteral("QString"), false);
    QVERIFY(setup.save(customer));
    setup.plugin.setGenerateServerApp(false);
    QVERIFY(!setup.plugin.saveSettings().isValid());
    const QString globalFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                                   .filePath(QStringLiteral("Tavrelo_1_2_1.db"));
    kz::KzSqlDatabase::clearAllDatabases();
    const QString globalDir = QDir(m_program.folder(QStringLiteral("data"))).filePath(QStringLiteral("Tavrelo/Tavrelo"));
    QVERIFY(QDir().mkpath(globalDir));
    const QString installed = QDir(globalDir).filePath(QStringLiteral("Tavrelo_1_2_1.db"));
    QFile::remove(installed);
    QVERIFY(QFile::copy(globalFile, installed));

    QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + setup.filePath(),
                          QStringLiteral("--plugin=TvlCppServicesExport")};
    for (const QString &option : std::as_const(options))
        arguments << QString(option).replace(QStringLiteral("<r>"), setup.root());
    const tvltest::program_run done = m_program.run(arguments, setup.root());

    QVERIFY(done.finished);
    QVERIFY2(done.status == status, qPrintable(done.errors));
    if (!shown.isEmpty())
        QVERIFY2(done.errors.contains(QString(shown).replace(QStringLiteral("<r>"), setup.root())),
                 qPrintable(done.errors));
    QStringList expected;
    if (written)
        expected = services_test::projectFiles() + services_test::entityFiles(QStringLiteral("Customer"), true);
    expected.sort();
    QCOMPARE(tvltest::tree(setup.servicesDir()).keys(), expected);
    if (written)
        QCOMPARE(tvltest::tree(setup.servicesDir()).value(QStringLiteral("src/Customer.services.gen.cpp")),
                 QByteArray("/* source banner ****/\n\n// source\nsave;\n"));
    if (!entitiesAdded.isEmpty()) {
        const QByteArray client = tvltest::tree(setup.servicesDir()).value(QStringLiteral("client/CMakeLists.txt"));
        QVERIFY2(client.contains("/" + entitiesAdded.toUtf8() + "/\" ./"), client.constData());
    }
    QVERIFY(!QFileInfo::exists(QDir(setup.root()).filePath(QStringLiteral("missing"))));
}

#include "cpp_services_export_batch_test.moc"
