// The project's schema check: one-to-many relationships whose foreign key
// names no stored property of the target entity (own properties, or plain
// and many-to-one properties of its base entities, whose columns the
// target's table carries too).

#include "core/context/ctx_project.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace model_test;

namespace {

model::entity_ptr newEntity(long id, const QString &name)
{
    const auto entity = std::make_shared<model::entity>(id);
    entity->setName(name);
    // The empty list has to be set here, because addProperty inserts into the list the entity
    // already has.
    entity->setListOfProperty(std::make_shared<model::list_of_property>());
    return entity;
}

model::property_ptr addProperty(const model::entity_ptr &owner, long id, const QString &name)
{
    const auto property = std::make_shared<model::property>(id, false);
    property->setName(name);
    property->setEntity(owner);
    // The list is keyed by the property's id, so the ids given to one owner have to differ.
    owner->getListOfProperty(false, true, false)->insert(id, property);
    return property;
}

// Makes the property carry a relationship of the kind to the target.
void relate(const model::property_ptr &carrier, model::relationship::type_relation kind,
            const QString &foreignKey, const model::entity_ptr &target)
{
    // The relationship's id is derived from its carrier's, so 11 gives 111 and 31 gives 131, and
    // the two never meet in a row.
    const auto relation = std::make_shared<model::relationship>(carrier->getId() + 100);
    relation->setType(kind);
    relation->setForeignKey(foreignKey);
    relation->setProperty(carrier);
    carrier->setRelation(relation);
    // The target belongs to the property's type and not to the relationship, so both have to be
    // set for the link to be complete.
    carrier->getType()->setEntity(target);
}

} // namespace

// Each row builds its project in memory and makes it the current one of the context, which is
// shared by the whole process.
class ProjectSchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void checkSchema_data();
    void checkSchema();
};

TVL_TEST_CLASS(ProjectSchemaTest);

// Runs after each row, failed ones included. The project is taken from the context and terminated
// before the context lets go of it; the test on the pointer covers a row that set none.
void ProjectSchemaTest::cleanup()
{
    if (const model::project_ptr project = context::ctx_project::getProject())
        project->terminate();
    context::ctx_project::setProject(nullptr);
}

void ProjectSchemaTest::checkSchema_data()
{
    // The kind travels as an int, which Qt can store in a column as it is, and is cast back where
    // the relationship is made.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("foreignKey");
    // Where "order_id" stands: "target", "unsaved target", "base",
    // "base many-to-one", "base many-to-many" or "nowhere".
    QTest::addColumn<QString>("place");
    QTest::addColumn<bool>("reported");

    const int oneToMany = model::relationship::one_to_many;
    QTest::newRow("a property of the target passes") << oneToMany << "order_id" << "target" << false;
    QTest::newRow("a plain property of the target's base passes")
        << oneToMany << "order_id" << "base" << false;
    QTest::newRow("a missing property is reported") << oneToMany << "order_id" << "nowhere" << true;
    // The property is in the target's list but has id 0, and an unsaved property doesn't count as
    // a column to point to.
    QTest::newRow("a property not saved yet is reported")
        << oneToMany << "order_id" << "unsaved target" << true;
    QTest::newRow("a many-to-one of the base passes")
        << oneToMany << "order_id" << "base many-to-one" << false;
    // A many-to-many relationship is held in a table between the two, so it gives the base's table
    // no column of that name.
    QTest::newRow("a many-to-many of the base is reported")
        << oneToMany << "order_id" << "base many-to-many" << true;
    QTest::newRow("names are compared case-sensitively")
        << oneToMany << "Order_ID" << "target" << true;
    // "nowhere" is the place that gets a one-to-many reported, so silence here comes from the kind
    // alone.
    for (const auto kind : {model::relationship::one_to_one, model::relationship::many_to_one,
                            model::relationship::many_to_many})
        QTest::newRow(qPrintable(QStringLiteral("kind %1 is never checked").arg(int(kind))))
            << int(kind) << "order_id" << "nowhere" << false;
}

void ProjectSchemaTest::checkSchema()
{
    QFETCH(int, kind);
    QFETCH(QString, foreignKey);
    QFETCH(QString, place);
    QFETCH(bool, reported);

    const auto project = std::make_shared<model::project>(1);
    context::ctx_project::setProject(project);
    const model::entity_ptr order = newEntity(1, QStringLiteral("Order"));
    const model::entity_ptr line = newEntity(2, QStringLiteral("Line"));
    const model::entity_ptr base = newEntity(3, QStringLiteral("Base"));
    // Line derives from Base, so a foreign key into Line may also be met by what Base holds.
    line->setParent(base);
    const auto entities = std::make_shared<model::list_of_entity>();
    for (const model::entity_ptr &entity : {order, line, base})
        entities->insert(entity->getId(), entity);
    project->setListOfAllEntities(entities);

    // Line has a property in every row, so "nowhere", which no branch below handles, still means a
    // list without the right name and not an empty one.
    addProperty(line, 20, QStringLiteral("label"));
    if (place == QLatin1String("target"))
        addProperty(line, 21, QStringLiteral("order_id"));
    else if (place == QLatin1String("unsaved target"))
        addProperty(line, 0, QStringLiteral("order_id"));
    else if (place == QLatin1String("base"))
        addProperty(base, 31, QStringLiteral("order_id"));
    else if (place == QLatin1String("base many-to-one"))
        relate(addProperty(base, 31, QStringLiteral("order_id")),
               model::relationship::many_to_one, QString(), order);
    else if (place == QLatin1String("base many-to-many"))
        relate(addProperty(base, 31, QStringLiteral("order_id")),
               model::relationship::many_to_many, QString(), order);
    // Order carries the relationship under test and Line is its target. Of the relationships built
    // here, this is the only one that can be one-to-many.
    relate(addProperty(order, 11, QStringLiteral("lines")),
           model::relationship::type_relation(kind), foreignKey, line);

    const QStringList expected =
        reported ? QStringList{"Relationship 1-n 'Order::lines' to 'Line' : foreign key '"
                               + foreignKey + "' not found in entity target"}
                 : QStringList();
    QCOMPARE(failureMessages(project->checkSchema()), expected);

    // An entity never saved is not checked.
    order->setId(0);
    // Order is the only possible source of a message, so with its id at 0 even the rows that
    // reported one now give none.
    QCOMPARE(project->checkSchema().count(), 0L);
}

#include "project_schema_test.moc"
