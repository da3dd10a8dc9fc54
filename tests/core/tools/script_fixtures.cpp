/*
 * Builds what the script tests share: a clean run state, script files on disk, a small project
 * model in memory and a way to call one script function. A test usually restarts the run, loads
 * call.js into an engine through loadCallScript(), and then uses callGlobal(), which describes the
 * call as JSON text and parses the JSON that comes back. Problems are reported as warnings and the
 * functions still return, so a broken step also shows up as an empty or false result in the
 * calling test.
 */
#include "core/tools/script_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/trust_service.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace script_test {

void restartScriptRun(bool trustEverything)
{
    context_test::restartContexts();
    // The reset comes before the switch is set, because it clears the switches.
    tools::trust_service::instance().resetForTests();
    tools::trust_service::instance().setExplicitTrust(trustEverything);
}

QByteArray scriptSource(const QString &name)
{
    QFile file(QStringLiteral(TVL_TEST_SCRIPT_DIR "/") + name);
    // After the warning readAll() gives an empty array, so the caller goes on with an empty
    // script.
    if (!file.open(QIODevice::ReadOnly))
        qWarning("cannot read the test script '%s'", qPrintable(file.fileName()));
    return file.readAll();
}

QString writeScript(const QString &directory, const QString &name, const QByteArray &content)
{
    const QString path = QDir(directory).filePath(name);
    QFile file(path);
    // A short write, on a full disk for instance, is reported like a failed open. The path is
    // returned in both cases.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qWarning("cannot write the script '%s'", qPrintable(path));
    return path;
}

// Members are initialised in the order of their declaration, so `file` has already made its
// project current when getProject() asks for it.
script_model::script_model() : project(context::ctx_project::getProject())
{
    base = entity_test::makeEntity(10, QStringLiteral("shop"), QStringLiteral("base"));
    entity_test::addProperty(base, entity_test::keyProperty(QStringLiteral("base_id"), 100));

    customer = entity_test::makeEntity(12, QStringLiteral("shop"), QStringLiteral("customer"));
    customer->setTableName(QString());
    customerId = entity_test::addProperty(customer, entity_test::keyProperty(QStringLiteral("customer_id"), 120));
    const model::property_ptr name =
        entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("name"), 121, 1));
    // A property stored in two columns has their names in one text, separated by a bar.
    name->setColumnName(QStringLiteral("first|last"));
    name->setAccessibility(model::property::accessibility_private);
    note = entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("note"), 122, 2));
    // Without a type the property has no details to report, while its meta data must stay
    // readable; the tests check both.
    note->setType(nullptr);
    note->setMetaData(QStringLiteral("hint"), QStringLiteral("untyped"));

    order = entity_test::makeEntity(11, QStringLiteral("shop"), QStringLiteral("order"));
    // The entity has a parent and no key property, so a script asking for its key has to be given
    // the one of "base", 100.
    order->setParent(base);
    order->setTriggerAfterInsert(true);
    order->setMetaData(QStringLiteral("owner"), QStringLiteral("sales"));
    label = entity_test::addProperty(order, entity_test::plainProperty(QStringLiteral("label"), 110, 1));
    label->setMetaData(QStringLiteral("hint"), QStringLiteral("short"));
    customerLink =
        entity_test::addProperty(order, entity_test::relationProperty(QStringLiteral("customer"), customer, 111, 2));
    customerLink->getRelation()->setType(model::relationship::many_to_one);
    customerLink->getRelation()->setForeignKey(QStringLiteral("customer_fk"));

    auto entities = std::make_shared<model::list_of_entity>();
    for (const model::entity_ptr &each : {base, order, customer}) {
        // The link back to the project is set on each object in addition to placing it in the
        // project's list, which is keyed by id.
        each->setProject(project);
        entities->insert(each->getId(), each);
    }
    project->setListOfAllEntities(entities);

    color = std::make_shared<model::enumeration>(20);
    color->setNamespace(QStringLiteral("shop"));
    color->setName(QStringLiteral("color"));
    color->addOrModifyKeyValue(QStringLiteral("red"), QStringLiteral("1"));
    color->addOrModifyKeyValue(QStringLiteral("green"), QStringLiteral("2"));
    color->setMetaData(QStringLiteral("doc"), QStringLiteral("palette"));
    empty = std::make_shared<model::enumeration>(21);
    empty->setNamespace(QStringLiteral("shop"));
    empty->setName(QStringLiteral("empty"));
    auto enumerations = std::make_shared<model::list_of_enumeration>();
    for (const model::enumeration_ptr &each : {color, empty}) {
        each->setProject(project);
        enumerations->insert(each->getId(), each);
    }
    project->setListOfAllEnums(enumerations);
}

script_model::~script_model() = default;

kz_bool callScript(tools::custom_javascript &engine, const QString &defaultValue, model::project *project)
{
    return engine.executeScript(project, nullptr, nullptr, nullptr,
                                {{QStringLiteral("default_value"), defaultValue}});
}

bool loadCallScript(tools::custom_javascript &engine, const QString &directory, plugin::base_interface *plugin)
{
    // call.js is written anew on each load, so a test may load twice into the same directory and
    // engine.
    const kz_bool loaded = engine.initEngine(
        writeScript(directory, QStringLiteral("call.js"), scriptSource(QStringLiteral("call.js"))), plugin);
    if (!loaded)
        qWarning("call.js did not load: %s", qPrintable(loaded.getDescription()));
    return loaded;
}

QJsonValue callGlobal(tools::custom_javascript &engine, const QString &object, const QString &name,
                      const QJsonArray &args, model::project *project)
{
    // For example, asking "file" for "exists" with one path gives
    // {"args":["/tmp/x"],"name":"exists","object":"file"}, which travels as the script's
    // "default_value".
    const QJsonObject call{{QStringLiteral("object"), object}, {QStringLiteral("name"), name},
                           {QStringLiteral("args"), args}};
    const kz_bool result =
        callScript(engine, QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)), project);
    // Only warns: the description is still parsed below, and one that is not JSON gives an
    // undefined value, which reads as an empty text, list or false.
    if (!result)
        qWarning("%s.%s failed: %s", qPrintable(object), qPrintable(name), qPrintable(result.getDescription()));
    // Wrapped in an array, so that a text or a number parses too.
    return QJsonDocument::fromJson("[" + result.getDescription().toUtf8() + "]").array().at(0);
}

// A value that is not an array gives an empty list, and an element that is not a text gives an
// empty entry.
QStringList textsOf(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &each : value.toArray())
        texts << each.toString();
    return texts;
}

} // namespace script_test
