// The real program without a window: a copy of it beside a plugins folder
// holding the C++ export plug-in, run on a project whose settings rows select
// the custom templates, with a data folder of its own whose mapping-library
// path is a temporary folder.

#include "cpp_export_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/program_run.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The rows share one installed copy of the program. Each builds a project and a data folder of its
// own, so settings saved for one row do not reach the next.
class CppExportBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();

private:
    // Holds "bin/Tavrelo" and "bin/plugins", and is removed together with the test object.
    QTemporaryDir m_work;
    QTemporaryDir m_runtime;
    QString m_program;
};

TVL_TEST_CLASS(CppExportBatchTest);

// Lays out the program as an installation: the executable in "bin" and the plug-in in
// "bin/plugins".
void CppExportBatchTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    // Leaves access to the owner alone, as the XDG rules ask of a runtime folder.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QDir work(m_work.path());
    // Creates "bin" as well. It has to come before the copies, since QFile::copy() makes no
    // folders.
    QVERIFY(work.mkpath(QStringLiteral("bin/plugins")));
    m_program = work.filePath(QStringLiteral("bin/Tavrelo"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_PROGRAM_FILE), m_program));
    // Gives the copy the rights of the original, the right to execute among them.
    QVERIFY(QFile::setPermissions(m_program, QFile::permissions(QStringLiteral(TVL_PROGRAM_FILE))));
    QVERIFY(QFile::copy(QStringLiteral(TVL_CPP_PLUGIN_FILE),
                        work.filePath(QStringLiteral("bin/plugins/"))
                            + QFileInfo(QStringLiteral(TVL_CPP_PLUGIN_FILE)).fileName()));
}

// "setting" picks the change that run() makes to the project, "shown" is a text that the error
// output must contain, and "header" is the expected content of one generated file. An empty
// "shown" checks nothing; an empty "header" means that no file at all may appear.
void CppExportBatchTest::run_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("header");

    const QByteArray header = "/* header banner ****/\n\n// shop header\n#define SHOP_EXPORT \n\nend\n";
    QTest::newRow("the custom templates give the tree") << "" << QStringList() << 0 << "" << header;
    // "<o>" stands for the export folder, which exists only once run() has made the fixture.
    QTest::newRow("a missing export directory fails, making nothing")
        << "missing" << QStringList() << 1 << "Export path to create C++ files doesn't exist : '<o>/missing'"
        << QByteArray();
    QTest::newRow("schema failures fail before any file")
        << "schema" << QStringList() << 1
        << "Some errors have been detected in current project :\n- Relationship 1-n 'Person::children' to "
           "'Order' : foreign key 'missing' not found in entity target"
        << QByteArray();
    // The status stays 0 and the full tree is expected although the error output holds a message.
    QTest::newRow("a PIMPL warning goes to standard error and the export goes on")
        << "" << QStringList{"--TvlCppExport_generate_pimpl=1"} << 0
        << "your template for *.HPP files must contain '@@PIMPL_DEFINITION@@'" << header;
    // The expected header is derived from the plain one. The pattern takes in the space after the
    // macro, so "#define SHOP_EXPORT " becomes "#define SHOP_EXPORT from script".
    QTest::newRow("a script named on the command line is trusted for the run")
        << "" << QStringList{"--TvlCppExport_custom_javacript=<s>"} << 0 << ""
        << QByteArray(header).replace("SHOP_EXPORT ", "SHOP_EXPORT from script");
    // The script is the same file as in the row above; only the way it is named differs, and that
    // decides between a run and a refusal.
    QTest::newRow("a script of the settings is not trusted: nothing runs")
        << "script" << QStringList() << 1 << "' is not trusted on this installation" << QByteArray();
}

// Prepares the project and its settings in this process, closes the databases, and then lets the
// separate program work on the files.
void CppExportBatchTest::run()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, shown);
    QFETCH(QByteArray, header);

    const QTemporaryDir data;
    cpp_test::export_setup setup;
    const model::entity_ptr order = setup.addEntity(1, QStringLiteral("shop::Order"));
    const model::entity_ptr person = setup.addEntity(2, QStringLiteral("shop::Person"));
    for (const model::entity_ptr &each : {order, person}) {
        cpp_test::addProperty(each, QStringLiteral("id"), QStringLiteral("long"), true);
        cpp_test::addProperty(each, QStringLiteral("name"), QStringLiteral("QString"), false);
    }
    // Has to come before saveAll(), or the broken relationship would not be in the file that the
    // program loads.
    if (setting == QLatin1String("schema"))
        cpp_test::addBrokenOneToMany(person, order);
    setup.saveAll();
    const QString out = setup.exportDir();
    // This and the script below are settings of the plug-in, which saveSettings() stores, so they
    // can follow saveAll() but must come before that call.
    if (setting == QLatin1String("missing"))
        setup.plugin.setCppExportPath(out + QStringLiteral("/missing"));
    if (setting == QLatin1String("script"))
        setup.plugin.setCustomScriptFile(cpp_test::scriptPath(QStringLiteral("replace.js")));
    // The call returns an error object, and a valid one would mean that saving failed.
    QVERIFY(!setup.plugin.saveSettings().isValid());
    // Drops this process's connections before the global database is copied and the program opens
    // the project.
    kz::KzSqlDatabase::clearAllDatabases();
    const QString globalDir = QDir(data.path()).filePath(QStringLiteral("Tavrelo/Tavrelo"));
    QVERIFY(QDir().mkpath(globalDir));
    // Puts the fixture's global database into the run's own data folder, so the program finds the
    // library path stored there and not the settings of the user.
    QVERIFY(QFile::copy(setup.globalDatabase(), QDir(globalDir).filePath(QStringLiteral("Tavrelo_1_2_1.db"))));

    const QString project = QDir(setup.location()).filePath(QStringLiteral("shop.tvl"));
    QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                          QStringLiteral("--plugin=TvlCppExport")};
    // "<s>" stands for the script's path. The option is copied first because replace() changes the
    // string in place.
    for (const QString &option : std::as_const(options))
        arguments << QString(option).replace(QStringLiteral("<s>"), cpp_test::scriptPath(QStringLiteral("replace.js")));
    const tvltest::program_run result = tvltest::runProgram(m_program, arguments, m_work.path(), data.path(),
                                                            m_runtime.path(), QStringLiteral(TVL_LIBRARY_DIR),
                                                            tvltest::programHangGuardMs);
    QVERIFY2(result.finished, qPrintable(result.report()));
    QVERIFY2(result.status == status, qPrintable(result.errors));
    if (!shown.isEmpty())
        QVERIFY2(result.errors.contains(QString(shown).replace(QStringLiteral("<o>"), out)), qPrintable(result.errors));
    const QMap<QString, QByteArray> tree = cpp_test::tree(out);
    // Two entities with four files each: a header and a source under "custom", and a generated
    // pair outside it. The names are in ascending order, as the keys of a QMap are.
    const QStringList files{"custom/include/shop_Order.h", "custom/include/shop_Person.h",
                            "custom/src/shop_Order.cpp",   "custom/src/shop_Person.cpp",
                            "include/shop_Order.gen.h",    "include/shop_Person.gen.h",
                            "src/shop_Order.gen.cpp",      "src/shop_Person.gen.cpp"};
    QCOMPARE(tree.keys(), header.isEmpty() ? QStringList() : cpp_test::withProjectFiles(files));
    // value() gives an empty array for a path that is not in the map, so the same line also holds
    // for the rows that must write nothing.
    QCOMPARE(tree.value(QStringLiteral("include/shop_Person.gen.h")), header);
    // A refused export must not create the folder that it found missing.
    QVERIFY(!QFileInfo::exists(out + QStringLiteral("/missing")));
}

#include "cpp_export_batch_test.moc"
