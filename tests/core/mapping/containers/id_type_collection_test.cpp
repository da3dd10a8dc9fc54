// Keyed collections of related objects for every id type that the editor
// offers: holding a one-to-many and a many-to-many relation (saved, read
// back, deleted with their owner), converted as a member (JSON, archive
// text), and by themselves inserted, fetched (with a relation too) and
// deleted. Each element comes back under its own exact id.

#include "core/mapping/containers/id_type_collection_checks.h"
#include "core/mapping/containers/id_type_fixtures.h"

#include "support/test_registry.h"

#include <QtTest>

using namespace id_type_test;

namespace {

#define FOR_ROW_ID_TYPE(check)                                                                    \
    QFETCH(QString, idType);                                                                      \
    QVERIFY(withIdType(idType, [](auto zero) { check<decltype(zero)>(); }))

void addIdTypeRows()
{
    QTest::addColumn<QString>("idType");
    for (const QString &name : idTypeNames())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class IdTypeCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void oneToManyKeysTheOwnersKids_data() { addIdTypeRows(); }

    // Kids stored with their owner's id come back keyed by their own ids;
    // a save with the relation writes the kid it gained.
    void oneToManyKeysTheOwnersKids() { FOR_ROW_ID_TYPE(collectionOneToMany); }

    void manyToManyKeysTheTastedPets_data() { addIdTypeRows(); }

    // One link row per pet held; a fetch reads them back by their ids.
    void manyToManyKeysTheTastedPets() { FOR_ROW_ID_TYPE(collectionManyToMany); }

    void memberConvertsBothWays_data() { addIdTypeRows(); }

    // The collection member's JSON and archive text keep keys and kids.
    void memberConvertsBothWays() { FOR_ROW_ID_TYPE(collectionMemberConversions); }

    void collectionWritesAndReadsItsKids_data() { addIdTypeRows(); }

    // The collection by itself: inserted, fetched whole, fetched as owners
    // with their kids, and deleted whole.
    void collectionWritesAndReadsItsKids() { FOR_ROW_ID_TYPE(idCollectionByItself); }
};

TVL_TEST_CLASS(IdTypeCollectionTest);

#include "id_type_collection_test.moc"
