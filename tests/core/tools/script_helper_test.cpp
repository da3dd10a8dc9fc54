/*
 * Checks what the script object "helper" tells a script about entities, properties, enumerations,
 * settings and the environment. Most tests create the fixture model, load call.js into an engine
 * and call one helper function with the project, since the model can be read only during a call
 * that was given one. Object details come back as flat lists of texts in which the position gives
 * the meaning, so the expected lists are compared entry by entry. Other tests call the engine's
 * methods directly from C++ to see what they answer between script calls or when there is no
 * project, settings or plugin to read.
 */
#include "core/context/context_fixtures.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/settings/plugin_params.h"
#include "core/plugin/test_plugins/test_plugin.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/script_fixtures.h"
#include "core/tools/trust_service.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The guid is what ties stored plugin parameters to this plugin; pluginSettings() uses the same
// text for its records.
class ScriptHelperPlugin : public test_plugin<plugin::export_interface>
{
public:
    ScriptHelperPlugin() : test_plugin("TvlScriptHelper", "{script-helper-guid}") {}
};

QJsonArray helperArgs(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

// Text that does not parse gives a null document after the warning. That differs from a document
// holding an empty array, so a comparison with the latter still fails.
QJsonDocument helperJsonOf(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", qPrintable(text));
    return document;
}

} // namespace

// The functions of the global "helper", called by call.js while it runs for
// the fixture's project.
class ScriptHelperTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so no row sees contexts or trust left over from the one
    // before.
    void init() { script_test::restartScriptRun(true); }
    void cleanup() { script_test::restartScriptRun(false); }

    void details_data();
    void details();
    void metaData_data();
    void metaData();
    void listsOfIdsAndKeys();
    void outsideCustomProcessTheModelIsEmpty();
    void aPropertyAddedAfterTheCacheWasBuiltWaitsForTheNextLoad();
    void printWritesADebugLine();
    void environmentVariablesRoundTrip_data();
    void environmentVariablesRoundTrip();
    void globalAndProjectSettings();
    void settingsWithoutTheirSource();
    void pluginSettings();
};

void ScriptHelperTest::details_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("details");

    // The eight trigger entries of an entity, all off. In the row of "shop::order" below they are
    // written out, because the fourth one, after insert, is on.
    const QStringList noTriggers(8, QStringLiteral("0"));
    // "shop::order" has no key of its own, so the key entry is 100, from its base. The property
    // list "110|111|100" gives its own properties first and the inherited one last, and the base's
    // id, 10, follows the eight trigger entries.
    QTest::newRow("a derived entity without key takes the base's and lists inherited properties")
        << "getEntityDetails" << "11"
        << (QStringList{"11", "shop::order", "order", "shop", "t_order", "", "0", "0", "0", "100", "110|111|100", "1",
                        "0", "0", "0", "1", "0", "0", "0", "0", "10", "", ""});
    // The three empty texts at the end begin with the base id, which holds "10" for "shop::order".
    // The list keeps its length, so later positions do not move.
    QTest::newRow("an entity without base has an empty base id")
        << "getEntityDetails" << "10"
        << (QStringList{"10", "shop::base", "base", "shop", "t_base", "", "0", "0", "0", "100", "100", "0"}
            + noTriggers + QStringList{"", "", ""});
    QTest::newRow("an id with blanks around it names the same entity")
        << "getEntityDetails" << " 10 "
        << (QStringList{"10", "shop::base", "base", "shop", "t_base", "", "0", "0", "0", "100", "100", "0"}
            + noTriggers + QStringList{"", "", ""});
    // Zero, a negative number, a word and an empty text all end in an empty list and not in an
    // error.
    for (const char *bad : {"0", "-3", "x", ""})
        QTest::addRow("the id '%s' names no entity", bad) << "getEntityDetails" << bad << QStringList();
    // The type is written as a shared pointer to the target entity. The entries at the end
    // describe the relationship, among them the target's id 12, the foreign key and the short form
    // "n-1" for many-to-one.
    QTest::newRow("a relationship property describes its relationship")
        << "getPropertyDetails" << "111"
        << QStringList{"111", "shop::order::customer", "customer", "", "", "std::shared_ptr<shop::customer>", "0",
                       "11", "0", "0", "1", "0", "0", "0", "0", "1", "2", "", "", "", "", "", "", "", "", "", "1",
                       "1", "2", "12", "", "customer_fk", "", "", "n-1"};
    // The list has the same 35 entries as for a relationship: the 28th is "0" where the other row
    // has "1", and the seven after it are empty. The two column names stay joined by a bar in one
    // entry.
    QTest::newRow("a plain property has no relationship")
        << "getPropertyDetails" << "121"
        << QStringList{"121", "shop::customer::name", "name", "first|last", "", "QString", "0", "12", "0", "0", "1",
                       "0", "0", "0", "0", "1", "1", "", "", "", "", "", "", "", "", "", "2", "0", "", "", "", "",
                       "", "", ""};
    QTest::newRow("a property without type has no details") << "getPropertyDetails" << "122" << QStringList();
    QTest::newRow("an unknown property has no details") << "getPropertyDetails" << "999" << QStringList();
    // Keys and values are two parallel lists joined by bars, to be matched by position: "red" with
    // "1" and "green" with "2".
    QTest::newRow("an enumeration lists its keys and values in order")
        << "getEnumerationDetails" << "20"
        << QStringList{"20", "shop::color", "color", "shop", "", "0", "0", "red|green", "1|2"};
    QTest::newRow("an enumeration without values has empty key and value lists")
        << "getEnumerationDetails" << "21" << QStringList{"21", "shop::empty", "empty", "shop", "", "0", "0", "", ""};
    // Each function looks only among its own kind of object, so an id that is valid for an entity
    // finds nothing here.
    QTest::newRow("an entity id names no enumeration") << "getEnumerationDetails" << "11" << QStringList();
}

void ScriptHelperTest::details()
{
    QFETCH(QString, function);
    QFETCH(QString, id);
    QFETCH(QStringList, details);
    const script_test::script_model model;
    // Declared after the model, the engine is destroyed first and does not outlive the project it
    // was called for.
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));

    const QStringList found = script_test::textsOf(
        script_test::callGlobal(engine, QStringLiteral("helper"), function, helperArgs({id}), model.project.get()));

    // An unknown object comes back as an empty JSON array, which textsOf() turns into the empty
    // list of the rows that expect nothing.
    QCOMPARE(found, details);
}

void ScriptHelperTest::metaData_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("an entity's value") << "getEntityMetaData" << "11" << "owner" << "sales";
    QTest::newRow("a property's value, through the cache") << "getPropertyMetaData" << "110" << "hint" << "short";
    // The same property gives no details in the table above, so its meta data must be found
    // without depending on the type.
    QTest::newRow("a property without type still has its meta data")
        << "getPropertyMetaData" << "122" << "hint" << "untyped";
    // The id has a blank in front, which must be ignored here as it is for entity details.
    QTest::newRow("an enumeration's value") << "getEnumerationMetaData" << " 20" << "doc" << "palette";
    // A missing key and an unknown object give the same empty text, so a script cannot tell the
    // two apart by the result.
    QTest::newRow("a missing key gives an empty text") << "getEntityMetaData" << "11" << "absent" << "";
    QTest::newRow("an unknown object gives an empty text") << "getPropertyMetaData" << "0" << "hint" << "";
}

void ScriptHelperTest::metaData()
{
    QFETCH(QString, function);
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const script_test::script_model model;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));

    const QJsonValue found =
        script_test::callGlobal(engine, QStringLiteral("helper"), function, helperArgs({id, key}), model.project.get());

    QCOMPARE(found.toString(), value);
}

void ScriptHelperTest::listsOfIdsAndKeys()
{
    const script_test::script_model model;
    // An entity with the id 0 is added to the project's list but is absent from the expected
    // answer: the function leaves it out.
    model.project->getListOfAllEntities()->insert(0, std::make_shared<model::entity>(0));
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));

    // Each entry joins the id and the full name with a bar, so one text is enough for a script to
    // choose an object and then ask for its details by id.
    QCOMPARE(script_test::textsOf(script_test::callGlobal(engine, QStringLiteral("helper"),
                                                          QStringLiteral("getListOfAllEntities"), {},
                                                          model.project.get())),
             (QStringList{"10|shop::base", "11|shop::order", "12|shop::customer"}));
    QCOMPARE(script_test::textsOf(script_test::callGlobal(engine, QStringLiteral("helper"),
                                                          QStringLiteral("getListOfAllEnums"), {},
                                                          model.project.get())),
             (QStringList{"20|shop::color", "21|shop::empty"}));
}

// The model is available to the helper functions only while a call for a project runs. The first
// check reads what the script stored while it was loading, and stays empty even though this later
// call does pass a project.
void ScriptHelperTest::outsideCustomProcessTheModelIsEmpty()
{
    const script_test::script_model model;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));

    // While the top level ran, and through a call without project.
    QCOMPARE(script_test::callGlobal(engine, QStringLiteral("atLoad"), QString(), {}, model.project.get()),
             QJsonValue(QJsonArray()));
    // No project is passed, so an id that exists in the current project still finds nothing: the
    // project has to come with the call itself.
    QCOMPARE(script_test::callGlobal(engine, QStringLiteral("helper"), QStringLiteral("getEntityDetails"),
                                     helperArgs({"11"})),
             QJsonValue(QJsonArray()));
    // Called from the program between two calls.
    QVERIFY(engine.getEntityDetails(QStringLiteral("11")).isEmpty());
    // A call with a project has already run on this engine. These empty answers show that nothing
    // of its model is left behind for callers outside a script.
    QVERIFY(engine.getPropertyDetails(QStringLiteral("110")).isEmpty());
    QVERIFY(engine.getEnumerationDetails(QStringLiteral("20")).isEmpty());
    QVERIFY(engine.getEntityMetaData(QStringLiteral("11"), QStringLiteral("owner")).isEmpty());
    QVERIFY(engine.getPropertyMetaData(QStringLiteral("110"), QStringLiteral("hint")).isEmpty());
    QVERIFY(engine.getListOfAllEntities().isEmpty());
    QVERIFY(engine.getListOfAllEnums().isEmpty());
}

void ScriptHelperTest::aPropertyAddedAfterTheCacheWasBuiltWaitsForTheNextLoad()
{
    const script_test::script_model model;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));
    // Asks with the project each time, so an empty answer can only mean that the property is
    // unknown and not that the model is out of reach.
    const auto details = [&](const QString &id) {
        return script_test::textsOf(script_test::callGlobal(engine, QStringLiteral("helper"),
                                                            QStringLiteral("getPropertyDetails"), helperArgs({id}),
                                                            model.project.get()));
    };
    // This lookup has to come before the property is added, because it builds the cache. Otherwise
    // the cache would be built later and already contain 130.
    QCOMPARE(details(QStringLiteral("110")).size(), 35);

    entity_test::addProperty(model.customer, entity_test::plainProperty(QStringLiteral("added"), 130, 3));

    // The property is in the model by now, but the lookup still uses the earlier cache. Loading
    // the script again drops it, after which the same id is found.
    QVERIFY(details(QStringLiteral("130")).isEmpty());
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));
    // value() gives an empty text when the list is too short, so a failed lookup shows as a failed
    // comparison and not as an invalid access.
    QCOMPARE(details(QStringLiteral("130")).value(1), QStringLiteral("shop::customer::added"));
}

void ScriptHelperTest::printWritesADebugLine()
{
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, directory.path()));
    // Started after the script is loaded, so that only output of the call below can be counted.
    // The count must be exactly one: a line printed twice fails as well.
    const tvltest::DebugCapture capture;

    script_test::callGlobal(engine, QStringLiteral("helper"), QStringLiteral("print"), helperArgs({"traced"}));

    QCOMPARE(capture.count(QStringLiteral("[CustomScript] traced")), 1);
}

void ScriptHelperTest::environmentVariablesRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("an ASCII value") << "plain";
    // "é" exists in Latin-1 but "€" does not, so a conversion through Latin-1 on either side would
    // lose the second character.
    QTest::newRow("a value beyond Latin-1 comes back unchanged") << QStringLiteral("é€");
}

void ScriptHelperTest::environmentVariablesRoundTrip()
{
    QFETCH(QString, value);
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, directory.path()));

    const QJsonValue set = script_test::callGlobal(engine, QStringLiteral("helper"),
                                                   QStringLiteral("setEnvironmentVariable"),
                                                   helperArgs({"TVL_SCRIPT_HELPER_VALUE", value}));
    const QJsonValue read = script_test::callGlobal(engine, QStringLiteral("helper"),
                                                    QStringLiteral("getEnvironmentVariable"),
                                                    helperArgs({"TVL_SCRIPT_HELPER_VALUE"}));
    // The variable belongs to the whole process. It is removed before the comparisons, because a
    // failing one returns at once and would leave it set for the next row.
    qunsetenv("TVL_SCRIPT_HELPER_VALUE");

    QCOMPARE(set, QJsonValue(true));
    QCOMPARE(read.toString(), value);
    // A variable that was not set reads as an empty text.
    QCOMPARE(engine.getEnvironmentVariable(QStringLiteral("TVL_SCRIPT_HELPER_UNSET")), QString());
}

void ScriptHelperTest::globalAndProjectSettings()
{
    const context_test::app_data_dir data;
    const script_test::script_model model;
    {
        // Loads the installation settings, then makes the project file current again.
        const context::ctx_scoped global(context::ctx_global::getSingleton());
    }
    // The project settings are read from this object, so the project needs one before the script
    // asks for them.
    model.project->setParams(std::make_shared<model::project_params>(1));
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location()));

    // No project is passed to either settings call, and both still answer: unlike the object
    // details, settings do not depend on the project of the call.
    const QJsonDocument global = helperJsonOf(
        script_test::callGlobal(engine, QStringLiteral("helper"), QStringLiteral("getTvlGlobalSettingsJson"))
            .toString());
    const QJsonDocument project = helperJsonOf(
        script_test::callGlobal(engine, QStringLiteral("helper"), QStringLiteral("getTvlProjectSettingsJson"))
            .toString());

    QVERIFY(global.isObject());
    QCOMPARE(global.object().value(QStringLiteral("entity_width")).toInt(), 150);
    QVERIFY(project.isObject());
    QVERIFY(project.object().contains(QStringLiteral("table_name_prefix")));
}

// Neither a model nor global settings are set up here, and init() gave fresh contexts. Each
// function then answers with a plain sentence in place of JSON, which a script has to expect
// before it parses the result.
void ScriptHelperTest::settingsWithoutTheirSource()
{
    const QTemporaryDir directory;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, directory.path()));

    QCOMPARE(engine.getTvlGlobalSettingsJson(), QStringLiteral("No Tavrelo global settings found"));
    QCOMPARE(engine.getTvlProjectSettingsJson(), QStringLiteral("No Tavrelo project settings found"));
    QCOMPARE(engine.getTvlPluginSetingsJson(), QStringLiteral("No plugin associated to Javascript engine"));
    ScriptHelperPlugin plugin;
    // The plugin is handed over when the script is loaded, so a second load is needed. The answer
    // then changes from the missing plugin to the missing project, which shows that the plugin is
    // checked first.
    QVERIFY(script_test::loadCallScript(engine, directory.path(), &plugin));
    QCOMPARE(engine.getTvlPluginSetingsJson(), QStringLiteral("No project found"));
}

void ScriptHelperTest::pluginSettings()
{
    const script_test::script_model model;
    ScriptHelperPlugin plugin;
    tools::custom_javascript engine;
    QVERIFY(script_test::loadCallScript(engine, model.file.location(), &plugin));
    // With a plugin and a project but no records the answer is an empty JSON array, not one of the
    // sentences used when a source is missing.
    QCOMPARE(helperJsonOf(engine.getTvlPluginSetingsJson()), QJsonDocument(QJsonArray()));
    QList<long> ids;
    // The record of the other plugin is inserted between the two that count, so a result that
    // ignored the guid would have three rows and the wrong second one.
    for (const auto &[guid, key] : {std::pair{"{script-helper-guid}", "first"}, std::pair{"{other-guid}", "other"},
                                    std::pair{"{script-helper-guid}", "second"}}) {
        model::plugin_params record;
        record.setGuid(QString::fromLatin1(guid));
        record.setParamKey(QString::fromLatin1(key));
        record.setParamValue(QStringLiteral("value of ") + QString::fromLatin1(key));
        // The insert returns an error object, which is not valid when there was no error; hence
        // the negation.
        QVERIFY(!record.kzInsert({}, nullptr, false).isValid());
        // Read after the insert, which gives the record its id.
        ids << record.getId();
    }

    const QJsonDocument settings = helperJsonOf(
        script_test::callGlobal(engine, QStringLiteral("helper"), QStringLiteral("getTvlPluginSetingsJson"))
            .toString());

    const QJsonArray rows = settings.array();
    QCOMPARE(rows.size(), 2);
    // Each row pairs the record's id, under "key", with its fields, under "value". The two rows
    // must be the first and third record inserted, in that order.
    QCOMPARE(rows.at(0).toObject().value(QStringLiteral("key")).toInteger(), qint64(ids.at(0)));
    QCOMPARE(rows.at(1).toObject().value(QStringLiteral("key")).toInteger(), qint64(ids.at(2)));
    // The fields are named after the record's columns; the parameter's own name is under
    // "param_key" and is not the "key" of the row.
    const QJsonObject second = rows.at(1).toObject().value(QStringLiteral("value")).toObject();
    QCOMPARE(second.value(QStringLiteral("plugin_guid")).toString(), QStringLiteral("{script-helper-guid}"));
    QCOMPARE(second.value(QStringLiteral("param_key")).toString(), QStringLiteral("second"));
}

TVL_TEST_CLASS(ScriptHelperTest);
#include "script_helper_test.moc"
