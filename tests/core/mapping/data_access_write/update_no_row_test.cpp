// An update with relations whose object has no row is an error, and the
// transaction that holds it is rolled back: the parents saved before it and
// the children after it are not written either.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/data_access_write/kz_dao_session_update.h"
#include "core/mapping/relations/graph_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_session.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace graph_test;

namespace {

// The stored entity 10 renamed "alpha2" and the entity 50 "omega" that has no
// row; both point to the stored project 1 renamed "demo2" and hold one new
// property (500 "a4" and 501 "o1").
QList<std::shared_ptr<entity>> storedAndUnstored()
{
    // Both children share this one project object, yet the container case expects "update project
    // demo2" twice: the parent is saved again for each element that points to it.
    auto renamed = made<project>(1, QStringLiteral("demo2"));
    QList<std::shared_ptr<entity>> entities;
    for (const auto &[id, name, property] :
         {std::tuple<long, const char *, long>{10, "alpha2", 500},
          std::tuple<long, const char *, long>{50, "omega", 501}}) {
        auto child = made<entity>(id, QLatin1String(name));
        child->m_project = renamed;
        auto owned = made<attribute>(property, QStringLiteral("p%1").arg(property));
        // The property's owner is a separate entity holding just the id. Pointing back to child
        // would close a ring of owning pointers, child to collection to property to child, that
        // never frees itself.
        owned->m_entity = made<entity>(id, QString());
        child->m_properties = std::make_shared<PropertyCollection>();
        child->m_properties->insert(property, owned);
        entities.append(child);
    }
    return entities;
}

} // namespace

class UpdateNoRowTest : public QObject
{
    Q_OBJECT

private slots:
    void anUpdateWithRelationsWithoutARowUndoesEverything_data();
    void anUpdateWithRelationsWithoutARowUndoesEverything();
};

TVL_TEST_CLASS(UpdateNoRowTest);

void UpdateNoRowTest::anUpdateWithRelationsWithoutARowUndoesEverything_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("journal");

    // Omega's property insert is absent from the journal, because an object's children are saved
    // after its own update and that update failed.
    QTest::newRow("one object: its parent saved first, then its own update fails")
        << "one" << QStringList{"update project demo2", "update entity omega"};
    // Alpha2 goes through completely, parent, own row, then property p500, before omega's update
    // finds no row; these are the writes the rollback has to take back.
    QTest::newRow("a container: the second element fails after the first was written")
        << "container"
        << QStringList{"update project demo2", "update entity alpha2", "insert property p500",
                       "update project demo2", "update entity omega"};
    QTest::newRow("a session's update: the session fails and rolls back")
        << "session" << QStringList{"update project demo2", "update entity omega"};
}

void UpdateNoRowTest::anUpdateWithRelationsWithoutARowUndoesEverything()
{
    QFETCH(QString, form);
    QFETCH(QStringList, journal);

    const GraphDatabase database;
    database.storeSample();
    QList<std::shared_ptr<entity>> entities = storedAndUnstored();
    const QList<QString> relations{QStringLiteral("project_id"),
                                   QStringLiteral("list_properties")};
    // The element without a row is the last one storedAndUnstored() appends; the one-object forms
    // use it alone.
    entity &omega = *entities.last();

    QSqlError result;
    if (form == QLatin1String("one")) {
        result = kz::dao::update_with_relation(relations, omega);
    } else if (form == QLatin1String("container")) {
        result = kz::dao::update_with_relation(relations, entities);
    } else {
        kz::KzSession session;
        result = session.update(omega, kz::KzSqlQuery(), {}, relations);
        QVERIFY(!session.isValid());
    }

    QVERIFY2(result.text().contains(QStringLiteral("No row updated")), qPrintable(result.text()));
    // The qualified name is needed since the fetched variable journal hides the function of that
    // name.
    QCOMPARE(graph_test::journal(), journal);
    // The old name "demo" shows that the parent's update, which did run according to the journal,
    // was undone.
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_project ORDER BY id")),
             (QStringList{"demo", "other"}));
    // One name for two ids: 50 still has no row, and 10 keeps "alpha" even where the container
    // form had already written "alpha2".
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_entity WHERE id IN (10, 50)")),
             QStringList{"alpha"});
    QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM t_property WHERE id >= 500")),
             QStringList{"0"});
}

#include "update_no_row_test.moc"
