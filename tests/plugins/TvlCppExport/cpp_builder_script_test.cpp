// The user's script in the C++ export: the calls it gets and their order,
// the texts it replaces, a failure that leaves a class's files as they
// were, a script the installation does not trust, and the PIMPL template
// check.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The header text expected when the script leaves the texts as they are. The space after
// SHOP_EXPORT stays although nothing follows it, since CUSTOM_X is empty by default and the
// comparison is exact to the byte.
const QByteArray cppScriptHeader = "/* header banner ****/\n\n// shop header\n#define SHOP_EXPORT \n\nend\n";
// The source text under the same condition. It takes PROJECT_NAME_UPPER and so shows SHOP, where
// the header takes PROJECT_NAME and shows shop.
const QByteArray cppScriptSource = "/* source banner ****/\n\n// SHOP source\n";

// Loads the script for the plug-in, trusted for the run.
bool cppScriptLoad(plugin::cpp_export &plugin, const QString &name)
{
    return tvltest::loadTrustedScript(plugin, cpp_test::scriptPath(name));
}

} // namespace

// Each test makes its own export setup and builder. What the tests still share is held by the
// process, namely the trust service and the log variable TVL_CPP_SCRIPT_LOG, and cleanup() resets
// both.
class CppBuilderScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void callsInOrderWithDefaultsKept();
    void replacedTexts();
    void failureInTheSecondClass();
    void untrustedScriptWritesNothing();
    void closingHooksSeeTheirFilesInPlace();
    void pimplCheck_data();
    void pimplCheck();
};

TVL_TEST_CLASS(CppBuilderScriptTest);

// Qt Test runs this after every test function and data row, failed ones included. Without the
// trust reset, record.js, which callsInOrderWithDefaultsKept() trusts, could still count as
// trusted in untrustedScriptWritesNothing(), and that test would no longer prove a refusal.
void CppBuilderScriptTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    qunsetenv("TVL_CPP_SCRIPT_LOG");
}

void CppBuilderScriptTest::callsInOrderWithDefaultsKept()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    setup.plugin.setGenerateCustomFiles(false);
    QVERIFY(cppScriptLoad(setup.plugin, QStringLiteral("record.js")));
    // Emptied after the script is loaded and before the build, so that the log holds the calls of
    // this run alone.
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    plugin::cpp_builder builder(&setup.plugin);

    QVERIFY(builder.build(*setup.project()));
    const QString out = setup.exportDir();
    const QString h = QDir(out).filePath(QStringLiteral("include/Person.gen.h"));
    const QString s = QDir(out).filePath(QStringLiteral("src/Person.gen.cpp"));
    const QString header = QString::fromUtf8(cppScriptHeader);
    const QString source = QString::fromUtf8(cppScriptSource);
    // A record is the action, the text handed to the script, the file's path, the entity's name
    // and a last field that is empty here, joined by '|'. The run's start and end have the action
    // alone. Both AFTER_CLOSING_FILE calls come after the source's BEFORE_CLOSING_FILE: the texts
    // of the pair are complete before either file is reported as closed.
    const QStringList expected{
        QStringLiteral("PLUGIN_EXPORT_START||||"),
        QStringLiteral("PROJECT_NAME|shop|") + h + QStringLiteral("|Person|"),
        QStringLiteral("CLASS_MACRO_EXPORT|SHOP_EXPORT|") + h + QStringLiteral("|Person|"),
        QStringLiteral("CUSTOM_X||") + h + QStringLiteral("|Person|"),
        QStringLiteral("BEFORE_CLOSING_FILE|") + header + QStringLiteral("|") + h + QStringLiteral("|Person|"),
        QStringLiteral("PROJECT_NAME_UPPER|SHOP|") + s + QStringLiteral("|Person|"),
        QStringLiteral("BEFORE_CLOSING_FILE|") + source + QStringLiteral("|") + s + QStringLiteral("|Person|"),
        QStringLiteral("AFTER_CLOSING_FILE|") + header + QStringLiteral("|") + h + QStringLiteral("|Person|"),
        QStringLiteral("AFTER_CLOSING_FILE|") + source + QStringLiteral("|") + s + QStringLiteral("|Person|"),
        QStringLiteral("PLUGIN_EXPORT_END||||"),
    };
    // The records are parted by the control character 0x1e because the logged texts contain line
    // feeds themselves. Skipping empty parts drops the piece that a separator at either end of the
    // log leaves.
    const QStringList calls = QString::fromUtf8(qgetenv("TVL_CPP_SCRIPT_LOG")).split(QChar(0x1e), Qt::SkipEmptyParts);
    // The calls of the class files and of the run; the project files' calls
    // come between the class files and the end, without an element.
    QStringList classCalls;
    QStringList priActions;
    const QString pri = QDir(out).filePath(QStringLiteral("shop.gen.pri"));
    for (const QString &call : calls) {
        // The path is field 2 only as long as the text before it has no '|'. A template text with
        // that character would shift the fields and drop the call from both lists.
        const QStringList fields = call.split(QLatin1Char('|'));
        // An empty path marks the calls of the run itself, PLUGIN_EXPORT_START and
        // PLUGIN_EXPORT_END.
        if (fields.at(2).isEmpty() || fields.at(2) == h || fields.at(2) == s)
            classCalls << call;
        if (fields.at(2) == pri) {
            priActions << fields.at(0);
            QCOMPARE(fields.at(3) + fields.at(4), QString());
        }
    }
    QCOMPARE(classCalls, expected);
    // Entry 8 is the last call of the class files and entry 9 the end of the run. Neighbours at
    // places 8 and 9 would give 9 < 9 and fail, so at least one project file call must lie between
    // them. The comparison above has already shown that both are in the log, so indexOf() cannot
    // give -1 here.
    QCOMPARE(calls.indexOf(expected.at(8)) + 1 < calls.indexOf(expected.at(9)), true);
    // PROJECT_NAME appears four times because the script is called for each occurrence of a
    // placeholder in the template, not once for each name.
    QCOMPARE(priActions, (QStringList{"COMMENT_PRO_FILE_CREATED_BY", "PROJECT_NAME", "PROJECT_NAME", "PROJECT_NAME",
                                      "LIST_PRI_HEADERS_FILE", "LIST_PRI_SOURCES_FILE", "PROJECT_NAME",
                                      "BEFORE_CLOSING_FILE", "AFTER_CLOSING_FILE"}));
    const QMap<QString, QByteArray> files = cpp_test::tree(out);
    QCOMPARE(files.value(QStringLiteral("include/Person.gen.h")), cppScriptHeader);
    QCOMPARE(files.value(QStringLiteral("src/Person.gen.cpp")), cppScriptSource);
}

void CppBuilderScriptTest::replacedTexts()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    QVERIFY(cppScriptLoad(setup.plugin, QStringLiteral("replace.js")));
    plugin::cpp_builder builder(&setup.plugin);

    QVERIFY(builder.build(*setup.project()));
    const QMap<QString, QByteArray> files = cpp_test::tree(setup.exportDir());
    QCOMPARE(files.value(QStringLiteral("include/Person.gen.h")),
             QByteArray("/* header banner ****/\n\n// shop header\n#define SHOP_EXPORT from script\n\nend\n"));
    // The script answers with an empty text for SHOP, which leaves the two spaces that stood
    // around it. An empty answer therefore counts as a replacement and does not bring the default
    // back.
    QCOMPARE(files.value(QStringLiteral("src/Person.gen.cpp")), QByteArray("/* source banner ****/\n\n//  source\n"));
}

void CppBuilderScriptTest::failureInTheSecondClass()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    const model::entity_ptr order = setup.addEntity(2, QStringLiteral("Order"));
    setup.plugin.setGenerateCustomFiles(false);
    const QString out = setup.exportDir();
    const QString orderHeader = QDir(out).filePath(QStringLiteral("include/Order.gen.h"));
    // The old files are put there before the run, so that the checks below can tell an untouched
    // file from one that was overwritten or removed.
    QVERIFY(cpp_test::writeFile(orderHeader, "old header\n"));
    QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("src/Order.gen.cpp")), "old source\n"));
    QVERIFY(cppScriptLoad(setup.plugin, QStringLiteral("fail_order.js")));
    plugin::cpp_builder builder(&setup.plugin);
    // The spy must be connected before the build, since it records only signals sent after it was
    // made.
    QSignalSpy messages(&builder, &plugin::cpp_builder::onMessage);

    const kz_bool result = builder.build(*setup.project());
    QVERIFY(!result);
    // The description names the file at which the script failed, Order's header, and then gives
    // the script's own error on a new line.
    QCOMPARE(result.getDescription(), QStringLiteral("An error occurred with custom javascript for file '")
                                          + orderHeader + QStringLiteral("' :\n[CustomScriptError] bad"));
    // The run that fails leaves the folder as it was: not even the first
    // class's files reach it.
    const QMap<QString, QByteArray> files = cpp_test::tree(out);
    // The keys of a QMap come sorted, so this order is fixed. Person's files would show up here as
    // further keys if the run had written them.
    QCOMPARE(files.keys(), (QStringList{QStringLiteral("include/Order.gen.h"), QStringLiteral("src/Order.gen.cpp")}));
    QCOMPARE(files.value(QStringLiteral("include/Order.gen.h")), QByteArray("old header\n"));
    QCOMPARE(files.value(QStringLiteral("src/Order.gen.cpp")), QByteArray("old source\n"));
    // A spy entry holds the signal's arguments in order, the text at 0 and a number at 1. The
    // message has the script's error without the file's path, and nothing may be reported after
    // it.
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("[CustomScriptError] bad"));
    QCOMPARE(messages.last().at(1).toInt(), 3);
    // What the preview asks for still shows the failure.
    QCOMPARE(builder.buildHeader(*setup.project(), *order), QStringLiteral("[CustomScriptError] bad"));
}

// Every "AFTER_CLOSING_FILE" call finds its file at its place with the text
// it was given, the class files first, and all before the end of the run.
void CppBuilderScriptTest::closingHooksSeeTheirFilesInPlace()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    QVERIFY(cppScriptLoad(setup.plugin, QStringLiteral("record_closed_files.js")));
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    plugin::cpp_builder builder(&setup.plugin);

    QVERIFY(builder.build(*setup.project()));

    const QString out = setup.exportDir();
    QStringList closed = tvltest::closedFilesLog(out);
    // value() gives an empty string when the list is too short, so a missing call ends in a failed
    // comparison and not in an access out of range.
    QCOMPARE(closed.value(0), QStringLiteral("include/Person.gen.h|in place"));
    QCOMPARE(closed.value(1), QStringLiteral("src/Person.gen.cpp|in place"));
    // Taking the end of the run out leaves only the entries of files for the comparison below. The
    // two checks above guarantee that the list is not empty, which takeLast() needs.
    QCOMPARE(closed.takeLast(), QStringLiteral("PLUGIN_EXPORT_END"));
    // Sorted only now, because the checks above depend on the order of the calls. The order among
    // the project files is left open.
    closed.sort();
    // The lists must match entry for entry, so a file that was closed twice fails as well as one
    // that was never reported.
    QCOMPARE(closed, tvltest::everyFileInPlace(out));
}

void CppBuilderScriptTest::untrustedScriptWritesNothing()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    const QString script = cpp_test::scriptPath(QStringLiteral("record.js"));
    // Sets the path directly and not through cppScriptLoad(), which would also trust the script.
    setup.plugin.setCustomScriptFile(script);

    // This goes through the plug-in's exportProject(), unlike the other tests, which call the
    // builder themselves.
    const kz_bool result = setup.plugin.exportProject(*setup.project());
    QVERIFY(!result);
    // The message has the path with links and relative parts resolved. canonicalFilePath() is
    // empty for a file that does not exist, so the script must be present for this text to match.
    QCOMPARE(result.getDescription(), QStringLiteral("Script '") + QFileInfo(script).canonicalFilePath()
                                          + QStringLiteral("' is not trusted on this installation"));
    QVERIFY(cpp_test::tree(setup.exportDir()).isEmpty());
}

// "runs" has the PIMPL setting for each build in turn, all made with one builder. "shown" lists
// the messages expected over all these builds together, in order.
void CppBuilderScriptTest::pimplCheck_data()
{
    QTest::addColumn<QString>("headerTemplate");
    QTest::addColumn<QList<bool>>("runs");
    QTest::addColumn<QStringList>("shown");

    const QString header = QStringLiteral("*.HPP");
    const QString source = QStringLiteral("*.CPP");
    QTest::newRow("each text once per builder, two entities and two runs")
        << cpp_test::headerTemplate() << QList<bool>{true, true} << QStringList{header, source};
    // The name after CUSTOM_PIMPL_DEFINITION is free, here _X. Only the header template gets the
    // placeholder, so the message about the source still comes.
    QTest::newRow("a custom PIMPL definition placeholder satisfies the header")
        << cpp_test::headerTemplate() + QStringLiteral("@@CUSTOM_PIMPL_DEFINITION_X@@") << QList<bool>{true}
        << QStringList{source};
    // The first run shows two messages, the second none, and the third the same two again, four in
    // all. The run without PIMPL is what makes the builder forget that it has shown them.
    QTest::newRow("PIMPL off and on again shows them again")
        << cpp_test::headerTemplate() << QList<bool>{true, false, true}
        << QStringList{header, source, header, source};
}

void CppBuilderScriptTest::pimplCheck()
{
    QFETCH(QString, headerTemplate);
    QFETCH(QList<bool>, runs);
    QFETCH(QStringList, shown);

    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    setup.addEntity(2, QStringLiteral("Order"));
    setup.plugin.setCustomCppTemplate_HPP(headerTemplate);
    // The builder is made outside the loop because it remembers which messages were shown; with a
    // new one for each run the first data row would expect too few.
    plugin::cpp_builder builder(&setup.plugin);
    for (const bool pimpl : runs) {
        setup.plugin.setPImpl(pimpl);
        QVERIFY(builder.build(*setup.project()));
    }
    QStringList kinds;
    for (const auto &call : setup.prompter.calls) {
        QCOMPARE(call.kind, QStringLiteral("critical"));
        QCOMPARE(call.title, QStringLiteral("Tavrelo - TvlCppExport"));
        // A text without *.HPP is counted as the one for *.CPP. The full wording is compared
        // below, for the first message only.
        kinds << (call.text.contains(QStringLiteral("*.HPP")) ? QStringLiteral("*.HPP") : QStringLiteral("*.CPP"));
    }
    QCOMPARE(kinds, shown);
    // first() needs a message to be there. The comparison above ensures it, since no data row
    // expects an empty list.
    QCOMPARE(setup.prompter.calls.first().text,
             shown.first() == QLatin1String("*.HPP")
                 ? QStringLiteral("When you enable 'PIMPL idiom' setting in C++ export plugin, your template for *.HPP "
                                  "files must contain '@@PIMPL_DEFINITION@@' or '@@CUSTOM_PIMPL_DEFINITION' "
                                  "placeholder to define the private implementation pointer.")
                 : QStringLiteral("When you enable 'PIMPL idiom' setting in C++ export plugin, your template for *.CPP "
                                  "files must contain '@@PIMPL_IMPLEMENTATION@@' or '@@CUSTOM_PIMPL_IMPLEMENTATION' "
                                  "placeholder to implement the private implementation pointer."));
    // The message does not stop the export: the files of the second entity are written too.
    const QMap<QString, QByteArray> files = cpp_test::tree(setup.exportDir());
    QVERIFY(files.contains(QStringLiteral("include/Order.gen.h")));
    QVERIFY(files.contains(QStringLiteral("src/Order.gen.cpp")));
}

#include "cpp_builder_script_test.moc"
