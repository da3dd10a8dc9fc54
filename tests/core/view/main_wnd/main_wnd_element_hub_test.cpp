// The signal hub: listeners connect by signature text, a listener calling
// its slot back is ignored, the modify slots bring the right editor forward,
// the context menus are refused when they must be, and the property relays.
#include "main_wnd_element_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/tools/common_model.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/project_tree/project_tree.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

using view::main_wnd_test_access;

// All tests share one window. init() runs before each data row too, so every row gets a newly
// opened sample project and may change it freely.
class MainWndElementHubTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aListenerCallingBackIsIgnored();
    void propertyCaptions_data();
    void propertyCaptions();
    void longCaptionsElided();
    void splitDockShowsItsHeaders();
    void modify_data();
    void modify();
    void contextMenus_data();
    void contextMenus();
    void namespaceMenuKeepsItsNamespace();
    void propertyRelays();
    void updateRefreshesTheOtherSide_data();
    void updateRefreshesTheOtherSide();
    void entityListRebuiltOnceAPluginRunEnds();
    void newElement_data();
    void newElement();

private:
    model::property_ptr propertyOf(const QString &entity, bool relationship) const;

    std::unique_ptr<element_test::sample_window> m_sample;
    // Titles of the context menus requested since init(), in order.
    QStringList m_menus;
};

void MainWndElementHubTest::initTestCase()
{
    m_sample = std::make_unique<element_test::sample_window>();
}

void MainWndElementHubTest::init()
{
    m_sample->openSample();
    // Default hooks come back first, since a test may have replaced them; the recorder below must
    // be installed after this or it would be lost.
    view::main_wnd_dialogs::current() = view::main_wnd_dialogs();
    m_menus.clear();
    // The hook takes the place of showing the menu: the title is noted and control returns at
    // once, so a test can go on to trigger the menu's actions.
    view::main_wnd_dialogs::current().contextMenu = [this](view::main_wnd *, QMenu *menu) {
        m_menus << menu->title();
    };
    // A test that fails in split mode returns before it can switch back, so the mode is put right
    // here for the next one.
    if (main_wnd_test_access::isModeSplitter(m_sample->window()))
        m_sample->window().switchModeSplitter(false);
}

void MainWndElementHubTest::cleanupTestCase()
{
    m_sample.reset();
}

// Gives the first property that is not the key and whose relationship flag matches: for app::A and
// false it passes over "A_id" and returns "title", for app::B and true it returns "a". The entity
// must exist, as its pointer is used unchecked; no match gives nullptr.
model::property_ptr MainWndElementHubTest::propertyOf(const QString &entity,
                                                      bool relationship) const
{
    const model::list_of_property_ptr properties =
        m_sample->entity(entity)->getListOfProperty(false, true, false);
    for (long i = 0; properties && i < properties->count(); ++i)
        if (properties->getByPosition(i)->hasRelationship() == relationship
            && !properties->getByPosition(i)->isPrimaryKey())
            return properties->getByPosition(i);
    return nullptr;
}

// Each lambda calls the slot whose signal it is answering. If the window did not ignore that inner
// call, it would emit again and the two would call each other without end; a count of 1 shows the
// call was dropped.
void MainWndElementHubTest::aListenerCallingBackIsIgnored()
{
    view::main_wnd &window = m_sample->window();
    const model::entity_ptr b = m_sample->entity(QStringLiteral("app::B"));
    int selected = 0;
    int updated = 0;
    QObject listener;
    connect(&window, &view::main_wnd::onSelectEntity, &listener, [&](model::entity_ptr) {
        ++selected;
        window.doSelectEntity(b);
    });
    connect(&window, &view::main_wnd::onUpdateEntity, &listener, [&](model::entity_ptr p) {
        ++updated;
        window.doUpdateEntity(p);
    });

    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    window.doUpdateEntity(m_sample->entity(QStringLiteral("app::M")));

    QCOMPARE(selected, 1);
    QCOMPARE(updated, 1);
    // The inner call asked for B, so A still being selected shows that it changed no state either,
    // besides emitting nothing.
    QCOMPARE(main_wnd_test_access::selectedEntity(window)->getKey(), QStringLiteral("app::A"));
}

void MainWndElementHubTest::propertyCaptions_data()
{
    QTest::addColumn<bool>("relationship");
    QTest::addColumn<QStringList>("captions"); // property tab, relationship tab

    QTest::newRow("a plain property names the property tab")
        << false << QStringList{"Property - title", "Relationship"};
    QTest::newRow("a relationship names the relationship tab")
        << true << QStringList{"Property", "Relationship - a"};
}

void MainWndElementHubTest::propertyCaptions()
{
    QFETCH(bool, relationship);
    QFETCH(QStringList, captions);
    view::main_wnd &window = m_sample->window();
    // The sample has its plain "title" on A and its relationship "a" on B, so the entity is picked
    // to suit the row.
    const model::property_ptr p =
        propertyOf(relationship ? QStringLiteral("app::B") : QStringLiteral("app::A"), relationship);
    QVERIFY(p);

    window.doSelectProperty(p);

    const QStringList tabs = main_wnd_test::tabTexts(main_wnd_test_access::centralTabs(window));
    // Positions 2 and 3 are the property and relationship tabs; only the one that fits the
    // property carries a name, the other shows its bare title.
    QCOMPARE(tabs.mid(2, 2), captions);
    // Selecting an entity afterwards must still caption the entity tab, at position 1, with the
    // full key.
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::centralTabs(window)).at(1),
             QStringLiteral("Entity - app::A"));
}

// A long name leaves the tab short: its text cut with "…", the whole
// caption in its tool tip; a short caption shows whole.
void MainWndElementHubTest::longCaptionsElided()
{
    view::main_wnd &window = m_sample->window();
    const QTabWidget *tabs = main_wnd_test_access::centralTabs(window);
    const model::entity_ptr entity = m_sample->entity(QStringLiteral("app::B"));
    QVERIFY(entity);
    // The entity is the object held by the loaded project, and the long name is set only in
    // memory, so the old name is kept to put back below.
    const QString name = entity->getName();
    entity->setName(QStringLiteral("customer_order_line_item_price_history_record_kept_for_the_yearly_audit_report"));
    // Built after the rename, because the key contains the name.
    const QString caption = QStringLiteral("Entity - ") + entity->getKey();

    window.doSelectEntity(entity);

    const QString shown = tabs->tabText(1);
    // U+2026 is the single ellipsis character; three full stops would not pass.
    QVERIFY2(shown.size() < caption.size() && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(QStringLiteral("Entity - app::")));
    QCOMPARE(tabs->tabToolTip(1), caption);

    // The name goes back before another entity is selected, and the same tab must then lose both
    // the cut text and the old tool tip.
    entity->setName(name);
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Entity - app::A"));
    QCOMPARE(tabs->tabToolTip(1), QStringLiteral("Entity - app::A"));
}

// Split mode opens the parameters dock wide enough for all its tab headers
// and for the editor page it shows.
void MainWndElementHubTest::splitDockShowsItsHeaders()
{
    view::main_wnd &window = m_sample->window();
    // A first start maximizes the window: the test wants its own size.
    window.setWindowState(Qt::WindowNoState);
    // A fixed size makes the dock's share of the width independent of the screen's maximized size.
    window.resize(1600, 1000);
    window.show();
    // Tab rectangles and widths mean something only once the window is really shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.switchModeSplitter(true);

    const QTabWidget *tabs = main_wnd_test_access::parametersTabs(window);
    QCOMPARE(tabs->count(), 4);
    // Collects the texts of the tabs whose rectangle is not wholly inside the tab bar, so an empty
    // result means every header is visible and a failure message can name the cut ones.
    const auto cutHeaders = [tabs] {
        QString cut;
        for (int i = 0; i < tabs->count(); ++i)
            if (!tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(i)))
                cut += tabs->tabText(i) + QLatin1Char(' ');
        return cut;
    };
    // Once the window has laid the dock out.
    QTRY_VERIFY_WITH_TIMEOUT(cutHeaders().isEmpty(), 120000);
    // The measurements are taken while the dock is open and checked only after the window is back
    // in normal mode and hidden: a failed QVERIFY2 returns at once and would leave the window
    // open.
    const int pageNeeds = tabs->currentWidget()->minimumSizeHint().width();
    const int pageHas = tabs->currentWidget()->width();
    const QString cut = cutHeaders();
    window.switchModeSplitter(false);
    window.hide();
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut headers: ") + cut));
    QVERIFY2(pageHas >= pageNeeds, qPrintable(QStringLiteral("the page needs %1, has %2").arg(pageNeeds).arg(pageHas)));
}

void MainWndElementHubTest::modify_data()
{
    QTest::addColumn<QString>("request"); // "entity <key>", "property <key>", "main view"
    QTest::addColumn<bool>("split");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("tab"); // index in the tab widget that holds it

    // "selected" lists the keys that onSelectEntity reports during the request; here it is empty
    // because app::A is already selected.
    QTest::newRow("the selected entity only switches the tab")
        << "entity app::A" << false << QStringList() << 1;
    QTest::newRow("another entity is selected first")
        << "entity app::B" << false << QStringList{"app::B"} << 1;
    // The key names the entity whose relationship is modified: B's "a" makes the window select B
    // and then show tab 3, the relationship editor.
    QTest::newRow("a property's entity is selected first, the relationship tab shows")
        << "property app::B" << false << QStringList{"app::B"} << 3;
    // The parameters tabs have no viewer in front, so the entity editor that is tab 1 in the
    // central widget is tab 0 there.
    QTest::newRow("split mode: the parameters tab widget switches")
        << "entity app::A" << true << QStringList() << 0;
    QTest::newRow("the main view shows the central viewer tab")
        << "main view" << false << QStringList() << 0;
}

void MainWndElementHubTest::modify()
{
    QFETCH(QString, request);
    QFETCH(bool, split);
    QFETCH(QStringList, selected);
    QFETCH(int, tab);
    view::main_wnd &window = m_sample->window();
    // A is selected before the listener is connected, so this selection does not enter the log.
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    window.switchModeSplitter(split);
    QTabWidget *central = main_wnd_test_access::centralTabs(window);
    QTabWidget *params = main_wnd_test_access::parametersTabs(window);
    // Both tab widgets start on their last tab, away from the expected one, so the final index can
    // only come from the request.
    central->setCurrentIndex(central->count() - 1);
    params->setCurrentIndex(params->count() - 1);
    QStringList told;
    QObject listener;
    // The listener is a local object: its connection ends with the test and cannot write to a dead
    // list later.
    connect(&window, &view::main_wnd::onSelectEntity, &listener,
            [&told](model::entity_ptr p) { told << (p ? p->getKey() : QString()); });
    // Everything after the first blank: "entity app::B" gives "app::B". The main view request
    // makes no use of it.
    const QString key = request.section(' ', 1);

    // The slots are called by name, which works whatever their access. invokeMethod returns false
    // when no slot fits the name and argument types, and QVERIFY turns that into a failure.
    if (request.startsWith("entity"))
        QVERIFY(QMetaObject::invokeMethod(&window, "doModifyEntity",
                                          Q_ARG(model::entity_ptr, m_sample->entity(key))));
    else if (request.startsWith("property"))
        QVERIFY(QMetaObject::invokeMethod(&window, "doModifyProperty",
                                          Q_ARG(model::property_ptr, propertyOf(key, true))));
    else
        window.doGoToMainView();

    QCOMPARE(told, selected);
    // In split mode the editors live in the parameters widget, so the index is read there; the
    // viewer tab belongs to the central widget.
    QCOMPARE((split && request != "main view" ? params : central)->currentIndex(), tab);
}

void MainWndElementHubTest::contextMenus_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("menus");

    QTest::newRow("an entity's menu shows") << "" << QStringList{"Entity"};
    QTest::newRow("refused for an empty pointer") << "empty" << QStringList();
    QTest::newRow("refused while a project loads") << "loading" << QStringList();
    QTest::newRow("refused in viewer mode") << "viewer" << QStringList();
    // One title, not two: the first menu shows and the request made from inside it is dropped.
    QTest::newRow("refused while a menu shows") << "nested" << QStringList{"Entity"};
    QTest::newRow("refused while a plug-in runs") << "plugin" << QStringList();
    // The project menu has no title, so a shown menu is recorded as one empty string, which
    // differs from the empty list of a refusal.
    QTest::newRow("the project menu shows for a stored project") << "project" << QStringList{""};
    QTest::newRow("the project menu is refused for project id 0") << "project 0" << QStringList();
}

void MainWndElementHubTest::contextMenus()
{
    QFETCH(QString, state);
    QFETCH(QStringList, menus);
    view::main_wnd &window = m_sample->window();
    // Emitting the tree's own signals sends the request along the same connection as a click in
    // the tree, so the window's refusals are tested where they apply.
    view::project_tree *tree = view::main_wnd_internals::of(window)->m_pProjectTree;
    const model::entity_ptr a = m_sample->entity(QStringLiteral("app::A"));
    // Each flag is set from the row's state, so at most one is raised; the other rows leave all
    // three down.
    main_wnd_test_access::setLoadingProject(window, state == "loading");
    main_wnd_test_access::setViewerMode(window, state == "viewer");
    main_wnd_test_access::setExecutingPlugin(window, state == "plugin");
    // This hook replaces the recorder of init() and asks for a second menu while the first is
    // still being handled. If the window accepted it, the hook would run again and again.
    if (state == "nested")
        view::main_wnd_dialogs::current().contextMenu = [&](view::main_wnd *, QMenu *menu) {
            m_menus << menu->title();
            emit tree->onShowCtxMnuEntity(a);
        };
    // A project that was just made and not stored has id 0. It replaces the loaded one for this
    // row only, as init() opens a new file for the next.
    if (state == "project 0")
        main_wnd_test_access::setProject(window, std::make_shared<model::project>());

    if (state.startsWith("project"))
        emit tree->onShowCtxMnuProject(main_wnd_test_access::project(window));
    else
        emit tree->onShowCtxMnuEntity(state == "empty" ? model::entity_ptr() : a);

    // The flags are lowered before the comparison, because a failed QCOMPARE leaves the function
    // at once.
    main_wnd_test_access::setLoadingProject(window, false);
    main_wnd_test_access::setViewerMode(window, false);
    main_wnd_test_access::setExecutingPlugin(window, false);
    QCOMPARE(m_menus, menus);
}

// The menu action carries no argument, so the window has to remember the namespace from the menu
// request until the action is triggered; the question's text shows which one it kept.
void MainWndElementHubTest::namespaceMenuKeepsItsNamespace()
{
    view::main_wnd &window = m_sample->window();
    emit view::main_wnd_internals::of(window)->m_pProjectTree->onShowCtxMnuNamespace(QStringLiteral("app::ui"));
    QCOMPARE(m_menus.count(), 1);
    // The reply must be queued before the trigger, since the question is asked during it. "No"
    // keeps the sample's entities.
    m_sample->installation().prompter.answers << QMessageBox::No;

    main_wnd_test::findAction(window, QStringLiteral("&Delete namespace"))->trigger();

    QCOMPARE(m_sample->installation().prompter.texts(QStringLiteral("question")),
             QStringList{"Do you want to delete all entities in namespace 'app::ui' ?"});
}

// A plug-in's property signals are passed on by the window for update and delete, while an insert
// is not relayed.
void MainWndElementHubTest::propertyRelays()
{
    view::main_wnd &window = m_sample->window();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(
        window, QString::fromLatin1(plugin::guid::spare_1));
    QVERIFY(plugin);
    const model::property_ptr p = propertyOf(QStringLiteral("app::A"), false);
    // The spies are connected by signature text, which must match the signal's declaration,
    // argument type included.
    const QSignalSpy inserted(&window, SIGNAL(onInsertProperty(model::property_ptr)));
    const QSignalSpy updated(&window, SIGNAL(onUpdateProperty(model::property_ptr)));
    const QSignalSpy deleted(&window, SIGNAL(onDeleteProperty(model::property_ptr)));

    emit plugin->onInsertProperty(p);
    emit plugin->onUpdateProperty(p);
    emit plugin->onDeleteProperty(p);

    QCOMPARE(inserted.count(), 0);
    QCOMPARE(updated.count(), 1);
    // Shared pointers compare by address, so the relay has to hand on the very object the plug-in
    // sent and not a copy.
    QCOMPARE(updated.first().first().value<model::property_ptr>(), p);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().first().value<model::property_ptr>(), p);
}

void MainWndElementHubTest::updateRefreshesTheOtherSide_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("targetDescription");

    // Updating B reports A first, then B, and A's description becomes the one written to the file.
    QTest::newRow("an update re-reads the target of the relationship and tells it first")
        << "" << QStringList{"app::A", "app::B"} << "changed";
    // The signal names only B, and A keeps its empty description although the file already says
    // "changed".
    QTest::newRow("while a plug-in runs only the updated entity is read and told")
        << "plugin" << QStringList{"app::B"} << "";
    QTest::newRow("a plug-in's update during its run is told without its target")
        << "plugin signal" << QStringList{"app::B"} << "";
}

// B's property "a" refers to A; A's row changes in the file behind the
// window's back, so only a re-read of A shows the new description.
void MainWndElementHubTest::updateRefreshesTheOtherSide()
{
    QFETCH(QString, state);
    QFETCH(QStringList, told);
    QFETCH(QString, targetDescription);
    view::main_wnd &window = m_sample->window();
    // Fetched before the file is changed. The last check reads this same object, so the re-read
    // must refresh it in place.
    const model::entity_ptr a = m_sample->entity(QStringLiteral("app::A"));
    const model::entity_ptr b = m_sample->entity(QStringLiteral("app::B"));
    // run() returns the error text, so an empty string means the statement went through.
    QCOMPARE(m_sample->run(QStringLiteral("UPDATE t_entity SET description = 'changed' WHERE id = %1")
                               .arg(a->getId())),
             QString());
    QStringList keys;
    QObject listener;
    connect(&window, &view::main_wnd::onUpdateEntity, &listener,
            [&keys](model::entity_ptr p) { keys << (p ? p->getKey() : QStringLiteral("-")); });
    // Both plug-in rows raise the flag; they differ only in whether the update comes through the
    // slot or through the plug-in's signal.
    main_wnd_test_access::setExecutingPlugin(window, state.startsWith(QLatin1String("plugin")));

    // The entity passed in carries nothing but B's id. The listener still has to see "app::B", so
    // the window must read the rest before telling it.
    if (state == "plugin signal")
        emit main_wnd_test_access::plugin(window, QString::fromLatin1(plugin::guid::spare_1))
            ->onUpdateEntity(std::make_shared<model::entity>(b->getId()));
    else
        window.doUpdateEntity(std::make_shared<model::entity>(b->getId()));

    main_wnd_test_access::setExecutingPlugin(window, false);
    QCOMPARE(keys, told);
    QCOMPARE(a->getDescription(), targetDescription);
}

// The shared entity list of the combo boxes is not rebuilt for every element
// a plug-in inserts; the end of the plug-in's run rebuilds it.
void MainWndElementHubTest::entityListRebuiltOnceAPluginRunEnds()
{
    view::main_wnd &window = m_sample->window();
    // The model is shared by the whole program, so the test compares with the count found here
    // instead of a fixed number.
    const int before = tools::common_model::getModelAllEntities(false)->rowCount();
    main_wnd_test_access::setExecutingPlugin(window, true);
    // The entity is first written to the file and then announced, as a plug-in would do during its
    // run.
    window.doInsertEntity(m_sample->saveEntity(QStringLiteral("app"), QStringLiteral("Z")));
    main_wnd_test_access::setExecutingPlugin(window, false);
    QVERIFY(m_sample->entity(QStringLiteral("app::Z")));
    // The project already holds app::Z while the combo box list still has its old row count: the
    // two are allowed to differ during a run.
    QCOMPARE(tools::common_model::getModelAllEntities(false)->rowCount(), before);

    // A real run of the plug-in is started, and its end is what brings the list up to date: Z
    // makes it one row longer.
    main_wnd_test::pluginRunAction(window, QString::fromLatin1(plugin::guid::spare_1))->trigger();

    QCOMPARE(tools::common_model::getModelAllEntities(false)->rowCount(), before + 1);
    // Outside a run the list follows each insert at once, so Y is there without any further step.
    window.doInsertEntity(m_sample->saveEntity(QStringLiteral("app"), QStringLiteral("Y")));
    QCOMPARE(tools::common_model::getModelAllEntities(false)->rowCount(), before + 2);
}

void MainWndElementHubTest::newElement_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("tab");

    // The order matters: the other editors are emptied before the new element is announced, so its
    // signal comes last. Tab 1 is the entity editor.
    QTest::newRow("a new entity: the other kinds emptied, then the new one, its tab shown")
        << "&New entity"
        << QStringList{"enumeration -", "property -", "comment -", "entity new"} << 1;
    // The entity selection is emptied as well here, and tab 4 is the enumeration editor.
    QTest::newRow("a new enumeration: the other kinds emptied, then the new one, its tab shown")
        << "&New enumeration"
        << QStringList{"property -", "comment -", "entity -", "enumeration new"} << 4;
}

void MainWndElementHubTest::newElement()
{
    QFETCH(QString, action);
    QFETCH(QStringList, told);
    QFETCH(int, tab);
    view::main_wnd &window = m_sample->window();
    // Two entities are selected as a group first, so the test also shows that creating an element
    // ends the group selection.
    window.doSelectListOfEntities({m_sample->entity(QStringLiteral("app::A")),
                                   m_sample->entity(QStringLiteral("app::B"))});
    QStringList log;
    // Writes one word pair per signal: a null pointer gives "entity -", an element with id 0
    // "entity new", a stored one "entity old". An "old" entry would make the comparison fail.
    const auto note = [&log](const char *kind, bool made, long id) {
        log << QString::fromLatin1(kind) + (!made ? " -" : id == 0 ? " new" : " old");
    };
    QObject listener;
    connect(&window, &view::main_wnd::onSelectEntity, &listener,
            [&](model::entity_ptr p) { note("entity", bool(p), p ? p->getId() : 0); });
    connect(&window, &view::main_wnd::onSelectProperty, &listener,
            [&](model::property_ptr p) { note("property", bool(p), p ? p->getId() : 0); });
    connect(&window, &view::main_wnd::onSelectEnumeration, &listener,
            [&](model::enumeration_ptr p) { note("enumeration", bool(p), p ? p->getId() : 0); });
    connect(&window, &view::main_wnd::onSelectComment, &listener,
            [&](model::comment_ptr p) { note("comment", bool(p), p ? p->getId() : 0); });

    main_wnd_test::findAction(window, action)->trigger();

    // The explorer answers some of them with its own selection, relayed again.
    log.removeDuplicates();
    QCOMPARE(log, told);
    QCOMPARE(main_wnd_test_access::centralTabs(window)->currentIndex(), tab);
    // The rubber band is forgotten: the next selection is honoured.
    window.doSelectEntity(m_sample->entity(QStringLiteral("app::A")));
    // If the group from the start were still remembered, this single selection would not take
    // effect.
    QCOMPARE(main_wnd_test_access::selectedEntity(window)->getKey(), QStringLiteral("app::A"));
}

// Registers the class with the test program. Since the Q_OBJECT class is defined in a .cpp, its
// generated moc code has to be included below it.
TVL_TEST_CLASS(MainWndElementHubTest);
#include "main_wnd_element_hub_test.moc"
