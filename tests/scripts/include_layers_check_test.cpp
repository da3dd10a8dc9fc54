// The include check run on a small harmless tree and on copies of it with
// one forbidden include added: each verdict, and the file:line and rule that
// the check names.
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two minutes for a single run of the check script, not for the whole test.
constexpr int checkTimeOutMs = 120000;

// A tree that keeps every rule: includes within a part, down the layers,
// the allowed ones against the layers, a relative include, and a last file
// (in the order the check reads them) whose include stays in its folder.
const char *const harmlessTree[][2] = {
    {"launcher/main.cpp", "#include \"core/view/main_wnd/main_wnd_start.h\"\n#include \"core/tools/prompter.h\"\n"},
    {"plugins/TvlXmlExport/xml_export.cpp",
     "#include \"xml_export.h\"\n#include \"core/plugin/host.h\"\n#include \"core/view/plugin/plugin_settings_dialog.h\"\n"},
    {"plugins/TvlXmlExport/xml_export.h", "#include <QString>\n"},
    {"plugins/TvlPrinter/printer.h", ""},
    {"plugins/cpp_engine/engine_run.cpp", "#include \"engine_run.h\"\n#include \"core/model/project/entity.h\"\n"},
    {"plugins/cpp_engine/engine_run.h", ""},
    {"plugins/TvlCppExport/cpp_export.cpp", "#include \"engine_run.h\"\n"},
    {"core/view/main_wnd/main_wnd.h", "#include \"core/view/editors/entity_params.h\"\n#include \"core/plugin/host.h\"\n"},
    {"core/view/main_wnd/main_wnd_start.h", ""},
    {"core/view/editors/entity_params.h", "#include \"core/view/diagram/scene.h\"\n"},
    {"core/view/plugin/plugin_settings_dialog.h", ""},
    {"core/view/diagram/scene.h", "#include \"connector_router/router.h\"\n#include \"diagram_layout/layout.h\"\n"},
    {"core/view/diagram/scene.cpp", "#include \"scene.h\"\n#include \"../main_wnd/main_wnd.h\"\n"},
    {"core/view/diagram/scene_loading.cpp", "#include \"core/view/diagram/scene.h\"\n"},
    {"core/view/project_tree/tree_view.cpp", "#include \"core/view/diagram/scene.h\"\n#include \"tree_view.h\"\n"},
    {"core/view/project_tree/tree_view.h", ""},
    {"core/plugin/host.h", "#include \"core/mapping/support/kz_bool.h\"\n"},
    {"core/tools/prompter.h", "#include \"core/context/ctx_project.h\"\n"},
    {"core/tools/string_helper.h", ""},
    {"core/context/ctx_project.h", "#include \"core/model/project/project.h\"\n"},
    {"core/model/project/project.h", "#include \"core/model/support/graph_owner.h\"\n"},
    {"core/model/project/entity.h", "#include \"core/mapping/data_access/kz_dao.h\"\n"},
    {"core/model/project/entity.cpp", "#include \"entity.h\"\n#include \"core/context/ctx_project.h\"\n"},
    {"core/model/project/property_type_text.cpp", "#include \"core/tools/string_helper.h\"\n"},
    {"core/model/support/graph_owner.h", "#include \"kzeron/dao/jz_dao.h\"\n"},
    {"core/mapping/data_access/kz_dao.h", "#include \"core/mapping/support/kz_bool.h\"\n#include \"kzeron/dao/jz_dao.h\"\n"},
    {"core/mapping/support/kz_bool.h", "#include \"kzeron/support/jz_collection.h\"\n"},
    {"kzeron/dao/jz_dao.h", "#include \"core/mapping/support/kz_bool.h\"\n#include \"kzeron/registry/jz_class.h\"\n"},
    {"kzeron/registry/jz_class.h", "#include \"kzeron/support/jz_collection.h\"\n"},
    {"kzeron/support/jz_collection.h", "#include <QList>\n"},
    {"connector_router/include/connector_router/router.h", "#include <vector>\n"},
    {"connector_router/src/router.cpp", "#include \"connector_router/router.h\"\n#include \"box.h\"\n"},
    {"connector_router/src/box.h", ""},
    {"diagram_layout/include/diagram_layout/layout.h", ""},
    {"diagram_layout/src/layout.cpp", "#include \"diagram_layout/layout.h\"\n"},
    {"plugins/TvlXmlExport/zz_last.cpp", "#include \"zz_last.h\"\n"},
    {"plugins/TvlXmlExport/zz_last.h", ""},
};

// What one run of the script left behind. The defaults describe a run that did not end, and the
// status means something only when `finished` is true.
struct check_run
{
    bool finished = false;
    int status = -1;
    // Standard output and error output together, shown by the tests when an expectation fails.
    QString output;
};

// Replaces a file that is already there, which appendInclude() relies on to write back the longer
// content. Empty content counts as success, since 0 bytes written equals a size of 0; several
// headers of the harmless tree are empty.
bool writeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The harmless tree with the repository's rules, under `root`.
bool makeHarmlessTree(const QString &root)
{
    // The same relative path serves for reading in the repository and for writing under `root`, so
    // a test can change its own copy of the rules without touching the real ones.
    const QString rules = QStringLiteral("/scripts/include_layers_allowed.txt");
    QFile rulesFile(QStringLiteral(TVL_SOURCE_DIR) + rules);
    if (!rulesFile.open(QIODevice::ReadOnly) || !writeFile(root + rules, rulesFile.readAll()))
        return false;
    // Each entry is a pair: the path below `root`, then the whole content of the file.
    for (const auto &file : harmlessTree)
        if (!writeFile(root + QLatin1Char('/') + QString::fromLatin1(file[0]), QByteArray(file[1])))
            return false;
    return true;
}

// Adds an include as the last line of a file of the tree and returns the
// line's number.
int appendInclude(const QString &root, const QString &file, const QString &included)
{
    QFile target(root + QLatin1Char('/') + file);
    QByteArray content;
    if (target.exists()) {
        // -1 stands for failure. Since a real line number is at least 1, callers test for a result
        // above 0.
        if (!target.open(QIODevice::ReadOnly))
            return -1;
        content = target.readAll();
        // Closed before writeFile() opens the same path through another QFile.
        target.close();
    }
    content += "#include \"" + included.toUtf8() + "\"\n";
    if (!writeFile(target.fileName(), content))
        return -1;
    return content.count('\n');
}

// Runs the repository's own script on the tree under `root`. It needs bash on the path; when bash
// cannot be started, `finished` stays false just as after a time-out.
check_run runCheck(const QString &root)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"),
                  {QStringLiteral(TVL_SOURCE_DIR "/scripts/check_include_layers.sh"), root});
    check_run run;
    // After a time-out the process may still be running; the destructor of QProcess kills it on
    // return.
    run.finished = process.waitForFinished(checkTimeOutMs);
    // Valid only for a process that ended, so each test looks at `finished` before the status.
    run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

} // namespace

// Pins down the script's three exit statuses: 0 for a clean tree, 1 for a broken layer rule, 2 for
// a rules file it refuses. Each test, and each data row, builds a fresh tree in its own temporary
// folder, so no added include or rule carries over to another.
class IncludeLayersCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void harmlessTreePasses();
    void forbiddenIncludeFails_data();
    void forbiddenIncludeFails();
    void fileOutsideEveryLayerFails();
    void allowedIncludeWithoutReasonIsRefused();
};

// The baseline for the other tests: because the unchanged tree passes, a failure there comes from
// the one thing they added.
void IncludeLayersCheckTest::harmlessTreePasses()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(makeHarmlessTree(root.path()));
    const check_run run = runCheck(root.path());
    QVERIFY(run.finished);
    QVERIFY2(run.status == 0, qPrintable(run.output));
    // The comma and the space belong to the searched text: without them "10 forbidden" would match
    // as well.
    QVERIFY2(run.output.contains(QStringLiteral(", 0 forbidden")), qPrintable(run.output));
}

// Each row names the file that gets the include, the include as written, the file it resolves to
// from the root, and the rule text expected in the message. The second and third differ only where
// the include is relative or goes through an include folder.
void IncludeLayersCheckTest::forbiddenIncludeFails_data()
{
    QTest::addColumn<QString>("includer");
    QTest::addColumn<QString>("included");
    QTest::addColumn<QString>("includedFile");
    QTest::addColumn<QString>("rule");

    const QString mainWnd = QStringLiteral("core/view/main_wnd/main_wnd.h");
    // The start of the message for parts that may use some headers of the view but not the rest.
    // The harmless tree shows the permitted side: xml_export.cpp includes plugin_settings_dialog.h
    // and passes.
    const QString sealedView = QStringLiteral("reaches core/view/ only through the headers");
    QTest::newRow("plug-in includes the window") << "plugins/TvlXmlExport/xml_export.cpp" << mainWnd << mainWnd
                                                  << "plugins/TvlXmlExport/ " + sealedView;
    QTest::newRow("shared C++ engine includes the window")
        << "plugins/cpp_engine/engine_run.cpp" << mainWnd << mainWnd << "plugins/cpp_engine/ " + sealedView;
    // Neither plug-in lies below the other, so the message speaks of parts of one layer instead of
    // "lies below".
    QTest::newRow("plug-in includes a sibling plug-in")
        << "plugins/TvlXmlExport/xml_export.h" << "plugins/TvlPrinter/printer.h" << "plugins/TvlPrinter/printer.h"
        << "plugins/TvlXmlExport/ and plugins/TvlPrinter/ are parts of one layer";
    QTest::newRow("libKzeron includes the model")
        << "kzeron/dao/jz_dao.h" << "core/model/project/entity.h" << "core/model/project/entity.h"
        << "kzeron/dao/ lies below core/model/project/";
    QTest::newRow("libKzeron includes the window")
        << "kzeron/registry/jz_class.h" << mainWnd << mainWnd << "kzeron/registry/ lies below core/view/main_wnd/";
    // jz_dao.h includes core/mapping/support/kz_bool.h in the harmless tree and passes, so
    // core/mapping/ is open to libKzeron only in part. This row takes a header from the closed
    // part.
    QTest::newRow("libKzeron includes a template not shared with it")
        << "kzeron/registry/jz_class.h" << "core/mapping/data_access/kz_dao.h" << "core/mapping/data_access/kz_dao.h"
        << "kzeron/registry/ lies below core/mapping/";
    QTest::newRow("libKzeron includes other core")
        << "kzeron/support/jz_collection.h" << "core/tools/string_helper.h" << "core/tools/string_helper.h"
        << "kzeron/support/ lies below core/tools/";
    QTest::newRow("templates include other core")
        << "core/mapping/support/kz_bool.h" << "core/model/support/graph_owner.h" << "core/model/support/graph_owner.h"
        << "core/mapping/ lies below core/model/support/";
    // The other direction is allowed: scene.h includes the router's header in the harmless tree.
    // The message names the part, connector_router/, not its src folder.
    QTest::newRow("router includes the scene")
        << "connector_router/src/router.cpp" << "core/view/diagram/scene.h" << "core/view/diagram/scene.h"
        << "connector_router/ lies below core/view/diagram/";
    QTest::newRow("layout includes the model")
        << "diagram_layout/src/layout.cpp" << "core/model/project/project.h" << "core/model/project/project.h"
        << "diagram_layout/ lies below core/model/project/";
    // Written as "diagram_layout/layout.h", found below diagram_layout/include/; the message has
    // to show the found path.
    QTest::newRow("router includes the layout")
        << "connector_router/src/router.cpp" << "diagram_layout/layout.h" << "diagram_layout/include/diagram_layout/layout.h"
        << "connector_router/ and diagram_layout/ are parts of one layer";
    // The launcher may include main_wnd_start.h from the same folder, so the permission holds for
    // a single header, not for main_wnd/ as a whole.
    QTest::newRow("launcher reaches past runMainWindow")
        << "launcher/main.cpp" << mainWnd << mainWnd << "launcher/ " + sealedView;
    // scene.cpp includes the same window header and passes. The exception belongs to that file,
    // and its neighbour in the folder must not profit from it.
    QTest::newRow("second diagram file includes the window")
        << "core/view/diagram/scene_loading.cpp" << mainWnd << mainWnd
        << "core/view/diagram/ lies below core/view/main_wnd/";
    // The same breach as in the row above, spelled with "..". The check must resolve the path
    // first, so the expected file and rule stay the same.
    QTest::newRow("second diagram file includes the window relatively")
        << "core/view/diagram/scene_loading.cpp" << "../main_wnd/main_wnd.h" << mainWnd
        << "core/view/diagram/ lies below core/view/main_wnd/";
    // property_type_text.cpp may include this header; entity.cpp in the same folder may not.
    QTest::newRow("model file includes a header allowed to another")
        << "core/model/project/entity.cpp" << "core/tools/string_helper.h" << "core/tools/string_helper.h"
        << "core/model/project/ lies below core/tools/";
    // main_wnd.h includes the same editor header and passes, because it lies above editors/. The
    // project tree lies beside it.
    QTest::newRow("view folder includes a sibling's editors")
        << "core/view/project_tree/tree_view.cpp" << "core/view/editors/entity_params.h"
        << "core/view/editors/entity_params.h"
        << "core/view/project_tree/ and core/view/editors/ are parts of one layer";
}

// One row, one added include: the tests expect exactly one report, at the right line and with the
// right rule.
void IncludeLayersCheckTest::forbiddenIncludeFails()
{
    QFETCH(QString, includer);
    QFETCH(QString, included);
    QFETCH(QString, includedFile);
    QFETCH(QString, rule);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(makeHarmlessTree(root.path()));
    // The line number is taken from the changed file, so the rows need not be adapted when a
    // harmless file grows.
    const int line = appendInclude(root.path(), includer, included);
    QVERIFY(line > 0);
    const check_run run = runCheck(root.path());
    QVERIFY(run.finished);
    QVERIFY2(run.status == 1, qPrintable(run.output));
    // For the second diagram file this gives "core/view/diagram/scene_loading.cpp:2: includes
    // core/view/main_wnd/main_wnd.h: core/view/diagram/ lies below core/view/main_wnd/".
    const QString expected = QStringLiteral("%1:%2: includes %3: %4").arg(includer).arg(line).arg(includedFile, rule);
    QVERIFY2(run.output.contains(expected), qPrintable(run.output));
    // Exactly one: the count also shows that the harmless includes around the added one were not
    // reported.
    QVERIFY2(run.output.contains(QStringLiteral(", 1 forbidden")), qPrintable(run.output));
}

// A new folder must be given a place in the layers before the check passes, even if its includes
// look ordinary.
void IncludeLayersCheckTest::fileOutsideEveryLayerFails()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(makeHarmlessTree(root.path()));
    // The file is new, so appendInclude() creates it together with its folder core/unlisted.
    QVERIFY(appendInclude(root.path(), QStringLiteral("core/unlisted/helper.cpp"), QStringLiteral("core/tools/prompter.h"))
            > 0);
    const check_run run = runCheck(root.path());
    QVERIFY(run.finished);
    QVERIFY2(run.status == 1, qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("core/unlisted/helper.cpp: lies in no layer")), qPrintable(run.output));
}

// An exception without a stated reason stops the check with status 2, which sets a bad rules file
// apart from a forbidden include with status 1. No file of the tree uses the added exception, so
// the refusal comes from the rule line alone.
void IncludeLayersCheckTest::allowedIncludeWithoutReasonIsRefused()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(makeHarmlessTree(root.path()));
    QFile rules(root.filePath(QStringLiteral("scripts/include_layers_allowed.txt")));
    // Append keeps the copied rules, so the added line is the only difference from the rules that
    // pass.
    QVERIFY(rules.open(QIODevice::Append));
    QVERIFY(rules.write("allow core/view/diagram/scene_loading.cpp core/view/main_wnd/main_wnd.h\n") > 0);
    // Closing flushes the buffered line to disk; the script, a separate process, might otherwise
    // read the file without it.
    rules.close();
    const check_run run = runCheck(root.path());
    QVERIFY(run.finished);
    QVERIFY2(run.status == 2, qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("gives no reason")), qPrintable(run.output));
}

TVL_TEST_CLASS(IncludeLayersCheckTest);

#include "include_layers_check_test.moc"
