// Keyed collections of related objects whose id is an integer of any width
// and sign: holding a one-to-many and a many-to-many relation (saved, read
// back, deleted with their owner), converted as a member (JSON, archive
// text), and by themselves inserted, fetched and deleted. The ids reach the
// largest value of their type.

#include "core/mapping/containers/container_fixtures.h"
#include "core/mapping/containers/integral_key_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace integral_key_test;

namespace {

// "key:id:label" per pair, in key order, so that a key that differs from
// its element's id shows.
template <class K>
QStringList entries(const bottles<K> &held)
{
    // The key is kept beside its text so that the sort is numeric: 4 comes before 127, while as
    // texts "127:" would come before "4:".
    std::vector<std::pair<K, QString>> found;
    for (long i = 0; i < held.count(); ++i) {
        const K key = held.getKeyByPosition(i);
        const bottle_ptr<K> &element = held.getByPosition(i);
        // A null element shows as "-" with an empty label, so key 7 without a bottle gives "7:-:".
        // Passing all three texts in one arg call keeps a percent sign in a label from being taken
        // for a placeholder.
        found.emplace_back(key, QStringLiteral("%1:%2:%3")
                                    .arg(QString::number(key),
                                         element ? QString::number(element->m_id) : QStringLiteral("-"),
                                         element ? element->m_label : QString()));
    }
    std::sort(found.begin(), found.end());
    QStringList texts;
    for (const auto &each : found)
        texts << each.second;
    return texts;
}

// The text that entries gives for a bottle held under its own id: the id fills both places, so 4
// and "four" give "4:4:four".
template <class K>
QString entry(K id, const QString &label)
{
    return QStringLiteral("%1:%1:%2").arg(QString::number(id), label);
}

// The id most likely to show a narrowed or sign-changed key: the maximum of quint64,
// 18446744073709551615, does not fit a signed 64-bit integer.
template <class K>
constexpr K highest()
{
    return std::numeric_limits<K>::max();
}

// Keys the element by its own id, which is what entry expects. The element is dereferenced, so it
// must not be null.
template <class K>
void hold(bottles<K> &held, const bottle_ptr<K> &element)
{
    held.insert(element->m_id, element);
}

// Finds the member registered under key in the mapping of crate<K>. The result is a pointer that
// the caller checks before using it.
template <class K>
kz::JzDataMember *collectionMember(const QString &key)
{
    return kz::KzSingleton<kz::KzClass<crate<K>>>::getSingleton()->getDataMemberX()->get_WithDaoStrategy(key);
}

// Runs check<K>() for the row's key type.
#define FOR_ROW_KEY_TYPE(check)                                                               \
    QFETCH(QString, keyType);                                                                 \
    QVERIFY(withKeyType(keyType, [](auto zero) { check<decltype(zero)>(); }))

// The column name and its QString type must agree with the QFETCH in FOR_ROW_KEY_TYPE.
void addKeyTypeRows()
{
    QTest::addColumn<QString>("keyType");
    for (const QString &name : keyTypeNames())
        QTest::newRow(qPrintable(name)) << name;
}

// Runs store, fetch, save, fetch again and delete on one crate. A failed check returns from this
// function only; the test is still recorded as failed.
template <class K>
void oneToMany()
{
    container_test::ContainerDatabase database;
    QCOMPARE(createTables<K>(), QStringList());
    // The crate is shared because the bottles refer to it as their owner, and it is inserted
    // before them.
    auto stored = std::make_shared<crate<K>>();
    stored->m_id = highest<K>();
    stored->m_name = QStringLiteral("top");
    QVERIFY(!kz::dao::insert(*stored).isValid());
    // "loose" is given no crate, so the first fetch must leave it out although it lies in the same
    // table.
    for (const bottle_ptr<K> &each : {newBottle<K>(1, QStringLiteral("one"), stored),
                                      newBottle<K>(2, QStringLiteral("two"), stored),
                                      newBottle<K>(highest<K>(), QStringLiteral("loose"))})
        QVERIFY(!kz::dao::insert(*each).isValid());

    // Only the id is set; the name checked below must therefore come from the database.
    crate<K> read;
    read.m_id = highest<K>();
    const QSqlError fetched = kz::dao::fetch_by_id_with_relation({QStringLiteral("bottles")}, read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(read.m_name, QStringLiteral("top"));
    QCOMPARE(entries(read.m_bottles), QStringList({entry<K>(1, "one"), entry<K>(2, "two")}));

    // This bottle has the id of the stored "loose" one, so the save must replace that row's label
    // and give it a crate. The query then finds "moved" beside "one" and "two", and no "loose".
    hold(read.m_bottles, newBottle<K>(highest<K>(), QStringLiteral("moved"), stored));
    const QSqlError saved = kz::dao::save_with_relation({QStringLiteral("bottles")}, read);
    QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
    QCOMPARE(database.rows(QStringLiteral("SELECT label FROM t_bottle WHERE crate_id IS NOT NULL ORDER BY label")),
             QStringList({"moved", "one", "two"}));

    // A fresh crate shows what was stored, not what read still holds in memory. The largest id
    // sorts last in the expected list.
    crate<K> again;
    again.m_id = highest<K>();
    QVERIFY(!kz::dao::fetch_by_id_with_relation({QStringLiteral("bottles")}, again).isValid());
    QCOMPARE(entries(again.m_bottles),
             QStringList({entry<K>(1, "one"), entry<K>(2, "two"), entry<K>(highest<K>(), "moved")}));
    QVERIFY(!kz::dao::delete_by_id(again).isValid());
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_crate")), QStringList());
}

// Saves and reads the link between a crate and bottles that belong to no crate. The crate and both
// bottles are inserted first, so the later save has only their links to add.
template <class K>
void manyToMany()
{
    container_test::ContainerDatabase database;
    QCOMPARE(createTables<K>(), QStringList());
    crate<K> taster;
    taster.m_id = highest<K>();
    taster.m_name = QStringLiteral("ann");
    QVERIFY(!kz::dao::insert(taster).isValid());
    for (const bottle_ptr<K> &each : {newBottle<K>(1, QStringLiteral("one")), newBottle<K>(highest<K>(), QStringLiteral("last"))}) {
        QVERIFY(!kz::dao::insert(*each).isValid());
        hold(taster.m_tasted, each);
    }
    // Naming the relation is what brings the links into the save; the count of 2 matches the two
    // bottles held.
    const QSqlError saved = kz::dao::save_with_relation({QStringLiteral("tasted")}, taster);
    QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
    QCOMPARE(database.rows(QStringLiteral("SELECT COUNT(*) FROM t_crate_tasted")), QStringList({"2"}));

    // Starts empty, so both bottles must arrive through the link table, under their own ids.
    crate<K> read;
    read.m_id = highest<K>();
    const QSqlError fetched = kz::dao::fetch_by_id_with_relation({QStringLiteral("tasted")}, read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(entries(read.m_tasted), QStringList({entry<K>(1, "one"), entry<K>(highest<K>(), "last")}));
    QVERIFY(!kz::dao::delete_by_id(read).isValid());
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_crate")), QStringList());
}

// Needs no database: the member reads from one crate in memory and writes into another. Each way
// back gets its own empty crate, so the archive text cannot pass on what JSON left behind.
template <class K>
void memberConversions()
{
    crate<K> written;
    hold(written.m_bottles, newBottle<K>(4, QStringLiteral("four")));
    hold(written.m_bottles, newBottle<K>(highest<K>(), QStringLiteral("last")));
    const QStringList expected{entry<K>(4, "four"), entry<K>(highest<K>(), "last")};
    // The member stands for the field, not for one crate, so each call below is given the address
    // of the crate to work on.
    kz::JzDataMember *member = collectionMember<K>(QStringLiteral("bottles"));
    QVERIFY(member);

    crate<K> fromJson;
    const kz::KzBool json = member->fromJson(&fromJson, member->toJson(&written, QString()), QString());
    QVERIFY2(json.getValue(), qPrintable(json.getDescription()));
    QCOMPARE(entries(fromJson.m_bottles), expected);

    crate<K> fromText;
    const QVariant text = member->toVariant(&written, QString(), -1, kz::cvt::context::e_ctx_none);
    // The text must be a QString before it is read back, so a variant that merely wrapped the
    // collection would fail here.
    QCOMPARE(text.typeId(), int(QMetaType::QString));
    const kz::KzBool read = member->fromVariant(&fromText, text, QString(), -1, kz::cvt::context::e_ctx_none);
    QVERIFY2(read.getValue(), qPrintable(read.getDescription()));
    QCOMPARE(entries(fromText.m_bottles), expected);
}

// Hands the collection itself to the data access calls, with no crate involved, so the bottles are
// written and read as plain rows of their table.
template <class K>
void collectionByItself()
{
    container_test::ContainerDatabase database;
    QCOMPARE(createTables<K>(), QStringList());
    bottles<K> written;
    hold(written, newBottle<K>(5, QStringLiteral("five")));
    hold(written, newBottle<K>(highest<K>(), QStringLiteral("last")));
    const QSqlError inserted = kz::dao::insert(written);
    QVERIFY2(!inserted.isValid(), qPrintable(inserted.text()));

    // Fetching into an empty collection makes the keys come from the stored rows: 5 and the
    // largest id, each equal to its bottle's id.
    bottles<K> read;
    const QSqlError fetched = kz::dao::fetch_all(read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(entries(read), QStringList({entry<K>(5, "five"), entry<K>(highest<K>(), "last")}));
    // The fetched collection names the rows to delete; as it holds both stored bottles, the table
    // must end up empty.
    const QSqlError deleted = kz::dao::delete_by_id(read);
    QVERIFY2(!deleted.isValid(), qPrintable(deleted.text()));
    QCOMPARE(database.rows(QStringLiteral("SELECT label FROM t_bottle")), QStringList());
}

} // namespace

// Each test slot runs once per key type, and the work is done in the templates above.
class IntegralKeyCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name, so the "_data" function must be renamed together
    // with its test.
    void oneToManyKeysTheCratesBottles_data() { addKeyTypeRows(); }

    // Bottles stored with their crate's id come back keyed by their own ids;
    // a save with the relation writes the bottle it gained.
    void oneToManyKeysTheCratesBottles() { FOR_ROW_KEY_TYPE(oneToMany); }

    void manyToManyKeysTheTastedBottles_data() { addKeyTypeRows(); }

    // One link row per bottle held; a fetch reads them back by their ids.
    void manyToManyKeysTheTastedBottles() { FOR_ROW_KEY_TYPE(manyToMany); }

    void memberConvertsBothWays_data() { addKeyTypeRows(); }

    // The collection member's JSON and archive text keep keys and bottles.
    void memberConvertsBothWays() { FOR_ROW_KEY_TYPE(memberConversions); }

    void collectionWritesAndReadsItsBottles_data() { addKeyTypeRows(); }

    // The collection by itself: inserted, fetched whole and deleted whole.
    void collectionWritesAndReadsItsBottles() { FOR_ROW_KEY_TYPE(collectionByItself); }
};

TVL_TEST_CLASS(IntegralKeyCollectionTest);

#include "integral_key_collection_test.moc"
