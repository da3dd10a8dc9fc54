// The shop's generated services compile. The C++ entity export writes the
// entity tree first; then both services trees (built-in templates and the
// test template) and the sample server are written beside it, and every
// source of each tree goes through the compiler's syntax check for the
// client and for the server library, one by one and as the unity source,
// against Qt's headers, the mapping layer and the tests' stubs of the
// mapping library. Qt's meta-object compiler reads the plug-in header with
// its JSON file and every asynchronous header.

#include "services_compile_jobs.h"
#include "services_golden.h"
#include "services_shop_fixture.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/plugin_settings_rows.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPluginLoader>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

const QString syntaxKind1Folder = QStringLiteral("services_custom");

// Runs the C++ entity export plug-in on the shop, into its entity folder.
kz_bool syntaxExportEntities(services_test::shop_fixture &shop, QPluginLoader &loader)
{
    const QSqlError stored = plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
        {{QStringLiteral("CPP_EXPORT_PATH"), shop.entitiesDir()},
         {QStringLiteral("RELATIVE_PATH_KZERON"), true}});
    QTest::qVerify(!stored.isValid(), "save", "", __FILE__, __LINE__);
    auto *entityExport = qobject_cast<plugin::export_interface *>(loader.instance());
    if (!entityExport)
        return kz_bool(false, 0, loader.errorString());
    tvltest::recording_prompter prompter;
    return entityExport->exportProject(*shop.project());
}

// The mapping library's headers, compiled once for every check; empty
// when that fails.
QString syntaxPrecompiledHeader(const QString &folder)
{
    const QString header = QDir(folder).filePath(QStringLiteral("mapping_library.h"));
    QFile file(header);
    if (!file.open(QIODevice::WriteOnly) || file.write("#include <Kzeron.h>\n#include <KzServices.h>\n") < 0)
        return QString();
    file.close();
    QProcess compiler;
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(QStringLiteral(TVL_CXX_COMPILER),
                   QStringList{QStringLiteral("-std=c++17"), QStringLiteral("-fPIC")} + services_test::generatedTreeIncludes()
                       + QStringList{QStringLiteral("-x"), QStringLiteral("c++-header"), header,
                                     QStringLiteral("-o"), header + QStringLiteral(".gch")});
    if (!compiler.waitForFinished(300000) || compiler.exitCode() != 0)
        qWarning("%s", compiler.readAll().left(4000).constData());
    return compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0 ? header : QString();
}

// Every source of the tree, relative to it, sorted.
QStringList syntaxSources(const QString &tree)
{
    QStringList sources;
    QDirIterator it(tree, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        sources << QDir(tree).relativeFilePath(it.next());
    sources.sort();
    return sources;
}

// The syntax checks and generator runs of one services tree.
void syntaxTreeJobs(std::vector<services_test::compile_job> &jobs, const QString &name, const QString &tree,
                    const QString &precompiled, const QString &mocFolder)
{
    const QStringList common = QStringList{QStringLiteral("-std=c++17"), QStringLiteral("-fsyntax-only"),
                                           QStringLiteral("-fPIC"), QStringLiteral("-D_BUILDING_SERVICES_SHOP"),
                                           QStringLiteral("-include"), precompiled}
                               + services_test::generatedTreeIncludes();
    const QString client = QStringLiteral("-D_SHOP_SERVICES_MODE_CLIENT");
    const QString compiler = QStringLiteral(TVL_CXX_COMPILER);
    for (const QString &source : syntaxSources(tree)) {
        jobs.push_back({name + QStringLiteral(", client: ") + source, compiler, common + QStringList{client, source},
                        tree, QString(), QString()});
        jobs.push_back({name + QStringLiteral(", server: ") + source, compiler, common + QStringList{source}, tree,
                        QString(), QString()});
    }
    const QStringList unity{QStringLiteral("-D_KZ_UNITY_BUILD"), QStringLiteral("src/shop_all.services.gen.cpp")};
    jobs.push_back({name + QStringLiteral(", client: unity source"), compiler, common + QStringList{client} + unity,
                    tree, QString(), QString()});
    jobs.push_back({name + QStringLiteral(", server: unity source"), compiler, common + unity, tree, QString(),
                    QString()});

    // Qt's headers let the meta-object compiler see Qt's version, as in a
    // build of the generated projects.
    const QString moc = QStringLiteral(TVL_MOC);
    const QStringList mocIncludes = services_test::generatedTreeIncludes();
    const QString pluginMoc = QDir(mocFolder).filePath(name + QStringLiteral("_moc_plugin.cpp"));
    const QStringList pluginArguments{QStringLiteral("include/shop_plugin.services.gen.h"), QStringLiteral("-o"),
                                      pluginMoc};
    jobs.push_back({name + QStringLiteral(", moc: plug-in header"), moc, mocIncludes + pluginArguments, tree,
                    pluginMoc, QStringLiteral("QT_MOC_EXPORT_PLUGIN")});
    QDirIterator it(QDir(tree).filePath(QStringLiteral("include")), {QStringLiteral("*.services_async.gen.h")},
                    QDir::Files);
    while (it.hasNext()) {
        const QString header = it.next();
        const QString output = QDir(mocFolder).filePath(name + QStringLiteral("_moc_") + it.fileName() + ".cpp");
        const QStringList arguments{client, header, QStringLiteral("-o"), output};
        jobs.push_back({name + QStringLiteral(", moc: ") + it.fileName(), moc, mocIncludes + arguments, tree, output,
                        QStringLiteral("onAsyncFinished")});
    }
}

} // namespace

class CppServicesGeneratedSyntaxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void compiles_data();
    void compiles();
    void cleanupTestCase();

private:
    std::unique_ptr<services_test::shop_fixture> m_shop;
    QPluginLoader m_entityExport{QStringLiteral(TVL_CPP_PLUGIN_FILE)};
    QMap<QString, QString> m_failures;
};

TVL_TEST_CLASS(CppServicesGeneratedSyntaxTest);

void CppServicesGeneratedSyntaxTest::initTestCase()
{
    m_shop = std::make_unique<services_test::shop_fixture>();
    services_test::shop_fixture &shop = *m_shop;
    const kz_bool entities = syntaxExportEntities(shop, m_entityExport);
    QVERIFY2(entities, qPrintable(entities.getDescription()));
    const QString custom = QDir(shop.root()).filePath(syntaxKind1Folder);
    QVERIFY(QDir().mkpath(custom));
    const kz_bool builtIn = services_test::exportShop(shop, plugin::cpp_services_template::built_in);
    QVERIFY2(builtIn, qPrintable(builtIn.getDescription()));
    const kz_bool testTemplate = services_test::exportShop(shop, plugin::cpp_services_template::custom, custom);
    QVERIFY2(testTemplate, qPrintable(testTemplate.getDescription()));

    const QString work = QDir(shop.root()).filePath(QStringLiteral("checks"));
    QVERIFY(QDir().mkpath(work));
    const QString precompiled = syntaxPrecompiledHeader(work);
    QVERIFY(!precompiled.isEmpty());
    std::vector<services_test::compile_job> jobs;
    syntaxTreeJobs(jobs, QStringLiteral("built-in templates"), shop.servicesDir(), precompiled, work);
    syntaxTreeJobs(jobs, QStringLiteral("test template"), custom, precompiled, work);
    m_failures = services_test::runJobs(jobs);
}

void CppServicesGeneratedSyntaxTest::compiles_data()
{
    QTest::addColumn<QString>("failure");
    for (auto it = m_failures.cbegin(); it != m_failures.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value();
}

void CppServicesGeneratedSyntaxTest::compiles()
{
    QFETCH(QString, failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void CppServicesGeneratedSyntaxTest::cleanupTestCase()
{
    m_shop.reset();
    m_entityExport.unload();
}

#include "services_generated_syntax_test.moc"
