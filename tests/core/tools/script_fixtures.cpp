#include "core/tools/script_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/model/entity.h"
#include "core/model/entity_fixtures.h"
#include "core/model/enumeration.h"
#include "core/model/project.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"
#include "core/tools/custom_javascript.h"

#include <QDir>
#include <QFile>

namespace script_test {

QByteArray scriptSource(const QString &name)
{
    QFile file(QStringLiteral(TVL_TEST_SCRIPT_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("cannot read the test script '%s'", qPrintable(file.fileName()));
    return file.readAll();
}

QString writeScript(const QString &directory, const QString &name, const QByteArray &content)
{
    const QString path = QDir(directory).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qWarning("cannot write the script '%s'", qPrintable(path));
    return path;
}

script_model::script_model() : project(context::ctx_project::getProject())
{
    base = entity_test::makeEntity(10, QStringLiteral("shop"), QStringLiteral("base"));
    entity_test::addProperty(base, entity_test::keyProperty(QStringLiteral("base_id"), 100));

    customer = entity_test::makeEntity(12, QStringLiteral("shop"), QStringLiteral("customer"));
    customer->setTableName(QString());
    customerId = entity_test::addProperty(customer, entity_test::keyProperty(QStringLiteral("customer_id"), 120));
    entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("name"), 121, 1))
        ->setColumnName(QStringLiteral("first|last"));
    note = entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("note"), 122, 2));
    note->setType(nullptr);
    note->setMetaData(QStringLiteral("hint"), QStringLiteral("untyped"));

    order = entity_test::makeEntity(11, QStringLiteral("shop"), QStringLiteral("order"));
    order->setParent(base);
    order->setTriggerAfterInsert(true);
    label = entity_test::addProperty(order, entity_test::plainProperty(QStringLiteral("label"), 110, 1));
    label->setMetaData(QStringLiteral("hint"), QStringLiteral("short"));
    customerLink =
        entity_test::addProperty(order, entity_test::relationProperty(QStringLiteral("customer"), customer, 111, 2));
    customerLink->getRelation()->setType(model::relationship::many_to_one);
    customerLink->getRelation()->setForeignKey(QStringLiteral("customer_fk"));

    auto entities = std::make_shared<model::list_of_entity>();
    for (const model::entity_ptr &each : {base, order, customer}) {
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

} // namespace script_test
