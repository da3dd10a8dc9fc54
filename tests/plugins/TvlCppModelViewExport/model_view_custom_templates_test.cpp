// Custom model/view templates in a run: read-only stretches, custom
// placeholders answered by the user's script, and a failing script, which
// fails the export with the file's path and writes nothing of that file.

#include "cpp_model_view_builder.h"
#include "model_view_export_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

const char modelViewCustomHeader[] = "// header of @@CLASS_NAME@@\n"
                                     "@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@write;\n@@#_IF_NOT_IS_READ_ONLY_END_#@@"
                                     "// @@CUSTOM_A@@\n\n\n\nend\n";

} // namespace

class ModelViewCustomTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void readOnlyStretchAndScript();
    void unclosedStretchEndsWithItsWalk();
    void failingScript_data();
    void failingScript();
};

TVL_TEST_CLASS(ModelViewCustomTemplatesTest);

void ModelViewCustomTemplatesTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    qunsetenv("TVL_SERVICES_FAIL_ACTION");
    qunsetenv("TVL_SERVICES_FAIL_FILE");
}

void ModelViewCustomTemplatesTest::readOnlyStretchAndScript()
{
    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.addEntity(2, QStringLiteral("ref::Country"))->setIsReadOnly(true);
    setup.plugin.setCppTemplate(plugin::cpp_model_view_template::custom);
    setup.plugin.setCustomCppTemplate_HPP(QString::fromLatin1(modelViewCustomHeader));
    setup.plugin.setCustomCppTemplate_CPP(QStringLiteral("// source\n"));
    QVERIFY(tvltest::loadTrustedScript(setup.plugin, QStringLiteral(TVL_SERVICES_SCRIPTS_DIR "/fail_on.js")));
    plugin::cpp_model_view_builder builder(&setup.plugin);

    const kz_bool result = builder.build(*setup.project());

    QVERIFY2(result, qPrintable(result.getDescription()));
    const QMap<QString, QByteArray> files = tvltest::tree(setup.modelViewDir());
    QCOMPARE(files.value(QStringLiteral("include/Customer.model_view.gen.h")),
             QByteArray("// header of Customer\nwrite;\n// X\n\nend\n"));
    QCOMPARE(files.value(QStringLiteral("include/ref_Country.model_view.gen.h")),
             QByteArray("// header of Country\n// X\n\nend\n"));
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        QVERIFY2(!file.value().contains("READ_ONLY"), qPrintable(file.key()));
}

void ModelViewCustomTemplatesTest::unclosedStretchEndsWithItsWalk()
{
    model_view_test::export_setup setup;
    const model::entity_ptr country = setup.addEntity(1, QStringLiteral("Country"));
    country->setIsReadOnly(true);
    setup.plugin.setCppTemplate(plugin::cpp_model_view_template::custom);
    setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("top\n@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@hidden\n"));
    setup.plugin.setCustomCppTemplate_CPP(QStringLiteral("shown\n"));
    plugin::cpp_model_view_builder builder(&setup.plugin);

    QCOMPARE(builder.buildHeader(*setup.project(), *country), QStringLiteral("top\n"));
    QCOMPARE(builder.buildSource(*setup.project(), *country), QStringLiteral("shown\n"));
}

void ModelViewCustomTemplatesTest::failingScript_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");

    QTest::newRow("a placeholder of a model header") << "CUSTOM_A" << "include/Customer.model_view.gen.h";
    QTest::newRow("the whole model source") << "BEFORE_CLOSING_FILE" << "src/Customer.model_view.gen.cpp";
    QTest::newRow("a placeholder of a project file") << "PROJECT_NAME" << "shop.model_view.gen.pro";
    QTest::newRow("the whole CMake file") << "BEFORE_CLOSING_FILE" << "CMakeLists.txt";
}

void ModelViewCustomTemplatesTest::failingScript()
{
    QFETCH(QString, action);
    QFETCH(QString, file);

    model_view_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setCppTemplate(plugin::cpp_model_view_template::custom);
    setup.plugin.setCustomCppTemplate_HPP(QString::fromLatin1(modelViewCustomHeader));
    setup.plugin.setCustomCppTemplate_CPP(QStringLiteral("// source @@CLASS_NAME@@\n"));
    QVERIFY(tvltest::loadTrustedScript(setup.plugin, QStringLiteral(TVL_SERVICES_SCRIPTS_DIR "/fail_on.js")));
    qputenv("TVL_SERVICES_FAIL_ACTION", action.toUtf8());
    qputenv("TVL_SERVICES_FAIL_FILE", file.toUtf8());
    plugin::cpp_model_view_builder builder(&setup.plugin);

    const kz_bool result = builder.build(*setup.project());

    QVERIFY(!result);
    const QString path = QDir(setup.modelViewDir()).absoluteFilePath(file);
    QCOMPARE(result.getDescription(), QStringLiteral("An error occurred with custom javascript for file '") + path
                                          + QStringLiteral("' :\n[CustomScriptError] stop here"));
    QVERIFY(!QFileInfo::exists(path));
    // An entity's header and source are written together or not at all.
    if (file.startsWith(QLatin1String("include/")) || file.startsWith(QLatin1String("src/")))
        QVERIFY(!tvltest::tree(setup.modelViewDir()).contains(QStringLiteral("include/Customer.model_view.gen.h")));
}

#include "model_view_custom_templates_test.moc"
