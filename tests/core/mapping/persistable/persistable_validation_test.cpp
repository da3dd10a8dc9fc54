// Validation of the persistable list and collection: every element under its
// position and class, by group.

#include "core/mapping/persistable/persistable_fixtures.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace persistable_test;

namespace {

// "<path>: <message>" of each failure, in order.
QStringList failuresOf(const kz::KzInvalidValueX &failures)
{
    // Flattens the failures into texts without sorting or merging them, so the comparison also
    // covers their order and any repetition.
    QStringList described;
    for (const kz::KzInvalidValue &failure : failures.getList())
        described.append(failure.getPath() + QStringLiteral(": ") + failure.getMessage());
    return described;
}

} // namespace

// Each case fills a container with labels that break chosen rules, validates it for a list of
// groups and compares the failures as text. No database is involved, as the validators look only
// at the elements in memory.
class PersistableValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
};

TVL_TEST_CLASS(PersistableValidationTest);

void PersistableValidationTest::validate_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("failures");

    // Ten valid elements take the positions 0 to 9, so the only failure comes at 10. This checks
    // that a position of two digits is written in full.
    QStringList eleven(10, QStringLiteral("1:Good"));
    eleven.append(QStringLiteral("2:"));
    // The empty pointer at position 1 gives no failure but keeps its number, so "4:" is reported
    // at [3] and not at [2].
    addBothKinds(QStringLiteral("no group: the default group, each failure under its position "
                                "and class, empty pointers counted"),
                 QStringList{"1:", "-", "3:Good", "4:"}, QStringList(),
                 QStringList{"[0].t_shelf: label is empty", "[3].t_shelf: label is empty"});
    addBothKinds(QStringLiteral("the eleventh element is at [10]"), eleven, QStringList(),
                 QStringList{"[10].t_shelf: label is empty"});
    // The first label is empty, which the default group would report, but naming a group leaves
    // the default one out.
    addBothKinds(QStringLiteral("a group runs only its own validators"),
                 QStringList{"1:", "2:much-too-long"}, QStringList{"short"},
                 QStringList{"[1].t_shelf: label is too long"});
    // The groups form the outer walk and the elements the inner one: "short" goes through both
    // elements and finds [1], then "upper" finds [0]. The failures are therefore not sorted by
    // position.
    addBothKinds(QStringLiteral("groups run in the order given"),
                 QStringList{"1:lower", "2:Much-too-long"}, QStringList{"short", "upper"},
                 QStringList{"[1].t_shelf: label is too long",
                             "[0].t_shelf: label is not capitalised"});
    // The label also starts with a small letter, but "upper" is not named, so that rule stays
    // silent.
    addBothKinds(QStringLiteral("a group named twice gives its failures twice"),
                 QStringList{"1:much-too-long"}, QStringList{"short", "short"},
                 QStringList{"[0].t_shelf: label is too long", "[0].t_shelf: label is too long"});
    // An empty name in the list has the same effect as an empty list, so the default group can be
    // combined with named ones.
    addBothKinds(QStringLiteral("the empty group name is the default group"), QStringList{"1:"},
                 QStringList{""}, QStringList{"[0].t_shelf: label is empty"});
    addBothKinds(QStringLiteral("an empty container has no failure"), QStringList(),
                 QStringList{"short", "upper"}, QStringList());
}

// Validation changes nothing in the container.
void PersistableValidationTest::validate()
{
    QFETCH(bool, asList);
    QFETCH(QStringList, held);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, failures);

    const auto shelves = newShelves(asList);
    fillShelves(*shelves, held);

    const kz::KzInvalidValueX result = shelves->kzValidate(groups);

    QCOMPARE(failuresOf(result), failures);
    // Compares the number of elements, empty pointers included, with the number put in.
    QCOMPARE(shelvesOf(*shelves).size(), held.size());
}

#include "persistable_validation_test.moc"
