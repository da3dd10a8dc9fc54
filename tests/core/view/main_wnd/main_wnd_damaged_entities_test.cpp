// A project file whose entities no class can be made of (damaged by plain
// SQL: bases in a cycle or missing, empty names) opens in the window with
// one warning that names each such entity, and stays usable: every walk
// along the bases ends, the boxes draw, a reload warns no more.
#include "main_wnd_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QTemporaryDir>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// "shop::A" and "shop::B", each with a key and a property "label".
QString makeTwoEntityFile(const QString &location)
{
    // Builds the project through the model, not the window, so the damage can be done to the file
    // before any window has read it.
    const model::project_ptr project = context_test::newProject(location, QStringLiteral("shop"));
    context::ctx_project::setProject(project);
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        const model::entity_ptr made = entity_test::makeEntity(0, QStringLiteral("shop"), name);
        entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
        entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("label"), 0, 1));
        made->setProject(project);
        const QSqlError saved = made->kzSave(model::list_of_property_ptr(), nullptr);
        // A failed save is only printed here; the test then stops at its check for two entities.
        if (saved.isValid())
            qWarning("saving %s: %s", qPrintable(name), qPrintable(saved.text()));
    }
    // The project is ended, taken out of the context and its connections closed, in this order, so
    // that the probe and the window later open the file afresh. The local pointer keeps the object
    // alive, so its key can still be returned; callers use that key as the file's path.
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return project->getKey();
}

} // namespace

// Qt runs init and cleanup around each data row, so every row has its own installation and its
// list of recorded messages starts empty.
class MainWndDamagedEntitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup() { m_installation.reset(); }

    void loadWarnsOnce_data();
    void loadWarnsOnce();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

TVL_TEST_CLASS(MainWndDamagedEntitiesTest);

void MainWndDamagedEntitiesTest::loadWarnsOnce_data()
{
    // The damage is one SQL statement run on the finished file; the problems are the lines
    // expected in the warning, in order.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("a sound file warns nothing") << QString() << QStringList();
    QTest::newRow("a cycle of one")
        << "UPDATE t_entity SET parent_id = id WHERE name = 'A'"
        << QStringList{"Entity 'shop::A' derives from itself"};
    // The sum of both ids less the own id gives the other id, so the two entities swap: with ids 1
    // and 2 the sum is 3, the first gets parent 2 and the second parent 1. It works for whatever
    // two ids the file holds.
    QTest::newRow("a cycle of two")
        << "UPDATE t_entity SET parent_id = (SELECT max(id) + min(id) FROM t_entity) - id"
        << QStringList{"Entity 'shop::A' derives from itself through 'shop::B'",
                       "Entity 'shop::B' derives from itself through 'shop::A'"};
    // The file holds just two entities, and neither has the id 99.
    QTest::newRow("a missing base")
        << "UPDATE t_entity SET parent_id = 99 WHERE name = 'B'"
        << QStringList{"Entity 'shop::B' derives from an entity missing from the project"};
    QTest::newRow("an empty entity name")
        << "UPDATE t_entity SET name = '' WHERE name = 'B'" << QStringList{"An entity has no name"};
    // Both entities own a property "label", so the subquery limits the damage to A; without it B
    // would be reported too.
    QTest::newRow("an empty property name")
        << "UPDATE t_property SET name = '' WHERE name = 'label' AND entity_id = (SELECT id FROM t_entity "
           "WHERE name = 'A')"
        << QStringList{"Entity 'shop::A' has a property without name"};
}

void MainWndDamagedEntitiesTest::loadWarnsOnce()
{
    QFETCH(QString, damage);
    QFETCH(QStringList, problems);

    const QTemporaryDir dir;
    const QString file = makeTwoEntityFile(dir.path());
    if (!damage.isEmpty()) {
        // The probe lives only in this block, so it is gone before the window loads the file.
        const context_test::file_probe probe(file);
        QVERIFY2(probe.exec(damage), qPrintable(damage));
    }
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(file);

    const QStringList warnings = m_installation->prompter.texts(QStringLiteral("warning"));
    // All problems share a single message, one "- " line each: the cycle of two gives one warning
    // with two lines, not two warnings.
    if (problems.isEmpty())
        QCOMPARE(warnings, QStringList());
    else
        QCOMPARE(warnings, QStringList{QStringLiteral("Some entities of project file '") + file
                                       + QStringLiteral("' are not valid :\n- ")
                                       + problems.join(QStringLiteral("\n- "))});
    QCOMPARE(m_installation->prompter.texts(QStringLiteral("critical")), QStringList());
    const model::project_ptr project = main_wnd_test_access::project(*window);
    QVERIFY(project);
    // Damaged entities are reported but stay in the project, so both are there in every row.
    QCOMPARE(project->getListOfAllEntities()->count(), 2L);
    for (const auto &pair : *project->getListOfAllEntities()) {
        const model::entity_ptr entity = pair.second;
        // These calls follow the bases. On a cycle a walk that did not stop would never come back,
        // so reaching the next line is part of the check.
        QVERIFY(entity->getListOfProperty(true, true, true));
        QVERIFY(entity->getListOfTableProperty());
        // The result does not matter and may differ by row; the call only has to return.
        entity->getPropertyId(true);
        QVERIFY(!entity->canInheritFrom(entity));
        // Each entity has its box in the scene, the damaged ones included.
        QVERIFY(view::main_wnd_internals::of(*window)->m_pScene->fileEntityItem(entity));
    }

    window->doReloadProject();
    // The recorder still holds the messages of the first load, so an equal list means that the
    // reload added none.
    QCOMPARE(m_installation->prompter.texts(QStringLiteral("warning")), warnings);
}

#include "main_wnd_damaged_entities_test.moc"
