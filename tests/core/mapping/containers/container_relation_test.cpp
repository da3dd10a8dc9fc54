// Every keyed, hashed and ordered container as the holder of a one-to-many
// and of a many-to-many relation: saved with its owner, read back with it,
// and converted as a member (JSON, archive text); and by itself, inserted,
// fetched and deleted.

#include "core/mapping/containers/container_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>

using namespace container_test;

namespace {

// Lists the ids in a container, sorted because hashed containers have no fixed order and std::set
// orders these pointers by address. Duplicates stay in the list, so a book read twice as two
// objects shows as 1, 1, 2. A null element counts as -1, which no test uses as an id.
template <class Owner>
QList<long> heldIds(Owner &owner, const QString &key)
{
    QList<long> ids;
    withContainer(owner, key, [&](auto &container) {
        using traits = kz::dao::detail::KzDao_Container<std::decay_t<decltype(container)>>;
        traits::walk(container, [&](const book_ptr &element) {
            ids << (element ? element->m_id : -1L);
            return true;
        });
    });
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Puts a book into the container of that key. The id is passed as the key for sets as well as
// maps, so one call serves every container. The element must not be null, since its id is read
// here.
template <class Owner>
void hold(Owner &owner, const QString &key, const book_ptr &element)
{
    withContainer(owner, key, [&](auto &container) {
        using traits = kz::dao::detail::KzDao_Container<std::decay_t<decltype(container)>>;
        traits::add(container, QVariant::fromValue(element->m_id), element);
    });
}

template <class Owner>
kz::JzDataMember *memberOf(const QString &key)
{
    // The lookup goes by relation key, and the caller checks the result for null before using it.
    return kz::KzSingleton<kz::KzClass<Owner>>::getSingleton()->getDataMemberX()->get_WithDaoStrategy(key);
}

// One row per container, named by its key, so a test body runs once for each and a failure names
// the container. The `_data` functions call it because Qt Test pairs them with their test by that
// suffix.
void addKeyRows()
{
    QTest::addColumn<QString>("key");
    for (const QString &key : containerKeys())
        QTest::newRow(qPrintable(key)) << key;
}

} // namespace

// Each test that stores anything makes its own ContainerDatabase as a local, so every data row
// starts from empty tables and may reuse the same ids. The expected rows and ids depend on that.
class ContainerRelationTest : public QObject
{
    Q_OBJECT

private slots:
    void oneToManyReadsTheShelfsBooks_data() { addKeyRows(); }

    // Books stored with their shelf's id come back in the shelf's container,
    // each once; a save with the relation writes the books it holds.
    void oneToManyReadsTheShelfsBooks()
    {
        QFETCH(QString, key);
        ContainerDatabase database;
        auto stored = std::make_shared<shelf>();
        stored->m_id = 1;
        stored->m_name = QStringLiteral("top");
        QVERIFY(!kz::dao::insert(*stored).isValid());
        // Book 3 has no shelf and is the counterexample: a fetch that ignored shelf_id would
        // return 1, 2, 3 instead of 1, 2.
        for (const book_ptr &each : {newBook(1, QStringLiteral("one"), stored), newBook(2, QStringLiteral("two"), stored),
                                     newBook(3, QStringLiteral("elsewhere"))})
            QVERIFY(!kz::dao::insert(*each).isValid());

        // Only the id is set, so the name compared below can come only from the database.
        shelf read;
        read.m_id = 1;
        const QSqlError fetched = kz::dao::fetch_by_id_with_relation({key}, read);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QCOMPARE(read.m_name, QStringLiteral("top"));
        QCOMPARE(heldIds(read, key), QList<long>({1, 2}));
        // A container that was not asked for stays empty, although its relation uses the same
        // column. The probe is q_set, or std_set when q_set is itself the one under test.
        QCOMPARE(heldIds(read, QString::fromLatin1(key == QLatin1String("q_set") ? "std_set" : "q_set")), QList<long>());

        // Id 3 is already stored as "elsewhere" without a shelf. The save therefore has to change
        // that row, giving "3|moved|1", and not fail on the id or leave the old title.
        auto renamed = newBook(3, QStringLiteral("moved"), stored);
        hold(read, key, renamed);
        const QSqlError saved = kz::dao::save_with_relation({key}, read);
        QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
        QCOMPARE(database.rows(QStringLiteral("SELECT id, title, shelf_id FROM t_book ORDER BY id")),
                 QStringList({"1|one|1", "2|two|1", "3|moved|1"}));

        // A new object is read, since `read` already holds book 3 in memory and would prove
        // nothing about the stored rows.
        shelf again;
        again.m_id = 1;
        QVERIFY(!kz::dao::fetch_by_id_with_relation({key}, again).isValid());
        QCOMPARE(heldIds(again, key), QList<long>({1, 2, 3}));
        QVERIFY(!kz::dao::delete_by_id(again).isValid());
        QCOMPARE(database.rows(QStringLiteral("SELECT id FROM t_shelf")), QStringList());
    }

    void manyToManyLinksTheReadersBooks_data() { addKeyRows(); }

    // A save with the relation writes one link row per book held; a fetch
    // with it reads them back.
    void manyToManyLinksTheReadersBooks()
    {
        QFETCH(QString, key);
        ContainerDatabase database;
        reader lender;
        lender.m_id = 7;
        lender.m_name = QStringLiteral("ann");
        // The books are inserted before the save, so their rows exist when the links to them are
        // written.
        for (const book_ptr &each : {newBook(1, QStringLiteral("one")), newBook(2, QStringLiteral("two"))}) {
            QVERIFY(!kz::dao::insert(*each).isValid());
            hold(lender, key, each);
        }
        const QSqlError saved = kz::dao::save_with_relation({key}, lender);
        QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
        // The reader's id 7 differs from both book ids, so swapped link columns would show as
        // "1|7" and "2|7".
        QCOMPARE(database.rows(QStringLiteral("SELECT reader_id, book_id FROM t_reader_book ORDER BY book_id")),
                 QStringList({"7|1", "7|2"}));

        // A reader with nothing but its id: the books 1 and 2 found in it must have come through
        // the link table.
        reader read;
        read.m_id = 7;
        const QSqlError fetched = kz::dao::fetch_by_id_with_relation({key}, read);
        QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        QCOMPARE(heldIds(read, key), QList<long>({1, 2}));
        QVERIFY(!kz::dao::delete_by_id(read).isValid());
        QCOMPARE(database.rows(QStringLiteral("SELECT id FROM t_reader")), QStringList());
    }

    void memberConvertsBothWays_data() { addKeyRows(); }

    // The container member's JSON and archive text read back the books it
    // held; validation walks each of them.
    void memberConvertsBothWays()
    {
        QFETCH(QString, key);
        // No database is needed here, as the member converts between objects in memory only.
        shelf written;
        hold(written, key, newBook(4, QStringLiteral("four")));
        hold(written, key, newBook(9, QStringLiteral("nine")));
        kz::JzDataMember *member = memberOf<shelf>(key);
        QVERIFY(member);

        // Each conversion reads into a shelf of its own, so books left from the JSON pass cannot
        // hide a failure of the text pass.
        shelf fromJson;
        const kz::KzBool json = member->fromJson(&fromJson, member->toJson(&written, QString()), QString());
        QVERIFY2(json.getValue(), qPrintable(json.getDescription()));
        QCOMPARE(heldIds(fromJson, key), QList<long>({4, 9}));

        shelf fromText;
        const QVariant text = member->toVariant(&written, QString(), -1, kz::cvt::context::e_ctx_none);
        // The whole container has to become one string; checking the type first keeps a variant
        // that merely carries the container from passing as text.
        QCOMPARE(text.typeId(), int(QMetaType::QString));
        const kz::KzBool read = member->fromVariant(&fromText, text, QString(), -1, kz::cvt::context::e_ctx_none);
        QVERIFY2(read.getValue(), qPrintable(read.getDescription()));
        QCOMPARE(heldIds(fromText, key), QList<long>({4, 9}));
    }

    void containerWritesAndReadsItsBooks_data() { addKeyRows(); }

    // The container by itself: inserted, fetched whole and deleted whole.
    void containerWritesAndReadsItsBooks()
    {
        QFETCH(QString, key);
        ContainerDatabase database;
        // The shelf only lends its container and is never stored. The books have no shelf either,
        // so no relation takes part.
        shelf written;
        hold(written, key, newBook(5, QStringLiteral("five")));
        hold(written, key, newBook(6, QStringLiteral("six")));
        // The generic lambda receives the container in its concrete type, so the data access call
        // is compiled for that container and not for the shelf.
        withContainer(written, key, [](auto &container) {
            const QSqlError inserted = kz::dao::insert(container);
            QVERIFY2(!inserted.isValid(), qPrintable(inserted.text()));
        });
        QCOMPARE(database.rows(QStringLiteral("SELECT id, title FROM t_book ORDER BY id")),
                 QStringList({"5|five", "6|six"}));

        shelf read;
        // No condition is given, so this reads the whole table; 5 and 6 are the full result only
        // because the database is new.
        withContainer(read, key, [](auto &container) {
            const QSqlError fetched = kz::dao::fetch_all(container);
            QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
        });
        QCOMPARE(heldIds(read, key), QList<long>({5, 6}));
        // The books to delete are those just fetched, so an empty table afterwards also shows that
        // their ids came back usable.
        withContainer(read, key, [](auto &container) {
            const QSqlError deleted = kz::dao::delete_by_id(container);
            QVERIFY2(!deleted.isValid(), qPrintable(deleted.text()));
        });
        QCOMPARE(database.rows(QStringLiteral("SELECT id FROM t_book")), QStringList());
    }
};

TVL_TEST_CLASS(ContainerRelationTest);

#include "container_relation_test.moc"
