// A write that rolls back leaves no database-given id on the objects in
// memory: whatever ends the transaction with an error (the call itself, a
// later call of the same session, an outer session or transaction), the
// objects it inserted get their previous id back, so that the next save
// inserts them again instead of updating rows that do not exist.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/relations/graph_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace write_test;

namespace {

// An item that shared pointers own and can tell it (the form of the model's
// classes). Its first base is the item, so an item's members read it.
class shared_item : public item, public std::enable_shared_from_this<shared_item>
{
public:
    using item::item;
};

// Shared by the functions that write and by the data rows, which compare its text, so a failure
// added on purpose can be told from a real one.
const QSqlError kLaterFailure(QStringLiteral("a later step failed"), QString(),
                              QSqlError::StatementError);

// Writes the items (all new) in the given way.
QSqlError writeItems(const QString &form, ItemList &items, const QSqlDatabase &connection)
{
    ItemCollection keyed = toCollection(items);
    // The write functions take a pointer to a connection that is not const, hence the copy. Copies
    // of a QSqlDatabase refer to the same connection.
    QSqlDatabase given = connection;
    if (form == QLatin1String("insert one"))
        return kz::dao::insert(*items.first());
    if (form == QLatin1String("insert list"))
        return kz::dao::insert(items);
    if (form == QLatin1String("insert collection"))
        return kz::dao::insert(keyed);
    if (form == QLatin1String("save one"))
        return kz::dao::save(*items.first());
    if (form == QLatin1String("save list"))
        return kz::dao::save(items);
    // The session collects the result of each insert, and the error added last makes it roll back
    // when it is destroyed on return. The error to return is taken before that, and the caller
    // looks at the ids after it.
    if (form == QLatin1String("session, a later step fails")) {
        kz::KzSession session;
        for (const std::shared_ptr<item> &object : items)
            session += kz::dao::insert(*object, session.database());
        session += kLaterFailure;
        return session.firstError();
    }
    // The inner session closes with success, yet its rows depend on the outer one. The previous
    // ids therefore have to be remembered past inner.close(), until the outer session ends.
    if (form == QLatin1String("nested session, the outer one fails later")) {
        kz::KzSession outer;
        {
            kz::KzSession inner(*outer.database());
            for (const std::shared_ptr<item> &object : items)
                inner += kz::dao::save(*object, inner.database());
            if (!inner.close())
                return inner.firstError();
        }
        outer += kLaterFailure;
        return outer.firstError();
    }
    // The insert succeeds inside a transaction that it did not open, and the ids must come back
    // when that outer transaction is undone. A failure of the insert itself is returned first, so
    // it is not hidden by the later one.
    if (form == QLatin1String("caller's transaction, a later step fails")) {
        kz::KzTransactionScope outer(given);
        const QSqlError result = kz::dao::insert(items, &given);
        (void)outer.finish(false); // rolled back on purpose
        return result.isValid() ? result : kLaterFailure;
    }
    // The counterpart to the failing sessions: close() commits, so the ids have to stay.
    if (form == QLatin1String("session that commits")) {
        kz::KzSession session;
        for (const std::shared_ptr<item> &object : items)
            session += kz::dao::insert(*object, session.database());
        session.close();
        return session.firstError();
    }
    // Remaining forms insert on the caller's connection with no transaction open.
    return kz::dao::insert(items, &given);
}

// The graph classes with ids that the database numbers, while it lives.
class NumberedGraphIds
{
public:
    // The switch is made on descriptors shared through singletons, so the destructor has to turn
    // it off again or later tests would inherit it. Copying is forbidden because the end of a copy
    // would turn numbering off too early.
    NumberedGraphIds() { setAutoIncrement(true); }
    ~NumberedGraphIds() { setAutoIncrement(false); }

    NumberedGraphIds(const NumberedGraphIds &) = delete;
    NumberedGraphIds &operator=(const NumberedGraphIds &) = delete;

private:
    static void setAutoIncrement(bool on)
    {
        idOf<graph_test::project>()->setAutoIncrement(on);
        idOf<graph_test::entity>()->setAutoIncrement(on);
        idOf<graph_test::attribute>()->setAutoIncrement(on);
    }

    template <class T>
    static kz::JzDataMember *idOf()
    {
        return kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getDataMemberX()->getId();
    }
};

// A new project "p" with the new entities "e1" and "e2", each with one new
// property ("e1p", "e2p"); every child points to its owner. All ids are 0.
std::shared_ptr<graph_test::project> newGraph()
{
    using namespace graph_test;
    auto owner = made<project>(0, QStringLiteral("p"));
    owner->m_entities = std::make_shared<EntityCollection>();
    for (const char *name : {"e1", "e2"}) {
        auto child = made<entity>(0, QLatin1String(name));
        child->m_project = owner;
        auto property = made<attribute>(0, QLatin1String(name) + QLatin1Char('p'));
        property->m_entity = child;
        child->m_properties = std::make_shared<PropertyCollection>();
        // Keys are the count plus 1, because all ids are still 0 and would collide as keys. The
        // entities get the keys 1 and 2 in the same way.
        child->m_properties->insert(child->m_properties->count() + 1, property);
        owner->m_entities->insert(owner->m_entities->count() + 1, child);
    }
    return owner;
}

// The graph's entities, in order.
QList<std::shared_ptr<graph_test::entity>> entitiesOf(const graph_test::project &owner)
{
    QList<std::shared_ptr<graph_test::entity>> entities;
    for (long i = 0; i < owner.m_entities->count(); ++i)
        entities.append(owner.m_entities->getByPosition(i));
    return entities;
}

// The ids of the project, then of each entity followed by its property.
QList<long> idsOf(const graph_test::project &owner)
{
    // The order is project, e1, e1p, e2, e2p. A fully stored graph in an empty database gives 1,
    // 1, 1, 2, 2.
    QList<long> ids{owner.m_id};
    for (const auto &child : entitiesOf(owner))
        ids << child->m_id << child->m_properties->getByPosition(0)->m_id;
    return ids;
}

// Drops the links from children to owners, so that the graph is freed.
void release(graph_test::project &owner)
{
    for (const auto &child : entitiesOf(owner)) {
        child->m_project.reset();
        child->m_properties->getByPosition(0)->m_entity.reset();
    }
}

// Writes the graph in the given way.
QSqlError writeGraph(const QString &form, graph_test::project &owner)
{
    const QList<QString> down{QStringLiteral("list_properties")};
    QList<std::shared_ptr<graph_test::entity>> entities = entitiesOf(owner);
    // Only the first entity is written. The relation "project_id" brings in its new project and
    // "list_properties" its property, so three objects get ids in one call.
    if (form == QLatin1String("insert with relations")) {
        return kz::dao::insert_with_relation({QStringLiteral("project_id"), down.first()},
                                             *entities.first());
    }
    // The project goes first so that the entities can refer to its id. The session is tested
    // before each entity, so nothing more is written after the first error. With e2p refused, e1
    // and e1p were already stored and must lose their ids too.
    if (form == QLatin1String("inserts with relations in one session")) {
        kz::KzSession session;
        session += kz::dao::insert(owner, session.database());
        for (const auto &child : entities)
            if (session.isValid())
                session += kz::dao::insert_with_relation(down, *child, session.database());
        return session.firstError();
    }
    // Writes the same graph, but the entities go through a single container call inside the
    // session.
    if (form == QLatin1String("save with relations of a container in one session")) {
        kz::KzSession session;
        session += kz::dao::save(owner, session.database());
        if (session.isValid())
            session += kz::dao::save_with_relation(down, entities, session.database());
        return session.firstError();
    }
    // The save itself succeeds for the whole graph; only the error added afterwards undoes it.
    if (form == QLatin1String("recursive save in a session that fails later")) {
        kz::KzSession session;
        session += kz::dao::save_with_relation_recursive(owner, kz::dao::save_mode::e_save_insert,
                                                         session.database());
        session += kLaterFailure;
        return session.firstError();
    }
    // Given no connection, the recursive save has to undo its own work when a property is refused.
    return kz::dao::save_with_relation_recursive(owner);
}

} // namespace

// The first two tests go through the public write functions, for flat items and for a graph of
// owners and children. The third runs the restoring step on its own, to fix what it does when the
// object's owners are gone.
class IdRollbackTest : public QObject
{
    Q_OBJECT

private slots:
    void aRolledBackInsertGivesTheIdBack_data();
    void aRolledBackInsertGivesTheIdBack();
    void aRolledBackGraphGivesEveryIdBack_data();
    void aRolledBackGraphGivesEveryIdBack();
    void theStepLeavesAnObjectWhoseOwnersAreGone_data();
    void theStepLeavesAnObjectWhoseOwnersAreGone();
};

TVL_TEST_CLASS(IdRollbackTest);

void IdRollbackTest::aRolledBackInsertGivesTheIdBack_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<long>>("ids");

    const QStringList one{"n"};
    const QStringList three{"x", "y", "z"};
    const QStringList badLast{"x", "y", "bad"};
    // The after-insert trigger fails once the row exists and the object has its id, so there is an
    // id to give back.
    QTest::newRow("insert of one object: its after-insert step fails")
        << "insert one" << QStringList{"bad"} << "trigger failed" << QList<long>{0};
    // "x" and "y" were inserted without error, but their rows go with the transaction, so their
    // ids must go as well.
    QTest::newRow("insert of a list: the last element fails")
        << "insert list" << badLast << "trigger failed" << QList<long>{0, 0, 0};
    QTest::newRow("insert of a keyed collection: the last element fails")
        << "insert collection" << badLast << "trigger failed" << QList<long>{0, 0, 0};
    QTest::newRow("save of one new object: its insert fails after the id")
        << "save one" << QStringList{"bad"} << "trigger failed" << QList<long>{0};
    QTest::newRow("save of a list: the last new element fails")
        << "save list" << badLast << "trigger failed" << QList<long>{0, 0, 0};
    QTest::newRow("inserts in a session that fails later")
        << "session, a later step fails" << three << kLaterFailure.text()
        << QList<long>{0, 0, 0};
    QTest::newRow("saves in an inner session that succeeds, the outer one fails later")
        << "nested session, the outer one fails later" << three << kLaterFailure.text()
        << QList<long>{0, 0, 0};
    QTest::newRow("inserts on the caller's connection inside its failing transaction")
        << "caller's transaction, a later step fails" << one << kLaterFailure.text()
        << QList<long>{0};
    // The stored item "a" holds id 1, so the three new ones get 2, 3 and 4.
    QTest::newRow("a session that commits keeps the ids")
        << "session that commits" << three << QString() << QList<long>{2, 3, 4};
    // No transaction covers the call, so nothing is undone. Even "bad" keeps its row and id 4,
    // since its trigger fails after the insert.
    QTest::newRow("the caller's connection without a transaction keeps what was written")
        << "caller's connection" << badLast << "trigger failed" << QList<long>{2, 3, 4};
}

// After the failure, saving the same objects again writes their rows: none
// of them is taken for stored.
void IdRollbackTest::aRolledBackInsertGivesTheIdBack()
{
    QFETCH(QString, form);
    QFETCH(QStringList, names);
    QFETCH(QString, error);
    QFETCH(QList<long>, ids);

    const WriteDatabase database;
    // Takes id 1, so that ids given to the new objects start at 2.
    database.storeItems({QStringLiteral("a")});
    onTrigger(QStringLiteral("afterInsert"), QStringLiteral("bad"), failing());
    ItemList items = itemList(names);

    const QSqlError result = writeItems(form, items, database.connection());

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(idsOf(items), ids);
    // No form may leave a transaction open on the connection, or the save below would run inside
    // it.
    QVERIFY(!kz::KzTransactionScope::isInTransaction(database.connection()));

    // Clears the failing action, so that "bad" can be saved this time.
    onTrigger(QStringLiteral("afterInsert"), QStringLiteral("bad"), TriggerAction());
    QVERIFY(!kz::dao::save(items).isValid());
    // Holds for both outcomes. Objects back at 0 are inserted now, and those that kept an id
    // already have their row, so three names give 1 + 3 = 4 rows. A stale id would lead to an
    // update without a row and a lower count.
    QCOMPARE(database.rows(QStringLiteral("t_item")), 1 + static_cast<int>(names.count()));
    for (const std::shared_ptr<item> &object : items)
        QVERIFY(object->m_id > 1);
}

void IdRollbackTest::aRolledBackGraphGivesEveryIdBack_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("error");

    // The refused name is that of a property whose insert the database rejects, and the error text
    // repeats it.
    QTest::newRow("insert with relations: the new parent and the object, a child refused")
        << "insert with relations" << "e1p" << "refused e1p";
    QTest::newRow("inserts with relations in one session: the last property refused")
        << "inserts with relations in one session" << "e2p" << "refused e2p";
    QTest::newRow("save with relations of a container in one session: the last property refused")
        << "save with relations of a container in one session" << "e2p" << "refused e2p";
    QTest::newRow("recursive save: the last property refused")
        << "recursive save" << "e2p" << "refused e2p";
    // No insert is refused here: all five objects get an id before the session fails.
    QTest::newRow("recursive save in a session that fails later")
        << "recursive save in a session that fails later" << QString()
        << kLaterFailure.text();
}

void IdRollbackTest::aRolledBackGraphGivesEveryIdBack()
{
    QFETCH(QString, form);
    QFETCH(QString, refused);
    QFETCH(QString, error);

    // Declared before the database, so numbering is on while the database is set up and is turned
    // off only after it is gone.
    const NumberedGraphIds numbered;
    const graph_test::GraphDatabase database;
    if (!refused.isEmpty())
        database.refuse(QStringLiteral("INSERT"), QStringLiteral("t_property"),
                        QStringLiteral("name"), refused);
    const std::shared_ptr<graph_test::project> owner = newGraph();

    const QSqlError result = writeGraph(form, *owner);

    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    // Objects that the form did not reach still have their first 0, and the others must be back at
    // it.
    QCOMPARE(idsOf(*owner), (QList<long>{0, 0, 0, 0, 0}));
    QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM t_entity")), QStringList{"0"});

    // The trigger exists only in the rows that refuse a name, hence IF EXISTS. It has to go before
    // the graph can be saved completely.
    database.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_INSERT_t_property"));
    const QSqlError again = kz::dao::save_with_relation_recursive(*owner);
    QVERIFY2(!again.isValid(), qPrintable(again.text()));
    // Numbering starts at 1 again because the rolled back rows are gone: project 1, e1 and e1p 1,
    // e2 and e2p 2.
    QCOMPARE(idsOf(*owner), (QList<long>{1, 1, 1, 2, 2}));
    // The joins show that the foreign keys follow the ids of the second save; a key left from the
    // first attempt would lose its row from the result.
    QCOMPARE(database.rows(QStringLiteral(
                 "SELECT e.name, p.name FROM t_entity e JOIN t_property p ON p.entity_id = e.id "
                 "JOIN t_project o ON o.id = e.project_id ORDER BY e.id")),
             (QStringList{"e1 e1p", "e2 e2p"}));
    release(*owner);
}

void IdRollbackTest::theStepLeavesAnObjectWhoseOwnersAreGone_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("ownerAlive");
    QTest::addColumn<long>("idAfter");

    QTest::newRow("owned by a shared pointer that lives: the id comes back")
        << true << true << 0L;
    // The 7 is the id the object held before the step, so finding it unchanged means that nothing
    // was written.
    QTest::newRow("owned by shared pointers that are gone: the object is left alone")
        << true << false << 7L;
    // An object that had no shared owner when the step was made differs from one whose owners have
    // gone since: here the step writes.
    QTest::newRow("owned by no shared pointer: the id comes back") << false << false << 0L;
}

// The objects that shared pointers own can die before the transaction of
// their insert ends. Here the owner frees nothing, so a write into the object
// after its owners are gone would show.
void IdRollbackTest::theStepLeavesAnObjectWhoseOwnersAreGone()
{
    QFETCH(bool, shared);
    QFETCH(bool, ownerAlive);
    QFETCH(long, idAfter);

    kz::JzDataMember *id =
        kz::KzSingleton<kz::KzClass<item>>::getSingleton()->getDataMemberX()->getId();
    shared_item object(0, QStringLiteral("n"));
    // The deleter does nothing, so owner.reset() ends the shared ownership while the object on the
    // stack stays readable for the last check.
    auto owner = shared ? std::shared_ptr<shared_item>(&object, [](shared_item *) {}) : nullptr;
    // The step is made while the owner still lives and carries the previous id 0. Made after the
    // reset, it would find an object without an owner, which is another case.
    const std::function<void()> step =
        kz::dao::detail::restoreIdStep(id, object, QVariant::fromValue(0L));
    // Plays the part of the insert that gives the object an id after the step was made.
    object.m_id = 7;
    if (!ownerAlive)
        owner.reset();

    step();

    QCOMPARE(object.m_id, idAfter);
}

#include "id_rollback_test.moc"
