/*
 * Runs tools::custom_javascript through the life of a user script: initEngine() loads a file,
 * executeScript() calls the script's customProcess function, and terminate() unloads it. Each step
 * that can fail answers with a kz_bool, whose value tells success and whose description carries
 * the script's text or an error message. The scripts come from the script_test helpers and are
 * mostly written to a temporary directory first, so an engine always loads from a file. Most tests
 * use one engine and call it several times, because what a script keeps or loses between calls is
 * part of what is checked.
 */
#include "core/context/context_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/script_fixtures.h"
#include "core/tools/trust_service.h"
#include "kzeron/support/kz_rest_api.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The answer to a call while no script is loaded, be it after a failed load or after terminate().
const QString noEngineMessage = QStringLiteral("Unable to execute custom script : there is no script engine");

// Expects the description to be a JSON array of strings, as elements.js returns it. Any other
// text, such as an error message, gives an empty list, and an array element that is not a string
// gives an empty one.
QStringList scriptElementsOf(const kz_bool &result)
{
    QStringList elements;
    for (const QJsonValue &each : QJsonDocument::fromJson(result.getDescription().toUtf8()).array())
        elements << each.toString();
    return elements;
}

} // namespace

// Loading, calling and unloading one user script. The trust service trusts
// every script here (the run's explicit switch); the trust tests follow.
class CustomJavascriptTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, so a row starts from a fresh run.
    void init() { script_test::restartScriptRun(true); }
    // Restarting with false takes the switch back, so that it does not carry over into tests that
    // follow.
    void cleanup() { script_test::restartScriptRun(false); }

    void loading_data();
    void loading();
    void results_data();
    void results();
    void theSeventeenElements_data();
    void theSeventeenElements();
    void theScriptSeesItsGlobals();
    void theScriptKeepsItsGlobalsBetweenCalls();
    void aSecondLoadDiscardsTheFirstScript();
    void unloadingClosesTheScriptsOpenFile();
    void thereIsNoDebugger();
    void theShippedExampleRuns_data();
    void theShippedExampleRuns();
};

// An empty "script" means that no file is written. "message" is the expected description, and it
// is empty for a load that works.
void CustomJavascriptTest::loading_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("besideProject");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message");

    // "<p>" stands for the path as given, "<r>" for the resolved one.
    QTest::newRow("a missing file cannot be read")
        << QString() << false << false << QStringLiteral("Cannot read script file '<p>'");
    QTest::newRow("a file found only beside the project is named with its resolved path")
        << QStringLiteral("declaration_only.js") << true << false
        << QStringLiteral("Cannot find custom script entry point '<p> (<r>)' :\na function named "
                          "'customProcess' must exist in the script");
    // The engine's own wording follows the line break, so the test compares only the part before
    // it.
    QTest::newRow("a syntax error names its line")
        << QStringLiteral("syntax_error.js") << false << false
        << QStringLiteral("Script parsing error '<p>' at line '3' :\n");
    // A script's value is that of its last statement, and a function declaration yields none. The
    // function exists in the script, but the loader gets nothing to look it up in.
    QTest::newRow("a script ending with the function's declaration has no entry point")
        << QStringLiteral("declaration_only.js") << false << false
        << QStringLiteral("Cannot find custom script entry point '<p>' :\na function named "
                          "'customProcess' must exist in the script");
    // Here the last statement yields the object, so customProcess is found as one of its members.
    QTest::newRow("a script ending with an object holding customProcess loads")
        << QStringLiteral("echo.js") << false << true << QString();
    QTest::newRow("a script beside the project loads from there")
        << QStringLiteral("echo.js") << true << true << QString();
}

// Loads one script and then calls it, whatever the load gave. The call after a failed load shows
// that the engine answers with a message and keeps no half-loaded script.
void CustomJavascriptTest::loading()
{
    QFETCH(QString, script);
    QFETCH(bool, besideProject);
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    // Provides the project whose directory a relative script name is resolved against.
    const script_test::script_model model;
    const QTemporaryDir elsewhere;
    // Only a path so far. When "script" is empty nothing is written there, which makes it the
    // missing file.
    QString path = QDir(elsewhere.path()).filePath(QStringLiteral("x.js"));
    QString resolved = path;
    if (besideProject) {
        // The file's full path is kept for "<r>", while the engine is given the bare name
        // "rel.js". A message can then read 'rel.js (<full path>)'.
        resolved = script_test::writeScript(model.file.location(), QStringLiteral("rel.js"),
                                            script_test::scriptSource(script));
        path = QStringLiteral("rel.js");
    } else if (!script.isEmpty()) {
        script_test::writeScript(elsewhere.path(), QStringLiteral("x.js"), script_test::scriptSource(script));
    }
    tools::custom_javascript engine;

    const kz_bool result = engine.initEngine(path, nullptr);

    QCOMPARE(result.getValue(), loaded);
    QCOMPARE(result.getCode(), 0);
    // replace() changes the string in place, so it works on a copy: "message" is needed unchanged
    // in the next line. For a path given in full, "<p>" and "<r>" would be the same.
    const QString expected = QString(message).replace(QStringLiteral("<p>"), path).replace(QStringLiteral("<r>"), resolved);
    if (message.startsWith(QStringLiteral("Script parsing error"))) {
        QVERIFY2(result.getDescription().startsWith(expected), qPrintable(result.getDescription()));
        // Text has to follow the prefix, otherwise the engine's explanation is missing.
        QVERIFY(result.getDescription().size() > expected.size());
    } else {
        QCOMPARE(result.getDescription(), expected);
    }
    // echo.js gives element 0 back, so a loaded script returns the very text passed in.
    const kz_bool call = script_test::callScript(engine, QStringLiteral("plug-in text"));
    QCOMPARE(call.getValue(), loaded);
    QCOMPARE(call.getDescription(), loaded ? QStringLiteral("plug-in text") : noEngineMessage);
}

// "element0" is both the text handed to returns.js and the choice of what the script does:
// "number", "object", "nothing" and the two throws select a special result, other texts come back
// unchanged.
void CustomJavascriptTest::results_data()
{
    QTest::addColumn<QString>("element0");
    QTest::addColumn<bool>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("element 0 comes back as the plug-in's text") << "plug-in text" << true << "plug-in text";
    // The prefix turns a returned string into a failure but is not cut off, so the description is
    // the full string.
    QTest::newRow("the error prefix fails with the whole string")
        << "[CustomScriptError] bad" << false << "[CustomScriptError] bad";
    // The prefix is matched with its exact letter case, so this is ordinary text.
    QTest::newRow("the error prefix in other letter case succeeds")
        << "[customscripterror] x" << true << "[customscripterror] x";
    QTest::newRow("an empty string succeeds with an empty text") << "" << true << "";
    QTest::newRow("a number is not a string")
        << "number" << false << "The result after calling the 'customProcess' function must be a string";
    QTest::newRow("an object is not a string")
        << "object" << false << "The result after calling the 'customProcess' function must be a string";
    QTest::newRow("no return value is not valid")
        << "nothing" << false << "The result after calling the 'customProcess' function is not valid";
    // The 8 is the line of the throw in returns.js, so lines added or removed above it there
    // change this expectation.
    QTest::newRow("a throw names its line and its error")
        << "throw" << false << "An error occurred executing custom script at line '8' : 'Error: bad input'";
    // Only an Error object carries a line; a thrown string has none, so the quotes stay empty. The
    // string must still count as a failure and not be taken for a result.
    QTest::newRow("a thrown text is an error, not the text to write")
        << "throw text" << false << "An error occurred executing custom script at line '' : 'plain text'";
}

void CustomJavascriptTest::results()
{
    QFETCH(QString, element0);
    QFETCH(bool, value);
    QFETCH(QString, message);
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    // A failed load ends the test here, so the later checks do not report a missing engine as a
    // wrong result.
    QVERIFY(engine.initEngine(script_test::writeScript(directory.path(), QStringLiteral("returns.js"),
                                                       script_test::scriptSource(QStringLiteral("returns.js"))),
                              nullptr));

    const kz_bool result = script_test::callScript(engine, element0);

    QCOMPARE(result.getValue(), value);
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), message);
    // A failed call leaves the script loaded.
    QCOMPARE(script_test::callScript(engine, QStringLiteral("again")).getDescription(), QStringLiteral("again"));
}

// The script gets its input as 17 elements by position, 0 to 16. Each row joins the six of
// "fromMap" (0 to 5) with eleven more (6 to 16), so a value in the wrong place fails even if the
// set of values is right.
void CustomJavascriptTest::theSeventeenElements_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("elements");

    // "<key>" stands for the project file's path.
    const QStringList fromMap{"default", "shop", "<key>", "plug", "out/a.h", "ACTION"};
    // An entity fills elements 6 and 7 with its full name and table name and 13 with its id, 11.
    // The elements for a property or an enumeration stay empty but keep their places.
    QTest::newRow("an entity")
        << "entity"
        << (fromMap + QStringList{"shop::order", "t_order", "", "", "", "", "", "11", "", "", "/out"});
    // Element 7 is "customer" although no table name is set: the entity's name takes its place.
    // Element 11 is "1" for this key and "0" for the relationship in the next row; 14 is the
    // property's id.
    QTest::newRow("a primary-key property of an entity without table name")
        << "key"
        << (fromMap
            + QStringList{"shop::customer", "customer", "customer_id", "long", "customer_id", "1", "", "12", "120",
                          "", "/out"});
    // Element 9 is the full C++ type, with the smart pointer around the related class, and not
    // just the class name.
    QTest::newRow("a relationship property")
        << "relation"
        << (fromMap
            + QStringList{"shop::order", "t_order", "customer", "std::shared_ptr<shop::customer>", "customer", "0",
                          "", "11", "111", "", "/out"});
    // An enumeration uses elements of its own, 12 for the name and 15 for the id, and leaves those
    // of entity and property empty.
    QTest::newRow("an enumeration")
        << "enumeration"
        << (fromMap + QStringList{"", "", "", "", "", "", "shop::color", "", "", "20", "/out"});
    // What remains, elements 0, 3, 4, 5 and 16, comes from the parameter map and not from the
    // model.
    QTest::newRow("no model object leaves elements 1, 2 and 6 to 15 empty")
        << "none"
        << QStringList{"default", "", "", "plug", "out/a.h", "ACTION", "", "", "", "", "", "", "", "", "", "",
                       "/out"};
}

// Turns the row's name into the pointers for executeScript(). They point into "model", which is
// declared before the engine and so outlives it.
void CustomJavascriptTest::theSeventeenElements()
{
    QFETCH(QString, object);
    QFETCH(QStringList, elements);
    const script_test::script_model model;
    tools::custom_javascript engine;
    QVERIFY(engine.initEngine(script_test::writeScript(model.file.location(), QStringLiteral("elements.js"),
                                                       script_test::scriptSource(QStringLiteral("elements.js"))),
                              nullptr));
    const bool withProperty = object == QLatin1String("key") || object == QLatin1String("relation");
    // A property is passed with the entity it belongs to: "key" uses the customer and its id,
    // "relation" the order and its link to the customer.
    model::entity *entity = object == QLatin1String("entity") || object == QLatin1String("relation")
                                ? model.order.get()
                                : (object == QLatin1String("key") ? model.customer.get() : nullptr);
    model::property *property = object == QLatin1String("key")
                                    ? model.customerId.get()
                                    : (object == QLatin1String("relation") ? model.customerLink.get() : nullptr);
    // The values are found by their keys, as a QHash keeps no order. "ignored" is a key that no
    // element uses; it must neither appear nor shift the others.
    const QHash<QString, QVariant> params{{"default_value", "default"}, {"plugin_name", "plug"},
                                          {"current_file", "out/a.h"},  {"action", "ACTION"},
                                          {"output_location", "/out"},  {"ignored", "x"}};

    const kz_bool result = engine.executeScript(object == QLatin1String("none") ? nullptr : model.project.get(),
                                                entity, withProperty ? property : nullptr,
                                                object == QLatin1String("enumeration") ? model.color.get() : nullptr,
                                                params);

    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    // The project file's path is known only at run time, so the placeholder in element 2 is filled
    // in here.
    elements.replaceInStrings(QStringLiteral("<key>"), model.file.path());
    QCOMPARE(scriptElementsOf(result), elements);
}

void CustomJavascriptTest::theScriptSeesItsGlobals()
{
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    QVERIFY(engine.initEngine(script_test::writeScript(directory.path(), QStringLiteral("globals.js"),
                                                       script_test::scriptSource(QStringLiteral("globals.js"))),
                              nullptr));

    // The script reports the types of five globals in one text, so a missing one would change its
    // place in the list.
    QCOMPARE(script_test::callScript(engine, QString()).getDescription(),
             QStringLiteral("object,object,object,object,function"));
    // "api" offers no operation beyond those of every QObject.
    QCOMPARE(kz::KzRestApi::staticMetaObject.methodCount(), QObject::staticMetaObject.methodCount());
    // Both counts include inherited members, so equality with QObject means that the class adds
    // none. A method or property added to it would be open to each script and fails here.
    QCOMPARE(kz::KzRestApi::staticMetaObject.propertyCount(), QObject::staticMetaObject.propertyCount());
}

void CustomJavascriptTest::theScriptKeepsItsGlobalsBetweenCalls()
{
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    QVERIFY(engine.initEngine(script_test::writeScript(directory.path(), QStringLiteral("counter.js"),
                                                       script_test::scriptSource(QStringLiteral("counter.js"))),
                              nullptr));

    QStringList counts;
    // The engine is loaded once and called three times. Were the script evaluated anew for each
    // call, the result would be "1", "1", "1".
    for (int i = 0; i < 3; ++i)
        counts << script_test::callScript(engine, QString()).getDescription();

    QCOMPARE(counts, (QStringList{"1", "2", "3"}));
}

void CustomJavascriptTest::aSecondLoadDiscardsTheFirstScript()
{
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    QVERIFY(engine.initEngine(script_test::writeScript(directory.path(), QStringLiteral("counter.js"),
                                                       script_test::scriptSource(QStringLiteral("counter.js"))),
                              nullptr));
    // The first script has to run before the second load, so that its counter exists and could be
    // left behind.
    QCOMPARE(script_test::callScript(engine, QString()).getDescription(), QStringLiteral("1"));

    QVERIFY(engine.initEngine(
        script_test::writeScript(directory.path(), QStringLiteral("probe_counter.js"),
                                 script_test::scriptSource(QStringLiteral("probe_counter.js"))),
        nullptr));

    // "undefined" shows that the new script starts with fresh globals; with the old ones kept it
    // would see the counter.
    QCOMPARE(script_test::callScript(engine, QString()).getDescription(), QStringLiteral("undefined"));
    // After unloading, a call answers with the message for no engine and does not run the last
    // script again.
    engine.terminate();
    QCOMPARE(script_test::callScript(engine, QString()).getDescription(), noEngineMessage);
}

// The file object belongs to the script: unloading deletes it, and what it
// wrote reaches its file.
void CustomJavascriptTest::unloadingClosesTheScriptsOpenFile()
{
    const QTemporaryDir directory;
    const QString written = QDir(directory.path()).filePath(QStringLiteral("written.txt"));
    tools::custom_javascript engine;
    QVERIFY(engine.initEngine(script_test::writeScript(directory.path(), QStringLiteral("unclosed.js"),
                                                       script_test::scriptSource(QStringLiteral("unclosed.js"))),
                              nullptr));
    // The path goes in as element 0, which tells the script where to write.
    QVERIFY(script_test::callScript(engine, written));

    // This has to come before the file is read: as long as the script's file object is open, its
    // text may still be in a buffer and not in the file.
    engine.terminate();

    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

void CustomJavascriptTest::thereIsNoDebugger()
{
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    // Compared in full, so a change to the wording has to be made here as well.
    const QString text = QStringLiteral(
        "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug your "
        "custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger.");
    // Asked once before any script is loaded and once after, since the answer must not depend on
    // it.
    QCOMPARE(engine.runDebugger().getDescription(), text);
    QVERIFY(engine.initEngine(script_test::writeScript(directory.path(), QStringLiteral("echo.js"),
                                                       script_test::scriptSource(QStringLiteral("echo.js"))),
                              nullptr));

    const kz_bool result = engine.runDebugger();

    QVERIFY(!result.getValue());
    QCOMPARE(result.getDescription(), text);
    // The refused start must not leave the engine marked as debugging.
    QVERIFY(!engine.isDebugging());
}

void CustomJavascriptTest::theShippedExampleRuns_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    // The script does not know this action, so "default_value" comes back untouched.
    QTest::newRow("any other text comes back as it is") << "@@CLASS_NAME@@" << "generated";
    // For its own action the script builds the text itself, and "generated" does not appear in it.
    // The two blanks between the comment marks count.
    QTest::newRow("its own placeholder") << "@@CUSTOM_MY_ACTION@@" << "/*  */";
}

// The example that the export plug-ins' settings point the user to.
void CustomJavascriptTest::theShippedExampleRuns()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    tools::custom_javascript engine;
    // The path is a macro set by the build, so the test loads the example itself and not a copy;
    // an edit to the example can change the expected texts.
    QVERIFY(engine.initEngine(QStringLiteral(TVL_SAMPLE_SCRIPT), nullptr));
    const QHash<QString, QVariant> params{{QStringLiteral("default_value"), QStringLiteral("generated")},
                                   {QStringLiteral("action"), action}};

    // No project, entity, property or enumeration is given, and only two parameters. The example
    // has to run with the remaining elements empty.
    const kz_bool result = engine.executeScript(nullptr, nullptr, nullptr, nullptr, params);

    QVERIFY(result.getValue());
    QCOMPARE(result.getDescription(), text);
}

TVL_TEST_CLASS(CustomJavascriptTest);
#include "custom_javascript_test.moc"
