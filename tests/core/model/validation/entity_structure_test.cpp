// The entities that no class can be made of, found among a project's
// entities: bases in a cycle or missing, empty entity and property names.

#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/validation/entity_structure.h"
#include "core/model/project/property.h"
#include "support/test_registry.h"

#include <QtTest>

#include <functional>

using namespace entity_test;

namespace {

// Links or empties the entities A, B, C and D of namespace "n" (ids 1 to
// 4), each with a property "p".
typedef std::function<void(QList<model::entity_ptr> &)> structure_damage;

} // namespace

// Test columns keep their cells by meta type, so Qt has to know this std::function type before
// addColumn and QFETCH can use it. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(structure_damage)

class EntityStructureTest : public QObject
{
    Q_OBJECT

private slots:
    void problems_data();
    void problems();
    void aLongChainIsWalkedOnce();
};

TVL_TEST_CLASS(EntityStructureTest);

void EntityStructureTest::problems_data()
{
    QTest::addColumn<structure_damage>("damage");
    QTest::addColumn<QStringList>("problems");

    // A base given this way is a new object carrying an id and nothing else, so the check has to
    // find the real entity in the list by that id.
    const auto base = [](long id) { return std::make_shared<model::entity>(id); };
    // One base is the listed object itself and the other only its id, and both have to be
    // accepted: C leads to B, B to A.
    QTest::newRow("a sound chain has none") << structure_damage([&base](QList<model::entity_ptr> &e) {
        e[1]->setParent(e[0]);
        e[2]->setParent(base(2));
    }) << QStringList();
    QTest::newRow("a cycle of one") << structure_damage([&base](QList<model::entity_ptr> &e) {
        e[1]->setParent(base(2));
    }) << QStringList{"Entity 'n::B' derives from itself"};
    // Each member of a cycle gets its own message, which names the others in the order met when
    // going from base to base.
    QTest::newRow("a cycle of two names the other entity")
        << structure_damage([&base](QList<model::entity_ptr> &e) {
               e[0]->setParent(base(2));
               e[1]->setParent(base(1));
           })
        << QStringList{"Entity 'n::A' derives from itself through 'n::B'",
                       "Entity 'n::B' derives from itself through 'n::A'"};
    // A leads to B, and B, C and D form the ring. A gets no message, because the walk never comes
    // back to it.
    QTest::newRow("a cycle of three, entered from a derived entity that is not in it")
        << structure_damage([&base](QList<model::entity_ptr> &e) {
               e[0]->setParent(base(2));
               e[1]->setParent(base(3));
               e[2]->setParent(base(4));
               e[3]->setParent(base(2));
           })
        << QStringList{"Entity 'n::B' derives from itself through 'n::C', 'n::D'",
                       "Entity 'n::C' derives from itself through 'n::D', 'n::B'",
                       "Entity 'n::D' derives from itself through 'n::B', 'n::C'"};
    // No entity has id 99. D derives from C, yet the fault is reported for C alone, where the link
    // breaks.
    QTest::newRow("a base missing from the project") << structure_damage([&base](QList<model::entity_ptr> &e) {
        e[2]->setParent(base(99));
        e[3]->setParent(base(3));
    }) << QStringList{"Entity 'n::C' derives from an entity missing from the project"};
    // B loses its own name and its property's name, but the missing entity name is the one message
    // expected.
    QTest::newRow("an entity without name") << structure_damage([](QList<model::entity_ptr> &e) {
        e[1]->setName(QString());
        e[1]->getListOfPropertyHelper(true)->getByPosition(0)->setName(QString());
    }) << QStringList{"An entity has no name"};
    QTest::newRow("a property without name") << structure_damage([](QList<model::entity_ptr> &e) {
        e[3]->getListOfPropertyHelper(true)->getByPosition(0)->setName(QString());
    }) << QStringList{"Entity 'n::D' has a property without name"};
}

void EntityStructureTest::problems()
{
    QFETCH(structure_damage, damage);
    QFETCH(QStringList, problems);

    QList<model::entity_ptr> entities;
    model::list_of_entity list;
    for (long id = 1; id <= 4; ++id) {
        entities << makeEntity(id, QStringLiteral("n"), QString(QLatin1Char(char('A' + id - 1))));
        addProperty(entities.last(), plainProperty(QStringLiteral("p"), 10 * id));
        list.insert(id, entities.last());
    }
    // The list and the QList share the same entities, so damage done now reaches the list under
    // check.
    damage(entities);
    QCOMPARE(model::findEntityStructureProblems(list), problems);
}

// 20000 entities, each deriving from the next, the last from the first.
void EntityStructureTest::aLongChainIsWalkedOnce()
{
    const long count = 20000;
    model::list_of_entity list;
    for (long id = 1; id <= count; ++id) {
        const model::entity_ptr made = makeEntity(id, QString(), QStringLiteral("E") + QString::number(id));
        // The modulo closes the ring: 1 gets base 2, 19999 gets 20000, and 20000 gets 0 + 1 = 1.
        made->setParent(std::make_shared<model::entity>(id % count + 1));
        list.insert(id, made);
    }
    const QStringList problems = model::findEntityStructureProblems(list);
    QCOMPARE(problems.size(), int(count));
    // The message names four entities at most here: of the 19999 others, 19995 are left to the
    // count.
    QCOMPARE(problems.first(),
             QStringLiteral("Entity 'E1' derives from itself through 'E2', 'E3', 'E4', 'E5' and 19995 more"));
}

#include "entity_structure_test.moc"
