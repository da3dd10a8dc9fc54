// Groups of entities in a temporary project file: their fields, their link
// table, their entity list in memory and in JSON.

#include "core/model/model_test_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/group.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

// Each entity is stored under its own id and has nothing else set. An empty list of ids gives an
// empty list object, not a null pointer.
model::list_of_entity_ptr entitiesWithIds(const QList<long> &ids)
{
    auto entities = std::make_shared<model::list_of_entity>();
    for (long id : ids)
        entities->insert(id, std::make_shared<model::entity>(id));
    return entities;
}

// A null list gives no ids, the same as an empty one, because the pointer is tested in the loop
// condition. Tests that care about the difference must check the pointer itself. The ids come in
// position order.
QList<long> idsOf(const model::list_of_entity_ptr &entities)
{
    QList<long> ids;
    for (long i = 0; entities && i < entities->count(); ++i)
        ids.append(entities->getByPosition(i)->getId());
    return ids;
}

} // namespace

// A group's entity list is a shared pointer that may be null. The tests check when it is set,
// dropped, left out of equality and loaded, next to the plain fields that are always there.
class GroupTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewGroupHasNoEntityList();
    void terminateDropsTheEntityList();
    void equality_data();
    void equality();
    void fieldsAndLinkedEntitiesAreRead();
    void jsonWritesEntitiesByIdOnly();
};

TVL_TEST_CLASS(GroupTest);

void GroupTest::aNewGroupHasNoEntityList()
{
    model::group fresh;
    // The list of a new group is a null pointer rather than an empty list, so callers have to test
    // it before they use it.
    QVERIFY(!fresh.getListOfEntities());
    QCOMPARE(fresh.getId(), 0L);
    QCOMPARE(model::group(5).getId(), 5L);
}

void GroupTest::terminateDropsTheEntityList()
{
    model::group grouped;
    // The test keeps its own pointer to the list, which lets it look at the list after the group
    // has let go of it.
    const model::list_of_entity_ptr entities = entitiesWithIds({1, 2});
    grouped.setListOfEntities(entities);
    QCOMPARE(grouped.getListOfEntities(), entities);
    // terminate only gives up the group's hold on the list. The list itself is not emptied: it
    // still counts 2 for its other owner.
    grouped.terminate();
    QVERIFY(!grouped.getListOfEntities());
    QCOMPARE(entities->count(), 2L);
}

void GroupTest::equality_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("different entity lists take no part") << "entities" << true;
    QTest::newRow("a different name is unequal") << "name" << false;
    QTest::newRow("a different description is unequal") << "description" << false;
    QTest::newRow("a different id is unequal") << "id" << false;
}

void GroupTest::equality()
{
    QFETCH(QString, change);
    QFETCH(bool, equal);

    model::group one(3);
    model::group other(3);
    for (model::group *grouped : {&one, &other}) {
        grouped->setName(QStringLiteral("core"));
        grouped->setDescription(QStringLiteral("the core classes"));
    }
    // The two lists differ in every row: here {1} stands against {2, 3} in the "entities" row and
    // against no list in the others. The unequal results still come from the changed field, since
    // the first row shows that lists do not count.
    one.setListOfEntities(entitiesWithIds({1}));
    if (change == QLatin1String("entities"))
        other.setListOfEntities(entitiesWithIds({2, 3}));
    else if (change == QLatin1String("name"))
        other.setName(QStringLiteral("other"));
    else if (change == QLatin1String("description"))
        other.setDescription(QStringLiteral("other"));
    else
        other.setId(4);
    QCOMPARE(one == other, equal);
}

void GroupTest::fieldsAndLinkedEntitiesAreRead()
{
    model_database database;
    auto grouped = std::make_shared<model::group>();
    grouped->setName(QStringLiteral("core"));
    grouped->setDescription(QStringLiteral("the core classes"));
    // The insert has to come first, as the id it leaves in the group is used for the link rows and
    // for reading the group back.
    const QSqlError error = kz::dao::insert(*grouped);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    // Entity 11 exists but gets no link row, so it must not turn up in the group. A read that
    // ignored the link table would return all three.
    QVERIFY(database.exec("INSERT INTO t_entity (id, name) VALUES (10, 'a'), (11, 'b'), (12, 'c')"));
    QVERIFY(database.exec("INSERT INTO t_group_entity (group_id, entity_id) VALUES (?, 10), (?, 12)",
                          {qlonglong(grouped->getId()), qlonglong(grouped->getId())}));

    auto read = std::make_shared<model::group>(grouped->getId());
    // Relations are loaded by name, so "list_entities" has to be asked for here. Errors come back
    // as a QSqlError, which is valid when something went wrong.
    const QSqlError fetched =
        kz::dao::fetch_by_id_with_relation({QStringLiteral("list_entities")}, *read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(read->getName(), QStringLiteral("core"));
    QCOMPARE(read->getDescription(), QStringLiteral("the core classes"));
    // The ids are sorted first, so the test does not depend on the order in which linked entities
    // are read.
    QList<long> ids = idsOf(read->getListOfEntities());
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<long>{10, 12}));
}

void GroupTest::jsonWritesEntitiesByIdOnly()
{
    model::group grouped(2);
    grouped.setName(QStringLiteral("core"));
    // The entity gets a name that occurs nowhere else in the group, so finding "invoice" in the
    // text would mean that more than its id was written.
    auto named = std::make_shared<model::entity>(7);
    named->setName(QStringLiteral("invoice"));
    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(7, named);
    grouped.setListOfEntities(entities);

    const QJsonObject json = grouped.toJson_(QString()).toObject();
    const QString text = grouped.toJson(QString());
    QVERIFY(!text.contains(QStringLiteral("invoice")));
    QVERIFY(json.contains(QStringLiteral("list_entities")));

    model::group read;
    QVERIFY(read.fromJson(text, QString()));
    // The ids are compared on their own because the equality below ignores the entity list and
    // would hold even if the list had been lost.
    QCOMPARE(idsOf(read.getListOfEntities()), (QList<long>{7}));
    QVERIFY(read == grouped);
}

#include "group_test.moc"
