// The persistable list and the persistable keyed collection as objects: how
// they are made, their class, and their elements by position.

#include "core/mapping/persistable/persistable_fixtures.h"
#include "kzeron/support/jz_collection.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace persistable_test;

namespace {

// Tells the two kinds apart by their run-time type. The pointer form of dynamic_cast gives null
// for a list, where the reference form would throw.
bool isKeyed(const kz::JzPersistableCollection &collection)
{
    return dynamic_cast<const kz::JzCollection *>(&collection) != nullptr;
}

} // namespace

// Checks the containers without a database. Collections come from the fixture for either kind, and
// are then asked for their count, class and elements by position through the common base, so one
// body serves both kinds.
class PersistableObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void newCollections_data();
    void newCollections();
    void outOfRangeAnswersNothing_data();
    void outOfRangeAnswersNothing();
    void removeAndClear_data();
    void removeAndClear();
};

TVL_TEST_CLASS(PersistableObjectTest);

void PersistableObjectTest::newCollections_data()
{
    QTest::addColumn<bool>("asList");
    addBothKinds("made empty, of its class, and makes more of its own kind");
}

// A mapped class makes a list or a keyed collection by the flag; a collection
// makes another of its own kind whatever the flag, empty even when it holds
// elements.
void PersistableObjectTest::newCollections()
{
    QFETCH(bool, asList);
    const auto made = newShelves(asList);
    QCOMPARE(isKeyed(*made), !asList);
    QCOMPARE(made->__count(), 0L);
    // On an empty container position 0 is already out of range: reading gives an empty pointer,
    // removing gives false, and clearing is allowed.
    QVERIFY(!made->__at(0));
    QVERIFY(!made->__remove(0));
    made->__clear();
    QCOMPARE(made->__count(), 0L);

    // The class describes the element, not the container, so a list and a keyed collection of
    // shelves share one class object, while parts have another.
    QCOMPARE(made->kzClass(), newShelves(!asList)->kzClass());
    QCOMPARE(made->kzClass()->getName(), QStringLiteral("t_shelf"));
    QVERIFY(made->kzClass() != newParts(asList)->kzClass());

    // An element is added first, so the copies made below prove that only the kind and class are
    // passed on, not the content.
    fillShelves(*made, {QStringLiteral("1:a")});
    for (const bool flag : {true, false}) {
        const auto another = made->kzNewPersistableCollection(flag);
        QCOMPARE(isKeyed(*another), !asList);
        QCOMPARE(another->__count(), 0L);
        QCOMPARE(another->kzClass(), made->kzClass());
    }
    QCOMPARE(shelvesOf(*made), QStringList{"1:a"});
}

void PersistableObjectTest::outOfRangeAnswersNothing_data()
{
    QTest::addColumn<bool>("asList");
    addBothKinds("positions outside the elements answer nothing and change nothing");
}

void PersistableObjectTest::outOfRangeAnswersNothing()
{
    QFETCH(bool, asList);
    const auto shelves = newShelves(asList);
    fillShelves(*shelves, {QStringLiteral("1:a"), QStringLiteral("-"), QStringLiteral("3:c")});
    QCOMPARE(shelves->__count(), 3L);
    // With three elements the valid positions are 0 to 2. The values tried are the one just below,
    // the one just above and one far beyond.
    for (const long index : {-1L, 3L, 100L}) {
        QVERIFY(!shelves->__at(index));
        QVERIFY(!shelves->__remove(index));
    }
    // Position 1 is in range but holds an empty pointer, so an empty answer from __at does not by
    // itself mean a bad position; __count has to decide that.
    QVERIFY(!shelves->__at(1));
    QCOMPARE(shelfAt(*shelves, 2)->m_label, QStringLiteral("c"));
    QCOMPARE(shelvesOf(*shelves), (QStringList{"1:a", "-", "3:c"}));
}

void PersistableObjectTest::removeAndClear_data()
{
    QTest::addColumn<bool>("asList");
    addBothKinds("removal moves the later elements down; held elements outlive the container");
}

void PersistableObjectTest::removeAndClear()
{
    QFETCH(bool, asList);
    auto shelves = newShelves(asList);
    fillShelves(*shelves, {QStringLiteral("1:a"), QStringLiteral("-"), QStringLiteral("3:c"),
                           QStringLiteral("4:d")});
    // Takes a second owner of "4:d" before anything is removed, to follow the element after the
    // container is gone.
    const std::shared_ptr<shelf> held = shelfAt(*shelves, 3);

    // Position 1 is the empty pointer, so "3:c" moves from 2 to 1 and "4:d" from 3 to 2. Removing
    // position 0 then moves them to 0 and 1.
    QVERIFY(shelves->__remove(1));
    QCOMPARE(shelvesOf(*shelves), (QStringList{"1:a", "3:c", "4:d"}));
    QVERIFY(shelves->__remove(0));
    QCOMPARE(shelvesOf(*shelves), (QStringList{"3:c", "4:d"}));
    // The keyed collection must be one of shelves, not of parts. Key 4 still finds its element
    // although its position fell from 3 to 1, so removal keeps keys and elements paired.
    if (!asList) {
        const auto *keyed = dynamic_cast<const PartCollection *>(shelves.get());
        QVERIFY(!keyed);
        const auto *shelfCollection =
            dynamic_cast<const kz::KzCollection<long, std::shared_ptr<shelf>> *>(shelves.get());
        QVERIFY(shelfCollection);
        QCOMPARE(shelfCollection->getByKey(4), held);
    }

    shelves->__clear();
    QCOMPARE(shelves->__count(), 0L);
    shelves.reset();
    QCOMPARE(held->m_label, QStringLiteral("d"));
    // A count of one shows that clearing and destroying the container released its share and left
    // no hidden copy.
    QCOMPARE(held.use_count(), 1L);
}

#include "persistable_object_test.moc"
