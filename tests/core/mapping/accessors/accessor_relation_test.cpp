/*
 * Exercises members that hold shared pointers, to one related object or to a collection, through
 * variants, JSON and boost archives. Each test builds owners on the stack, looks up a member by
 * key with relationMember and passes it the owner's address, so one member object serves several
 * owners in turn. A second owner or a local copy of the pointer shows whether a read refilled the
 * object or installed another one. A slot ending in _data fills the table that the slot of the
 * same name reads with QFETCH, one run for each row.
 */
#include "accessor_fixtures.h"

#include "core/mapping/archives/kz_byte_array.h"
#include "support/test_registry.h"

#include <QtTest>

#include <sstream>

using namespace accessor_test;
using kz::cvt::context::e_ctx_byte_array;
using kz::cvt::context::e_ctx_database;

namespace {

// Every call makes a new object, so two results never compare equal as pointers, even with the
// same id. Tests that need sharing copy the returned pointer instead.
std::shared_ptr<Related> related(long id, const QString &name = QString())
{
    auto object = std::make_shared<Related>();
    object->id = id;
    object->name = name;
    return object;
}

// Walks by position and not by key lookup, so the result shows the order of the items and keeps a
// key that occurs twice.
QList<long> keysOf(const ListedList &collection)
{
    QList<long> keys;
    for (long i = 0; i < collection.count(); ++i)
        keys.append(collection.getKeyByPosition(i));
    return keys;
}

} // namespace

class AccessorRelationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this slot before the tests and skips them all if it fails. An id member that can't
    // be found for either type is thus reported here and not as a series of failed conversions.
    void initTestCase()
    {
        QVERIFY(kz::relatedIdMember<Related>() != nullptr);
        QVERIFY(kz::relatedIdMember<Listed>() != nullptr);
    }

    // A related object is stored as its id; none as an invalid variant.
    void pointerToVariant()
    {
        RelationOwner owner;
        kz::JzDataMember *member = relationMember(QStringLiteral("parent"));
        QVERIFY(!member->toVariant(&owner, QString(), -1, e_ctx_database).isValid());
        owner.parent = related(7);
        const QVariant value = member->toVariant(&owner, QString(), -1, e_ctx_database);
        // The type is compared apart from the value because toLongLong() would also turn an int or
        // the text "7" into 7.
        QCOMPARE(value.typeId(), int(QMetaType::LongLong));
        QCOMPARE(value.toLongLong(), 7LL);
    }

    // In the byte-array context the whole related object travels, and
    // reading refills the object held, in place, for every owner sharing it.
    void pointerAsByteArray()
    {
        RelationOwner owner;
        kz::JzDataMember *member = relationMember(QStringLiteral("parent"));
        QVERIFY(!member->toVariant(&owner, QString(), -1, e_ctx_byte_array).isValid());
        owner.parent = related(7, QStringLiteral("seven"));
        const QVariant value = member->toVariant(&owner, QString(), -1, e_ctx_byte_array);
        QCOMPARE(value.typeId(), int(QMetaType::QByteArray));
        // The expected bytes come from the dereferenced object, so the member must write the
        // object's own form with nothing added for the pointer around it.
        QCOMPARE(value.toByteArray(), kz::serialization::qt::to_byte_array(*owner.parent));

        RelationOwner reader;
        RelationOwner sharer;
        reader.parent = related(3, QStringLiteral("kept"));
        // Both owners now share one object with id 3. The read must turn that object into id 7,
        // "seven", which the equal pointers below confirm: replacing the object would leave sharer
        // with the old one.
        sharer.parent = reader.parent;
        const kz::KzBool read = member->fromVariant(&reader, value, QString(), -1, e_ctx_byte_array);
        QVERIFY2(read.getValue(), qPrintable(read.getDescription()));
        QCOMPARE(reader.parent, sharer.parent);
        QCOMPARE(reader.parent->id, 7L);
        QCOMPARE(reader.parent->name, QStringLiteral("seven"));

        // With nothing held there is no object to refill, so the read has to create one.
        RelationOwner empty;
        QVERIFY(member->fromVariant(&empty, value, QString(), -1, e_ctx_byte_array).getValue());
        QVERIFY(empty.parent);
        QCOMPARE(empty.parent->name, QStringLiteral("seven"));
        // Bytes that can't be read give false, and the name from the successful read above has to
        // survive.
        const kz::KzBool refused =
            member->fromVariant(&reader, QVariant(QByteArray("not an object")), QString(), -1, e_ctx_byte_array);
        QVERIFY(!refused.getValue());
        QCOMPARE(reader.parent->name, QStringLiteral("seven"));
    }

    // The id column also encodes the end state: a negative id means the member must be null
    // afterwards, any other value is the id of the object it must hold.
    void pointerFromVariant_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<long>("heldId");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("sameObject");
        QTest::addColumn<long>("id");
        QTest::newRow("null member, id") << false << 0L << QVariant(qlonglong(7)) << true << false << 7L;
        QTest::newRow("null member, null value") << false << 0L << QVariant() << false << false << -1L;
        // An invalid variant empties the member and reports false, whether or not an object was
        // held before.
        QTest::newRow("held, null value") << true << 3L << QVariant() << false << false << -1L;
        // Equal ids keep the object held, so whatever was already loaded into it stays available.
        // With 9 in place of 3, as in the next row, the member gets another object.
        QTest::newRow("held, same id") << true << 3L << QVariant(qlonglong(3)) << true << true << 3L;
        QTest::newRow("held, other id") << true << 3L << QVariant(qlonglong(9)) << true << false << 9L;
        // Text that is no number still installs an object, with id 0, although the result is
        // false. A caller can't take false to mean that the member is null or unchanged.
        QTest::newRow("null member, bad id") << false << 0L << QVariant("x") << false << false << 0L;
    }

    // A foreign key never rewrites the id of an object that other owners
    // share: a different id installs a new object.
    void pointerFromVariant()
    {
        QFETCH(bool, held);
        QFETCH(long, heldId);
        QFETCH(QVariant, value);
        QFETCH(bool, result);
        QFETCH(bool, sameObject);
        QFETCH(long, id);
        RelationOwner owner;
        RelationOwner sharer;
        // In the rows without a held object sharer.parent stays null. Comparing it with a newly
        // installed object then gives false, which is the sameObject value of those rows.
        if (held) {
            owner.parent = related(heldId, QStringLiteral("kept"));
            sharer.parent = owner.parent;
        }
        kz::JzDataMember *member = relationMember(QStringLiteral("parent"));
        const kz::KzBool converted = member->fromVariant(&owner, value, QString(), 0, e_ctx_database);
        QCOMPARE(converted.getValue(), result);
        // The code stays 0 in the false rows too, so the code alone does not reveal that no usable
        // id was read.
        QCOMPARE(converted.getCode(), 0);
        if (id < 0) {
            QVERIFY(!owner.parent);
        } else {
            QVERIFY(owner.parent);
            QCOMPARE(owner.parent->id, id);
            QCOMPARE(owner.parent == sharer.parent, sameObject);
        }
        // In the row "held, other id" the owner ends with 9 while the sharer must still see 3.
        if (held)
            QCOMPARE(sharer.parent->id, heldId);
    }

    void pointerJson()
    {
        RelationOwner owner;
        kz::JzDataMember *member = relationMember(QStringLiteral("parent"));
        QVERIFY(member->toJson(&owner, QString()).isNull());
        owner.parent = related(4, QStringLiteral("four"));
        const QJsonValue json = member->toJson(&owner, QString());
        QCOMPARE(json.toObject().value(QStringLiteral("id")).toDouble(), 4.0);

        // This copy keeps the old object alive, so a new object can't be given the same address
        // and the inequality below is a sound test for replacement.
        const auto previous = owner.parent;
        RelationOwner read;
        read.parent = previous;
        QVERIFY(member->fromJson(&read, json, QString()));
        QVERIFY(read.parent != previous);
        QCOMPARE(read.parent->name, QStringLiteral("four"));
        // A JSON null clears the pointer and counts as success, unlike an invalid variant, which
        // clears it and reports false.
        QVERIFY(member->fromJson(&read, QJsonValue(), QString()));
        QVERIFY(!read.parent);
    }

    // Collections that keep their keys: "key"/"value" pairs in order.
    void keyedCollectionJson()
    {
        RelationOwner owner;
        owner.children = std::make_shared<RelatedList>();
        // Key 3 goes in before key 1, so an output sorted by key would fail the check on the first
        // entry.
        owner.children->insert(3, related(30));
        // An empty pointer keeps its place in the collection and is written as a pair whose value
        // is null.
        owner.children->insert(1, nullptr);
        kz::JzDataMember *member = relationMember(QStringLiteral("children"));
        const QJsonArray array = member->toJson(&owner, QString()).toArray();
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject().value(QStringLiteral("key")).toDouble(), 3.0);
        QVERIFY(array.at(1).toObject().value(QStringLiteral("value")).isNull());

        RelationOwner read;
        // Four entries give three items, as the bare 4 is not an object and is skipped. Keys are
        // rounded with halves away from zero: 2.5 becomes 3 and -2.5 becomes -3, where truncation
        // would give 2 and -2. Key 3 then occurs twice and both items stay.
        QVERIFY(member->fromJson(
            &read,
            parse("[{\"key\": 2.5, \"value\": {\"id\": 8}}, 4, {\"key\": 2.5, \"value\": null},"
                  " {\"key\": -2.5}]"),
            QString()));
        QCOMPARE(read.children->count(), 3L);
        QCOMPARE(read.children->getKeyByPosition(0), 3L);
        QCOMPARE(read.children->getByPosition(0)->id, 8L);
        QCOMPARE(read.children->getKeyByPosition(1), 3L);
        QVERIFY(!read.children->getByPosition(1));
        QCOMPARE(read.children->getKeyByPosition(2), -3L);
        // The last entry has no "value" at all and still yields an object, while the explicit null
        // before it yields an empty pointer.
        QVERIFY(read.children->getByPosition(2));
    }

    void listedCollectionJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QList<long>>("keys");
        // Only repeats use up a generated key: the first 4 and the 9 keep their ids, the second 4
        // gets -1000000 and the third -1000001.
        QTest::newRow("repeated ids")
            << "[{\"id\": 4}, {\"id\": 4}, {\"id\": 9}, {\"id\": 4}]"
            << QList<long>{4, -1000000, 9, -1000001};
        // A null has no id to serve as key, so it leaves no item behind, unlike in a keyed
        // collection.
        QTest::newRow("null skipped") << "[{\"id\": 1}, null, {\"id\": 2}]" << QList<long>{1, 2};
    }

    // Plain arrays keyed back by id; a repeated id gets -1000000, then one
    // less for each further repeat, counted anew on every read. A value that
    // is not an array is refused, and the member keeps its collection.
    void listedCollectionJson()
    {
        QFETCH(QString, json);
        QFETCH(QList<long>, keys);
        kz::JzDataMember *member = relationMember(QStringLiteral("listed"));
        // The second pass uses the same member with a new owner. Were the counter to live on
        // between reads, the first row would go on with -1000002 and fail.
        for (int pass = 0; pass < 2; ++pass) {
            RelationOwner owner;
            QVERIFY(member->fromJson(&owner, parse(json.toUtf8().constData()), QString()));
            QVERIFY(owner.listed);
            QCOMPARE(keysOf(*owner.listed), keys);
        }
        RelationOwner owner;
        QVERIFY(member->fromJson(&owner, parse("[{\"id\": 4}, {\"id\": 4}]"), QString()));
        // The generated key belongs to the collection only; the object filed under -1000000 still
        // has id 4.
        QCOMPARE(owner.listed->getByPosition(1)->id, 4L);
        const QJsonArray written = member->toJson(&owner, QString()).toArray();
        QCOMPARE(written.size(), 2);
        QVERIFY(written.at(0).isObject());

        const auto kept = owner.listed;
        QVERIFY(!member->fromJson(&owner, parse("{\"id\": 1}"), QString()));
        QCOMPARE(owner.listed, kept);
        QCOMPARE(kept->count(), 2L);
    }

    void collectionVariant()
    {
        RelationOwner owner;
        kz::JzDataMember *member = relationMember(QStringLiteral("children"));
        QVERIFY(!member->toVariant(&owner).isValid());
        // Empty text reports false, yet it leaves an empty collection in a member that was null.
        QVERIFY(!member->fromVariant(&owner, QVariant(QString(""))).getValue());
        QVERIFY(owner.children);
        QCOMPARE(owner.children->count(), 0L);

        RelationOwner source;
        source.children = std::make_shared<RelatedList>();
        source.children->insert(5, related(5, QStringLiteral("five")));
        // Both items use key 5. The text form must carry them as two entries in order, so a reader
        // that looked up items by key would lose one.
        source.children->insert(5, related(6));
        const QString text = member->toVariant(&source).toString();
        QVERIFY(text.startsWith(QLatin1String(
            "<kz.KzCollection-long_std.shared_ptr-accessor_test.Related--")));
        // Remembers the collection created by the failed read above, to show that a successful
        // read fills it in place.
        const auto held = owner.children;
        QVERIFY(member->fromVariant(&owner, text));
        QCOMPARE(owner.children, held);
        QCOMPARE(held->count(), 2L);
        QCOMPARE(held->getByPosition(0)->name, QStringLiteral("five"));
        QCOMPARE(held->getByPosition(1)->id, 6L);
    }

    // Two members pointing to one object come back as one shared object, in
    // both archive kinds; an empty pointer stays empty.
    void archivesShareObjects_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::newRow("xml") << false;
        QTest::newRow("binary") << true;
    }

    void archivesShareObjects()
    {
        QFETCH(bool, binary);
        RelationOwner source;
        source.parent = related(1, QStringLiteral("one"));
        source.other = source.parent;
        source.children = std::make_shared<RelatedList>();
        // The same object is now reachable by three routes: parent, other and the item in
        // children. The source's listed pointer stays null for the empty case.
        source.children->insert(1, source.parent);
        // An archive is a plain sequence without lookup by name, so writing and reading must go
        // through the members in the same order. One list for both loops guarantees that.
        const QList<kz::JzDataMember *> members{
            relationMember(QStringLiteral("parent")), relationMember(QStringLiteral("other")),
            relationMember(QStringLiteral("children")), relationMember(QStringLiteral("listed"))};

        std::stringstream stream;
        if (binary) {
            // All members go into one archive, because boost tracks repeated objects per archive;
            // with an archive for each member the sharing would be lost. The no_header flag has to
            // match on the reading side, or the reader would expect a header that was never
            // written.
            boost::archive::binary_oarchive archive(stream, boost::archive::no_header);
            for (kz::JzDataMember *member : members)
                member->toArchive(&source, archive);
        } else {
            boost::archive::xml_oarchive archive(stream, boost::archive::no_header);
            for (kz::JzDataMember *member : members)
                member->toArchive(&source, archive);
        }
        RelationOwner target;
        // Starts with a collection so that the last check means something: reading an empty
        // pointer has to clear what the target held.
        target.listed = std::make_shared<ListedList>();
        {
            std::istringstream input(stream.str());
            if (binary) {
                boost::archive::binary_iarchive archive(input, boost::archive::no_header);
                for (kz::JzDataMember *member : members)
                    member->fromArchive(&target, archive);
            } else {
                boost::archive::xml_iarchive archive(input, boost::archive::no_header);
                for (kz::JzDataMember *member : members)
                    member->fromArchive(&target, archive);
            }
        }
        QVERIFY(target.parent);
        QCOMPARE(target.parent->name, QStringLiteral("one"));
        // These compare addresses, so equal copies of the object would not pass.
        QCOMPARE(target.other, target.parent);
        QCOMPARE(target.children->getByPosition(0), target.parent);
        QVERIFY(!target.listed);
    }
};

TVL_TEST_CLASS(AccessorRelationTest);

#include "accessor_relation_test.moc"
