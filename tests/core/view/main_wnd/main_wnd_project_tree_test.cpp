// The project explorer in the window's left dock: filled by each project
// load, fed with the recent projects, and keeping its expanded nodes in the
// project file from one load of a project to the next.
#include "main_wnd_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/project_tree/project_tree.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A project file holding one entity "shop::Customer"; its id.
long explorerProjectFile(const QString &location, const QString &name)
{
    // As in the project load test, the project becomes current before its entity is created and
    // saved.
    const model::project_ptr project = context_test::newProject(location, name);
    context::ctx_project::setProject(project);
    const model::entity_ptr customer =
        entity_test::savedEntity("shop", "Customer", {QStringLiteral("label")});
    auto entities = std::make_shared<model::list_of_entity>();
    entities->insert(customer->getId(), customer);
    project->setListOfAllEntities(entities);
    customer->setProject(project);
    const QSqlError saved = customer->kzSave(model::list_of_property_ptr(), nullptr);
    if (saved.isValid())
        qWarning("saving the entity: %s", qPrintable(saved.text()));
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    // The id is read after the project was terminated, which works because the entity is still
    // held here.
    return customer->getId();
}

// Gives null when the window has no such dock or when the dock holds another kind of widget, so
// the caller must check it before use.
view::project_tree *dockedExplorer(const view::main_wnd &window)
{
    const auto *dock = window.findChild<QDockWidget *>(QStringLiteral("ProjectTreeViewDockWidget"));
    return dock ? qobject_cast<view::project_tree *>(dock->widget()) : nullptr;
}

} // namespace

class MainWndProjectTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void theDockedExplorerFollowsProjectLoads();
};

void MainWndProjectTreeTest::theDockedExplorerFollowsProjectLoads()
{
    // Declared first and therefore destroyed last, after the window and the folder.
    const main_wnd_test::installation installation;
    const QTemporaryDir folder;
    const long customer = explorerProjectFile(folder.path(), QStringLiteral("shop"));
    // The id of this file's entity is not kept: both files are made the same way, and the test
    // later looks up shop's id in "other", so the two must match.
    explorerProjectFile(folder.path(), QStringLiteral("other"));
    const auto window = main_wnd_test::newWindow();
    view::project_tree *explorer = dockedExplorer(*window);
    QVERIFY(explorer);

    window->doLoadProject(folder.filePath(QStringLiteral("shop.tvl")));
    const auto *tree = explorer->findChild<QTreeWidget *>(QStringLiteral("m_tvProject"));
    // The first node under the root shows the number of entities in brackets, here the single
    // Customer.
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("All entities (1)"));
    QVERIFY(explorer->getEntityItemById(customer));
    explorer->getEntityItemById(customer)->setExpanded(true);

    // Leaving "shop" is what stores its expanded nodes, so the row is looked for in shop.tvl only
    // after "other" was opened.
    window->doLoadProject(folder.filePath(QStringLiteral("other.tvl")));
    QCOMPARE(context_test::file_probe(folder.filePath(QStringLiteral("shop.tvl")))
                 .value(QStringLiteral("SELECT count(*) FROM t_view_project_tree"))
                 .toInt(),
             1);
    // The same id is collapsed here: the expansion belongs to one project file and does not spread
    // to the next.
    QVERIFY(!explorer->getEntityItemById(customer)->isExpanded());
    // The two recent projects, the empty entry, the separator and the two commands.
    QCOMPARE(explorer->findChild<QComboBox *>()->count(), 6);

    // Going back reads the stored row, and the node is expanded again without any click.
    window->doLoadProject(folder.filePath(QStringLiteral("shop.tvl")));
    QVERIFY(explorer->getEntityItemById(customer)->isExpanded());
    QCOMPARE(installation.prompter.texts("critical"), QStringList());
}

TVL_TEST_CLASS(MainWndProjectTreeTest);
#include "main_wnd_project_tree_test.moc"
