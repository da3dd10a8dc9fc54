// The user-script hook of every file: what the script returns is the file,
// a failing script stops the build after one error message, and the script
// sees the five entries with the action of each kind.

#include "sc_fixture.h"
#include "source_control_export_builder.h"

#include "core/tools/custom_javascript.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QtTest>

// Builds the shop project with a small JavaScript function hooked into the writing of each file,
// then reads the files back to see what the hook did. Each slot goes through sc_script_run, which
// trusts and loads the script, gives it to the plug-in and runs the builder while recording its
// messages. The scripts return the default text, nothing, an error marker or a dump of their own
// arguments. Trust granted during a run is process-wide and is withdrawn in cleanup.
class ScScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void returnedText_data();
    void returnedText();
    void failureOnTheRootFile();
    void entriesAndActions();
};

TVL_TEST_CLASS(ScScriptTest);

namespace {

// One build with its plug-in and its recorded messages. The two lists grow together, so
// messages[i] was sent with levels[i]; failureOnTheRootFile depends on that pairing.
struct sc_script_run
{
    plugin::source_control_export plugin;
    QStringList messages;
    QList<int> levels;

    // Loads the script (trusted for the run) when one is given, then builds.
    kz_bool build(sc_test::project_on_disk &disk, const QString &exportDir, const QByteArray &script)
    {
        plugin.setExportPath(exportDir);
        // An empty script means that no engine is set at all, which gives the plain tree that
        // returnedText compares with.
        if (!script.isEmpty()) {
            const QString path = QDir(disk.location()).filePath(QStringLiteral("custom.js"));
            sc_test::writeScript(path, script);
            tools::trust_service::instance().trustForRun(path);
            auto engine = std::make_shared<tools::custom_javascript>();
            // A script that fails to load ends the run before the builder exists, so messages and
            // levels stay empty in that case.
            const kz_bool loaded = engine->initEngine(path, &plugin);
            if (!loaded)
                return loaded;
            plugin.setCustomScript(engine);
        }
        plugin::source_control_export_builder builder(&plugin);
        // The builder is a local, so the connection ends with it and the captured this is not used
        // after build returns.
        QObject::connect(&builder, &plugin::source_control_export_builder::onMessage,
                         [this](const QString &text, int level, int) {
                             messages << text;
                             levels << level;
                         });
        return builder.build(*disk.project());
    }
};

// Blanks the fourteen digits of the export time, so that two builds made in different seconds
// still compare equal. A value with any other number of digits is left alone.
QByteArray scWithoutExportDate(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes)
        .replace(QRegularExpression(QStringLiteral("\"date_time\": \"\\d{14}\"")), QStringLiteral("\"date_time\": \"\""))
        .toUtf8();
}

} // namespace

void ScScriptTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
}

void ScScriptTest::returnedText_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("empty");

    QTest::newRow("returning default_value gives the same tree")
        << QByteArray("({ customProcess: function (args) { return args[0]; } })\n") << false;
    // An empty return value is a valid result and must not be replaced by the default text.
    QTest::newRow("returning an empty text gives zero-byte files")
        << QByteArray("({ customProcess: function (args) { return ''; } })\n") << true;
}

// Builds the same loaded project twice, first without a script and then with one, and compares the
// two trees. The plain build gives a GUID to the comment that lacks one; the second build finds it
// in the project, so the file names agree.
void ScScriptTest::returnedText()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, empty);
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const QString plain = QDir(disk.location()).filePath(QStringLiteral("plain"));
    QVERIFY(QDir().mkpath(plain));
    sc_script_run withoutScript;
    QVERIFY(withoutScript.build(disk, plain, QByteArray()));
    sc_script_run withScript;
    const kz_bool result = withScript.build(disk, disk.exportDir(), script);
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QStringList files = sc_test::treeFiles(disk.exportDir());
    QCOMPARE(files, sc_test::treeFiles(plain));
    // Keeps the loop below from passing on an empty or nearly empty tree.
    QVERIFY(files.size() > 20);
    for (const QString &file : files) {
        const QByteArray bytes = sc_test::readBytes(QDir(disk.exportDir()).filePath(file));
        if (empty)
            QVERIFY2(bytes.isEmpty(), qPrintable(file));
        else
            QCOMPARE(scWithoutExportDate(bytes),
                     scWithoutExportDate(sc_test::readBytes(QDir(plain).filePath(file))));
    }
}

// The script fails for the project action only and returns the default text for the others. The
// error is signalled by the returned text, which carries the [CustomScriptError] marker, and not
// by a thrown exception.
void ScScriptTest::failureOnTheRootFile()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    sc_script_run run;
    const kz_bool result = run.build(
        disk, disk.exportDir(),
        "({ customProcess: function (args) {\n"
        "    return args[5] == 'SOURCE_CONTROL_EXPORT_PROJECT' ? '[CustomScriptError] x' : args[0]; } })\n");
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("[CustomScriptError] x"));
    // One message at level 3 is required, and the next check shows that it repeats the returned
    // description. The count also guarantees that indexOf finds an entry.
    QCOMPARE(run.levels.count(3), 1);
    QCOMPARE(run.messages.at(run.levels.indexOf(3)), QStringLiteral("[CustomScriptError] x"));
    // The run leaves the folder as it was: no root file, not even an empty one.
    QCOMPARE(sc_test::treeFiles(disk.exportDir()), QStringList());
}

// Uses the exported files as probes: the script ignores the default text and writes seven of its
// arguments, one per line, so each file tells how the hook was called for it.
void ScScriptTest::entriesAndActions()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    sc_script_run run;
    // Each file holds what the script saw: action, plug-in name, current
    // file, output location, whether the default value came, entity and
    // enumeration keys.
    const kz_bool result = run.build(
        disk, disk.exportDir(),
        "({ customProcess: function (args) {\n"
        "    return [args[5], args[3], args[4], args[16], args[0].length > 0, args[6], args[12]].join('\\n'); } })\n");
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QDir dir(disk.exportDir());
    // The location is relative to the export directory and empty for the root file. The entity and
    // enumeration keys are empty where the script should receive none.
    struct expected_file
    {
        const char *file;
        const char *action;
        const char *location;
        const char *entity;
        const char *enumeration;
    };
    // One sample file per action. The key shop::sales::Order maps to nested folders under entity,
    // but to the flat name shop_sales_Order.json under view/entity_items. The view files get no
    // entity or enumeration key, although their names derive from one.
    const expected_file expectations[] = {
        {"shop.tvl.export.json", "SOURCE_CONTROL_EXPORT_PROJECT", "", "", ""},
        {"comment/5b0e2c1a-7d3f-4e8a-9c21-0f6a8b9d4e17.json", "SOURCE_CONTROL_EXPORT_COMMENT", "/comment", "", ""},
        {"entity/shop/sales/Order.json", "SOURCE_CONTROL_EXPORT_ENTITY", "/entity", "shop::sales::Order", ""},
        {"enumeration/shop/Status.json", "SOURCE_CONTROL_EXPORT_ENUM", "/enumeration", "", "shop::Status"},
        {"plugin_params/98d4b7313d4b4672aadd7b0c2e1480e0_sourcecontrolexportpath.json",
         "SOURCE_CONTROL_EXPORT_PLUGIN_PARAMS", "/plugin_params", "", ""},
        {"project_params/c3d2e1f0-1234-4abc-8def-0123456789ab.json", "SOURCE_CONTROL_EXPORT_PROJECT_PARAMS",
         "/project_params", "", ""},
        {"view/color_settings/project_entity_default.json", "SOURCE_CONTROL_EXPORT_VIEW_COLOR_SETTINGS",
         "/view/color_settings", "", ""},
        {"view/comment_items/5b0e2c1a-7d3f-4e8a-9c21-0f6a8b9d4e17.json", "SOURCE_CONTROL_EXPORT_VIEW_COMMENT_ITEM",
         "/view/comment_items", "", ""},
        {"view/entity_items/shop_sales_Order.json", "SOURCE_CONTROL_EXPORT_VIEW_ENTITY_ITEM", "/view/entity_items",
         "", ""},
        {"view/enumeration_items/shop_Status.json", "SOURCE_CONTROL_EXPORT_VIEW_ENUM_ITEM",
         "/view/enumeration_items", "", ""},
    };
    for (const expected_file &each : expectations) {
        const QString path = dir.filePath(QLatin1String(each.file));
        // split keeps empty parts, so a file without keys still yields seven entries, the last two
        // being empty.
        const QStringList seen = QString::fromUtf8(sc_test::readBytes(path)).split(QLatin1Char('\n'));
        // For Order.json the fourth entry is the export directory followed by /entity. The fifth
        // is the text that JavaScript's join gives for a boolean, here true because a default text
        // was passed.
        const QStringList wanted = {QLatin1String(each.action), QStringLiteral("TvlSourceControlExport"), path,
                                    dir.absolutePath() + QLatin1String(each.location), QStringLiteral("true"),
                                    QLatin1String(each.entity), QLatin1String(each.enumeration)};
        QCOMPARE(seen, wanted);
    }
}

#include "sc_script_test.moc"
