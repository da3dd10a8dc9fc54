// The owner of a model graph: an entity that points at its project keeps
// that link until the owner terminates it, and keeps it when released.

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/support/graph_owner.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

namespace {

using entity_owner = model::graph_owner<model::entity>;

// An entity linked to a project, as a read makes it.
model::entity_ptr linkedEntity(long id)
{
    auto entity = std::make_shared<model::entity>(id);
    entity->setProject(std::make_shared<model::project>());
    return entity;
}

bool isLinked(const model::entity_ptr &entity)
{
    return entity->getProject() != nullptr;
}

} // namespace

class GraphOwnerTest : public QObject
{
    Q_OBJECT

private slots:
    void terminatesWhatItDrops_data();
    void terminatesWhatItDrops();
    void keepsTheObjectItTakesAgain();
};

// Each way of letting go of the first entity, and whether its graph is
// left linked afterwards.
void GraphOwnerTest::terminatesWhatItDrops_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("linked");
    QTest::newRow("owner goes") << "destroy" << false;
    QTest::newRow("takes another") << "reset" << false;
    QTest::newRow("moved over") << "move-assign" << false;
    QTest::newRow("released") << "release" << true;
    QTest::newRow("moved away, new owner goes") << "move-construct" << false;
}

void GraphOwnerTest::terminatesWhatItDrops()
{
    QFETCH(QString, way);
    QFETCH(bool, linked);
    const model::entity_ptr first = linkedEntity(1);
    const model::entity_ptr second = linkedEntity(2);
    model::entity_ptr released;
    {
        entity_owner owner(first);
        if (way == QLatin1String("reset")) {
            owner.reset(second);
            QCOMPARE(owner.shared(), second);
            owner.release();
        } else if (way == QLatin1String("move-assign")) {
            owner = entity_owner(second);
            owner.release();
        } else if (way == QLatin1String("release")) {
            released = owner.release();
            QVERIFY(!owner);
        } else if (way == QLatin1String("move-construct")) {
            const entity_owner other(std::move(owner));
            QVERIFY(!owner);
        }
    }
    QCOMPARE(isLinked(first), linked);
    QVERIFY(isLinked(second));
    if (linked)
        QCOMPARE(released, first);
}

void GraphOwnerTest::keepsTheObjectItTakesAgain()
{
    const model::entity_ptr entity = linkedEntity(1);
    entity_owner owner(entity);
    owner.reset(entity);
    QVERIFY(isLinked(entity));
    QCOMPARE(owner->getId(), 1L);
    owner.release();
}

TVL_TEST_CLASS(GraphOwnerTest);

#include "graph_owner_test.moc"
