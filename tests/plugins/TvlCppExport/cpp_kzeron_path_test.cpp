// The mapping-library directory that project files write: as stored or
// expanded, checked, relative to the export directory, with or without the
// qmake "$$PWD/" prefix.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "context_fixtures.h"
#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QDir>
#include <QtTest>

// Table rows and the two separate cases share process-wide state, the environment variable KZ_T
// and the global contexts, so each case sets up what it reads before it asks a cpp_builder for the
// path.
class CppKzeronPathTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void kzeronPath_data();
    void kzeronPath();
    void noGlobalSettings();
    void newInstallationNamesTheShippedSdk();
};

TVL_TEST_CLASS(CppKzeronPathTest);

void CppKzeronPathTest::cleanup()
{
    // QtTest runs this after every data row, even a failed one, so a row's KZ_T can't leak into
    // the next case.
    qunsetenv("KZ_T");
}

// "<t>" stands for the setup's root folder, which is known only once a row runs. The checked rows
// rely on "kz" existing below that root and on "none" being absent.
void CppKzeronPathTest::kzeronPath_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<bool>("checkExists");
    QTest::addColumn<bool>("addPwdPrefix");
    QTest::addColumn<QString>("expected");

    QTest::newRow("as stored, unexpanded, for the qmake files")
        << "$$(KZ_T)/kz" << false << false << true << "$$(KZ_T)/kz/";
    QTest::newRow("checked: expanded") << "$$(KZ_T)/kz" << false << true << false << "<t>/kz/";
    QTest::newRow("checked and missing: empty") << "$$(KZ_T)/none" << false << true << false << "";
    QTest::newRow("unchecked and missing: as stored") << "<t>/none" << false << false << true << "<t>/none/";
    QTest::newRow("backslashes become slashes") << "<t>\\kz" << false << true << false << "<t>/kz/";
    QTest::newRow("a trailing slash is not doubled") << "<t>/kz/" << false << true << false << "<t>/kz/";
    // The export directory is <t>/out and the library is in <t>/kz, so the way there is one step
    // up: "../kz/", then "$$PWD/" in front.
    QTest::newRow("relative, with the prefix") << "$$(KZ_T)/kz" << true << false << true << "$$PWD/../kz/";
    QTest::newRow("relative, without the prefix") << "$$(KZ_T)/kz" << true << true << false << "../kz/";
    // A relative path comes back empty for a missing folder even with checkExists false, unlike
    // the absolute row above that keeps "<t>/none/".
    QTest::newRow("relative and missing: empty") << "<t>/none" << true << false << true << "";
    QTest::newRow("nothing stored: empty") << "" << false << false << true << "";
}

void CppKzeronPathTest::kzeronPath()
{
    QFETCH(QString, stored);
    QFETCH(bool, relative);
    QFETCH(bool, checkExists);
    QFETCH(bool, addPwdPrefix);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    const QString root = setup.location();
    qputenv("KZ_T", root.toUtf8());
    // The setter has to return an invalid value for every row, so a missing folder and an empty
    // path are accepted when stored.
    QVERIFY(!context::ctx_global::getGlobalParams()->setKzeronPath(stored.replace(QStringLiteral("<t>"), root)).isValid());
    setup.plugin.setRelativePathKzeron(relative);
    // The expected "../kz/" holds only while the export directory is directly below the root.
    QCOMPARE(QDir(root).filePath(QStringLiteral("out")), setup.exportDir());
    const plugin::cpp_builder builder(&setup.plugin);
    QCOMPARE(builder.getKzeronPath(checkExists, addPwdPrefix), expected.replace(QStringLiteral("<t>"), root));
}

void CppKzeronPathTest::noGlobalSettings()
{
    context_test::restartContexts();
    const plugin::cpp_builder builder;
    QCOMPARE(builder.getKzeronPath(true, false), QString());
    // The prefix must not be added to an empty path.
    QCOMPARE(builder.getKzeronPath(false, true), QString());
}

// A global database made anew names the SDK laid out beside the program's
// folder (the test program's folder is the build tree's "bin").
void CppKzeronPathTest::newInstallationNamesTheShippedSdk()
{
    const context_test::app_data_dir freshData;
    context_test::restartContexts();
    context::ctx_global::loadContext();
    // canonicalPath() is empty for a folder that doesn't exist and resolves links and "..", so the
    // stored path must match that resolved form.
    QCOMPARE(context::ctx_global::getGlobalParams()->getKzeronPath(false),
             QDir(QStringLiteral(TVL_CPP_KZERON_FOLDER)).canonicalPath());
    context_test::restartContexts();
}

#include "cpp_kzeron_path_test.moc"
