// The written sample server application compiles: after Qt's form compiler
// made the form's header where each of its two projects puts it, and Qt's
// meta-object compiler read the main window's header, every source and the
// meta-object code pass the compiler's syntax check against Qt's headers
// and stubs of the mapping library.

#include "cpp_services_builder.h"
#include "cpp_services_export.h"

#include "plugin_project_fixture.h"
#include "services_compile_jobs.h"
#include "support/test_registry.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Starts the program; its output, merged, is read when it finished.
std::unique_ptr<QProcess> serverStart(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
    return process;
}

// Empty when the program ended with 0, else its output and status.
QString serverFinish(QProcess &process)
{
    if (!process.waitForFinished(120000))
        return process.program() + QStringLiteral(" did not finish");
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output + QStringLiteral(" (exit ") + QString::number(process.exitCode()) + QLatin1Char(')');
    return QString();
}

QStringList serverCompilerArguments()
{
    QStringList arguments{QStringLiteral("-std=c++17"), QStringLiteral("-fsyntax-only"), QStringLiteral("-fPIC"),
                          QStringLiteral("-D_BUILDING_TVL_GENERIC_SERVICES_SERVER")};
    return arguments + services_test::generatedTreeIncludes();
}

} // namespace

class CppServicesServerAppBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void compiles_data();
    void compiles();
};

TVL_TEST_CLASS(CppServicesServerAppBuildTest);

void CppServicesServerAppBuildTest::compiles_data()
{
    QTest::addColumn<bool>("cmake");
    QTest::addColumn<QStringList>("sources");

    // qmake without a precompiled header: the main window's header includes
    // it for the meta-object code. CMake: the form's header in the build
    // folder and the precompiled header put before every source.
    QTest::newRow("qmake: the form's header below qt/ui")
        << false
        << QStringList{"src/main.cpp", "src/main_dlg.cpp", "src/plugin_interface.cpp", "build/moc_main_dlg.cpp"};
    QTest::newRow("CMake: the form's header in the build folder")
        << true << QStringList{"build/moc_main_dlg.cpp"};
}

void CppServicesServerAppBuildTest::compiles()
{
    QFETCH(bool, cmake);
    QFETCH(QStringList, sources);

    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    const QDir root(disk.location());
    QVERIFY(root.mkpath(QStringLiteral("services")) && root.mkpath(QStringLiteral("server")));
    services.setCppExportPath(root.filePath(QStringLiteral("services")));
    services.setServerAppLocation(root.filePath(QStringLiteral("server")));
    plugin::cpp_services_builder builder(&services);
    const kz_bool written = builder.build_ServerApp(*disk.project());
    QVERIFY2(written.getValue(), qPrintable(written.getDescription()));

    const QDir server(root.filePath(QStringLiteral("server")));
    const QString formHeaderDir = server.filePath(cmake ? QStringLiteral("build") : QStringLiteral("qt/ui/include"));
    QVERIFY(QDir().mkpath(formHeaderDir));
    const QString form = server.filePath(QStringLiteral("qt/ui/TvlGenericServicesServer.ui"));
    const QString formHeader = QDir(formHeaderDir).filePath(QStringLiteral("ui_TvlGenericServicesServer.h"));
    QCOMPARE(serverFinish(*serverStart(QStringLiteral(TVL_UIC), {form, QStringLiteral("-o"), formHeader})), QString());
    const QStringList mocArguments{server.filePath(QStringLiteral("include/main_dlg.h")), QStringLiteral("-o"),
                                   server.filePath(QStringLiteral("build/moc_main_dlg.cpp"))};
    QCOMPARE(serverFinish(*serverStart(QStringLiteral(TVL_MOC), mocArguments)), QString());

    QStringList arguments = serverCompilerArguments();
    if (cmake)
        arguments << QStringLiteral("-D_KZ_USE_CMAKE") << QStringLiteral("-I") + formHeaderDir
                  << QStringLiteral("-include") << server.filePath(QStringLiteral("include/precompiled.h"));
    else
        arguments << QStringLiteral("-D_KZ_NO_PRECOMPILED_HEADER");
    std::vector<std::unique_ptr<QProcess>> checks;
    for (const QString &source : sources)
        checks.push_back(
            serverStart(QStringLiteral(TVL_CXX_COMPILER), arguments + QStringList{server.filePath(source)}));
    for (const auto &check : checks)
        QCOMPARE(serverFinish(*check), QString());
}

#include "cpp_services_server_app_build_test.moc"
