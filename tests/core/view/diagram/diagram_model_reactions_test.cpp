// The diagram follows the window's model signals: boxes are filed, rebuilt
// in place and removed with their connectors and saved rows.
#include "diagram_project_fixture.h"
#include "main_wnd_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "entity_fixtures.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QAction>
#include <QPointer>
#include <QUndoStack>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// S -> T with its inverse, enumeration N and comment "note", all in "app".
void fillReactionsProject(diagram_project &diagram)
{
    // T is saved ahead of S because the relationship needs it as a target. The load comes last:
    // the boxes, frames and connectors that the tests look up are made from what was saved before
    // it.
    const model::entity_ptr t = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    const model::entity_ptr s = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    diagram.saveRelation(s, QStringLiteral("t"), t, true);
    diagram.saveEnumeration(QStringLiteral("app"), QStringLiteral("N"));
    diagram.saveComment(QStringLiteral("note"));
    diagram.load();
}

// The box that the namespace frame lists under that kind and key, or null.
const view::base_item *frameMember(view::scene *scene, const QString &ns, const QString &kind,
                                   const QString &key)
{
    // Asks for the namespace before getByKey, so that a frame which was never made or is already
    // gone gives null.
    if (!scene->getListOfNamespaceItems().contains(ns))
        return nullptr;
    const auto &items = scene->getListOfNamespaceItems().getByKey(ns)->getListOfItems();
    // The item key is built from the id alone, so an entity and an enumeration could share one;
    // the kind in the pair keeps them apart.
    const auto entry = std::make_pair(kind, key);
    return items.contains(entry) ? items.getByKey(entry) : nullptr;
}

bool frameHolds(view::scene *scene, const QString &ns, const QString &kind, const view::base_item *box)
{
    // Compares the pointers, not just the keys: a frame that still lists the replaced box under
    // the same key does not pass.
    return frameMember(scene, ns, kind, box->getKey()) == box;
}

long rowCount(const diagram_project &diagram, const QString &table)
{
    // Reads through a connection of its own, so it sees what has reached the project file and not
    // what the window merely holds in memory.
    return context_test::file_probe(diagram.path())
        .value(QStringLiteral("SELECT count(*) FROM ") + table)
        .toLongLong();
}

void dropDeferred()
{
    // Runs the deletions that wait for the event loop, which does not turn inside a test. A
    // QPointer to a dropped box or connector can stay set until this has been called.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Everything of the scene that a model signal could change.
QString sceneSummary(view::scene *scene)
{
    QStringList parts;
    // These are counts only: a box exchanged for another of its kind leaves the text as it was.
    // That is enough for signals that must do nothing, but not for updates.
    parts << QString::number(scene->items().count()) << QString::number(scene->getListOfEntityItems().count())
          << QString::number(scene->getListOfEnumerationItems().count())
          << QString::number(scene->getListOfCommentItems().count())
          << QString::number(scene->getListOfRelationshipItems().count())
          << QString::number(scene->selectedItems().count());
    return parts.join(QLatin1Char(' '));
}

// What a user reads and sees of an entity box: title, rows, tool tip, look.
QStringList boxLook(const view::entity_item *box)
{
    QStringList look;
    const auto texts = [&look](const QGraphicsItem *parent) {
        QList<QGraphicsItem *> children = parent->childItems();
        // The order of child items depends on how the box was built or updated. Sorting by height
        // puts the texts in reading order, so that an updated box and a new one can be compared.
        std::sort(children.begin(), children.end(),
                  [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->y() < b->y(); });
        for (const QGraphicsItem *child : children) {
            if (const auto *row = dynamic_cast<const view::property_item *>(child))
                look << row->toPlainText().remove(QChar(0xFFFC)).simplified() << row->defaultTextColor().name();
            else if (const auto *header = dynamic_cast<const view::header_item *>(child))
                look << header->toPlainText().remove(QChar(0xFFFC)).simplified()
                     << header->defaultTextColor().name();
            else if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(child))
                look << text->toPlainText().remove(QChar(0xFFFC)).simplified()
                     << text->defaultTextColor().name();
        }
    };
    // The function looks at direct children only, so the two section rectangles need calls of
    // their own.
    texts(box);
    texts(box->getRectAllProperties());
    texts(box->getRectAllRelations());
    QRectF rect = box->rect();
    // A brush has no short text form, so it is compared with that of a new box for the same
    // entity, and the result enters the list as 1 or 0. The size at the end reveals a box that
    // kept its old height.
    look << box->toolTip() << box->pen().color().name()
         << QString::number(box->brush() == view::entity_item(box->getEntity()).brush())
         << QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height());
    return look;
}

// The ways to alter S before the update signal. The first three can be shown by the box that is
// already there; the last two change the number of rows or lines and call for a new one.
enum class entity_change { rename_property, rename_entity, make_abstract, add_property, wrap_property };

// Alters the model object only. The caller has to emit onUpdateEntity afterwards, or the diagram
// would not hear of it.
void changeEntity(const model::entity_ptr &entity, entity_change change)
{
    const model::list_of_property_ptr properties = entity->getListOfProperty(false, true, false);
    // Stays null when the entity has no property of that name, and the two changes that rename it
    // rely on it being found.
    model::property_ptr label;
    for (long i = 0; i < properties->count(); ++i)
        if (properties->getByPosition(i)->getName() == QStringLiteral("label"))
            label = properties->getByPosition(i);
    switch (change) {
    case entity_change::rename_property:
        label->setName(QStringLiteral("caption"));
        break;
    case entity_change::rename_entity:
        entity->setName(QStringLiteral("Shipment"));
        break;
    case entity_change::make_abstract:
        entity->setIsAbstract(true);
        break;
    case entity_change::add_property:
        entity_test::addProperty(entity, entity_test::plainProperty(QStringLiteral("extra"), 0, 9));
        break;
    case entity_change::wrap_property:
        label->setName(QStringLiteral("a label whose name is far too long to stay on one line of the box"));
        break;
    }
}

} // namespace

// Most of these tests change a model object, emit the window's signal by hand and look at the
// scene, the project file and the recorded prompts. The last one goes through the window's action
// and undo stack instead. Old boxes and connectors are watched with QPointer, so dropDeferred has
// to run before a check that they are gone.
class DiagramModelReactionsTest : public QObject
{
    Q_OBJECT

private slots:
    void insertEntity();
    void updateEntityNamespace();
    void updateEntityContent_data();
    void updateEntityContent();
    void updateWhilePluginRuns();
    void deleteEntity();
    void deleteComment();
    void emptyObjects_data();
    void emptyObjects();
    void refusedRowDelete();
    void deleteSelectedThroughHub();
};

TVL_TEST_CLASS(DiagramModelReactionsTest);

// Lets a QVariant carry the enum, which addColumn and QFETCH need. It has to stand at global scope
// and ahead of their first use with this type.
Q_DECLARE_METATYPE(entity_change)

void DiagramModelReactionsTest::insertEntity()
{
    diagram_project diagram;
    fillReactionsProject(diagram);
    const model::entity_ptr u = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("U"));
    // The target is the entity that T's box already shows, so the new connector can find that box.
    diagram.saveRelation(u, QStringLiteral("t"), diagram.entityBox(QStringLiteral("T"))->getEntity(), false);
    // The signal only announces the entity; putting it into the project's list is left to the
    // sender, which here is the test.
    diagram.project()->getListOfAllEntities()->insert(u->getId(), u);
    emit diagram.window->onInsertEntity(u);

    view::entity_item *box = diagram.entityBox(QStringLiteral("U"));
    QVERIFY(box);
    // The new box is selected and nothing else is.
    QCOMPARE(diagram.scene()->selectedItems(), QList<QGraphicsItem *>{box});
    QVERIFY(frameHolds(diagram.scene(), QStringLiteral("app"), QStringLiteral("ENTITY"), box));
    QVERIFY(box->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>());
    // The load filed the comment at 1000000, T and S at the next two values and N at 1000003, so
    // the fifth box gets 1000004.
    QCOMPARE(box->zValue(), 1000000.0 + 4.0);
    const view::relationship_item *link = diagram.connector(QStringLiteral("U"), QStringLiteral("T"));
    QVERIFY(link);
    // A path with two elements has a start and at least one segment, which shows that the
    // connector was routed and not merely created.
    QVERIFY(link->getPath().elementCount() >= 2);
    // Transaction use must be off once the signal has been handled; deleteSelectedThroughHub shows
    // it switched on for a group of deletions.
    QCOMPARE(diagram.scene()->getRouter()->transactionUse(), false);
}

void DiagramModelReactionsTest::updateEntityNamespace()
{
    diagram_project diagram;
    fillReactionsProject(diagram);
    QPointer<view::entity_item> old = diagram.entityBox(QStringLiteral("S"));
    // The place and the closed section differ from what a new box would have, so values carried
    // over can be told from defaults.
    old->setPos(200.0, 300.0);
    old->setExpandHeaderAllProperties(false);
    const double z = old->zValue();
    // The pointer is kept only to be compared with the obstacle of the new box; it is not
    // followed.
    Avoid::ShapeRef *obstacle = old->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>();
    const QPointer<view::relationship_item> oldLink = diagram.connector(QStringLiteral("S"), QStringLiteral("T"));

    const model::entity_ptr entity = old->getEntity();
    entity->setNamespace(QStringLiteral("other"));
    emit diagram.window->onUpdateEntity(entity);
    dropDeferred();

    // A change of namespace gives the entity a new box, and the connector is made anew with it.
    QVERIFY(!old);
    QVERIFY(!oldLink);
    view::entity_item *box = diagram.entityBox(QStringLiteral("S"));
    QVERIFY(box);
    QCOMPARE(box->pos(), QPointF(200.0, 300.0));
    QCOMPARE(box->zValue(), z);
    QVERIFY(!box->getExpandHeaderAllProperties());
    QVERIFY(box->getExpandHeaderAllRelations());
    // The obstacle passes from the old box to the new one, so the router goes on with the same
    // shape.
    QCOMPARE(box->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>(), obstacle);
    // The box must have left the old frame as well as joined the new one; listed in both, it would
    // pass only one of these checks.
    QVERIFY(!frameHolds(diagram.scene(), QStringLiteral("app"), QStringLiteral("ENTITY"), box));
    QVERIFY(frameHolds(diagram.scene(), QStringLiteral("other"), QStringLiteral("ENTITY"), box));
    QVERIFY(box->isSelected());
    const view::relationship_item *link = diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
    QVERIFY(link);
    QVERIFY(link->getPath().elementCount() >= 2);
    // T was not updated itself, yet its list of links has to drop the old connector and take up
    // the new one. The cast is needed because the list holds pointers to non-const items.
    QCOMPARE(diagram.entityBox(QStringLiteral("T"))->getAllLinks(), QList<view::relationship_item *>{
                                                                        const_cast<view::relationship_item *>(link)});
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 1L);
}

void DiagramModelReactionsTest::updateEntityContent_data()
{
    // The columns give the change to make, whether the old box must survive it, and a text that
    // must be readable in the box afterwards.
    QTest::addColumn<entity_change>("change");
    QTest::addColumn<bool>("sameBox");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a renamed property is shown by the same box") << entity_change::rename_property << true
                                                                  << QStringLiteral("caption");
    QTest::newRow("a renamed entity is shown by the same box") << entity_change::rename_entity << true
                                                                << QStringLiteral("Shipment");
    // This row has no text of its own to look for; the colours compared through boxLook decide it.
    QTest::newRow("an entity made abstract takes its colours in the same box") << entity_change::make_abstract
                                                                                << true << QString();
    QTest::newRow("an added property makes a new box") << entity_change::add_property << false
                                                        << QStringLiteral("extra");
    QTest::newRow("a row that needs two lines makes a new box") << entity_change::wrap_property << false
                                                                 << QStringLiteral("far too long");
}

void DiagramModelReactionsTest::updateEntityContent()
{
    QFETCH(entity_change, change);
    QFETCH(bool, sameBox);
    QFETCH(QString, shown);
    diagram_project diagram;
    fillReactionsProject(diagram);
    QPointer<view::entity_item> old = diagram.entityBox(QStringLiteral("S"));
    // Place, closed section and z value must come through the update whether the box is kept or
    // replaced.
    old->setPos(200.0, 300.0);
    old->setExpandHeaderAllRelations(false);
    const double z = old->zValue();
    Avoid::ShapeRef *obstacle = old->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>();
    const QPointer<view::relationship_item> oldLink = diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
    const model::entity_ptr entity = old->getEntity();

    changeEntity(entity, change);
    emit diagram.window->onUpdateEntity(entity);
    dropDeferred();

    // The pointer is null only if the box was destroyed, so this tells an update in place from a
    // rebuild.
    QCOMPARE(!old.isNull(), sameBox);
    // The connector is replaced in either case, even when the box stays.
    QVERIFY(!oldLink);
    // Looked up by the present name: after rename_entity the box is found under Shipment and no
    // longer under S.
    view::entity_item *box = diagram.entityBox(entity->getName());
    QVERIFY(box);
    QVERIFY(box->scene());
    QCOMPARE(box->getEntity(), entity);
    QCOMPARE(box->data(view::item_data::model_object).value<model::entity_ptr>(), entity);
    // A box built from the changed entity serves as the model of what must be seen. It is given
    // the same closed section and is never added to the scene; a text, colour or size that an
    // update in place forgot makes the two lists differ.
    view::entity_item rebuilt(entity);
    rebuilt.setExpandHeaderAllRelations(false);
    QCOMPARE(boxLook(box), boxLook(&rebuilt));
    QVERIFY(boxLook(box).join(QLatin1Char(' ')).contains(shown));
    QCOMPARE(box->pos(), QPointF(200.0, 300.0));
    QCOMPARE(box->zValue(), z);
    QVERIFY(box->getExpandHeaderAllProperties());
    QVERIFY(!box->getExpandHeaderAllRelations());
    // The same obstacle is expected in each row, also when the box that carried it was replaced.
    QCOMPARE(box->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>(), obstacle);
    QVERIFY(diagram_project_test::obstacleOnBox(box));
    QVERIFY(frameHolds(diagram.scene(), QStringLiteral("app"), QStringLiteral("ENTITY"), box));
    QCOMPARE(diagram.scene()->selectedItems(), QList<QGraphicsItem *>{box});
    const view::relationship_item *link = diagram.connector(entity->getName(), QStringLiteral("T"));
    QVERIFY(link);
    QVERIFY(link->getPath().elementCount() >= 2);
    QCOMPARE(box->getAllLinks(), QList<view::relationship_item *>{const_cast<view::relationship_item *>(link)});
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 1L);
}

void DiagramModelReactionsTest::updateWhilePluginRuns()
{
    diagram_project diagram;
    fillReactionsProject(diagram);
    // A plain pointer will do here, because this box is expected to survive; the other two are
    // expected to go and are watched.
    view::entity_item *entityBox = diagram.entityBox(QStringLiteral("S"));
    const QPointer<view::enumeration_item> enumerationBox = diagram.enumerationBox(QStringLiteral("N"));
    const QPointer<view::comment_item> commentBox = diagram.commentBox(QStringLiteral("note"));
    // The flag is set for the three signals only and taken back before the checks, so the rest of
    // the test runs in the normal state.
    view::main_wnd_test_access::setExecutingPlugin(*diagram.window, true);
    emit diagram.window->onUpdateEntity(entityBox->getEntity());
    emit diagram.window->onUpdateEnumeration(enumerationBox->getEnumeration());
    emit diagram.window->onUpdateComment(commentBox->getComment());
    view::main_wnd_test_access::setExecutingPlugin(*diagram.window, false);
    dropDeferred();

    // The entity did not change, so its box is kept. The enumeration and the comment get new boxes
    // even for an update without a change, and a pointer to such a box must not be kept across the
    // signal.
    QCOMPARE(diagram.entityBox(QStringLiteral("S")), entityBox);
    QVERIFY(!enumerationBox);
    QVERIFY(!commentBox);
    QVERIFY(diagram.enumerationBox(QStringLiteral("N")));
    QVERIFY(diagram.commentBox(QStringLiteral("note")));
}

void DiagramModelReactionsTest::deleteEntity()
{
    diagram_project diagram;
    fillReactionsProject(diagram);
    view::entity_item *box = diagram.entityBox(QStringLiteral("S"));
    // The first save takes along T's row, placed when the project opened.
    QVERIFY(!box->saveState(false).isValid());
    QCOMPARE(rowCount(diagram, QStringLiteral("t_view_entity_item")), 2L);
    const QPointer<view::entity_item> gone = box;
    // Copied now, because the box no longer exists when the frame is searched for the key.
    const QString key = box->getKey();

    emit diagram.window->onDeleteEntity(box->getEntity());
    dropDeferred();

    QVERIFY(!gone);
    QVERIFY(!diagram.entityBox(QStringLiteral("S")));
    // The connector goes with the box at its one end, and T at the other end must not keep a
    // pointer to it.
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 0L);
    QVERIFY(diagram.entityBox(QStringLiteral("T"))->getAllLinks().isEmpty());
    QVERIFY(!frameMember(diagram.scene(), QStringLiteral("app"), QStringLiteral("ENTITY"), key));
    // Of the two rows only that of S is deleted; T keeps its own.
    QCOMPARE(rowCount(diagram, QStringLiteral("t_view_entity_item")), 1L);
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
}

void DiagramModelReactionsTest::deleteComment()
{
    diagram_project diagram;
    fillReactionsProject(diagram);
    view::comment_item *box = diagram.commentBox(QStringLiteral("note"));
    QVERIFY(!box->saveState(false).isValid());
    QCOMPARE(rowCount(diagram, QStringLiteral("t_view_comment_item")), 1L);
    // Remembered to show that deleting a comment leaves the list of the frame as it was.
    const long frameMembers =
        diagram.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("app"))->getListOfItems().count();

    emit diagram.window->onDeleteComment(box->getComment());

    QVERIFY(!diagram.commentBox(QStringLiteral("note")));
    QCOMPARE(rowCount(diagram, QStringLiteral("t_view_comment_item")), 0L);
    // The frame itself stays too, as its other boxes are still there.
    QCOMPARE(diagram.scene()->getListOfNamespaceItems().count(), 1L);
    QCOMPARE(diagram.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("app"))->getListOfItems().count(),
             frameMembers);
}

void DiagramModelReactionsTest::emptyObjects_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("entity signals with a null entity or id 0 change nothing") << "entity";
    QTest::newRow("enumeration signals with a null enumeration or id 0 change nothing") << "enumeration";
    QTest::newRow("comment signals with a null comment or id 0 change nothing") << "comment";
}

void DiagramModelReactionsTest::emptyObjects()
{
    QFETCH(QString, kind);

    diagram_project diagram;
    fillReactionsProject(diagram);
    // Taken before the signals and compared after them, so the test need not know the number of
    // items in the scene.
    const QString before = sceneSummary(diagram.scene());
    view::main_wnd *window = diagram.window.get();
    if (kind == QLatin1String("entity")) {
        // The two cases are a null pointer and a new object that was never saved and has the id 0.
        // The handlers have to check for both before they look up a box.
        for (const model::entity_ptr &each : {model::entity_ptr(), std::make_shared<model::entity>()}) {
            emit window->onInsertEntity(each);
            emit window->onUpdateEntity(each);
            emit window->onDeleteEntity(each);
        }
    } else if (kind == QLatin1String("enumeration")) {
        for (const model::enumeration_ptr &each :
             {model::enumeration_ptr(), std::make_shared<model::enumeration>()}) {
            emit window->onInsertEnumeration(each);
            emit window->onUpdateEnumeration(each);
            emit window->onDeleteEnumeration(each);
        }
    } else {
        for (const model::comment_ptr &each : {model::comment_ptr(), std::make_shared<model::comment>()}) {
            emit window->onInsertComment(each);
            emit window->onUpdateComment(each);
            emit window->onDeleteComment(each);
        }
    }
    QCOMPARE(sceneSummary(diagram.scene()), before);
    // Ignoring such an object is silent: no message and no question.
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
}

void DiagramModelReactionsTest::refusedRowDelete()
{
    diagram_project diagram;
    fillReactionsProject(diagram);
    view::entity_item *box = diagram.entityBox(QStringLiteral("S"));
    QVERIFY(!box->saveState(false).isValid());
    const context_test::file_probe probe(diagram.path());
    // The trigger is stored in the project file, so it also stops deletions made through the
    // window's connection. Saving still works, since only DELETE is refused.
    QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER keep_rows BEFORE DELETE ON t_view_entity_item "
                                      "BEGIN SELECT RAISE(ABORT, 'rows are kept'); END")));

    // The box is read for its entity here and not used again, as it leaves the scene although its
    // row cannot be deleted.
    emit diagram.window->onDeleteEntity(box->getEntity());

    // A refused deletion is shown as a warning, while a failed read during a load is shown as
    // critical.
    const QStringList shown = diagram.installation.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(shown.count(), 1);
    QVERIFY2(shown.first().startsWith(QStringLiteral("An error occurred deleting entity item state in the scene :\n")),
             qPrintable(shown.first()));
    QVERIFY2(shown.first().contains(QStringLiteral("rows are kept")), qPrintable(shown.first()));
    // The scene follows the model even though the file could not: the box is gone and both rows
    // are still there.
    QVERIFY(!diagram.entityBox(QStringLiteral("S")));
    QCOMPARE(rowCount(diagram, QStringLiteral("t_view_entity_item")), 2L);
}

void DiagramModelReactionsTest::deleteSelectedThroughHub()
{
    diagram_project diagram;
    const model::entity_ptr d = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("D"));
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int i = 0; i < names.count(); ++i) {
        const model::entity_ptr made = diagram.saveEntity(QStringLiteral("app"), names.at(i));
        // The three entities each point to D, so deleting them must take away three connectors and
        // leave D in place.
        diagram.saveRelation(made, QStringLiteral("d"), d, true);
        diagram.placeBox(made, 200.0 * i, 300.0);
    }
    diagram.load();
    view::scene *scene = diagram.scene();
    QCOMPARE(scene->getListOfRelationshipItems().count(), 3L);

    // A rubber band over the three boxes.
    QPainterPath band;
    // The band reaches from (-50, 250) to (650, 650). The boxes start at x 0, 200 and 400 and at y
    // 300, so it touches these three; the count of 3 confirms that D lies outside.
    band.addRect(QRectF(-50.0, 250.0, 700.0, 400.0));
    scene->setSelectionArea(band);
    QCOMPARE(scene->selectedItems().count(), 3);
    QStringList transactionUse;
    // Notes the state of the router while each deletion is announced. After the action has
    // returned it would be too late, because transaction use is off again by then.
    QObject::connect(diagram.window.get(), &view::main_wnd::onDeleteEntity, scene,
                     [&](model::entity_ptr) { transactionUse << (scene->getRouter()->transactionUse() ? "on" : "off"); });
    // The answer is queued first, since the question comes up inside trigger and the prompter has
    // to reply at once.
    diagram.installation.prompter.answers.enqueue(QMessageBox::Yes);
    main_wnd_test::findAction(*diagram.window, QStringLiteral("&Delete entity"))->trigger();
    dropDeferred();

    // One question covers the three boxes.
    QCOMPARE(diagram.installation.prompter.texts(QStringLiteral("question")).count(), 1);
    // Each box goes inside the brackets.
    QCOMPARE(transactionUse.mid(0, 3).join(QLatin1Char(' ')), QStringLiteral("on on on"));
    // The brackets must be closed again, whatever was deleted between them.
    QVERIFY(!scene->getRouter()->transactionUse());
    for (const QString &name : names)
        QVERIFY(!diagram.entityBox(name));
    QCOMPARE(scene->getListOfRelationshipItems().count(), 0L);
    QCOMPARE(rowCount(diagram, QStringLiteral("t_view_entity_item")), 0L);

    // A single undo step brings back the whole group with its places and connectors.
    diagram.window->getUndoStack()->undo();
    dropDeferred();
    for (int i = 0; i < names.count(); ++i) {
        const view::entity_item *box = diagram.entityBox(names.at(i));
        QVERIFY(box);
        // The places are those saved before the load, x 0, 200 and 400 at y 300, although their
        // rows had been deleted.
        QCOMPARE(box->pos(), QPointF(200.0 * i, 300.0));
    }
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 3L);
}

#include "diagram_model_reactions_test.moc"
