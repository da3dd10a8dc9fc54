// The rows of the boxes that choose an entity.
#include "core/view/editors/entity_choice_model.h"
#include "tests/support/test_registry.h"

#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// The entities of ids 1, 2, 3, named "A", "B", "C".
model::list_of_entity_ptr ecEntities()
{
    auto entities = std::make_shared<model::list_of_entity>();
    long id = 1;
    for (const char *name : {"A", "B", "C"}) {
        entities->insert(id, entity_test::makeEntity(id, QStringLiteral("shop"), QString::fromLatin1(name)));
        ++id;
    }
    return entities;
}

// The ids that the rows show; 0 for the empty row.
QList<long> ecRowIds(const view::entity_choice_model &choices)
{
    QList<long> ids;
    for (int row = 0; row < choices.rowCount(); ++row) {
        // The empty row yields a null entity, which is turned into 0; the ids of the entities
        // start at 1 and cannot be mistaken for it.
        const auto entity = choices.data(choices.index(row), Qt::UserRole).value<model::entity_ptr>();
        ids << (entity ? entity->getId() : 0);
    }
    return ids;
}

} // namespace

// How the second list differs from the first: in its members, their order, or the id left out. It
// is declared as a metatype to serve as a test data column.
enum class ec_second_list { same, one_removed, one_added, other_order, other_left_out };
Q_DECLARE_METATYPE(ec_second_list)

class entity_choice_model_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void rowsFollowTheEntities_data();
    void rowsFollowTheEntities();
};

void entity_choice_model_test::rowsFollowTheEntities_data()
{
    QTest::addColumn<ec_second_list>("second");
    // The ids expected after the second call, with the leading 0 of the empty row and without the
    // id left out.
    QTest::addColumn<QList<long>>("rows");
    QTest::addColumn<bool>("reset");
    QTest::newRow("the same entities: the rows stay") << ec_second_list::same << QList<long>{0, 1, 3} << false;
    QTest::newRow("one entity fewer") << ec_second_list::one_removed << QList<long>{0, 1} << true;
    QTest::newRow("one entity more") << ec_second_list::one_added << QList<long>{0, 1, 3, 4} << true;
    QTest::newRow("another order") << ec_second_list::other_order << QList<long>{0, 3, 1} << true;
    QTest::newRow("another entity left out") << ec_second_list::other_left_out << QList<long>{0, 2, 3} << true;
}

void entity_choice_model_test::rowsFollowTheEntities()
{
    QFETCH(ec_second_list, second);
    QFETCH(QList<long>, rows);
    QFETCH(bool, reset);
    view::entity_choice_model choices;
    const model::list_of_entity_ptr entities = ecEntities();
    // The second argument is the id to leave out. The first filling changes the rows and so
    // returns true.
    QVERIFY(choices.setEntities(entities, 2));
    QCOMPARE(ecRowIds(choices), (QList<long>{0, 1, 3}));

    auto next = std::make_shared<model::list_of_entity>();
    // Takes the very entities of the first list, so the two lists differ only in members and
    // order.
    const auto add = [&next, &entities](long id) { next->insert(id, entities->getByKey(id)); };
    long leftOut = 2;
    switch (second) {
    case ec_second_list::same:
        next = entities;
        break;
    // Ids 1 and 2 remain and 2 is left out, which gives the rows 0, 1.
    case ec_second_list::one_removed:
        add(1);
        add(2);
        break;
    case ec_second_list::one_added:
        for (const long id : {1, 2, 3})
            add(id);
        next->insert(4, entity_test::makeEntity(4, QStringLiteral("shop"), QStringLiteral("D")));
        break;
    // Inserted as 3, 2, 1; without 2 the rows become 0, 3, 1, so the same members in another order
    // still count as a change.
    case ec_second_list::other_order:
        add(3);
        add(2);
        add(1);
        break;
    case ec_second_list::other_left_out:
        // The list is the same object here and just the id left out changes, so comparing the
        // lists alone would miss it.
        next = entities;
        leftOut = 1;
        break;
    }
    // Watches from here on, so the reset of the first filling is not counted.
    const QSignalSpy resets(&choices, &QAbstractItemModel::modelReset);
    // The return value and the modelReset signal must agree: both when the rows change, neither
    // when they stay.
    QCOMPARE(choices.setEntities(next, leftOut), reset);
    QCOMPARE(ecRowIds(choices), rows);
    QCOMPARE(resets.isEmpty(), !reset);
    // Starts after the empty row. For the rows 0, 3, 1, id 3 must be found at row 1 and id 1 at
    // row 2.
    for (int row = 1; row < rows.size(); ++row)
        QCOMPARE(choices.rowOf(rows.at(row)), row);
    QCOMPARE(choices.rowOf(leftOut), -1);
}

TVL_TEST_CLASS(entity_choice_model_test);

#include "entity_choice_model_test.moc"
