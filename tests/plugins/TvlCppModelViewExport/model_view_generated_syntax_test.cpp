// The model/view trees of the shop project are valid C++: every source of
// the kind 0, kind 1 (the every-name class template) and kind 2 trees, and
// each tree's unity source, go through the system's compiler (syntax only)
// with Qt, the mapping templates, the exported entity tree and, for kind 2,
// the exported services tree in client mode, against small stand-ins of the
// mapping library's services and model classes; moc accepts every model
// header. The compiles run side by side.

#include "model_view_shop_fixture.h"
#include "services_compile_jobs.h"

#include "cpp_model_view_builder.h"

#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QtTest>

#include <vector>

namespace {

// The compiles of one tree: every source, and the unity source once more
// with the unity build on; moc over every model header.
void modelViewTreeChecks(const QString &dir, int kind, std::vector<services_test::compile_job> &checks)
{
    QStringList options = QStringList{"-std=c++17", "-fsyntax-only", "-fPIC"} + services_test::generatedTreeIncludes();
    if (kind == 2)
        options << QStringLiteral("-D_SHOP_SERVICES_MODE_CLIENT");
    const QString label = QStringLiteral("kind %1 ").arg(kind);
    for (const QString &file : tvltest::tree(dir).keys()) {
        if (file.endsWith(QLatin1String(".cpp")))
            checks.push_back({label + file, QStringLiteral(TVL_CXX_COMPILER), options + QStringList{file}, dir, {}, {}});
    }
    for (const QString &flat : model_view_test::shopModelFlatKeys()) {
        const QString header = "include/" + flat + ".model_view.gen.h";
        checks.push_back({label + "moc " + header, QStringLiteral(TVL_MOC), {header, "-o", header + ".moc"}, dir, {}, {}});
    }
    checks.push_back({label + "unity build", QStringLiteral(TVL_CXX_COMPILER),
                      options + QStringList{"-D_KZ_UNITY_BUILD", "src/shop_all.model_view.gen.cpp"}, dir, {}, {}});
}

} // namespace

class ModelViewGeneratedSyntaxTest : public QObject
{
    Q_OBJECT

private slots:
    void compiles();
};

TVL_TEST_CLASS(ModelViewGeneratedSyntaxTest);

void ModelViewGeneratedSyntaxTest::compiles()
{
    model_view_test::shop_setup setup;
    const kz_bool others = setup.exportEntitiesAndServices();
    QVERIFY2(others, qPrintable(others.getDescription()));
    setup.modelView.setCustomCppTemplate_HPP(model_view_test::everyNameHeader());
    setup.modelView.setCustomCppTemplate_CPP(model_view_test::everyNameSource());
    std::vector<services_test::compile_job> checks;
    for (int kind : {0, 1, 2}) {
        const QString dir = QDir(setup.root()).filePath(QStringLiteral("model_view_%1").arg(kind));
        QVERIFY(QDir().mkpath(dir));
        setup.modelView.setCppExportPath(dir);
        setup.modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
        const kz_bool result = plugin::cpp_model_view_builder(&setup.modelView).build(setup.project());
        QVERIFY2(result, qPrintable(result.getDescription()));
        modelViewTreeChecks(dir, kind, checks);
    }

    const QMap<QString, QString> results = services_test::runJobs(checks);

    QCOMPARE(results.size(), qsizetype(checks.size()));
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + QStringLiteral(":\n") + it.value()));
}

#include "model_view_generated_syntax_test.moc"
