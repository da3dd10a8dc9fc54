// The signal hub: its signals by signature text, the actions that emit them,
// and the selection slots.
#include "main_wnd_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QAction>
#include <QDockWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// A project holding the entity 5 "shop::Order" and the enumeration 6.
model::project_ptr projectWithElements()
{
    // The ids 5 and 6 are what the selection tests ask for. The enumeration gets no name, as its
    // test only counts signals.
    auto project = std::make_shared<model::project>();
    auto entity = std::make_shared<model::entity>(5);
    entity->setName(QStringLiteral("Order"));
    entity->setNamespace(QStringLiteral("shop"));
    auto entities = std::make_shared<model::list_of_entity>();
    // The map key repeats the id given to the constructor. Keep the two equal, so that the list
    // and the element agree on the id.
    entities->insert(5, entity);
    project->setListOfAllEntities(entities);
    auto enumeration = std::make_shared<model::enumeration>(6);
    auto enumerations = std::make_shared<model::list_of_enumeration>();
    enumerations->insert(6, enumeration);
    project->setListOfAllEnums(enumerations);
    return project;
}

} // namespace

// These tests observe the window from outside with QSignalSpy, after putting it into the wanted
// state through main_wnd_test_access. They then trigger a menu action or call a selection slot and
// count what was emitted. The selection slots receive newly made objects that share just the id
// with the project's elements, which shows whether the window resolves a request to the project's
// own object. A spy counts from its construction on, so where it is created relative to the set-up
// matters.
class MainWndSignalTest : public QObject
{
    Q_OBJECT

private slots:
    void signalsBySignatureInOrder();
    void viewActionsEmitTheirSignals_data();
    void viewActionsEmitTheirSignals();
    void selectEntity_data();
    void selectEntity();
    void selectingTheSelectedEnumerationEmitsAgain();
    void splitModeShowsTheDockOnlyWithAProject();
};

void MainWndSignalTest::signalsBySignatureInOrder()
{
    // The texts are in Qt's normalised form, without spaces or const references, because
    // indexOfSignal() compares them literally. Their order here must follow the order of
    // declaration in the window class.
    const QStringList signatures{
        "onLoadProject(model::project_ptr)", "onProjectLoaded(model::project_ptr)",
        "onInsertEntity(model::entity_ptr)", "onUpdateEntity(model::entity_ptr)",
        "onDeleteEntity(model::entity_ptr)", "onSelectEntity(model::entity_ptr)",
        "onDeleteListOfEntitiesBegin()", "onDeleteListOfEntitiesEnd()",
        "onInsertProperty(model::property_ptr)", "onUpdateProperty(model::property_ptr)",
        "onDeleteProperty(model::property_ptr)", "onSelectProperty(model::property_ptr)",
        "onInsertEnumeration(model::enumeration_ptr)",
        "onUpdateEnumeration(model::enumeration_ptr)",
        "onDeleteEnumeration(model::enumeration_ptr)",
        "onSelectEnumeration(model::enumeration_ptr)", "onInsertComment(model::comment_ptr)",
        "onUpdateComment(model::comment_ptr)", "onDeleteComment(model::comment_ptr)",
        "onSelectComment(model::comment_ptr)", "onExpandAll()", "onExpandEntity()",
        "onExpandProperty()", "onExpandRelationship()", "onExpandEnum()", "onCollapseAll()",
        "onCollapseEntity()", "onCollapseProperty()", "onCollapseRelationship()",
        "onCollapseEnum()"};
    // Guards the list above against an entry lost in editing; it does not count the signals of the
    // class.
    QCOMPARE(signatures.size(), 30);
    const QMetaObject &meta = view::main_wnd::staticMetaObject;
    int previous = -1;
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    for (const QString &signature : signatures) {
        // indexOfSignal() gives -1 for an unknown signature. As previous also starts at -1 and
        // then only grows, one comparison catches both a missing signal and one declared out of
        // order.
        const int index = meta.indexOfSignal(signature.toLatin1().constData());
        QVERIFY2(index > previous, qPrintable(signature));
        previous = index;
        // A listener connects by the signature text.
        const QSignalSpy spy(window.get(), ("2" + signature.toLatin1()).constData());
        // The "2" in front of the text is the mark that the SIGNAL() macro adds; a signature built
        // at run time needs it added by hand. The spy is invalid when the connection could not be
        // made.
        QVERIFY2(spy.isValid(), qPrintable(signature));
    }
    // fromName() finds only types registered under exactly this spelling, so the aliases in the
    // template argument matter.
    for (const char *list : {"QList<model::entity_ptr>", "QList<model::enumeration_ptr>",
                             "QList<model::comment_ptr>"})
        QVERIFY2(QMetaType::fromName(list).isValid(), list);
}

void MainWndSignalTest::viewActionsEmitTheirSignals_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("signal");

    // SIGNAL() expands to the signature with its leading mark, so the bytes can be handed to
    // QSignalSpy unchanged.
    QTest::newRow("expand all") << "&Expand all" << QByteArray(SIGNAL(onExpandAll()));
    QTest::newRow("expand entities") << "&Expand all entities" << QByteArray(SIGNAL(onExpandEntity()));
    QTest::newRow("expand properties")
        << "&Expand all properties" << QByteArray(SIGNAL(onExpandProperty()));
    QTest::newRow("expand relationships")
        << "&Expand all relationships" << QByteArray(SIGNAL(onExpandRelationship()));
    QTest::newRow("expand enumerations")
        << "&Expand all enumerations" << QByteArray(SIGNAL(onExpandEnum()));
    QTest::newRow("collapse all") << "&Collapse all" << QByteArray(SIGNAL(onCollapseAll()));
    QTest::newRow("collapse entities")
        << "&Collapse all entities" << QByteArray(SIGNAL(onCollapseEntity()));
    QTest::newRow("collapse properties")
        << "&Collapse all properties" << QByteArray(SIGNAL(onCollapseProperty()));
    QTest::newRow("collapse relationships")
        << "&Collapse all relationships" << QByteArray(SIGNAL(onCollapseRelationship()));
    QTest::newRow("collapse enumerations")
        << "&Collapse all enumerations" << QByteArray(SIGNAL(onCollapseEnum()));
}

void MainWndSignalTest::viewActionsEmitTheirSignals()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, signal);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    const QSignalSpy spy(window.get(), signal.constData());
    // A second spy watches the expand-all signal in every row. In the "expand all" row both spies
    // see the same emission; in the other rows this one must stay at 0, which catches an action
    // wired to the wrong signal.
    QSignalSpy all(window.get(), SIGNAL(onExpandAll()));
    QAction *entry = main_wnd_test::findAction(*window, action);

    // Without a project the view actions are off.
    entry->trigger();
    QCOMPARE(spy.count(), 0);
    main_wnd_test_access::setProject(*window, std::make_shared<model::project>());
    // Recomputes which actions are enabled now that a project is set; trigger() has no effect on a
    // disabled action.
    window->updateAction(false);
    entry->trigger();

    // The total of 1 covers both triggers: none from the first, one from the second.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(all.count(), action == "&Expand all" ? 1 : 0);
}

void MainWndSignalTest::selectEntity_data()
{
    // The id columns are of type long, and QTest checks the type of each streamed value, so the
    // rows need the L suffix.
    QTest::addColumn<long>("request");     // -1: an empty pointer
    QTest::addColumn<bool>("preselected"); // the project's entity is selected first
    QTest::addColumn<int>("rubberBand");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<long>("selected"); // -1: none
    QTest::addColumn<QString>("caption");
    // "&Delete entity", switched off before the request: on again when the
    // actions were recomputed with something to delete.
    QTest::addColumn<bool>("deleteEnabled");

    QTest::newRow("an entity of the project: its own object, its key in the caption")
        << 5L << false << 0 << false << 1 << 5L << "Entity - shop::Order" << true;
    // The request 9 finds nothing, so the preselected entity 5 is dropped and the signal carries
    // an empty pointer.
    QTest::newRow("an id the project does not hold: empty selection emitted")
        << 9L << true << 0 << false << 1 << -1L << "Entity" << false;
    QTest::newRow("an unsaved entity: selected as given")
        << 0L << false << 0 << false << 1 << 0L << "Entity" << false;
    // The caption stays plain although entity 5 is selected: the preselection does not touch the
    // tab text, and the repeated request ends before the caption is updated.
    QTest::newRow("the selected entity again: nothing emitted, actions left")
        << 5L << true << 0 << false << 0 << 5L << "Entity" << false;
    // The two entities in the band are what makes deletion available here, as no single entity is
    // selected.
    QTest::newRow("two entities in the rubber band: selection kept, nothing emitted, actions recomputed")
        << 5L << false << 2 << false << 0 << -1L << "Entity" << true;
    // During loading an empty request still clears the selection, while a request for an entity
    // changes nothing.
    QTest::newRow("while a project loads: a request ignored")
        << 5L << false << 0 << true << 0 << -1L << "Entity" << false;
    QTest::newRow("while a project loads: an empty request honoured")
        << -1L << true << 0 << true << 1 << -1L << "Entity" << false;
}

void MainWndSignalTest::selectEntity()
{
    QFETCH(long, request);
    QFETCH(bool, preselected);
    QFETCH(int, rubberBand);
    QFETCH(bool, loading);
    QFETCH(int, emitted);
    QFETCH(long, selected);
    QFETCH(QString, caption);
    QFETCH(bool, deleteEnabled);
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    const model::project_ptr project = projectWithElements();
    const model::entity_ptr own = project->getEntityById(5);
    main_wnd_test_access::setProject(*window, project);
    if (preselected)
        main_wnd_test_access::setSelectedEntity(*window, own);
    QList<model::entity_ptr> band;
    // The ids 20 and 21 differ from those of the project and from every requested id, so the band
    // cannot be mistaken for the selection.
    for (int i = 0; i < rubberBand; ++i)
        band << std::make_shared<model::entity>(20 + i);
    window->doSelectListOfEntities(band);
    main_wnd_test_access::setLoadingProject(*window, loading);
    // Created after the set-up, so signals emitted while the band and the preselection were put in
    // place are not counted.
    const QSignalSpy spy(window.get(), SIGNAL(onSelectEntity(model::entity_ptr)));
    const model::entity_ptr asked =
        request < 0 ? nullptr : std::make_shared<model::entity>(request);
    QAction *deleteEntity = main_wnd_test::findAction(*window, QStringLiteral("&Delete entity"));
    // Switched off by hand, so that finding it enabled afterwards proves that the slot recomputed
    // the actions.
    deleteEntity->setEnabled(false);

    window->doSelectEntity(asked);

    QCOMPARE(deleteEntity->isEnabled(), deleteEnabled);

    QCOMPARE(spy.count(), emitted);
    const model::entity_ptr now = main_wnd_test_access::selectedEntity(*window);
    // An empty selection is compared as -1. For request 9 the selection is null, giving -1 on both
    // sides; for the repeated request 5 nothing is emitted and 5 must remain.
    QCOMPARE(now ? now->getId() : -1L, preselected && emitted == 0 ? 5L : selected);
    // Shared pointers compare by address, so the requested copy with the same id 5 would fail
    // here.
    if (selected == 5)
        QCOMPARE(now, own);
    // The signal must carry the new selection itself, which is null when the request cleared it.
    if (emitted)
        QCOMPARE(spy.first().first().value<model::entity_ptr>(), now);
    // Index 1 is the entity page, behind the viewer at 0; this holds outside split mode.
    QCOMPARE(main_wnd_test_access::centralTabs(*window)->tabText(1), caption);
}

void MainWndSignalTest::selectingTheSelectedEnumerationEmitsAgain()
{
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    main_wnd_test_access::setProject(*window, projectWithElements());
    const QSignalSpy spy(window.get(), SIGNAL(onSelectEnumeration(model::enumeration_ptr)));

    // Two separate objects with the same id 6. Unlike a repeated entity, the second request is not
    // swallowed.
    window->doSelectEnumeration(std::make_shared<model::enumeration>(6));
    window->doSelectEnumeration(std::make_shared<model::enumeration>(6));

    QCOMPARE(spy.count(), 2);
}

void MainWndSignalTest::splitModeShowsTheDockOnlyWithAProject()
{
    const main_wnd_test::installation installation;
    const auto window = main_wnd_test::newWindow();
    const auto *dock = window->findChild<QDockWidget *>("ParametersDockWidget");

    window->switchModeSplitter(true);
    QVERIFY(dock->isHidden());
    // Leaves split mode again, so that the next call enters it anew, this time with a project set.
    window->switchModeSplitter(false);
    main_wnd_test_access::setProject(*window, std::make_shared<model::project>());
    window->switchModeSplitter(true);

    QVERIFY(!dock->isHidden());
    // The viewer page is not in this list: it stays in the central tabs.
    QCOMPARE(main_wnd_test::tabTexts(main_wnd_test_access::parametersTabs(*window)),
             (QStringList{"Entity", "Property", "Relationship", "Enumeration"}));
}

TVL_TEST_CLASS(MainWndSignalTest);
#include "main_wnd_signal_test.moc"
