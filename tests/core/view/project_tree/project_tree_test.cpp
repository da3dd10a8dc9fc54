// The project explorer: the nodes it builds from a project, its combo of
// recent projects, the signals a selection sends, the filter, expand and
// collapse, and the state it keeps in the project file.
#include "history_fixture.h"
#include "picture_compare.h"

#include "core/model/entity_fixtures.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/project_tree/project_tree.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

// A project "shop" whose file exists, holding the elements given.
class explorer_project : public history_test::history_project
{
public:
    // Builds the entity, ties it to the project and files it under its id. The project gets the
    // list through filled(). The returned pointer shares the object in the list, so a test can go
    // on adding properties to it.
    model::entity_ptr entity(long id, const QString &nameSpace, const QString &name)
    {
        model::entity_ptr made = entity_test::makeEntity(id, nameSpace, name);
        made->setProject(project);
        entities->insert(id, made);
        return made;
    }
    // Each key gets its position as its value: {"RED", "GREEN"} is stored as RED = 0 and GREEN =
    // 1, which the tree shows as "RED (0)" and "GREEN (1)".
    model::enumeration_ptr enumeration(long id, const QString &nameSpace, const QString &name,
                                       const QStringList &keys = QStringList())
    {
        auto made = std::make_shared<model::enumeration>(id);
        made->setNamespace(nameSpace);
        made->setName(name);
        made->setProject(project);
        for (int i = 0; i < keys.size(); ++i)
            made->addOrModifyKeyValue(keys.at(i), QString::number(i));
        enums->insert(id, made);
        return made;
    }
    // The title given here is the text that the comment's node shows.
    model::comment_ptr comment(long id, const QString &title)
    {
        auto made = std::make_shared<model::comment>(id);
        made->setTitle(title);
        comments->insert(id, made);
        return made;
    }
    // Hands the lists to the project.
    model::project_ptr filled()
    {
        // Can be called again after more elements are added, as stateIsSavedAndRestored does once
        // fillExplorerShop has already called it.
        project->setListOfAllEntities(entities);
        project->setListOfAllEnums(enums);
        project->setListOfAllComments(comments);
        return project;
    }

    // The lists stay reachable here after filled(), so tests fetch elements by id with getByKey()
    // and change the same objects that the tree was loaded from.
    model::list_of_entity_ptr entities = std::make_shared<model::list_of_entity>();
    model::list_of_enumeration_ptr enums = std::make_shared<model::list_of_enumeration>();
    model::list_of_comment_ptr comments = std::make_shared<model::list_of_comment>();
};

// Finds the widget by its object name, so renaming it in the form makes this return null.
QTreeWidget *explorerTree(const view::project_tree &tree)
{
    return tree.findChild<QTreeWidget *>(QStringLiteral("m_tvProject"));
}

// The groups hang below the single project node in a fixed order: 0 is the entities, 1 the
// enumerations, 2 the comments. The project node must exist, so load a project first.
QTreeWidgetItem *explorerGroup(const view::project_tree &tree, int index)
{
    return explorerTree(tree)->topLevelItem(0)->child(index);
}

// A null item gives an empty list, so a node that was not found fails the comparison instead of
// crashing the test.
QStringList childTexts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// Every signal of the explorer, in the order sent: its name and what it
// carried ("-" for a null object, the names of a list).
class explorer_signals : public QObject
{
public:
    // Records from the moment it is built. Build it after loading the project to keep signals sent
    // by the load out of the list. The lambdas run directly within the emit, so the list keeps the
    // order of sending.
    explicit explorer_signals(view::project_tree &tree)
    {
        connect(&tree, &view::project_tree::onSelectListOfEntities, this,
                [this](const QList<model::entity_ptr> &list) {
                    // Entities are listed by name, as in "entities[Customer,Order]", while
                    // enumerations and comments below are recorded by their number alone, as in
                    // "enums[0]".
                    QStringList names;
                    for (const model::entity_ptr &each : list)
                        names << each->getName();
                    sent << "entities[" + names.join(',') + "]";
                });
        connect(&tree, &view::project_tree::onSelectListOfEnums, this,
                [this](const QList<model::enumeration_ptr> &list) {
                    sent << "enums[" + QString::number(list.size()) + "]";
                });
        connect(&tree, &view::project_tree::onSelectListOfComments, this,
                [this](const QList<model::comment_ptr> &list) {
                    sent << "comments[" + QString::number(list.size()) + "]";
                });
        connect(&tree, &view::project_tree::onSelectEntity, this, [this](const model::entity_ptr &p) {
            sent << "entity:" + (p ? p->getName() : QStringLiteral("-"));
        });
        connect(&tree, &view::project_tree::onSelectProperty, this,
                [this](const model::property_ptr &p) {
                    sent << "property:" + (p ? p->getName() : QStringLiteral("-"));
                });
        connect(&tree, &view::project_tree::onSelectEnumeration, this,
                [this](const model::enumeration_ptr &p) {
                    sent << "enumeration:" + (p ? p->getName() : QStringLiteral("-"));
                });
        connect(&tree, &view::project_tree::onSelectComment, this,
                [this](const model::comment_ptr &p) {
                    sent << "comment:" + (p ? p->getTitle() : QStringLiteral("-"));
                });
    }

    // One text for each signal received, appended and never cleared, so a test with two selections
    // compares both rounds as one list.
    QStringList sent;
};

// A shop with Customer (12, namespace shop, key "id", property "title" and a
// relationship "author" to a missing entity), Order (13, namespace shop,
// property "IDENT"), Product (14, namespace app, property "label"), the
// enumeration Color (namespace app, RED and GREEN) and one comment.
void fillExplorerShop(explorer_project &shop)
{
    // The ids 12, 13 and 14 are used directly by many tests to find nodes, and the counts of
    // elements are part of the node texts they expect. Adding an element here changes texts such
    // as "All entities (3)" and "shop (2)".
    const model::entity_ptr customer = shop.entity(12, QStringLiteral("shop"), QStringLiteral("Customer"));
    entity_test::addProperty(customer, entity_test::keyProperty(QStringLiteral("id"), 121));
    entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("title"), 122, 1));
    // Made with makeEntity and not with shop.entity, so the target of the relationship is never in
    // the project's list. This gives the node a relationship whose target cannot be found.
    const model::entity_ptr missing = entity_test::makeEntity(99, QStringLiteral("gone"), QStringLiteral("Gone"));
    entity_test::addProperty(customer, entity_test::relationProperty(QStringLiteral("author"), missing, 123, 2));
    const model::entity_ptr order = shop.entity(13, QStringLiteral("shop"), QStringLiteral("Order"));
    entity_test::addProperty(order, entity_test::plainProperty(QStringLiteral("IDENT"), 131, 1));
    const model::entity_ptr product = shop.entity(14, QStringLiteral("app"), QStringLiteral("Product"));
    entity_test::addProperty(product, entity_test::plainProperty(QStringLiteral("label"), 141, 1));
    shop.enumeration(5, QStringLiteral("app"), QStringLiteral("Color"), {"RED", "GREEN"});
    shop.comment(7, QStringLiteral("note"));
    shop.filled();
}

// Compares the whole text, count included, and returns the first match. A null parent gives null,
// so a failed step in a path leads to null and not to a crash.
QTreeWidgetItem *namedChild(QTreeWidgetItem *parent, const QString &text)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

// Walks from the entity group through the namespaces to the entities, in tree order. It tests the
// hidden flag of the entity node itself; a hidden namespace would not remove its entities from the
// result.
QStringList visibleEntities(const view::project_tree &tree)
{
    QStringList names;
    const QTreeWidgetItem *group = explorerGroup(tree, 0);
    for (int i = 0; i < group->childCount(); ++i)
        for (int j = 0; j < group->child(i)->childCount(); ++j)
            if (!group->child(i)->child(j)->isHidden())
                names << group->child(i)->child(j)->text(0);
    return names;
}

} // namespace

class ProjectTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void loadingReportsEachElementInOrder();
    void namespacesAreCountedAndSorted();
    void elementNodes();
    void nodesShowTheirPictures_data();
    void nodesShowTheirPictures();
    void anInheritedKeyComesFirstAndOnce();
    void recentProjectsCombo();
    void selectionSignals_data();
    void selectionSignals();
    void filter_data();
    void filter();
    void filterSurvivesSavesAndReloads();
    void collapseAllKeepsTheGroupsOpen();
    void updatesKeepTheExpansion_data();
    void updatesKeepTheExpansion();
    void anUpdateKeepsTheOrder_data();
    void anUpdateKeepsTheOrder();
    void anInsertRecreatesItsNamespace();
    void aSelectionFromOutside();
    void nodeKeys();
    void stateIsSavedAndRestored();
    void aRefusedStateSaveIsShown();
};

// Three entities, two enumerations and one comment make six steps, each reported with its number
// and a total of 12, twice the number of elements. The load therefore ends at 6 of 12. The spy is
// attached before the load because the signals are sent during it.
void ProjectTreeTest::loadingReportsEachElementInOrder()
{
    explorer_project shop;
    shop.entity(1, QString(), QStringLiteral("A"));
    shop.entity(2, QString(), QStringLiteral("B"));
    shop.entity(3, QString(), QStringLiteral("C"));
    shop.enumeration(1, QString(), QStringLiteral("E1"));
    shop.enumeration(2, QString(), QStringLiteral("E2"));
    shop.comment(1, QStringLiteral("c"));
    view::project_tree tree;
    QSignalSpy loading(&tree, &view::project_tree::onLoading);

    tree.doLoadProject(shop.filled());

    QList<QList<QVariant>> expected;
    for (int k = 1; k <= 6; ++k)
        expected << QList<QVariant>{k, 12};
    // QSignalSpy is itself a list of argument lists. The cast picks that base so that QCOMPARE can
    // compare the two lists.
    QCOMPARE(static_cast<QList<QList<QVariant>>>(loading), expected);
    QCOMPARE(childTexts(explorerTree(tree)->topLevelItem(0)),
             (QStringList{"All entities (3)", "All enumerations (2)", "All comments (1)"}));
}

// Beta is added before Alpha, so the expected order can come from sorting and not from insertion
// or from the ids.
void ProjectTreeTest::namespacesAreCountedAndSorted()
{
    explorer_project shop;
    shop.entity(1, QStringLiteral("ns"), QStringLiteral("Beta"));
    shop.entity(2, QStringLiteral("ns"), QStringLiteral("Alpha"));
    shop.entity(3, QString(), QStringLiteral("Loose"));
    view::project_tree tree;

    tree.doLoadProject(shop.filled());

    QTreeWidgetItem *group = explorerGroup(tree, 0);
    QCOMPARE(group->text(0), QStringLiteral("All entities (3)"));
    // An entity without a namespace goes under a node with an empty name. Its text is a space and
    // the count, " (1)", which sorts before "ns (2)".
    QCOMPARE(childTexts(group), (QStringList{" (1)", "ns (2)"}));
    QCOMPARE(childTexts(group->child(1)), (QStringList{"Alpha", "Beta"}));
    QVERIFY(group->child(1)->isExpanded());
    QVERIFY(!group->child(1)->child(0)->isExpanded());

    // Loose was the last entity of its namespace, so the namespace node goes too and the total
    // falls from 3 to 2. The group node itself is kept, which lets the test go on using the same
    // pointer.
    tree.doDeleteEntity(shop.entities->getByKey(3));
    QCOMPARE(childTexts(group), QStringList{"ns (2)"});
    QCOMPARE(group->text(0), QStringLiteral("All entities (2)"));
}

void ProjectTreeTest::elementNodes()
{
    explorer_project shop;
    fillExplorerShop(shop);
    const model::entity_ptr customer = shop.entities->getByKey(12);
    const model::property_ptr dummy =
        entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("tvl_dummy_column"), 124, 3));
    // A property with this metadata gets no node: Customer now has four properties, but three
    // children are expected below.
    dummy->setMetaData(QStringLiteral("TVL_DUMMY_COLUMN"), true);
    view::project_tree tree;

    tree.doLoadProject(shop.project);

    QTreeWidgetItem *node = tree.getEntityItemById(12);
    QVERIFY(node);
    // A plain property reads "name : type". A relationship shows its multiplicity and its target's
    // name, which stays empty here because Gone is not in the project.
    QCOMPARE(childTexts(node), (QStringList{"id : long", "title : QString", "author (n-1 to )"}));
    QCOMPARE(node->child(1)->toolTip(0), QStringLiteral("title : QString"));
    // The expected text comes from the same builder that the diagram item offers, so a new wording
    // needs no change here. The check that follows makes sure that the two are not merely both
    // empty.
    QCOMPARE(node->toolTip(0), view::entity_item::buildToolTip(customer));
    QVERIFY(!node->toolTip(0).isEmpty());
    QCOMPARE(tree.getEnumerationItemById(5)->toolTip(0),
             view::enumeration_item::buildToolTip(shop.enums->getByKey(5)));
    QCOMPARE(tree.getCommentItemById(7)->toolTip(0),
             view::comment_item::buildToolTip(shop.comments->getByKey(7)));
    QCOMPARE(childTexts(tree.getEnumerationItemById(5)), (QStringList{"RED (0)", "GREEN (1)"}));
    QCOMPARE(tree.getCommentItemById(7)->text(0), QStringLiteral("note"));
    QCOMPARE(tree.getEntityById(12), customer);
    // An id that no entity has gives a null pointer.
    QVERIFY(!tree.getEntityById(0));
}

// A node's picture is the resource named for its kind.
void ProjectTreeTest::nodesShowTheirPictures_data()
{
    // The path lists the node texts from below the project node down to the node to test. An empty
    // path means the project node itself.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("picture");
    QTest::newRow("project") << QStringList() << "project";
    QTest::newRow("all entities") << QStringList{"All entities (3)"} << "entities_viewer";
    QTest::newRow("all enumerations") << QStringList{"All enumerations (1)"} << "all_enums";
    QTest::newRow("all comments") << QStringList{"All comments (1)"} << "all_comments";
    QTest::newRow("namespace") << QStringList{"All entities (3)", "shop (2)"} << "namespace";
    QTest::newRow("entity") << QStringList{"All entities (3)", "shop (2)", "Customer"} << "entity";
    QTest::newRow("primary key") << QStringList{"All entities (3)", "shop (2)", "Customer", "id : long"}
                                 << "property_id";
    QTest::newRow("property") << QStringList{"All entities (3)", "shop (2)", "Customer", "title : QString"}
                              << "property";
    QTest::newRow("relationship") << QStringList{"All entities (3)", "shop (2)", "Customer", "author (n-1 to )"}
                                  << "relationship";
    QTest::newRow("enumeration") << QStringList{"All enumerations (1)", "app (1)", "Color"} << "enum";
    QTest::newRow("enumeration value") << QStringList{"All enumerations (1)", "app (1)", "Color", "RED (0)"}
                                       << "enum_value";
    QTest::newRow("comment") << QStringList{"All comments (1)", "note"} << "comment";
}

void ProjectTreeTest::nodesShowTheirPictures()
{
    QFETCH(QStringList, path);
    QFETCH(QString, picture);
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;

    tree.doLoadProject(shop.project);

    QTreeWidgetItem *node = explorerTree(tree)->topLevelItem(0);
    // std::as_const keeps the range loop from detaching the shared list. The check inside the loop
    // stops at the first step that fails and names the text that was not found.
    for (const QString &text : std::as_const(path)) {
        node = namedChild(node, text);
        QVERIFY2(node, qPrintable(text));
    }
    const QImage expected = picture_test::resourcePicture(picture);
    // Two null images compare equal in Qt, so without this check a missing resource could pass
    // against a node that has no picture.
    QVERIFY(!expected.isNull());
    QCOMPARE(picture_test::shownPicture(node->icon(0)), expected);
}

// Derived has no key of its own. The tree must take base_id from its parent, place it before the
// entity's own properties and show it a single time.
void ProjectTreeTest::anInheritedKeyComesFirstAndOnce()
{
    explorer_project shop;
    const model::entity_ptr base = shop.entity(1, QString(), QStringLiteral("Base"));
    entity_test::addProperty(base, entity_test::keyProperty(QStringLiteral("base_id"), 11));
    const model::entity_ptr derived = shop.entity(2, QString(), QStringLiteral("Derived"));
    derived->setParent(base);
    entity_test::addProperty(derived, entity_test::plainProperty(QStringLiteral("extra"), 21, 1));
    view::project_tree tree;

    tree.doLoadProject(shop.filled());

    QCOMPARE(childTexts(tree.getEntityItemById(2)), (QStringList{"base_id : long", "extra : QString"}));
}

void ProjectTreeTest::recentProjectsCombo()
{
    explorer_project shop;
    auto list = std::make_shared<view::project_tree::type_list_of_projects>();
    const model::project_ptr first = context_test::newProject(QStringLiteral("/a"), QStringLiteral("one"));
    const model::project_ptr second = context_test::newProject(QStringLiteral("/b"), QStringLiteral("two"));
    list->insert(1, first);
    list->insert(2, second);
    view::project_tree tree;
    QSignalSpy loaded(&tree, &view::project_tree::onLoadProject);
    QSignalSpy created(&tree, &view::project_tree::onNewProject);
    // The test connects the combo to the slot before the list is set. That way the count of 0
    // below shows that filling the combo and choosing the current project does not load anything.
    // The string form of connect finds the slot by name, whatever its access.
    connect(tree.findChild<QComboBox *>(), SIGNAL(currentIndexChanged(int)), &tree,
            SLOT(doCboListOfProjectsChange(int)));

    tree.setListOfProjects(list, second);

    const QComboBox *combo = tree.findChild<QComboBox *>();
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    // The data of each entry decides what choosing it does. Positions 1 and 2 hold project keys, 0
    // and 3 hold "TVL_NOTHING", 4 asks for a new project and 5 for opening one. The current
    // project, second, is therefore at index 2.
    QCOMPARE(data, (QStringList{"TVL_NOTHING", first->getKey(), second->getKey(), "TVL_NOTHING",
                                "TVL_NEW_PROJECT", "TVL_OPEN_PROJECT"}));
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(loaded.count(), 0);

    // Three choices in turn: index 1 loads the first project, index 3 does nothing and index 4
    // asks for a new project. One load and one creation must be counted in the end.
    tree.findChild<QComboBox *>()->setCurrentIndex(1);
    tree.findChild<QComboBox *>()->setCurrentIndex(3);
    tree.findChild<QComboBox *>()->setCurrentIndex(4);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().value<model::project_ptr>(), first);
    QCOMPARE(created.count(), 1);
}

void ProjectTreeTest::selectionSignals_data()
{
    // An entry is an entity name, an entity and property joined by "/", or "#comments" for the
    // comment group. selectedAfter counts all selected nodes at the end, including those that the
    // tree selects by itself.
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("selectedAfter");

    // The receivers of the other kinds are cleared before the entity itself is sent. No null
    // entity is sent in between.
    QTest::newRow("one entity: the lists, three nulls, then the entity")
        << QStringList{"Customer"}
        << QStringList{"entities[Customer]", "enums[0]", "comments[0]", "enumeration:-",
                       "property:-", "comment:-", "entity:Customer"}
        << 1;
    // The entity list is empty although the property's entity ends up selected as well. Its
    // selection must not start a second round of signals, so seven entries are expected, not
    // fourteen.
    QTest::newRow("a property: its entity selected too")
        << QStringList{"Customer/title"}
        << QStringList{"entities[]", "enums[0]", "comments[0]", "enumeration:-", "comment:-",
                       "entity:Customer", "property:title"}
        << 2;
    // The first selection sends the seven signals of a single entity. With the second there is no
    // single element to send, so just the three lists follow, ten entries in all.
    QTest::newRow("two entities with Ctrl: only the lists")
        << QStringList{"Customer", "Order"}
        << QStringList{"entities[Customer]", "enums[0]", "comments[0]", "enumeration:-",
                       "property:-", "comment:-", "entity:Customer", "entities[Customer,Order]",
                       "enums[0]", "comments[0]"}
        << 2;
    QTest::newRow("the comment group: empty lists and four nulls")
        << QStringList{"#comments"}
        << QStringList{"entities[]", "enums[0]", "comments[0]", "entity:-", "property:-",
                       "enumeration:-", "comment:-"}
        << 1;
}

void ProjectTreeTest::selectionSignals()
{
    QFETCH(QStringList, clicked);
    QFETCH(QStringList, sent);
    QFETCH(int, selectedAfter);
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    // Connected after the load, and the recorder is built after that, so what is recorded comes
    // from the selections made below.
    connect(explorerTree(tree), SIGNAL(itemSelectionChanged()), &tree,
            SLOT(doTvItemSelectionChanged()));
    explorer_signals recorder(tree);
    QTreeWidget *widget = explorerTree(tree);
    widget->expandAll();

    for (const QString &path : clicked) {
        QTreeWidgetItem *item = nullptr;
        if (path == QLatin1String("#comments")) {
            item = explorerGroup(tree, 2);
        } else {
            // "Customer/title" takes node 12, and the part after the slash becomes "title :
            // QString", the text of the property's node. Any name that does not start with
            // Customer leads to node 13, Order.
            item = tree.getEntityItemById(path.startsWith("Customer") ? 12 : 13);
            if (path.contains('/'))
                item = namedChild(item, path.section('/', 1) + " : QString");
        }
        QVERIFY(item);
        // Adds to the selection already made, which is how the row with two entities imitates
        // Ctrl. Each call changes the selection and so sends its own round of signals.
        item->setSelected(true);
    }

    QCOMPARE(recorder.sent, sent);
    QCOMPARE(widget->selectedItems().size(), selectedAfter);
}

void ProjectTreeTest::filter_data()
{
    QTest::addColumn<QString>("entityFilter");
    QTest::addColumn<QString>("propertyFilter");
    QTest::addColumn<QStringList>("visible");

    QTest::newRow("entity filter: name or key, ignoring case")
        << "cus" << "" << QStringList{"Customer"};
    // The name Product does not contain "app::", but the key built from its namespace does, so
    // this row passes through the key alone.
    QTest::newRow("entity filter on the key") << "APP::" << "" << QStringList{"Product"};
    // Customer matches by its property "id" and Order by "IDENT", which contains "id" when case is
    // ignored. Product has just "label" and is hidden.
    QTest::newRow("property filter: any property, ignoring case")
        << "" << "id" << QStringList{"Customer", "Order"};
    // An entity stays visible if either filter accepts it: Product by its name, Order by "IDENT".
    // Customer fails both, as its "id" does not contain "ident".
    QTest::newRow("both filters: either test") << "prod" << "ident"
                                               << QStringList{"Product", "Order"};
    QTest::newRow("no filter shows all") << "" << "" << QStringList{"Product", "Customer", "Order"};
}

void ProjectTreeTest::filter()
{
    QFETCH(QString, entityFilter);
    QFETCH(QString, propertyFilter);
    QFETCH(QStringList, visible);
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    auto *entityLine = tree.findChild<QLineEdit *>(QStringLiteral("m_txtSearchEntity"));
    auto *propertyLine = tree.findChild<QLineEdit *>(QStringLiteral("m_txtSearchProperty"));
    // Both lines share one slot. They are connected before any text is set, because setText sends
    // textChanged at once.
    for (QLineEdit *line : {entityLine, propertyLine})
        connect(line, SIGNAL(textChanged(const QString &)), &tree,
                SLOT(doFilterTextChanged(const QString &)));
    connect(tree.findChild<QPushButton *>(QStringLiteral("m_btnSearchEntity")), SIGNAL(clicked()),
            &tree, SLOT(doTimerFilterEntity()));

    entityLine->setText(entityFilter);
    propertyLine->setText(propertyFilter);
    // Setting the texts does not filter straight away, so all three entities are still visible
    // here. They are listed by namespace, app before shop.
    QCOMPARE(visibleEntities(tree), (QStringList{"Product", "Customer", "Order"}));
    // Polls until the delayed filter has run and goes on as soon as the result fits. The two
    // minutes are just the upper limit for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(visibleEntities(tree), visible, 120000);
    // The search button filters at once, with the same result.
    tree.findChild<QPushButton *>(QStringLiteral("m_btnSearchEntity"))->click();
    QCOMPARE(visibleEntities(tree), visible);
    // Filtering hides entities, not namespaces: with "cus" the node app stays visible although its
    // one entity, Product, is hidden. The enumerations are left alone.
    QVERIFY(!explorerGroup(tree, 0)->child(0)->isHidden());
    QVERIFY(!explorerGroup(tree, 1)->child(0)->isHidden());
}

// A user types a filter; saves of entities that do not match, and of new
// ones, leave it showing only those that match; an undo or redo (the same
// project file read again) keeps the text and what it shows; another
// project starts without one.
void ProjectTreeTest::filterSurvivesSavesAndReloads()
{
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    auto *entityLine = tree.findChild<QLineEdit *>(QStringLiteral("m_txtSearchEntity"));
    auto *search = tree.findChild<QPushButton *>(QStringLiteral("m_btnSearchEntity"));
    connect(search, SIGNAL(clicked()), &tree, SLOT(doTimerFilterEntity()));
    QTest::keyClicks(entityLine, QStringLiteral("cus"));
    // Applies the filter at once, so this test does not depend on the delay after typing.
    search->click();
    QCOMPARE(visibleEntities(tree), QStringList{QStringLiteral("Customer")});
    // Sorts the names, since this test is about which entities are visible and not about their
    // order in the tree.
    const auto sortedVisible = [&tree]() {
        QStringList names = visibleEntities(tree);
        names.sort();
        return names;
    };

    // Covers the four cases of a save under the filter "cus": Order is updated and stays hidden,
    // Basket is new and must be hidden, Cushion is new and matches, and Customer is updated and
    // stays visible.
    tree.doUpdateEntity(shop.entities->getByKey(13));
    tree.doInsertEntity(shop.entity(15, QStringLiteral("shop"), QStringLiteral("Basket")));
    tree.doInsertEntity(shop.entity(16, QStringLiteral("shop"), QStringLiteral("Cushion")));
    tree.doUpdateEntity(shop.entities->getByKey(12));
    QCOMPARE(sortedVisible(), (QStringList{QStringLiteral("Cushion"), QStringLiteral("Customer")}));

    // shop.entity also put Basket and Cushion into the project's list, so the reload builds nodes
    // for them too, and the filter has to be applied again to the new nodes.
    tree.doLoadProject(shop.project);
    QCOMPARE(entityLine->text(), QStringLiteral("cus"));
    QCOMPARE(sortedVisible(), (QStringList{QStringLiteral("Cushion"), QStringLiteral("Customer")}));

    // Loading a null project also counts as a change of project and must empty the filter line.
    tree.doLoadProject(nullptr);
    QVERIFY(entityLine->text().isEmpty());
}

void ProjectTreeTest::collapseAllKeepsTheGroupsOpen()
{
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    // Opens every node first, so each closed node found below was closed by doCollapseAll.
    tree.doExpandAll();
    QVERIFY(tree.getEntityItemById(12)->isExpanded());

    tree.doCollapseAll();

    QTreeWidgetItem *project = explorerTree(tree)->topLevelItem(0);
    QVERIFY(project->isExpanded());
    QVERIFY(explorerGroup(tree, 0)->isExpanded());
    QVERIFY(explorerGroup(tree, 1)->isExpanded());
    // The comment group is closed, unlike the other two groups. Those stay open so that their
    // namespaces remain in view, themselves closed.
    QVERIFY(!explorerGroup(tree, 2)->isExpanded());
    QVERIFY(!explorerGroup(tree, 0)->child(0)->isExpanded());
    QVERIFY(!tree.getEntityItemById(12)->isExpanded());
    QVERIFY(!tree.getEnumerationItemById(5)->isExpanded());
}

void ProjectTreeTest::updatesKeepTheExpansion_data()
{
    QTest::addColumn<bool>("expanded");

    QTest::newRow("an expanded entity stays expanded") << true;
    QTest::newRow("a collapsed entity stays collapsed") << false;
}

void ProjectTreeTest::updatesKeepTheExpansion()
{
    QFETCH(bool, expanded);
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    const model::entity_ptr customer = shop.entities->getByKey(12);
    tree.getEntityItemById(12)->setExpanded(expanded);
    // Changes the entity in two ways before one update: a new property and a move from shop to
    // app. The node must land under another parent, so its expansion has to be carried over.
    entity_test::addProperty(customer, entity_test::plainProperty(QStringLiteral("zip"), 125, 4));
    customer->setNamespace(QStringLiteral("app"));

    tree.doUpdateEntity(customer);

    // Looks the node up again by id, because an update may replace it and a pointer taken earlier
    // could be stale. The parent reads "app (2)" as it now holds Product and Customer.
    QTreeWidgetItem *node = tree.getEntityItemById(12);
    QCOMPARE(node->isExpanded(), expanded);
    QCOMPARE(node->parent()->text(0), QStringLiteral("app (2)"));
    QVERIFY(childTexts(node).contains(QStringLiteral("zip : QString")));
}

void ProjectTreeTest::anUpdateKeepsTheOrder_data()
{
    // group holds the namespace nodes expected after the update, and inNamespace the entities
    // expected in "ns", where Foxtrot stays in every row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ns");
    QTest::addColumn<QStringList>("group");
    QTest::addColumn<QStringList>("inNamespace");
    // Entities Bravo, Delta, Foxtrot in "ns"; Delta is renamed or moved.
    QTest::newRow("renamed to the front") << "Alpha" << "ns" << QStringList{"ns (3)"}
                                          << QStringList{"Alpha", "Bravo", "Foxtrot"};
    QTest::newRow("renamed to the end") << "Golf" << "ns" << QStringList{"ns (3)"}
                                        << QStringList{"Bravo", "Foxtrot", "Golf"};
    QTest::newRow("name kept") << "Delta" << "ns" << QStringList{"ns (3)"}
                               << QStringList{"Bravo", "Delta", "Foxtrot"};
    // Two entities of the same name both keep a node. The tree must therefore tell them apart by
    // id and not by name.
    QTest::newRow("same name as another") << "Bravo" << "ns" << QStringList{"ns (3)"}
                                          << QStringList{"Bravo", "Bravo", "Foxtrot"};
    QTest::newRow("moved to a new namespace") << "Delta" << "app" << QStringList{"app (1)", "ns (2)"}
                                              << QStringList{"Bravo", "Foxtrot"};
}

void ProjectTreeTest::anUpdateKeepsTheOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, ns);
    QFETCH(QStringList, group);
    QFETCH(QStringList, inNamespace);
    explorer_project shop;
    // Added in reverse alphabetical order, so neither insertion order nor id order can give the
    // expected result by chance.
    shop.entity(1, QStringLiteral("ns"), QStringLiteral("Foxtrot"));
    shop.entity(2, QStringLiteral("ns"), QStringLiteral("Delta"));
    shop.entity(3, QStringLiteral("ns"), QStringLiteral("Bravo"));
    view::project_tree tree;
    tree.doLoadProject(shop.filled());
    const model::entity_ptr delta = shop.entities->getByKey(2);
    delta->setName(name);
    delta->setNamespace(ns);

    tree.doUpdateEntity(delta);

    QTreeWidgetItem *all = explorerGroup(tree, 0);
    QCOMPARE(all->text(0), QStringLiteral("All entities (3)"));
    QCOMPARE(childTexts(all), group);
    // Reaches the namespace through Foxtrot, which is never renamed or moved, so this works in
    // each row, including the one where "app" comes first.
    QCOMPARE(childTexts(tree.getEntityItemById(1)->parent()), inNamespace);
    QTreeWidgetItem *node = tree.getEntityItemById(2);
    QCOMPARE(node->text(0), name);
    // Cuts the count off the parent's text, turning "app (1)" into "app".
    QCOMPARE(node->parent()->text(0).section(QLatin1Char(' '), 0, 0), ns);
    // An update also makes the entity's node the current one.
    QCOMPARE(explorerTree(tree)->currentItem(), node);
}

void ProjectTreeTest::anInsertRecreatesItsNamespace()
{
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    // Product is the only entity in app, so its namespace node disappears with it. The delete
    // affects the tree and not the list of entities, which is why the same entity can be fetched
    // again for the insert.
    tree.doDeleteEntity(shop.entities->getByKey(14));
    QCOMPARE(childTexts(explorerGroup(tree, 0)), QStringList{"shop (2)"});

    tree.doInsertEntity(shop.entities->getByKey(14));

    // The namespace node is created again in its sorted place before shop, not at the end, and is
    // open so that the new entity can be seen.
    QCOMPARE(childTexts(explorerGroup(tree, 0)), (QStringList{"app (1)", "shop (2)"}));
    QVERIFY(explorerGroup(tree, 0)->child(0)->isExpanded());
    QCOMPARE(explorerTree(tree)->currentItem(), tree.getEntityItemById(14));
}

void ProjectTreeTest::aSelectionFromOutside()
{
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    // Order is selected beforehand, so the test can tell whether the selection from outside
    // replaces the old one or adds to it.
    tree.getEntityItemById(13)->setSelected(true);
    int echoes = 0;
    // The listener answers each signal by selecting the same entity again, as another view kept in
    // step with the tree might do. The nested call must not send again, or the two would call each
    // other without end.
    connect(&tree, &view::project_tree::onSelectEntity, &tree, [&](const model::entity_ptr &entity) {
        ++echoes;
        tree.doSelectEntity(entity);
    });

    tree.doSelectEntity(shop.entities->getByKey(12));
    QCOMPARE(explorerTree(tree)->selectedItems(), QList<QTreeWidgetItem *>{tree.getEntityItemById(12)});
    const model::entity_ptr unknown = entity_test::makeEntity(77, QString(), QStringLiteral("Unknown"));
    // An entity that has no node leaves the selection as it was, on Customer.
    tree.doSelectEntity(unknown);

    // One signal for each of the two calls made from outside, the unknown entity included, and
    // none for the nested calls.
    QCOMPARE(echoes, 2);
    QCOMPARE(explorerTree(tree)->selectedItems(), QList<QTreeWidgetItem *>{tree.getEntityItemById(12)});
    // Null clears the selection. It comes after the count is checked, so it has no effect on that
    // number.
    tree.doSelectEntity(nullptr);
    QCOMPARE(explorerTree(tree)->selectedItems(), QList<QTreeWidgetItem *>());
}

void ProjectTreeTest::nodeKeys()
{
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);

    // A key starts with a number for the kind of node. An entity adds its id, as in "3|12", and an
    // enumeration its id and namespace, as in "8|5|app". The key property has no id in its key,
    // and a null item gives an empty key.
    QCOMPARE(view::project_tree::getTreeWidgetItemKey(tree.getEntityItemById(12)), QStringLiteral("3|12"));
    QCOMPARE(view::project_tree::getTreeWidgetItemKey(explorerGroup(tree, 1)->child(0)),
             QStringLiteral("8|5|app"));
    QCOMPARE(view::project_tree::getTreeWidgetItemKey(tree.getEntityItemById(12)->child(0)),
             QStringLiteral("4"));
    QCOMPARE(view::project_tree::getTreeWidgetItemKey(nullptr), QString());
}

void ProjectTreeTest::stateIsSavedAndRestored()
{
    tvltest::recording_prompter prompter;
    explorer_project shop;
    fillExplorerShop(shop);
    // Adds 60 entities, ids 20 to 79, so that the tree is taller than its small window and the
    // scroll bar has room to move.
    for (long id = 20; id < 80; ++id)
        shop.entity(id, QStringLiteral("many"), QStringLiteral("E%1").arg(id));
    shop.filled();
    int scrolled = 0;
    {
        // This tree lives in its own block and is destroyed before the second one is built, so the
        // state restored later has to come from the project file.
        view::project_tree tree;
        tree.resize(120, 200);
        tree.show();
        tree.doLoadProject(shop.project);
        tree.getEntityItemById(12)->setExpanded(true);
        explorerGroup(tree, 1)->setExpanded(false);
        // The tree lays out its rows when events are processed. Without this the scroll bar could
        // still have a maximum of 0 and would clamp the value 3 set below.
        QCoreApplication::processEvents();
        QScrollBar *bar = explorerTree(tree)->verticalScrollBar();
        QVERIFY(bar->maximum() > 3);
        bar->setValue(3);
        // Reads the position back, so later checks compare with what the bar really took.
        scrolled = bar->value();

        QVERIFY(!tree.saveState().isValid());
        // Saves a second time on purpose: the count of rows checked below must still be 1, so a
        // save replaces the stored state and does not add to it.
        QVERIFY(!tree.saveState().isValid());
        QCOMPARE(tree.getExpandedState().value("3|12"), true);
        QCOMPARE(tree.getExpandedState().value("5"), false);
        // Properties have no id in their key, so the state does not include an entry for "4".
        QVERIFY(!tree.getExpandedState().contains("4"));
        QVERIFY(!tree.getExpandedState().contains("7"));
    }
    const context_test::file_probe probe(shop.project->getKey());
    QCOMPARE(probe.value("SELECT count(*) FROM t_view_project_tree").toInt(), 1);
    QCOMPARE(probe.value("SELECT id FROM t_view_project_tree").toInt(), 1);
    QCOMPARE(probe.value("SELECT pos_scroll_y FROM t_view_project_tree").toInt(), scrolled);

    view::project_tree reopened;
    reopened.resize(120, 200);
    reopened.show();
    reopened.doLoadProject(shop.project);
    // Loading alone does not open the saved nodes; the change seen after restoreState is therefore
    // its own work.
    QVERIFY(!reopened.getEntityItemById(12)->isExpanded());
    // The new tree needs its layout before the restore, or the saved scroll position could be cut
    // off at the bar's old maximum.
    QCoreApplication::processEvents();
    QVERIFY(!reopened.restoreState().isValid());

    QVERIFY(reopened.getEntityItemById(12)->isExpanded());
    QVERIFY(!explorerGroup(reopened, 1)->isExpanded());
    QCOMPARE(explorerTree(reopened)->verticalScrollBar()->value(), scrolled);
    QCOMPARE(prompter.calls.size(), 0);
}

void ProjectTreeTest::aRefusedStateSaveIsShown()
{
    tvltest::recording_prompter prompter;
    explorer_project shop;
    fillExplorerShop(shop);
    view::project_tree tree;
    tree.doLoadProject(shop.project);
    // Restoring when nothing has been saved yet is not an error.
    QVERIFY(!tree.restoreState().isValid());
    // The trigger refuses an INSERT, which is how the first state of a project gets into the
    // table. SQLite needs the table to exist when the trigger is created.
    QVERIFY(context_test::file_probe(shop.project->getKey())
                .exec("CREATE TRIGGER refuse BEFORE INSERT ON t_view_project_tree BEGIN "
                      "SELECT RAISE(ABORT, 'no state'); END"));

    // A failed save is both returned to the caller and shown, once, as a critical message.
    QVERIFY(tree.saveState().isValid());

    QCOMPARE(prompter.texts("critical").size(), 1);
    QVERIFY2(prompter.texts("critical").first().startsWith(
                 "An error occurred saving the treeview state :\n"),
             qPrintable(prompter.texts("critical").first()));
}

TVL_TEST_CLASS(ProjectTreeTest);
#include "project_tree_test.moc"
