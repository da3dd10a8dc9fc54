// The diagram's requests reach the main window: a click selects the project's
// element there, a double click or a row's edit button brings its editor
// forward, and a rubber band becomes the window's list selection.
#include "diagram_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <QPainterPath>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// Stands in a data row for the box under test. requested_boxes turns it into the scene item
// through box() and into the place to click through point().
enum class requested_box { entity, enumeration, comment };

// Entity app::A (id 1) at (0, 0), enumeration app::N (id 3) at (600, 0) and
// comment C (id 4) at (0, 400), each saved in the project file.
struct requested_boxes
{
    // The members are set in their declaration order, so the entity is added first, then the
    // enumeration, then the comment. The struct keeps plain pointers and deletes nothing, so the
    // session has to be declared before it and outlive it.
    explicit requested_boxes(diagram_test::diagram_session &session)
        : entity(session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"))),
          enumeration(session.addEnumeration(3, QStringLiteral("app"), QStringLiteral("N"),
                                             QPointF(600, 0))),
          comment(session.addComment(4, QStringLiteral("C"), QPointF(0, 400)))
    {
    }

    view::base_item *box(requested_box kind) const
    {
        if (kind == requested_box::entity)
            return entity;
        if (kind == requested_box::enumeration)
            return enumeration;
        // Any kind other than the two tested above ends here, so a new enumerator would need its
        // own branch before this line.
        return comment;
    }

    // Over the title of an entity or enumeration box, the text of a comment.
    QPointF point(requested_box kind) const
    {
        // The offset is in the box's own coordinates and mapToScene() adds the box's position. The
        // enumeration at (600, 0) gives (640, 5) and the comment at (0, 400) gives (40, 450).
        return box(kind)->mapToScene(QPointF(40.0, kind == requested_box::comment ? 50.0 : 5.0));
    }

    view::entity_item *entity;
    view::enumeration_item *enumeration;
    view::comment_item *comment;
};

// The id carried by the last emission of a select signal; -1 for none.
template <class Pointer>
long lastSelectedId(const QSignalSpy &spy)
{
    // last() may not be called on an empty list, so the case without an emission leaves first.
    if (spy.isEmpty())
        return -1;
    const Pointer p = spy.last().first().value<Pointer>();
    // An emission that carries a null pointer gives 0, which keeps it apart from no emission at
    // all (-1). No data row expects 0, so such an emission fails the test.
    return p ? p->getId() : 0;
}

} // namespace

// Each slot ending in _data fills the table for the test of the same name, which then runs once
// per row. Each run builds its own session, so no selection or tab state passes from one run to
// the next.
class DiagramWindowRequestsTest : public QObject
{
    Q_OBJECT

private slots:
    void clickSelectsInTheWindow_data();
    void clickSelectsInTheWindow();
    void doubleClickShowsTheEditor_data();
    void doubleClickShowsTheEditor();
    void rowEditButtonShowsItsEditor_data();
    void rowEditButtonShowsItsEditor();
    void rubberBandIsTheWindowsListSelection();
};

void DiagramWindowRequestsTest::clickSelectsInTheWindow_data()
{
    QTest::addColumn<requested_box>("kind");
    // One id per spy, in the order the test reads them. A -1 demands that the signal was not
    // emitted at all, so a click on one kind of box must leave the other two silent.
    QTest::addColumn<QList<long>>("selected"); // entity, enumeration, comment
    QTest::addColumn<QString>("entityCaption");
    QTest::addColumn<QString>("enumerationCaption");

    QTest::newRow("an entity box: the project's entity, its key in the caption")
        << requested_box::entity << QList<long>{1, -1, -1} << "Entity - app::A" << "Enumeration";
    QTest::newRow("an enumeration box: the project's enumeration, its key in the caption")
        << requested_box::enumeration << QList<long>{-1, 3, -1} << "Entity"
        << "Enumeration - app::N";
    // A comment has no caption column, so both tab captions must stay plain in this row.
    QTest::newRow("a comment box: the project's comment")
        << requested_box::comment << QList<long>{-1, -1, 4} << "Entity" << "Enumeration";
}

void DiagramWindowRequestsTest::clickSelectsInTheWindow()
{
    QFETCH(requested_box, kind);
    QFETCH(QList<long>, selected);
    QFETCH(QString, entityCaption);
    QFETCH(QString, enumerationCaption);
    diagram_test::diagram_session session;
    const requested_boxes boxes(session);
    // The spies are created after the boxes, so signals emitted while the session is being filled
    // are not counted. The signatures are matched as text and must name the argument types as the
    // window declares them.
    const QSignalSpy entities(session.window, SIGNAL(onSelectEntity(model::entity_ptr)));
    const QSignalSpy enums(session.window, SIGNAL(onSelectEnumeration(model::enumeration_ptr)));
    const QSignalSpy comments(session.window, SIGNAL(onSelectComment(model::comment_ptr)));

    box_test::click(session.scene, boxes.point(kind), Qt::LeftButton);

    // The outer parentheses are needed because braces do not shield commas from the preprocessor:
    // without them QCOMPARE would see more than two arguments.
    QCOMPARE((QList<long>{lastSelectedId<model::entity_ptr>(entities),
                          lastSelectedId<model::enumeration_ptr>(enums),
                          lastSelectedId<model::comment_ptr>(comments)}),
             selected);
    // The id compared above says which entity was announced. This checks that the window's current
    // entity is also the one the box holds.
    if (kind == requested_box::entity)
        QCOMPARE(main_wnd_test_access::selectedEntity(*session.window), boxes.entity->getEntity());
    const QTabWidget *tabs = main_wnd_test_access::centralTabs(*session.window);
    // Both captions are compared in each row, so the tab of a kind that was not clicked must keep
    // its plain text.
    QCOMPARE(tabs->tabText(1), entityCaption);
    QCOMPARE(tabs->tabText(4), enumerationCaption);
    // The editors read the boxes' elements from the project file.
    QCOMPARE(session.prompter.calls.size(), 0);
}

void DiagramWindowRequestsTest::doubleClickShowsTheEditor_data()
{
    QTest::addColumn<requested_box>("kind");
    QTest::addColumn<int>("tab");
    // The number of dialogs expected. Only the comment row has one, and there the current tab
    // stays 0.
    QTest::addColumn<int>("dialogs");

    QTest::newRow("an entity box: the entity editor") << requested_box::entity << 1 << 0;
    QTest::newRow("an enumeration box: the enumeration editor")
        << requested_box::enumeration << 4 << 0;
    QTest::newRow("a comment box: the comment dialog, the diagram stays")
        << requested_box::comment << 0 << 1;
}

void DiagramWindowRequestsTest::doubleClickShowsTheEditor()
{
    QFETCH(requested_box, kind);
    QFETCH(int, tab);
    QFETCH(int, dialogs);
    diagram_test::diagram_session session;
    const requested_boxes boxes(session);
    const QPointF point = boxes.point(kind);

    // Qt reports a double click as press, release, double click, release. The plain click comes
    // first so that the box is already selected when the double click arrives, as with a real
    // mouse.
    box_test::click(session.scene, point, Qt::LeftButton);
    box_test::sendMouse(session.scene, QEvent::GraphicsSceneMouseDoubleClick, point, Qt::LeftButton);
    box_test::sendMouse(session.scene, QEvent::GraphicsSceneMouseRelease, point, Qt::LeftButton);

    QCOMPARE(main_wnd_test_access::centralTabs(*session.window)->currentIndex(), tab);
    QCOMPARE(session.prompter.texts(QStringLiteral("execDialog")).size(), dialogs);
    // The line above counts the execDialog entries and this one counts all recorded calls. With
    // both equal to the same number, no other kind of prompt can have appeared.
    QCOMPARE(session.prompter.calls.size(), dialogs);
}

void DiagramWindowRequestsTest::rowEditButtonShowsItsEditor_data()
{
    // QTest checks the type of each value against its column, which is why the rows write 71L and
    // 73L: a plain 71 is an int and would be rejected.
    QTest::addColumn<long>("property");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");

    // The customer box (entity 7): "name" (71), and "orders" (73), one-to-many.
    QTest::newRow("a property row: the property editor") << 71L << 2 << "Property - name";
    QTest::newRow("a relationship row: the relationship editor")
        << 73L << 3 << "Relationship - orders";
}

void DiagramWindowRequestsTest::rowEditButtonShowsItsEditor()
{
    QFETCH(long, property);
    QFETCH(int, tab);
    QFETCH(QString, caption);
    diagram_test::diagram_session session;
    view::entity_item *box = session.diagram.addBox(box_test::customer());
    const model::property_ptr row = box->getEntity()->getListOfPropertyHelper(true)->getByKey(property);

    // The request is raised on the scene directly, without mouse events, so the place of the
    // button inside the row plays no part here.
    session.scene->raiseEvent_ModifyProperty(box, row);

    const QTabWidget *tabs = main_wnd_test_access::centralTabs(*session.window);
    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(tabs->tabText(tab), caption);
    // No click came before the request, so the request itself must also have made the row's entity
    // the window's selected one.
    QCOMPARE(main_wnd_test_access::selectedEntity(*session.window), box->getEntity());
    QCOMPARE(session.prompter.calls.size(), 0);
}

void DiagramWindowRequestsTest::rubberBandIsTheWindowsListSelection()
{
    diagram_test::diagram_session session;
    session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));
    const model::entity_ptr second =
        session.addEntity(2, QStringLiteral("app"), QStringLiteral("B"), QPointF(300, 0))->getEntity();
    const QSignalSpy selections(session.window, SIGNAL(onSelectEntity(model::entity_ptr)));
    QPainterPath both;
    // The area spans x from -20 to 680 and y from -20 to 280. With ContainsItemShape a box counts
    // only when its whole shape lies inside, so both boxes must fit, the second one starting at x
    // = 300.
    both.addRect(QRectF(-20, -20, 700, 300));

    session.scene->setSelectionArea(both, Qt::ReplaceSelection, Qt::ContainsItemShape);
    session.window->doSelectEntity(second);

    // Two entities in the window's list: single selections are refused.
    QCOMPARE(selections.count(), 0);
    QVERIFY(!main_wnd_test_access::selectedEntity(*session.window));

    // An empty path with ReplaceSelection clears the scene's selection. The same call with the
    // same entity must now succeed, which shows that the refusal came from the two selected boxes
    // and not from the entity.
    session.scene->setSelectionArea(QPainterPath(), Qt::ReplaceSelection, Qt::ContainsItemShape);
    session.window->doSelectEntity(second);

    QCOMPARE(main_wnd_test_access::selectedEntity(*session.window), second);
}

TVL_TEST_CLASS(DiagramWindowRequestsTest);
#include "diagram_window_requests_test.moc"
