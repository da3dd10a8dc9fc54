// After a save of one element, and after its undo and redo, every property
// that the sample project stores with a relationship still carries it in the
// window's project, names its target, and opens the relationship editor when
// it is selected; the explorer and the diagram, the rows that entities
// inherit included, hand on the project's live properties.
#include "main_wnd_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/project_tree/project_tree.h"
#include "core/view/project_tree/project_tree_nodes.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// Positions in the window's central tabs. They must follow the order in which the window adds its
// tabs, as faults() recognises the opened editor by its index.
constexpr int property_tab = 2;
constexpr int relationship_tab = 3;

// Looks the entity up anew in the project the window holds now. A save or an undo may exchange
// objects, so tests should call this again instead of keeping a pointer. Null when there is no
// project, no list or no such name; with equal names the first one wins.
model::entity_ptr heldEntity(const view::main_wnd &window, const QString &name)
{
    const model::project_ptr project = main_wnd_test_access::project(window);
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long i = 0; entities && i < entities->count(); ++i)
        if (entities->getByPosition(i) && entities->getByPosition(i)->getName() == name)
            return entities->getByPosition(i);
    return nullptr;
}

// An unknown entity ends in null as well, because a null owner gives a null list and the loop is
// not entered.
model::property_ptr heldProperty(const view::main_wnd &window, const QString &entityName, const QString &name)
{
    const model::entity_ptr owner = heldEntity(window, entityName);
    const model::list_of_property_ptr own = owner ? owner->getListOfPropertyHelper(true) : nullptr;
    for (long i = 0; own && i < own->count(); ++i)
        if (own->getByPosition(i) && own->getByPosition(i)->getName() == name)
            return own->getByPosition(i);
    return nullptr;
}

// The name that the relationship editor shows; empty when it shows none.
QString shownRelationship(const view::main_wnd &window)
{
    const QWidget *editor = view::main_wnd_internals::of(window)->m_pRelationshipParams;
    const auto *pages = editor->findChild<QStackedWidget *>(QStringLiteral("m_stackedWidget"));
    // The editor has several pages, and the name field counts only while the relationship page is
    // in front. Otherwise the result is empty, which faults() reports because no property name is
    // equal to it.
    const bool shows = pages && pages->currentWidget()
                       && pages->currentWidget()->objectName() == QLatin1String("m_widgetRelationship");
    return shows ? editor->findChild<QLineEdit *>(QStringLiteral("m_txtName"))->text() : QString();
}

} // namespace

class MainWndRelationshipRefreshTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void relationshipsKeptAfterASave_data();
    void relationshipsKeptAfterASave();
    void relationshipsKeptAfterAnEntitySaveOrClone_data();
    void relationshipsKeptAfterAnEntitySaveOrClone();

private:
    // "Entity.property" of every property stored with a relationship.
    QStringList storedRelationships() const;
    // What the window's project and its selection get wrong about them.
    QStringList faults();
    // Takes the stored names from the caller, so that project, explorer and diagram are all judged
    // against one reading of the file.
    QStringList viewFaults(const QStringList &stored) const;

    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<view::main_wnd> m_window;
    // The working copy of the sample; the window and the direct SQL of the tests both use it.
    QString m_path;
};

void MainWndRelationshipRefreshTest::init()
{
    m_installation = std::make_unique<main_wnd_test::installation>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("shop.tvl"));
    // Each row edits its own copy, so the sample stays unchanged and rows cannot influence one
    // another.
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), m_path));
    // QFile::copy() takes over the permissions too. A copy of a write-protected sample would open
    // as read-only and could not be edited.
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
    // An entity two levels below Product, whose rows show Product's properties.
    QCOMPARE(main_wnd_test::runOnFile(
                 m_path, QStringLiteral("INSERT INTO t_entity (name, namespace, table_name, version, project_version, "
                                        "parent_id, project_id) SELECT 'Ebook', namespace, 't_ebook', version, "
                                        "project_version, id, project_id FROM t_entity WHERE name = 'Book'")),
             QString());
    m_window = main_wnd_test::newWindow();
    m_window->doLoadProject(m_path);
    QVERIFY(main_wnd_test_access::project(*m_window));
}

void MainWndRelationshipRefreshTest::cleanup()
{
    // The window goes first, as it still uses the installation and the file; the folder is deleted
    // last.
    m_window.reset();
    m_installation.reset();
    m_dir.reset();
}

QStringList MainWndRelationshipRefreshTest::storedRelationships() const
{
    // Both null and 0 count as "no relationship". The fixed order lets two results be compared as
    // lists, as the test of entity save and clone does.
    return main_wnd_test::readFromFile(
        m_path, QStringLiteral("SELECT e.name || '.' || p.name FROM t_property p JOIN t_entity e ON e.id = p.entity_id "
                               "WHERE p.relation_id IS NOT NULL AND p.relation_id <> 0 ORDER BY 1"));
}

// Returns one line per fault, and an empty list when all is well. It is not a passive check: it
// opens each property in the window and leaves another tab in front, so a test has to choose its
// tab after calling it.
QStringList MainWndRelationshipRefreshTest::faults()
{
    // Events posted while one round is handled are delivered in the next, so refreshes that start
    // further refreshes are finished before anything is read.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    QStringList found;
    const QStringList stored = storedRelationships();
    // Guards against a check without content: with no stored relationship the loop below would
    // find no fault. The limit also has to hold once the inverse of Product.tags was removed.
    if (stored.size() < 9)
        found << QStringLiteral("stored: ") + stored.join(QLatin1Char(','));
    QTabWidget *tabs = main_wnd_test_access::centralTabs(*m_window);
    for (const QString &each : stored) {
        // "Order.customer" is split at the first dot into the entity "Order" and the property
        // "customer".
        const model::property_ptr held =
            heldProperty(*m_window, each.section(QLatin1Char('.'), 0, 0), each.section(QLatin1Char('.'), 1));
        if (!held) {
            found << each + QStringLiteral(": not held");
            continue;
        }
        if (!held->hasRelationship()) {
            found << each + QStringLiteral(": no relationship");
            continue;
        }
        // A target id of 0 means none: the relationship object exists but has lost the entity it
        // points to.
        if (held->getRelation()->getEntityTargetId() == 0)
            found << each + QStringLiteral(": no target");
        // Goes back to the first tab each time; otherwise the relationship tab opened for the
        // previous property would pass as the result for this one.
        tabs->setCurrentIndex(0);
        // The slot is called by name through the meta object. The result is not checked here,
        // because a call that fails leaves tab 0 in front and is reported by the next condition.
        QMetaObject::invokeMethod(m_window.get(), "doModifyProperty", Q_ARG(model::property_ptr, held));
        if (tabs->currentIndex() != relationship_tab || shownRelationship(*m_window) != held->getName())
            found << each + QStringLiteral(": opens tab ") + QString::number(tabs->currentIndex());
    }
    // The loop leaves properties open in the editors. Both are cancelled, so that the next step of
    // the test does not start from a pending edit.
    view::main_wnd_internals::of(*m_window)->m_pRelationshipParams->doCancelProperty();
    view::main_wnd_internals::of(*m_window)->m_pPropertyParams->doCancelProperty();
    found << viewFaults(stored);
    return found;
}

// The properties that the explorer's nodes and the diagram's rows hand on
// when they are clicked.
QStringList MainWndRelationshipRefreshTest::viewFaults(const QStringList &stored) const
{
    QStringList found;
    // Reports a property without an owner, and one whose relationship disagrees with the file in
    // either direction: stored but not carried, or carried but not stored.
    const auto check = [&found, &stored](const QString &where, const model::property_ptr &shown) {
        const model::entity_ptr owner = shown ? shown->getEntity() : nullptr;
        if (!owner) {
            found << where + QStringLiteral(": ") + (shown ? shown->getName() : QString())
                         + QStringLiteral(" without entity");
            return;
        }
        // The name comes from the owner of the property, not from the node or box that shows it. A
        // row that Ebook inherits is therefore checked as "Product.tags", just like Product's own
        // row.
        const QString name = owner->getName() + QLatin1Char('.') + shown->getName();
        if (stored.contains(name) != shown->hasRelationship())
            found << where + QStringLiteral(": ") + name + QStringLiteral(" relationship ")
                         + QString::number(shown->hasRelationship());
    };
    auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("m_tvProject"));
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->type() == view::project_tree::node_property)
            check(QStringLiteral("explorer"), view::tree_node::object<model::property>(*it));
    const view::scene *diagram = view::main_wnd_internals::of(*m_window)->m_pScene;
    // Without a diagram the list is empty and nothing is checked. QGraphicsItem is not a QObject,
    // so the rows have to be found with dynamic_cast.
    for (QGraphicsItem *item : diagram ? diagram->items() : QList<QGraphicsItem *>())
        if (const auto *row = dynamic_cast<const view::property_item *>(item))
            check(QStringLiteral("diagram"), row->getProperty());
    return found;
}

void MainWndRelationshipRefreshTest::relationshipsKeptAfterASave_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("relationship");
    QTest::addColumn<bool>("inverse"); // of Product.tags, Tag.list_of_Product
    // The labels give the entity's part in the relationships. Rows with "relationship" false edit
    // a plain property, where the relationships at risk are those of its neighbours.
    QTest::newRow("Customer.name (1-1 owner, 1-n owner, n-1 target)") << "Customer" << "name" << false << true;
    QTest::newRow("Address.street (1-1 target)") << "Address" << "street" << false << true;
    QTest::newRow("Order.reference (n-1 owner, 1-n owner)") << "Order" << "reference" << false << true;
    QTest::newRow("OrderLine.quantity (two n-1)") << "OrderLine" << "quantity" << false << true;
    QTest::newRow("Product.title (n-n owner)") << "Product" << "title" << false << true;
    QTest::newRow("Tag.label (n-n target)") << "Tag" << "label" << false << true;
    QTest::newRow("Book.isbn (derived)") << "Book" << "isbn" << false << true;
    QTest::newRow("Order.customer") << "Order" << "customer" << true << true;
    QTest::newRow("Customer.list_of_Order") << "Customer" << "list_of_Order" << true << true;
    QTest::newRow("Customer.address") << "Customer" << "address" << true << true;
    QTest::newRow("Address.Customer_id") << "Address" << "Customer_id" << true << true;
    QTest::newRow("Product.tags") << "Product" << "tags" << true << true;
    QTest::newRow("Tag.list_of_Product") << "Tag" << "list_of_Product" << true << true;
    // The last three rows first remove Tag.list_of_Product from the file, so the n-n relationship
    // is known from the side of Product only.
    QTest::newRow("Product.title, n-n without inverse") << "Product" << "title" << false << false;
    QTest::newRow("Tag.label, target of an n-n without inverse") << "Tag" << "label" << false << false;
    QTest::newRow("Product.tags without inverse") << "Product" << "tags" << true << false;
}

void MainWndRelationshipRefreshTest::relationshipsKeptAfterASave()
{
    QFETCH(QString, entity);
    QFETCH(QString, property);
    QFETCH(bool, relationship);
    QFETCH(bool, inverse);
    if (!inverse) {
        // The order of the statements matters: the relationship is found through the name of the
        // property, so it is deleted before the property is. The last statement then clears the
        // reference that Product.tags still has to it.
        const QString inverseRow = QStringLiteral("(SELECT id FROM t_property WHERE name = 'list_of_Product')");
        for (const QString &sql :
             {QStringLiteral("DELETE FROM t_relationship WHERE property_id = ") + inverseRow,
              QStringLiteral("DELETE FROM t_property WHERE name = 'list_of_Product'"),
              QStringLiteral("UPDATE t_relationship SET inverse_property_id = NULL "
                             "WHERE property_id = (SELECT id FROM t_property WHERE name = 'tags')")})
            QCOMPARE(main_wnd_test::runOnFile(m_path, sql), QString());
        // The window read the file in init() with the inverse still there, so it has to load it
        // again.
        m_window->doLoadProject(m_path);
    }
    // A check before the edit, so that a fault found later is known to come from the save.
    const QStringList first = faults();
    QVERIFY2(first.isEmpty(), qPrintable(first.join(QLatin1Char('\n'))));
    // Looked up after faults() and the possible second load, so that it is an object the window
    // holds now.
    const model::property_ptr edited = heldProperty(*m_window, entity, property);
    QVERIFY(edited);
    // Confirms that the data row describes the sample correctly, since the flag decides which
    // editor is used below.
    QCOMPARE(edited->hasRelationship(), relationship);
    // The tab is chosen before the selection, and it must belong to the editor whose fields are
    // filled in below.
    main_wnd_test_access::centralTabs(*m_window)->setCurrentIndex(relationship ? relationship_tab : property_tab);
    m_window->doSelectProperty(edited);
    // The two editors are different classes, so both are cast to QWidget to give the conditional
    // expression a single type.
    QWidget *editor = relationship ? static_cast<QWidget *>(view::main_wnd_internals::of(*m_window)->m_pRelationshipParams)
                                   : static_cast<QWidget *>(view::main_wnd_internals::of(*m_window)->m_pPropertyParams);
    editor->findChild<QLineEdit *>(QStringLiteral("m_txtDescription"))->setText(QStringLiteral("edited"));
    // A real click goes through the button's own connection, just as a user's save does.
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("m_btnSave")), Qt::LeftButton);
    QCOMPARE(m_installation->prompter.calls.size(), 0);
    // Exactly one row has the new text: the save reached the file and wrote to no other property.
    QCOMPARE(main_wnd_test::readFromFile(
                 m_path, QStringLiteral("SELECT count(*) FROM t_property WHERE description = 'edited'")),
             QStringList{QStringLiteral("1")});
    QCOMPARE(faults(), QStringList());
    // Undo and redo are checked separately, as each puts objects back into the project in its own
    // way.
    m_window->getUndoStack()->undo();
    QCOMPARE(faults(), QStringList());
    m_window->getUndoStack()->redo();
    QCOMPARE(faults(), QStringList());
    // Repeated at the end because faults(), undo and redo could each have raised a message since
    // the first check.
    QCOMPARE(m_installation->prompter.calls.size(), 0);
}

void MainWndRelationshipRefreshTest::relationshipsKeptAfterAnEntitySaveOrClone_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<bool>("clone");
    // Eight entities, each saved and cloned, give 16 rows. Book and Ebook are included for the
    // properties they inherit.
    for (const char *name : {"Customer", "Address", "Order", "OrderLine", "Product", "Tag", "Book", "Ebook"}) {
        QTest::newRow((QByteArray(name) + " saved").constData()) << QString::fromLatin1(name) << false;
        QTest::newRow((QByteArray(name) + " cloned").constData()) << QString::fromLatin1(name) << true;
    }
}

// The entity editor's Save, or the toolbar's clone, of the selected entity.
void MainWndRelationshipRefreshTest::relationshipsKeptAfterAnEntitySaveOrClone()
{
    QFETCH(QString, entity);
    QFETCH(bool, clone);
    QCOMPARE(faults(), QStringList());
    // Fetched after faults(), which opens and cancels editors, so that the selection is an object
    // of the present project.
    const model::entity_ptr selected = heldEntity(*m_window, entity);
    QVERIFY(selected);
    main_wnd_test_access::centralTabs(*m_window)->setCurrentIndex(1);
    m_window->doSelectEntity(selected);
    if (clone) {
        // The result is checked here because a name that is not found would clone nothing, and the
        // test would go on to pass without testing anything.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "doCloneEntity"));
    } else {
        view::entity_params *editor = view::main_wnd_internals::of(*m_window)->m_pEntityParams;
        editor->findChild<QLineEdit *>(QStringLiteral("m_txtDescription"))->setText(QStringLiteral("edited"));
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("m_btnSave")), Qt::LeftButton);
    }
    QCOMPARE(m_installation->prompter.calls.size(), 0);
    // Taken after the save or clone, so it is the state that redo has to bring back, not the one
    // the file started with.
    const QStringList before = storedRelationships();
    QStringList faultsAfter = faults();
    QVERIFY2(faultsAfter.isEmpty(), qPrintable(faultsAfter.join(QLatin1Char('\n'))));
    m_window->getUndoStack()->undo();
    QCOMPARE(faults(), QStringList());
    m_window->getUndoStack()->redo();
    // The names alone are compared, so a redo may give the rows other ids.
    QCOMPARE(storedRelationships(), before);
    QCOMPARE(faults(), QStringList());
    QCOMPARE(m_installation->prompter.calls.size(), 0);
}

// As with the other test classes, moc's output is included below because the Q_OBJECT class is
// declared in this source file.
TVL_TEST_CLASS(MainWndRelationshipRefreshTest);
#include "main_wnd_relationship_refresh_test.moc"
