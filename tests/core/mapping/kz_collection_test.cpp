/*
 * Checks KzCollection, a list of key and value pairs in insertion order with an index from key to
 * position. Scripted operations run against one collection, and after each step the walk and the
 * key lookups are compared with the expected text, which keeps list and index in agreement even
 * with repeated keys. Further tests cover keys of several columns, copies that share storage until
 * one side changes, ownership of removed values, access through the JzCollection base, and copying
 * between threads.
 */
#include "core/mapping/members/kz_convert_composite_key.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_generic_container.h"
#include "support/test_registry.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <memory>
#include <thread>
#include <tuple>
#include <utility>

namespace {

using TextCollection = kz::KzCollection<QString, int>;

// Object whose destruction the test can observe while holding raw pointers to it.
struct DestructionTracked
{
    // The destructor writes through this pointer, so the flag must outlive the object.
    explicit DestructionTracked(bool *destroyed) : m_destroyed(destroyed) {}
    ~DestructionTracked() { *m_destroyed = true; }
    bool *m_destroyed;
};

// "a=1 b=2": the pairs in walk order, read through the iterators.
QString walkOf(const TextCollection &collection)
{
    // Pairs are joined by spaces and split again by the script test, so keys must hold no space,
    // equals sign or semicolon.
    QStringList pairs;
    for (const auto &pair : collection)
        pairs << QStringLiteral("%1=%2").arg(pair.first).arg(pair.second);
    return pairs.join(QLatin1Char(' '));
}

// The same walk, read position by position.
QString walkByPosition(const TextCollection &collection)
{
    // Goes through count(), getKeyByPosition() and getByPosition() instead of the iterators, so a
    // disagreement between the two ways of reading shows up.
    QStringList pairs;
    for (long position = 0; position < collection.count(); ++position)
        pairs << QStringLiteral("%1=%2").arg(collection.getKeyByPosition(position))
                         .arg(collection.getByPosition(position));
    return pairs.join(QLatin1Char(' '));
}

// "a=1 b=2" -> {a: 1, b: 2}
QHash<QString, int> parsePairs(const QString &text)
{
    // Empty parts are skipped, so a blank text gives an empty hash. A key written twice would keep
    // its last value, which is why the expected index names a repeated key once.
    QHash<QString, int> pairs;
    for (const QString &entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList keyValue = entry.split(QLatin1Char('='));
        pairs.insert(keyValue.at(0), keyValue.at(1).toInt());
    }
    return pairs;
}

// Runs one scripted operation; returns "true"/"false" for removals, else "".
QString runOperation(TextCollection &collection, const QString &operation)
{
    // Words are separated by exactly one space, as empty parts are kept here. The first word is
    // the verb, the rest are its arguments in the order the calls below read them.
    const QStringList words = operation.split(QLatin1Char(' '));
    const QString &verb = words.at(0);
    if (verb == QLatin1String("insert")) {
        collection.insert(words.at(1), words.at(2).toInt());
    } else if (verb == QLatin1String("insertAt")) {
        collection.insert(words.at(1).toLong(), words.at(2), words.at(3).toInt());
    } else if (verb == QLatin1String("insertFrom")) {
        // With no entries after the verb, other stays empty, which is how the scripts insert an
        // empty collection.
        TextCollection other;
        const QStringList entries = words.mid(1);
        for (const QString &entry : entries)
            other.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1).toInt());
        collection.insert(other);
    } else if (verb == QLatin1String("insertSelf")) {
        collection.insert(collection);
    } else if (verb == QLatin1String("removeIndex")) {
        return collection.removeByIndex(words.at(1).toLong()) ? "true" : "false";
    } else if (verb == QLatin1String("removeKey")) {
        return collection.removeByKey(words.at(1)) ? "true" : "false";
    } else if (verb == QLatin1String("sortByKey")) {
        collection.sortPairs([](const auto &a, const auto &b) { return a.first < b.first; });
    } else if (verb == QLatin1String("sortByValueDown")) {
        collection.sortPairs([](const auto &a, const auto &b) { return a.second > b.second; });
    } else if (verb == QLatin1String("reserve")) {
        collection.reserve(words.at(1).toLong());
    } else if (verb == QLatin1String("updateHash")) {
        collection.updateHashPosition(words.at(1).toLong(), words.at(2).toLong());
    } else if (verb == QLatin1String("clear")) {
        collection.clear();
    } else {
        // Aborts the run, so a misspelt verb can't pass as an operation that changed nothing.
        qFatal("unknown operation %s", qPrintable(operation));
    }
    return QString();
}

// The collection is held by unique_ptr so that one of the removals can destroy the whole object,
// leaving the caller with null.
template <typename V>
using Owned = std::unique_ptr<kz::KzCollection<QString, V>>;

// Takes the pair keyed "gone" out of the collection the named way; false
// when a removal that reports its result reports a failure.
template <typename V>
bool removeGone(const QString &removal, Owned<V> &collection)
{
    // Position 0 is right only if "gone" was the first pair inserted, which the caller has to see
    // to.
    if (removal == QLatin1String("removeByIndex"))
        return collection->removeByIndex(0);
    if (removal == QLatin1String("removeByKey"))
        return collection->removeByKey("gone");
    // The members with a leading underscore are called through JzCollection, the base that knows
    // neither key nor value type.
    if (removal == QLatin1String("_remove"))
        return static_cast<kz::JzCollection &>(*collection)._remove(0);
    if (removal == QLatin1String("clear"))
        collection->clear();
    else if (removal == QLatin1String("_clear"))
        static_cast<kz::JzCollection &>(*collection)._clear();
    else if (removal == QLatin1String("assigned over"))
        *collection = kz::KzCollection<QString, V>();
    else if (removal == QLatin1String("destroyed through base"))
        std::unique_ptr<kz::JzCollection>(collection.release()).reset();
    // Reached by the removals that report nothing. An unknown name also ends here with nothing
    // removed, and the caller then fails on its check that the value has expired.
    return true;
}

} // namespace

class KzCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void script_data();
    void script();
    void newCollectionIsEmpty();
    void pairKeysCompareBothTexts_data();
    void pairKeysCompareBothTexts();
    void variantColumnKeysCompareExactValues_data();
    void variantColumnKeysCompareExactValues();
    void copiesAreIndependent_data();
    void copiesAreIndependent();
    void clearOfSharedStorageKeepsCopy();
    void selfAssignmentKeepsPairs();
    void removedValuesFollowOwnership_data();
    void removedValuesFollowOwnership();
    void typeErasedAccess();
    void typeErasedAccessHoldsShare();
    void genericBeginOfEmptyCollection();
    void genericBeginOfFilledCollection();
    void crossCopiesBetweenThreadsDoNotDeadlock();
};

// Each row is a script: after every operation the walk (by iterator and by
// position) and every key lookup are checked. An expectation reads
// "walk ; indexed keys [; removal result]": keys seen in the script but not
// listed as indexed must be absent from the index.
void KzCollectionTest::script_data()
{
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("expectations");

    QTest::newRow("insert appends in order")
        << QStringList{"insert e 5", "insert c 3", "insert i 9"}
        << QStringList{"e=5 ; e=5", "e=5 c=3 ; e=5 c=3", "e=5 c=3 i=9 ; e=5 c=3 i=9"};
    // Both pairs with key a stay in the walk, but the index names the later one, value 3 at
    // position 2. Removing position 0 takes out a=1 and must leave a=3 indexed, now at position 1.
    QTest::newRow("repeated key: index names the later pair")
        << QStringList{"insert a 1", "insert b 2", "insert a 3", "removeIndex 0"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 a=3 ; a=3 b=2",
                       "b=2 a=3 ; b=2 a=3 ; true"};
    // The first removal takes a=3, the indexed pair. The index does not fall back to a=1, so the
    // second removal returns false although the walk still shows that pair.
    QTest::newRow("repeated key: removing the later pair by key unindexes it")
        << QStringList{"insert a 1", "insert b 2", "insert a 3", "removeKey a", "removeKey a"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 a=3 ; a=3 b=2",
                       "a=1 b=2 ; b=2 ; true", "a=1 b=2 ; b=2 ; false"};
    QTest::newRow("repeated key: removing the later pair by index unindexes it")
        << QStringList{"insert a 1", "insert b 2", "insert a 3", "removeIndex 2"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 a=3 ; a=3 b=2",
                       "a=1 b=2 ; b=2 ; true"};
    // Position 0 puts the pair in front, 2 between a and b, and 4, equal to the count, at the end.
    // Out of range values are clamped: 99 appends and -1 goes to the front.
    QTest::newRow("insert at a position")
        << QStringList{"insert a 1", "insert b 2", "insertAt 0 n 7", "insertAt 2 m 8",
                       "insertAt 4 z 9", "insertAt 99 y 6", "insertAt -1 f 5"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "n=7 a=1 b=2 ; n=7 a=1 b=2",
                       "n=7 a=1 m=8 b=2 ; n=7 a=1 m=8 b=2",
                       "n=7 a=1 m=8 b=2 z=9 ; n=7 a=1 m=8 b=2 z=9",
                       "n=7 a=1 m=8 b=2 z=9 y=6 ; n=7 a=1 m=8 b=2 z=9 y=6",
                       "f=5 n=7 a=1 m=8 b=2 z=9 y=6 ; f=5 n=7 a=1 m=8 b=2 z=9 y=6"};
    // The index follows position, not time of insertion: b=3 arrives last but lands at 0, so b
    // still finds the pair at position 2, with value 2.
    QTest::newRow("insert at a position with a repeated key")
        << QStringList{"insert a 1", "insert b 2", "insertAt 0 b 3"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "b=3 a=1 b=2 ; a=1 b=2"};
    // The pairs are appended, not merged, so b=2 stays in the walk while the index moves on to
    // b=20.
    QTest::newRow("insert a collection")
        << QStringList{"insert a 1", "insert b 2", "insertFrom b=20 c=30", "insertFrom"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 b=20 c=30 ; a=1 b=20 c=30",
                       "a=1 b=2 b=20 c=30 ; a=1 b=20 c=30"};
    // Inserting a collection into itself changes nothing. Appending while walking the same storage
    // would double the pairs or never end.
    QTest::newRow("insert a collection into an empty one, then into itself")
        << QStringList{"insertFrom x=1 y=2", "insertSelf", "insert z 3"}
        << QStringList{"x=1 y=2 ; x=1 y=2", "x=1 y=2 ; x=1 y=2", "x=1 y=2 z=3 ; x=1 y=2 z=3"};
    // With 3 pairs, -1 and 3 are out of range and return false without a change. Removing 0, 1 and
    // 0 then takes a, c and b, as positions close up after each removal.
    QTest::newRow("remove by index")
        << QStringList{"insert a 1", "insert b 2", "insert c 3", "removeIndex -1",
                       "removeIndex 3", "removeIndex 0", "removeIndex 1", "removeIndex 0",
                       "removeIndex 0"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 c=3 ; a=1 b=2 c=3",
                       "a=1 b=2 c=3 ; a=1 b=2 c=3 ; false", "a=1 b=2 c=3 ; a=1 b=2 c=3 ; false",
                       "b=2 c=3 ; b=2 c=3 ; true", "b=2 ; b=2 ; true", " ; ; true", " ; ; false"};
    // Once b is removed it can be inserted again and goes to the end. Removing c then shifts b
    // from position 1 to 0, and the last removal finds it there through the index.
    QTest::newRow("remove by key")
        << QStringList{"insert a 1", "insert b 2", "insert c 3", "removeKey x", "removeKey b",
                       "removeKey a", "insert b 4", "removeKey c", "removeKey b"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 c=3 ; a=1 b=2 c=3",
                       "a=1 b=2 c=3 ; a=1 b=2 c=3 ; false", "a=1 c=3 ; a=1 c=3 ; true",
                       "c=3 ; c=3 ; true", "c=3 b=4 ; c=3 b=4", "b=4 ; b=4 ; true", " ; ; true"};
    // An expectation of blanks around one semicolon means an empty walk and an empty index, with
    // no result reported.
    QTest::newRow("empty collection")
        << QStringList{"removeIndex 0", "removeKey a", "updateHash 0 -1", "clear", "insertSelf"}
        << QStringList{" ; ; false", " ; ; false", " ; ", " ; ", " ; "};
    // Sorting moves pairs, so the index has to be rebuilt each time: c is at position 2 after the
    // sort by key and at 0 after the sort by value.
    QTest::newRow("sort, then clear, then reuse")
        << QStringList{"insert c 3", "insert a 1", "insert b 2", "sortByKey", "sortByValueDown",
                       "clear", "insert d 4"}
        << QStringList{"c=3 ; c=3", "c=3 a=1 ; c=3 a=1", "c=3 a=1 b=2 ; c=3 a=1 b=2",
                       "a=1 b=2 c=3 ; a=1 b=2 c=3", "c=3 b=2 a=1 ; c=3 b=2 a=1", " ; ",
                       "d=4 ; d=4"};
    // With positions 0 and 1 in use, these ranges run past the end, backwards or below zero. None
    // may disturb the index or read outside the list.
    QTest::newRow("reserve and ranges that renumber nothing")
        << QStringList{"insert a 1", "insert b 2", "reserve 0", "reserve -1", "reserve 100",
                       "updateHash 0 2", "updateHash 1 0", "updateHash -1 -1", "updateHash 0 -1"}
        << QStringList{"a=1 ; a=1", "a=1 b=2 ; a=1 b=2", "a=1 b=2 ; a=1 b=2",
                       "a=1 b=2 ; a=1 b=2", "a=1 b=2 ; a=1 b=2", "a=1 b=2 ; a=1 b=2",
                       "a=1 b=2 ; a=1 b=2", "a=1 b=2 ; a=1 b=2", "a=1 b=2 ; a=1 b=2"};
}

void KzCollectionTest::script()
{
    QFETCH(QStringList, operations);
    QFETCH(QStringList, expectations);
    // Both lists are read by the same step number, so a missing expectation would be an access
    // past the end.
    QCOMPARE(operations.size(), expectations.size());

    TextCollection collection;
    // Keys are added but never taken out, so a key removed in an early step is still looked up in
    // all later ones and must stay absent.
    QSet<QString> keysSeen;
    for (int step = 0; step < operations.size(); ++step) {
        const QString result = runOperation(collection, operations.at(step));
        // Splits into walk, indexed pairs and, for removals, the result. For "b=2 a=3 ; b=2 a=3 ;
        // true" that makes three parts.
        const QStringList expected = expectations.at(step).split(QLatin1Char(';'));
        const QString context = QStringLiteral("after '%1'").arg(operations.at(step));
        const QString walk = expected.at(0).trimmed();
        const QHash<QString, int> indexed = parsePairs(expected.at(1));

        QVERIFY2(walkOf(collection) == walk, qPrintable(context + ": " + walkOf(collection)));
        QVERIFY2(walkByPosition(collection) == walk, qPrintable(context));
        QCOMPARE(collection.count(), static_cast<long>(walk.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));
        // Operations without a result return an empty text, which matches an expectation of two
        // parts. A removal with its third part left out fails here.
        QVERIFY2(result == (expected.size() > 2 ? expected.at(2).trimmed() : QString()),
                 qPrintable(context + ": result " + result));

        // Done before the lookups, so keys inserted in this step are checked in this step.
        for (const QString &entry : walk.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            keysSeen.insert(entry.section(QLatin1Char('='), 0, 0));
        // Read as const, because a non-const range loop over an implicitly shared Qt container may
        // detach and copy it.
        for (const QString &key : std::as_const(keysSeen)) {
            QVERIFY2(collection.contains(key) == indexed.contains(key), qPrintable(context + ": " + key));
            // A missing key gives 0, the default int. No script stores 0, so a value left behind
            // can't look like an absence, and contains() is checked as well.
            QVERIFY2(collection.getByKey(key) == indexed.value(key, 0), qPrintable(context + ": " + key));
        }
    }
}

void KzCollectionTest::newCollectionIsEmpty()
{
    kz::KzCollection<long, std::shared_ptr<int>> collection;
    QCOMPARE(collection.count(), 0L);
    QVERIFY(!collection.contains(0));
    QVERIFY(collection.begin() == collection.end());
    // A missing key gives a default value, here a null shared pointer.
    QVERIFY(!collection.getByKey(4));
}

void KzCollectionTest::pairKeysCompareBothTexts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("found");

    QTest::newRow("same texts") << "a" << "b" << true;
    QTest::newRow("texts swapped") << "b" << "a" << false;
    QTest::newRow("second differs") << "a" << "c" << false;
    QTest::newRow("case differs") << "A" << "b" << false;
}

void KzCollectionTest::pairKeysCompareBothTexts()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, found);

    int connector = 0;
    kz::KzCollection<std::pair<QString, QString>, int *> connectors;
    // A second pair that is never searched for. It must survive the removal below, so the count
    // goes from 2 to 1 on a match and stays at 2 otherwise.
    connectors.insert({"x", "y"}, nullptr);
    connectors.insert({QStringLiteral("a"), QStringLiteral("b")}, &connector);
    const std::pair<QString, QString> key(first, second);

    QCOMPARE(connectors.contains(key), found);
    QCOMPARE(connectors.getByKey(key), found ? &connector : nullptr);
    QCOMPARE(connectors.removeByKey(key), found);
    QCOMPARE(connectors.count(), found ? 1L : 2L);
    QVERIFY(connectors.contains({"x", "y"}));
}

// Keys of several columns, some of them variants (decimal columns read
// without a C++ type): a key is found only under the exact values of every
// column, in a pair and in a tuple.
void KzCollectionTest::variantColumnKeysCompareExactValues_data()
{
    QTest::addColumn<QVariant>("storedFirst");
    QTest::addColumn<QVariant>("storedSecond");
    QTest::addColumn<QVariant>("searchedFirst");
    QTest::addColumn<QVariant>("searchedSecond");
    QTest::addColumn<bool>("found");

    const QVariant food = QVariant::fromValue<qlonglong>(1001);
    const QVariant nutrient = QVariant::fromValue<qlonglong>(203);
    QTest::newRow("same decimals") << food << nutrient << food << nutrient << true;
    // Qualifies as found because 1001 and 1001.0 are equal as numbers. The hash has to agree with
    // that equality, or the lookup would search the wrong bucket.
    QTest::newRow("integer and the double of its value") << food << nutrient << QVariant(1001.0) << nutrient
                                                         << true;
    QTest::newRow("second column differs") << food << nutrient << food << QVariant::fromValue<qlonglong>(204)
                                           << false;
    // Both 1.1 and 1.2 become 1 as integers, so a comparison after conversion to integer would mix
    // them up.
    QTest::newRow("doubles that round to one integer") << QVariant(1.1) << nutrient << QVariant(1.2) << nutrient
                                                       << false;
    // Neither byte array is valid UTF-8, and decoding turns the bad byte of both into the same
    // replacement character. Comparing them as text would find a key that was never stored.
    QTest::newRow("byte arrays that are not UTF-8")
        << QVariant(QByteArray("\x01\x95")) << nutrient << QVariant(QByteArray("\x01\x96")) << nutrient << false;
    QTest::newRow("text of the same digits") << food << nutrient << QVariant(QStringLiteral("1001")) << nutrient
                                             << false;
}

void KzCollectionTest::variantColumnKeysCompareExactValues()
{
    QFETCH(QVariant, storedFirst);
    QFETCH(QVariant, storedSecond);
    QFETCH(QVariant, searchedFirst);
    QFETCH(QVariant, searchedSecond);
    QFETCH(bool, found);

    int value = 0;
    const QVariant other = QVariant::fromValue<qlonglong>(7);
    kz::KzCollection<std::pair<QVariant, QVariant>, int *> pairs;
    pairs.insert({other, other}, nullptr);
    pairs.insert({storedFirst, storedSecond}, &value);
    const std::pair<QVariant, QVariant> pairKey(searchedFirst, searchedSecond);
    QCOMPARE(pairs.contains(pairKey), found);
    QCOMPARE(pairs.getByKey(pairKey), found ? &value : nullptr);
    QCOMPARE(pairs.removeByKey(pairKey), found);
    QCOMPARE(pairs.count(), found ? 1L : 2L);
    QVERIFY(pairs.contains({other, other}));

    const QString source = QStringLiteral("D1066");
    kz::KzCollection<std::tuple<QVariant, QVariant, QString>, int *> tuples;
    tuples.insert({other, other, source}, nullptr);
    tuples.insert({storedFirst, storedSecond, source}, &value);
    const std::tuple<QVariant, QVariant, QString> tupleKey(searchedFirst, searchedSecond, source);
    QCOMPARE(tuples.contains(tupleKey), found);
    QCOMPARE(tuples.getByKey(tupleKey), found ? &value : nullptr);
    // Takes out the other tuple first, so the stored one moves from position 1 to 0. The removal
    // by key after it works only with a renumbered index, and leaves 0 pairs on a match or 1
    // without.
    QVERIFY(tuples.removeByIndex(0));
    QCOMPARE(tuples.removeByKey(tupleKey), found);
    QCOMPARE(tuples.count(), found ? 0L : 1L);
}

// A copy made any of three ways, then one side changed in one of several
// ways: the other side keeps its pairs and its index.
void KzCollectionTest::copiesAreIndependent_data()
{
    QTest::addColumn<QString>("copyWay");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changeCopy");

    const QStringList copyWays{"copy construction", "assignment", "cloneCollection"};
    const QStringList changes{"insert", "insert at 0", "removeByIndex", "removeByKey", "clear",
                              "sortPairs", "write by position", "write through iterator"};
    // Three ways to copy, eight changes and two sides to change make 48 rows.
    for (const QString &copyWay : copyWays) {
        for (const QString &change : changes) {
            QTest::addRow("%s, %s the copy", qPrintable(copyWay), qPrintable(change))
                << copyWay << change << true;
            QTest::addRow("%s, %s the source", qPrintable(copyWay), qPrintable(change))
                << copyWay << change << false;
        }
    }
}

void KzCollectionTest::copiesAreIndependent()
{
    QFETCH(QString, copyWay);
    QFETCH(QString, change);
    QFETCH(bool, changeCopy);

    TextCollection source;
    // Inserted out of key order, so that sorting by key changes the walk and can be told from
    // doing nothing.
    source.insert("b", 2);
    source.insert("a", 1);

    std::unique_ptr<TextCollection> copy;
    if (copyWay == QLatin1String("copy construction")) {
        copy = std::make_unique<TextCollection>(source);
    } else {
        copy = std::make_unique<TextCollection>();
        // The target starts with a pair of its own, which assignment and cloneCollection must
        // replace, not add to. Leftovers would show in the walk or as key "old" in the index.
        copy->insert("old", 9);
        if (copyWay == QLatin1String("assignment"))
            *copy = source;
        else
            TextCollection::cloneCollection(copy.get(), source);
    }
    QCOMPARE(walkOf(*copy), QStringLiteral("b=2 a=1"));

    // One side is changed and the other is held as const, so reading it can't be what separates
    // the two.
    TextCollection &changed = changeCopy ? *copy : source;
    const TextCollection &untouched = changeCopy ? source : *copy;
    if (change == QLatin1String("insert"))
        changed.insert("c", 3);
    else if (change == QLatin1String("insert at 0"))
        changed.insert(0, "c", 3);
    else if (change == QLatin1String("removeByIndex"))
        QVERIFY(changed.removeByIndex(0));
    else if (change == QLatin1String("removeByKey"))
        QVERIFY(changed.removeByKey("b"));
    else if (change == QLatin1String("clear"))
        changed.clear();
    else if (change == QLatin1String("sortPairs"))
        changed.sortPairs([](const auto &x, const auto &y) { return x.first < y.first; });
    else if (change == QLatin1String("write by position"))
        changed.getByPosition(0) = 20;
    else if (change == QLatin1String("write through iterator"))
        changed.begin()->second = 20;

    // Confirms that the change took effect. Without this, a change name that matches no branch
    // above would leave both sides equal and the checks below would pass.
    QVERIFY(walkOf(changed) != QStringLiteral("b=2 a=1"));
    QCOMPARE(walkOf(untouched), QStringLiteral("b=2 a=1"));
    QCOMPARE(untouched.getByKey("b"), 2);
    QCOMPARE(untouched.getByKey("a"), 1);
    QVERIFY(!untouched.contains("c"));
    QVERIFY(!untouched.contains("old"));
}

void KzCollectionTest::clearOfSharedStorageKeepsCopy()
{
    kz::KzCollection<QString, std::shared_ptr<int>> source;
    source.insert("a", std::make_shared<int>(1));
    // A weak pointer adds no share, so expired() tells whether any collection still owns the
    // value.
    const std::weak_ptr<int> value = source.getByKey("a");
    kz::KzCollection<QString, std::shared_ptr<int>> copy(source);

    source.clear();
    QCOMPARE(source.count(), 0L);
    QVERIFY(!source.contains("a"));
    QCOMPARE(copy.count(), 1L);
    // The value lives on through copy, the one remaining owner: clear() may drop the link of
    // source to the storage, but not empty storage that is shared.
    QVERIFY(!value.expired());
    QCOMPARE(*copy.getByKey("a"), 1);

    // After the clear, source must write to storage of its own, or "b" would appear in copy.
    source.insert("b", std::make_shared<int>(2));
    QCOMPARE(copy.count(), 1L);
    QVERIFY(!copy.contains("b"));
}

void KzCollectionTest::selfAssignmentKeepsPairs()
{
    TextCollection collection;
    collection.insert("a", 1);
    collection.insert("b", 2);
    TextCollection &same = collection;

    collection = same;
    // Source and target are one object, so clearing the target before reading the source would
    // lose both pairs.
    TextCollection::cloneCollection(&collection, same);
    QCOMPARE(walkOf(collection), QStringLiteral("a=1 b=2"));
    QCOMPARE(collection.getByKey("b"), 2);
}

// A removed shared value loses the collection's share (destroyed when that
// was the last); a removed raw pointer is never deleted.
void KzCollectionTest::removedValuesFollowOwnership_data()
{
    QTest::addColumn<QString>("removal");
    // True for the removals that take out one pair, false for those that empty or destroy the
    // whole collection.
    QTest::addColumn<bool>("keptSurvives");

    QTest::newRow("removeByIndex") << "removeByIndex" << true;
    QTest::newRow("removeByKey") << "removeByKey" << true;
    QTest::newRow("_remove") << "_remove" << true;
    QTest::newRow("clear") << "clear" << false;
    QTest::newRow("_clear") << "_clear" << false;
    QTest::newRow("assigned over") << "assigned over" << false;
    QTest::newRow("destroyed through base") << "destroyed through base" << false;
}

void KzCollectionTest::removedValuesFollowOwnership()
{
    QFETCH(QString, removal);
    QFETCH(bool, keptSurvives);

    auto shared = std::make_unique<kz::KzCollection<QString, std::shared_ptr<QString>>>();
    shared->insert("gone", std::make_shared<QString>("gone"));
    shared->insert("kept", std::make_shared<QString>("kept"));
    const std::weak_ptr<QString> gone = shared->getByKey("gone");
    const std::weak_ptr<QString> kept = shared->getByKey("kept");
    // Owned outside the collection too, so its count shows exactly what the collection holds: 2
    // while stored there, 1 after a removal that takes everything.
    const std::shared_ptr<QString> otherOwner = std::make_shared<QString>("shared");
    shared->insert("shared", otherOwner);
    QCOMPARE(otherOwner.use_count(), 2L);

    QVERIFY(removeGone(removal, shared));
    QVERIFY(gone.expired());
    QCOMPARE(!kept.expired(), keptSurvives);
    QCOMPARE(otherOwner.use_count(), keptSurvives ? 2L : 1L);

    // Flags, then objects, then the collection: destruction runs the other way round, so no
    // pointer or flag is used after its target has gone.
    bool goneDestroyed = false;
    bool keptDestroyed = false;
    DestructionTracked goneItem(&goneDestroyed);
    DestructionTracked keptItem(&keptDestroyed);
    auto raw = std::make_unique<kz::KzCollection<QString, DestructionTracked *>>();
    raw->insert("gone", &goneItem);
    raw->insert("kept", &keptItem);

    QVERIFY(removeGone(removal, raw));
    QVERIFY(!goneDestroyed);
    QVERIFY(!keptDestroyed);
    // Null after "destroyed through base", which released the pointer.
    if (raw)
        QCOMPARE(raw->contains("kept"), keptSurvives);
}

void KzCollectionTest::typeErasedAccess()
{
    kz::KzCollection<QString, QString> texts;
    texts.insert("k1", "v1");
    texts.insert("k2", "v2");
    texts.insert("k3", "v3");
    kz::JzCollection &erased = texts;

    QCOMPARE(erased._count(), 3L);
    QCOMPARE(kz::any_cast<QString>(erased._at(1)), QStringLiteral("v2"));
    // _at() wraps the value alone, not the pair with its key.
    QVERIFY_THROWS_EXCEPTION(kz::bad_any_cast, kz::any_cast<std::pair<QString, QString>>(erased._at(1)));
    QVERIFY(!erased._remove(3));
    QVERIFY(!erased._remove(-1));
    QVERIFY(erased._remove(0));
    QCOMPARE(erased._count(), 2L);
    QCOMPARE(kz::any_cast<QString>(erased._at(0)), QStringLiteral("v2"));
    // The removal through the base must also renumber the typed index: k3 moves from position 2 to
    // 1 and is still found by key.
    QCOMPARE(texts.getByKey("k3"), QStringLiteral("v3"));
    QVERIFY(!texts.contains("k1"));
    erased._clear();
    QCOMPARE(erased._count(), 0L);
    QVERIFY(!texts.contains("k2"));

    int box = 0;
    kz::KzCollection<std::pair<QString, QString>, int *> connectors;
    connectors.insert({"from", "to"}, &box);
    QCOMPARE(kz::any_cast<int *>(static_cast<const kz::JzCollection &>(connectors)._at(0)), &box);
}

void KzCollectionTest::typeErasedAccessHoldsShare()
{
    kz::KzCollection<long, std::shared_ptr<int>> objects;
    objects.insert(7, std::make_shared<int>(70));
    const std::weak_ptr<int> object = objects.getByKey(7);

    const kz::any value = objects._at(0);
    // The value read through the base owns a share of its own, so there are 2 with the
    // collection's. It keeps the object alive once the collection is cleared.
    QCOMPARE(object.use_count(), 2L);
    objects.clear();
    QVERIFY(!object.expired());
    QCOMPARE(*kz::any_cast<std::shared_ptr<int>>(value), 70);
}

void KzCollectionTest::genericBeginOfEmptyCollection()
{
    using Columns = kz::KzCollection<long, std::shared_ptr<QString>>;
    Columns columns;
    const auto previous = std::make_shared<QString>("previous");
    kz::trait::generic_container_item<long, std::shared_ptr<QString>> item{5, previous};

    // On an empty collection begin() leaves the item as it was, so a caller has to compare the
    // position with end() before using the item.
    const auto position = kz::trait::generic_container<Columns>::begin(columns, item);
    QVERIFY(position == columns.end());
    QCOMPARE(item.key, 5L);
    QCOMPARE(item.value, previous);
}

void KzCollectionTest::genericBeginOfFilledCollection()
{
    using Columns = kz::KzCollection<long, std::shared_ptr<QString>>;
    Columns columns;
    columns.insert(12, std::make_shared<QString>("first"));
    columns.insert(3, std::make_shared<QString>("second"));
    const auto previous = std::make_shared<QString>("previous");
    kz::trait::generic_container_item<long, std::shared_ptr<QString>> item;
    QCOMPARE(item.key, 0L);
    QVERIFY(!item.value);
    item.value = previous;

    // The item receives the first pair in insertion order, so key 12 and not the smaller 3, and
    // its old value is overwritten.
    const auto position = kz::trait::generic_container<Columns>::begin(columns, item);
    QVERIFY(position == columns.begin());
    QCOMPARE(position->first, 12L);
    QCOMPARE(item.key, 12L);
    QCOMPARE(item.value, columns.getByKey(12));
    // One share in the collection and one in the item. The count of 1 for previous shows that the
    // item let go of its old value.
    QCOMPARE(item.value.use_count(), 2L);
    QCOMPARE(previous.use_count(), 1L);
}

// Two threads copying between the same two collections in opposite
// directions take both mutexes in one order and so always finish.
void KzCollectionTest::crossCopiesBetweenThreadsDoNotDeadlock()
{
    TextCollection left;
    TextCollection right;
    left.insert("l", 1);
    right.insert("r", 2);

    std::thread leftToRight([&] {
        for (int round = 0; round < 20000; ++round)
            TextCollection::cloneCollection(&right, left);
    });
    // Copies the other way while the thread is running. If each copy locked its source first, the
    // two could wait for each other forever, and the test would hang instead of failing.
    for (int round = 0; round < 20000; ++round)
        TextCollection::cloneCollection(&left, right);
    // Joined before the walks, which must not run beside a copy that is still writing.
    leftToRight.join();

    // The last copy to finish decides the content, so both sides may end up with the same pair. An
    // empty walk or one with both pairs would mean that a copy was seen half done.
    const QStringList oneOfTheTwo{"l=1", "r=2"};
    QVERIFY(oneOfTheTwo.contains(walkOf(left)));
    QVERIFY(oneOfTheTwo.contains(walkOf(right)));
}

TVL_TEST_CLASS(KzCollectionTest);

#include "kz_collection_test.moc"
