/*
 * Checks that a keyed collection stores, fetches, converts and deletes its elements under their
 * exact ids, whatever the id type K. Ids are named by small sample numbers that sampleId turns
 * into values of K, so one body serves each type. What was read and what is expected are both
 * turned into sorted text lines and compared as lists. The checks that use the database open it
 * first, then create the tables for K, and only then insert. The macro at the end instantiates the
 * checks for one type.
 */
#pragma once

// The bodies of the keyed collections' checks, for the files that
// instantiate them per id type. Each element comes back under its own
// exact id.

#include "core/mapping/containers/container_fixtures.h"
#include "core/mapping/containers/id_type_collection_checks.h"
#include "core/mapping/containers/id_type_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"

#include <QtTest>

namespace id_type_test {

// "key:id:name" per pair, sorted, so that a key that differs from its
// element's id shows.
template <class C>
QStringList collectionEntries(const C &held)
{
    QStringList texts;
    for (long i = 0; i < held.count(); ++i) {
        // Element and key are taken from the same position, so each line shows a pair as the
        // collection holds it. A null element gives "-" and an empty name instead of a crash.
        const auto &element = held.getByPosition(i);
        texts << QStringLiteral("%1:%2:%3")
                     .arg(idText(held.getKeyByPosition(i)),
                          element ? idText(element->m_id) : QStringLiteral("-"),
                          element ? element->m_name : QString());
    }
    texts.sort();
    return texts;
}

template <class K>
QString collectionEntry(int n, const QString &name)
{
    // The id stands in both the key and the id place, which states the rule under test: key and id
    // are equal. Both arguments go in through one arg call, so a percent sign in an id's text is
    // not taken for a placeholder.
    return QStringLiteral("%1:%1:%2").arg(idText(sampleId<K>(n)), name);
}

template <class K>
QStringList entriesOf(const QList<std::pair<int, QString>> &samples)
{
    QStringList texts;
    for (const auto &[n, name] : samples)
        texts << collectionEntry<K>(n, name);
    // Sorted like the entries of a collection, so callers may list the samples in any order.
    texts.sort();
    return texts;
}

// Makes a kid or a pet without storing it. K cannot be deduced when the owner is left out, so
// callers name both the class and the id type.
template <class Child, class K>
std::shared_ptr<Child> newChild(int n, const QString &name, const owner_ptr<K> &owner = nullptr)
{
    auto made = std::make_shared<Child>();
    made->m_id = sampleId<K>(n);
    made->m_name = name;
    made->m_owner = owner;
    return made;
}

// Keys the element by its own id, the way the checks expect it to come back. The element must not
// be null.
template <class C, class E>
void holdIn(C &held, const E &element)
{
    held.insert(element->m_id, element);
}

// Returns null when the insert fails, and callers check for that. QVERIFY cannot be used here
// because it returns without a value.
template <class K>
owner_ptr<K> storedOwner(int n, const QString &name)
{
    auto owner = std::make_shared<id_owner<K>>();
    owner->m_id = sampleId<K>(n);
    owner->m_name = name;
    const QSqlError inserted = kz::dao::insert(*owner);
    return inserted.isValid() ? nullptr : owner;
}

template <class K>
void collectionOneToMany()
{
    container_test::ContainerDatabase database;
    QCOMPARE(createIdTables<K>(), QStringList());
    const owner_ptr<K> stored = storedOwner<K>(3, QStringLiteral("top"));
    QVERIFY(stored);
    // Kids 0 and 1 belong to the owner and kid 2 to nobody, so kid 2 must be missing from the
    // first fetch.
    for (const kid_ptr<K> &each : {newChild<id_kid<K>, K>(0, QStringLiteral("one"), stored),
                                   newChild<id_kid<K>, K>(1, QStringLiteral("two"), stored),
                                   newChild<id_kid<K>, K>(2, QStringLiteral("loose"))})
        QVERIFY(!kz::dao::insert(*each).isValid());

    id_owner<K> read;
    read.m_id = sampleId<K>(3);
    const QSqlError fetched = kz::dao::fetch_by_id_with_relation({QStringLiteral("kid_collection")}, read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(read.m_name, QStringLiteral("top"));
    QCOMPARE(collectionEntries(read.m_kidCollection), entriesOf<K>({{0, "one"}, {1, "two"}}));

    // Sample 2 is the id already stored as "loose". The save has to give that row the new name and
    // the owner, so three kids have an owner afterwards where there were two.
    holdIn(read.m_kidCollection, newChild<id_kid<K>, K>(2, QStringLiteral("moved"), stored));
    const QSqlError saved = kz::dao::save_with_relation({QStringLiteral("kid_collection")}, read);
    QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
    // Names are selected, not ids, so the expected rows are the same for every id type.
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_id_kid WHERE owner_id IS NOT NULL ORDER BY name")),
             QStringList({"moved", "one", "two"}));

    id_owner<K> again;
    again.m_id = sampleId<K>(3);
    QVERIFY(!kz::dao::fetch_by_id_with_relation({QStringLiteral("kid_collection")}, again).isValid());
    // Read into a new object, so the moved kid has to come from the database under its exact key.
    QCOMPARE(collectionEntries(again.m_kidCollection), entriesOf<K>({{0, "one"}, {1, "two"}, {2, "moved"}}));
    QVERIFY(!kz::dao::delete_by_id(again).isValid());
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_id_owner")), QStringList());
}

template <class K>
void collectionManyToMany()
{
    container_test::ContainerDatabase database;
    QCOMPARE(createIdTables<K>(), QStringList());
    const owner_ptr<K> taster = storedOwner<K>(0, QStringLiteral("ann"));
    QVERIFY(taster);
    // The pets have no owner; the link table alone ties them to the taster.
    for (const pet_ptr<K> &each : {newChild<id_pet<K>, K>(1, QStringLiteral("one")),
                                   newChild<id_pet<K>, K>(3, QStringLiteral("last"))}) {
        QVERIFY(!kz::dao::insert(*each).isValid());
        holdIn(taster->m_tasted, each);
    }
    const QSqlError saved = kz::dao::save_with_relation({QStringLiteral("tasted")}, *taster);
    QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
    // Counting is enough here, as the text of an id depends on K; the fetch below checks which
    // pets were linked.
    QCOMPARE(database.rows(QStringLiteral("SELECT COUNT(*) FROM t_id_owner_tasted")), QStringList({"2"}));

    id_owner<K> read;
    read.m_id = sampleId<K>(0);
    const QSqlError fetched = kz::dao::fetch_by_id_with_relation({QStringLiteral("tasted")}, read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(collectionEntries(read.m_tasted), entriesOf<K>({{1, "one"}, {3, "last"}}));
    QVERIFY(!kz::dao::delete_by_id(read).isValid());
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_id_owner")), QStringList());
}

template <class K>
void collectionMemberConversions()
{
    id_owner<K> written;
    // Nothing is stored in this check: the collection is converted to JSON and to text and read
    // back into fresh owners.
    holdIn(written.m_kidCollection, newChild<id_kid<K>, K>(2, QStringLiteral("three")));
    holdIn(written.m_kidCollection, newChild<id_kid<K>, K>(3, QStringLiteral("last")));
    const QStringList expected = entriesOf<K>({{2, "three"}, {3, "last"}});
    // The relation is looked up by its key, as a fetch names it, and a null result ends the check
    // before the member is used.
    kz::JzDataMember *member = kz::relatedDescriptor<id_owner<K>>()->getDataMemberX()->get_WithDaoStrategy(
        QStringLiteral("kid_collection"));
    QVERIFY(member);

    id_owner<K> fromJson;
    const kz::KzBool json = member->fromJson(&fromJson, member->toJson(&written, QString()), QString());
    QVERIFY2(json.getValue(), qPrintable(json.getDescription()));
    QCOMPARE(collectionEntries(fromJson.m_kidCollection), expected);

    id_owner<K> fromText;
    const QVariant text = member->toVariant(&written, QString(), -1, kz::cvt::context::e_ctx_none);
    // The collection must be written as a string, so that reading it back really parses text.
    QCOMPARE(text.typeId(), int(QMetaType::QString));
    const kz::KzBool read = member->fromVariant(&fromText, text, QString(), -1, kz::cvt::context::e_ctx_none);
    QVERIFY2(read.getValue(), qPrintable(read.getDescription()));
    QCOMPARE(collectionEntries(fromText.m_kidCollection), expected);
}

template <class K>
void idCollectionByItself()
{
    container_test::ContainerDatabase database;
    QCOMPARE(createIdTables<K>(), QStringList());
    const owner_ptr<K> first = storedOwner<K>(0, QStringLiteral("first"));
    const owner_ptr<K> second = storedOwner<K>(1, QStringLiteral("second"));
    QVERIFY(first && second);
    kid_collection<K> written;
    // One kid goes to the first owner and two to the second, so a kid filed under the wrong owner
    // changes the lists compared below.
    holdIn(written, newChild<id_kid<K>, K>(0, QStringLiteral("zero"), first));
    holdIn(written, newChild<id_kid<K>, K>(2, QStringLiteral("two"), second));
    holdIn(written, newChild<id_kid<K>, K>(3, QStringLiteral("last"), second));
    const QSqlError inserted = kz::dao::insert(written);
    QVERIFY2(!inserted.isValid(), qPrintable(inserted.text()));

    kid_collection<K> read;
    const QSqlError fetched = kz::dao::fetch_all(read);
    QVERIFY2(!fetched.isValid(), qPrintable(fetched.text()));
    QCOMPARE(collectionEntries(read), entriesOf<K>({{0, "zero"}, {2, "two"}, {3, "last"}}));

    // Here the owners themselves are held by key, so exact ids matter on two levels: for the
    // owners and for the kids inside each.
    kz::KzCollection<K, owner_ptr<K>> owners;
    const QSqlError withKids = kz::dao::fetch_all_with_relation({QStringLiteral("kid_collection")}, owners);
    QVERIFY2(!withKids.isValid(), qPrintable(withKids.text()));
    QCOMPARE(collectionEntries(owners), entriesOf<K>({{0, "first"}, {1, "second"}}));
    // The comparison above has already left the function unless sample 1 is among the keys, so
    // there is an owner to dereference.
    QCOMPARE(collectionEntries(owners.getByKey(sampleId<K>(1))->m_kidCollection),
             entriesOf<K>({{2, "two"}, {3, "last"}}));

    // Deletes by the ids of the fetched kids; an id that came back altered would leave its row
    // behind.
    const QSqlError deleted = kz::dao::delete_by_id(read);
    QVERIFY2(!deleted.isValid(), qPrintable(deleted.text()));
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_id_kid")), QStringList());
}

} // namespace id_type_test

// Use it at global scope, since the names are qualified with their namespace. A new check needs a
// line here, or files that see only its declaration will not link. An id type with a comma in its
// name needs an alias first, as the macro takes one argument.
#define ID_TYPE_TEST_COLLECTION_CHECKS(K)                         \
    template void id_type_test::collectionOneToMany<K>();         \
    template void id_type_test::collectionManyToMany<K>();        \
    template void id_type_test::collectionMemberConversions<K>(); \
    template void id_type_test::idCollectionByItself<K>();
