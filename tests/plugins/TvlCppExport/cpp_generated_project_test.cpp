// The generated C++ project against a mapping-library folder made for the
// tests (the target Kzeron over the program's libKzeron and mapping
// templates, Kzeron.cmake): its CMakeLists.txt configures with the system's
// CMake, so every file it lists exists and the library folder is reached.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

class CppGeneratedProjectTest : public QObject
{
    Q_OBJECT

private slots:
    void configures();
};

TVL_TEST_CLASS(CppGeneratedProjectTest);

void CppGeneratedProjectTest::configures()
{
    cpp_test::export_setup setup;
    cpp_test::addLibraryModel(setup);
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral(TVL_CPP_KZERON_FOLDER));
    setup.plugin.setCppTemplate(plugin::cpp_template::jz_persistable);
    plugin::cpp_builder builder(&setup.plugin);
    const kz_bool result = builder.build(*setup.project());
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QString out = setup.exportDir();
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TVL_CMAKE_COMMAND),
                {QStringLiteral("-S"), out, QStringLiteral("-B"), QDir(out).filePath(QStringLiteral("build")),
                 QStringLiteral("-G"), QStringLiteral(TVL_CMAKE_GENERATOR)});
    QVERIFY(cmake.waitForFinished(180000));
    const QByteArray output = cmake.readAll();
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0, output.constData());
    QVERIFY(QFileInfo::exists(QDir(out).filePath(QStringLiteral("build/CMakeCache.txt"))));
}

#include "cpp_generated_project_test.moc"
