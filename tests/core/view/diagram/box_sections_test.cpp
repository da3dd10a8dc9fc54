// Opening and closing box sections (animated header clicks, commands at
// once), double clicks, clicks on rows and the rows' edit buttons, on a
// diagram scene shown by a main window with a project file.

#include "box_fixture.h"
#include "context_fixtures.h"
#include "paint_probe.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/view/diagram/button_item.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "support/test_registry.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTextDocument>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtTest>

namespace {

enum class section_box { entity, enumeration, comment };

// One box of each kind in the diagram: entity 7, enumeration 3, comment 4.
struct section_boxes
{
    // The boxes are set apart from each other, at x 400 and 800, so that a click meant for one
    // does not land on another. updateOldPosition comes after the moves and so sees the final
    // places; tests below expect an empty undo stack after mere clicks.
    explicit section_boxes(box_test::diagram &diagram)
    {
        entityBox = diagram.addBox(box_test::customer());
        enumerationBox = diagram.addBox(box_test::makeEnumeration(
            3, QStringLiteral("Colour"), {{QStringLiteral("red"), QStringLiteral("0")}, {QStringLiteral("blue"), QStringLiteral("1")}}));
        commentBox = diagram.addBox(
            box_test::makeComment(4, QStringLiteral("Note"), QStringLiteral("a text\non two lines"), false));
        enumerationBox->setPos(400.0, 0.0);
        commentBox->setPos(800.0, 0.0);
        for (view::base_item *box : {static_cast<view::base_item *>(entityBox),
                                     static_cast<view::base_item *>(enumerationBox),
                                     static_cast<view::base_item *>(commentBox)})
            box->updateOldPosition();
    }

    // The box of that kind with the header, the height and the state of its
    // first section.
    struct section_part
    {
        view::base_item *box;
        view::header_item *header;
        // Drops to 0 once the section is closed, so a test that needs the open height must read it
        // before closing.
        double height;
        bool expanded;
    };
    // Reads the box anew at each call and returns a snapshot. The small accessors below go through
    // it, so calling them again after a click shows the new state, while a kept section_part would
    // go stale.
    section_part part(section_box kind) const
    {
        if (kind == section_box::entity)
            return {entityBox, entityBox->getHeaderAllProperties(), entityBox->getHeaderAllPropertiesHeight(),
                    entityBox->getExpandHeaderAllProperties()};
        if (kind == section_box::enumeration)
            return {enumerationBox, enumerationBox->getHeaderAllValues(),
                    enumerationBox->getHeaderAllValuesHeight(), enumerationBox->getExpandHeaderAllValues()};
        return {commentBox, commentBox->getHeaderComment(), commentBox->getHeaderCommentHeight(),
                commentBox->getExpandHeaderComment()};
    }
    view::base_item *box(section_box kind) const { return part(kind).box; }
    view::header_item *header(section_box kind) const { return part(kind).header; }
    double sectionHeight(section_box kind) const { return part(kind).height; }
    bool expanded(section_box kind) const { return part(kind).expanded; }

    // Not owned here: the boxes live in the diagram's scene, so the diagram must be declared
    // before this object and outlive it.
    view::entity_item *entityBox = nullptr;
    view::enumeration_item *enumerationBox = nullptr;
    view::comment_item *commentBox = nullptr;
};

// Where the project file keeps the open or closed flag of a box's first section.
struct box_stored_section
{
    QString table;
    QString column;
};

box_stored_section boxStoredSection(section_box kind)
{
    if (kind == section_box::entity)
        return {QStringLiteral("t_view_entity_item"), QStringLiteral("expand_all_properties")};
    if (kind == section_box::enumeration)
        return {QStringLiteral("t_view_enumeration_item"), QStringLiteral("expand_all_values")};
    return {QStringLiteral("t_view_comment_item"), QStringLiteral("expand_comment_text")};
}

// Asks the project file rather than the box, so a test sees what was really written. For the
// entity with id 7 the query selects expand_all_properties from t_view_entity_item where the key
// is 'ITEM_7'. Tests take an invalid result to mean that nothing was saved, which differs from a
// saved 0.
QVariant boxStoredFlag(const box_test::diagram &diagram, section_box kind, long id)
{
    const box_stored_section where = boxStoredSection(kind);
    const context_test::file_probe probe(diagram.projectFile());
    return probe.value(QStringLiteral("SELECT %1 FROM %2 WHERE key = 'ITEM_%3'")
                           .arg(where.column, where.table)
                           .arg(id));
}

// Must agree with the ids given to the elements in the constructor of section_boxes, or
// boxStoredFlag looks up the wrong key.
long boxIdOf(section_box kind)
{
    return kind == section_box::entity ? 7 : kind == section_box::enumeration ? 3 : 4;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// used at global scope.
Q_DECLARE_METATYPE(section_box)

class BoxSectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void headerClickAnimatesAndSaves_data();
    void headerClickAnimatesAndSaves();
    void headerClickInViewerModeWritesNothing();
    void headerIconsAreDecodedOnce_data();
    void headerIconsAreDecodedOnce();
    void entitySectionsAtOnce();
    void singleSectionAtOnce_data();
    void singleSectionAtOnce();
    void doubleClickAsksForTheEditor_data();
    void doubleClickAsksForTheEditor();
    void rowClickSelectsThePropertyAndFocusesTheViews();
    void rowButtonFrameOnlyWhileHovered();
    void rowButtonReleaseOpensTheProperty_data();
    void rowButtonReleaseOpensTheProperty();
    void rowButtonDragMovesNothing();
};

TVL_TEST_CLASS(BoxSectionsTest);

void BoxSectionsTest::headerClickAnimatesAndSaves_data()
{
    QTest::addColumn<section_box>("kind");
    QTest::newRow("entity properties: whole heights") << section_box::entity;
    QTest::newRow("enumeration values: exact heights") << section_box::enumeration;
    QTest::newRow("comment text: exact heights") << section_box::comment;
}

// A header draws its expand or collapse icon from an image it holds, not from
// the file's bytes decoded again at every paint, also after its text changed.
void BoxSectionsTest::headerIconsAreDecodedOnce_data()
{
    QTest::addColumn<section_box>("kind");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("entity properties, as made") << section_box::entity << false;
    QTest::newRow("entity properties, closed") << section_box::entity << true;
    QTest::newRow("enumeration values, closed") << section_box::enumeration << true;
    QTest::newRow("comment text, as made") << section_box::comment << false;
}

void BoxSectionsTest::headerIconsAreDecodedOnce()
{
    QFETCH(section_box, kind);
    QFETCH(bool, clicked);

    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::header_item *header = boxes.header(kind);
    // Calls the header directly, with no mouse event through the scene, and the images are checked
    // right after it.
    if (clicked)
        header->doMouseClickEvent();
    // Both icons are checked in either state, since the header needs the other one as soon as its
    // section is switched.
    for (const char *icon : {"qrc:/images/expand.png", "qrc:/images/collapse.png"}) {
        const QVariant held = header->document()->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(icon)));
        // The type is compared before the cast: a variant holding the file's raw bytes fails here,
        // and the next check rejects an image that failed to load.
        QCOMPARE(held.metaType(), QMetaType::fromType<QImage>());
        QVERIFY(!qvariant_cast<QImage>(held).isNull());
    }
}

// Closes and reopens one section by clicks on its header. The flag and its saved value have to
// change at once, while the height follows step by step, so the test checks the first before it
// lets the event loop run and the second afterwards.
void BoxSectionsTest::headerClickAnimatesAndSaves()
{
    QFETCH(section_box, kind);

    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::base_item *box = boxes.box(kind);
    const double full = box->rect().height();
    const double recorded = boxes.sectionHeight(kind);
    QVERIFY(recorded > 0.0);
    // Animated entity heights are cut to whole numbers, the other boxes keep fractions. With a
    // full height of 200.6 and a section of 80.3, the entity closes to int(120.3), 120, and
    // reopens to 200, not 200.6; an enumeration box closes to 120.3 and returns to 200.6.
    const double closed = kind == section_box::entity ? double(int(full - recorded)) : full - recorded;
    const double reopened = kind == section_box::entity ? double(int(full)) : full;

    // Started before the click, so that the measured time covers the whole animation and the lower
    // bound below cannot fail because of a late start.
    QElapsedTimer clock;
    clock.start();
    box_test::click(diagram.scene(), box_test::centreOf(boxes.header(kind)), Qt::LeftButton);
    QVERIFY(!boxes.expanded(kind));
    QCOMPARE(boxStoredFlag(diagram, kind, boxIdOf(kind)).toInt(), 0);
    QVERIFY(!boxes.header(kind)->getIsExpanded());
    // Still taller than the closed height right after the click: the box must not jump there in
    // one step.
    QVERIFY(box->rect().height() > closed);
    // Whole entity heights can reach the closed height before the last step.
    // The limit only guards against a hang.
    while (boxes.sectionHeight(kind) != 0.0 && clock.elapsed() < 120000) {
        // Checked at each poll, so that heights between the two ends must be whole as well.
        if (kind == section_box::entity)
            QCOMPARE(box->rect().height(), double(int(box->rect().height())));
        // Runs the event loop, without which the animation would not advance.
        QTest::qWait(5);
    }
    QCOMPARE(box->rect().height(), closed);
    // A lower bound only: a slow machine may take longer, but a section that closes sooner than
    // 140 ms was not animated as expected.
    QVERIFY(clock.elapsed() >= 140);
    // The loop also ends when its time limit is reached; this comparison then fails, since the
    // section height has not come down to 0.
    QCOMPARE(boxes.sectionHeight(kind), 0.0);

    // The header's centre is worked out again for the second click instead of reusing the first
    // point.
    box_test::click(diagram.scene(), box_test::centreOf(boxes.header(kind)), Qt::LeftButton);
    QVERIFY(boxes.expanded(kind));
    QTRY_COMPARE_WITH_TIMEOUT(box->rect().height(), reopened, 120000);
    QCOMPARE(boxStoredFlag(diagram, kind, boxIdOf(kind)).toInt(), 1);
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
    // Opening and closing a section by clicks is no undoable command, though it is saved.
    QCOMPARE(diagram.window->getUndoStack()->count(), 0);
}

void BoxSectionsTest::headerClickInViewerModeWritesNothing()
{
    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    // Set before the click, and after the boxes were added to the project.
    view::main_wnd_test_access::setViewerMode(*diagram.window, true);
    const double full = boxes.entityBox->rect().height();

    box_test::click(diagram.scene(), box_test::centreOf(boxes.header(section_box::entity)), Qt::LeftButton);
    QVERIFY(!boxes.entityBox->getExpandHeaderAllProperties());
    // The section still closes on screen in viewer mode; waiting for a lower height gives a save
    // during the animation the chance to show up in the next check.
    QTRY_VERIFY_WITH_TIMEOUT(boxes.entityBox->rect().height() < full, 120000);
    // Invalid, not 0: the click must leave no stored flag behind.
    QVERIFY(!boxStoredFlag(diagram, section_box::entity, 7).isValid());
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
}

// Closes both sections of the entity box through its setters and reopens them. No event loop runs
// in between, so each geometry check proves that the change was applied within the call.
void BoxSectionsTest::entitySectionsAtOnce()
{
    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::entity_item *box = boxes.entityBox;
    const double full = box->rect().height();
    // Taken while both sections are open; the end of the test compares the reopened box with these
    // values to show that no offset builds up.
    const QRectF properties = box->getRectAllProperties()->rect();
    const QRectF relations = box->getRectAllRelations()->rect();
    const double relationsHeaderY = box->getHeaderAllRelations()->y();
    const double relationsY = box->getRectAllRelations()->y();

    box->setExpandHeaderAllProperties(false);
    QCOMPARE(box->getRectAllProperties()->rect(), QRectF(0.0, 0.0, 0.0, 0.0));
    QVERIFY(!box->getRectAllProperties()->isVisible());
    // The relations header follows directly below the properties area. The bounding rectangle is
    // used because it is what the item occupies, even when its own rectangle is empty.
    QCOMPARE(box->getHeaderAllRelations()->y(),
             box->getRectAllProperties()->y() + box->getRectAllProperties()->boundingRect().height());
    QVERIFY(box->getHeaderAllRelations()->y() < relationsHeaderY);
    QCOMPARE(box->getRectAllRelations()->y(),
             box->getHeaderAllRelations()->y() + box->getHeaderAllRelations()->boundingRect().height());
    // The box shrinks by exactly the height of the closed area: 200 with 80 of properties leaves
    // 120. The header itself stays and is not subtracted.
    QCOMPARE(box->rect().height(), full - properties.height());

    // Collapsing a closed section changes nothing.
    box->setExpandHeaderAllProperties(false);
    QCOMPARE(box->rect().height(), full - properties.height());

    box->setExpandHeaderAllRelations(false);
    QCOMPARE(box->getRectAllRelations()->rect(), QRectF(0.0, 0.0, 0.0, 0.0));
    // The two sections add up independently: with 30 of relations, the 120 from above becomes 90.
    QCOMPARE(box->rect().height(), full - properties.height() - relations.height());

    // Reopened in the opposite order to the closing, so the relations area first grows while the
    // properties above it are still closed, and then has to move down.
    box->setExpandHeaderAllRelations(true);
    box->setExpandHeaderAllProperties(true);
    QCOMPARE(box->getRectAllProperties()->rect(), properties);
    QVERIFY(box->getRectAllProperties()->isVisible());
    QCOMPARE(box->getHeaderAllRelations()->y(), relationsHeaderY);
    QCOMPARE(box->getRectAllRelations()->y(), relationsY);
    QCOMPARE(box->rect().height(), full);
    // Commands neither animate nor save.
    QVERIFY(!boxStoredFlag(diagram, section_box::entity, 7).isValid());
}

// The entity box is left out: it has two sections and its own test above.
void BoxSectionsTest::singleSectionAtOnce_data()
{
    QTest::addColumn<section_box>("kind");
    QTest::newRow("enumeration") << section_box::enumeration;
    QTest::newRow("comment") << section_box::comment;
}

void BoxSectionsTest::singleSectionAtOnce()
{
    QFETCH(section_box, kind);

    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::base_item *box = boxes.box(kind);
    const double full = box->rect().height();
    const double recorded = boxes.sectionHeight(kind);
    // Anything but an enumeration goes to the comment box, so an entity row in the data would
    // switch the wrong box.
    const auto setExpanded = [&](bool expand) {
        if (kind == section_box::enumeration)
            boxes.enumerationBox->setExpandHeaderAllValues(expand);
        else
            boxes.commentBox->setExpandHeaderComment(expand);
    };

    setExpanded(false);
    QCOMPARE(boxes.sectionHeight(kind), 0.0);
    // Unlike after an animated entity click, the heights here are compared without cutting off
    // fractions.
    QCOMPARE(box->rect().height(), full - recorded);
    // The container stays visible: the box clips the rows.
    QVERIFY(box->childItems().last()->isVisible());
    // The icon shows what a click would do next: a closed section offers expand.png, an open one
    // collapse.png.
    QVERIFY(boxes.header(kind)->buildHtml(false).contains(QLatin1String("expand.png")));
    setExpanded(true);
    // The recorded height was 0 while closed, so the box has to find the former value again by
    // itself.
    QCOMPARE(boxes.sectionHeight(kind), recorded);
    QCOMPARE(box->rect().height(), full);
    QVERIFY(boxes.header(kind)->buildHtml(false).contains(QLatin1String("collapse.png")));
}

// Each row gives the number of signals expected from the box of that kind. A double click counts
// only with the left button and while no section is moving.
void BoxSectionsTest::doubleClickAsksForTheEditor_data()
{
    QTest::addColumn<section_box>("kind");
    QTest::addColumn<bool>("animating");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("emitted");

    QTest::newRow("entity") << section_box::entity << false << int(Qt::LeftButton) << 1;
    QTest::newRow("entity, during an animation") << section_box::entity << true << int(Qt::LeftButton) << 0;
    QTest::newRow("entity, right button") << section_box::entity << false << int(Qt::RightButton) << 0;
    QTest::newRow("enumeration") << section_box::enumeration << false << int(Qt::LeftButton) << 1;
    QTest::newRow("enumeration, during an animation") << section_box::enumeration << true << int(Qt::LeftButton) << 0;
    QTest::newRow("comment") << section_box::comment << false << int(Qt::LeftButton) << 1;
    QTest::newRow("comment, during an animation") << section_box::comment << true << int(Qt::LeftButton) << 0;
}

void BoxSectionsTest::doubleClickAsksForTheEditor()
{
    QFETCH(section_box, kind);
    QFETCH(bool, animating);
    QFETCH(int, button);
    QFETCH(int, emitted);

    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::scene *scene = diagram.scene();
    QSignalSpy entities(scene, &view::scene::onModifyEntity);
    QSignalSpy enumerations(scene, &view::scene::onModifyEnumeration);
    QSignalSpy comments(scene, &view::scene::onModifyComment);
    // Starts closing the section and goes on without running the event loop, so the animation is
    // still under way when the double click arrives.
    if (animating)
        boxes.box(kind)->collapseHeader(boxes.header(kind), true);

    // The title of the entity and enumeration boxes, the comment's text.
    const QPointF point = boxes.box(kind)->mapToScene(QPointF(40.0, kind == section_box::comment ? 50.0 : 5.0));
    // A press and release, then the double click and another release: the order in which Qt
    // reports a real double click.
    box_test::click(scene, point, Qt::MouseButton(button));
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseDoubleClick, point, Qt::MouseButton(button));
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseRelease, point, Qt::MouseButton(button));

    // All three signals are checked in each row, so a double click that opens an editor for the
    // wrong kind of element fails too.
    QCOMPARE(entities.count(), kind == section_box::entity ? emitted : 0);
    QCOMPARE(enumerations.count(), kind == section_box::enumeration ? emitted : 0);
    QCOMPARE(comments.count(), kind == section_box::comment ? emitted : 0);
    // Without a signal the lists are empty, and first() must not be called on them.
    if (emitted == 0)
        return;
    if (kind == section_box::entity)
        QCOMPARE(entities.first().first().value<model::entity_ptr>(), boxes.entityBox->getEntity());
    else if (kind == section_box::enumeration)
        QCOMPARE(enumerations.first().first().value<model::enumeration_ptr>(),
                 boxes.enumerationBox->getEnumeration());
    else
        QCOMPARE(comments.first().first().value<model::comment_ptr>(), boxes.commentBox->getComment());
}

void BoxSectionsTest::rowClickSelectsThePropertyAndFocusesTheViews()
{
    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::scene *scene = diagram.scene();
    // Selected before the view exists, so that the selection moves no focus.
    boxes.entityBox->setSelected(true);
    QWidget window;
    auto *elsewhere = new QLineEdit(&window);
    auto *view = new QGraphicsView(scene, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(elsewhere);
    layout->addWidget(view);
    window.show();
    // The focus starts on another widget, so that its later move to the view can only come from
    // the click.
    elsewhere->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Asks the window for its focus widget rather than the application, because this also works
    // when the window system does not activate the window.
    QCOMPARE(window.focusWidget(), elsewhere);

    QSignalSpy selected(scene, &view::scene::onSelectProperty);
    const QList<QGraphicsItem *> rows = boxes.entityBox->getRectAllProperties()->childItems();
    // An unchecked cast: it relies on the children of the properties area being row items. The
    // second row is used, so a handler that reports the first property regardless would be
    // noticed.
    auto *second = static_cast<view::property_item *>(rows.at(1));
    box_test::click(scene, box_test::centreOf(second), Qt::LeftButton);

    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<model::property_ptr>(), second->getProperty());
    QCOMPARE(window.focusWidget(), view);
    // Selecting a row is not a change of the box and must not save it.
    QVERIFY(!boxStoredFlag(diagram, section_box::entity, 7).isValid());

    // A click on the title selects no property.
    box_test::click(scene, boxes.entityBox->mapToScene(QPointF(40.0, 5.0)), Qt::LeftButton);
    // The count stays at 1 from the row click; a title click that emitted the signal, even with an
    // empty property, would make it 2.
    QCOMPARE(selected.count(), 1);
}

void BoxSectionsTest::rowButtonFrameOnlyWhileHovered()
{
    // No window or scene is needed: the row is made on its own and its button is painted straight
    // onto the probe.
    box_test::elements project({box_test::customer()});
    const model::entity_ptr entity = project.project->getEntityById(7);
    view::property_item row(entity->getPropertyId(false), nullptr);
    view::button_item *button = row.getButtonEdit();
    QVERIFY(button);
    for (bool hovered : {false, true}) {
        // A new probe for each pass, so that strokes of the first are not counted in the second.
        box_test::paint_probe probe;
        QPainter painter(&probe);
        QStyleOptionGraphicsItem option;
        // The hover state is handed over in the style option, as the graphics view does, so no
        // mouse has to be moved.
        option.state = hovered ? QStyle::State_MouseOver : QStyle::State_None;
        button->paint(&painter, &option, nullptr);
        painter.end();
        int frames = 0;
        // The frame is recognised by its grey pen; other strokes are ignored. Exactly one is
        // expected, so a frame drawn twice fails as well.
        for (const auto &stroke : probe.strokes)
            if (stroke.pen.color() == QColor(125, 125, 125))
                ++frames;
        QCOMPARE(frames, hovered ? 1 : 0);
    }
}

// Unlike the double click on a box, the edit button answers to the left, right and middle buttons
// alike.
void BoxSectionsTest::rowButtonReleaseOpensTheProperty_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("withProperty");
    QTest::addColumn<int>("emitted");

    QTest::newRow("left button") << int(Qt::LeftButton) << true << 1;
    QTest::newRow("right button") << int(Qt::RightButton) << true << 1;
    QTest::newRow("middle button") << int(Qt::MiddleButton) << true << 1;
    QTest::newRow("row without property: nothing") << int(Qt::LeftButton) << false << 0;
}

void BoxSectionsTest::rowButtonReleaseOpensTheProperty()
{
    QFETCH(int, button);
    QFETCH(bool, withProperty);
    QFETCH(int, emitted);

    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::scene *scene = diagram.scene();
    view::property_item *row = static_cast<view::property_item *>(
        boxes.entityBox->getRectAllProperties()->childItems().first());
    view::button_item *edit = row->getButtonEdit();
    if (!withProperty) {
        // A row with no property, in the same area as the real ones. The area becomes its parent
        // and deletes it.
        auto *empty = new view::property_item(nullptr, boxes.entityBox->getRectAllProperties());
        edit = new view::button_item(QPixmap(16, 16), empty);
        // By default Qt lets an item that is neither movable nor selectable ignore a press, and
        // the release goes to the item that accepted the press.
        edit->setFlags(QGraphicsItem::ItemIsMovable);
        // The empty row stays at the area's origin, so the real row's position is added to put the
        // button over that row. With a text width of 200 it sits 176 to the right and 4 down.
        edit->setPos(row->pos() + QPointF(row->textWidth() - 24.0, 4.0));
        edit->setZValue(10.0);
        // Hidden so that the click cannot reach the real row's button, which would emit the
        // signal.
        row->getButtonEdit()->hide();
    } else {
        // The size of the edit icon.
        edit->setPixmap(QPixmap(16, 16));
        // Sent to the row itself, as if the mouse had entered it; the check below expects its
        // button to be visible then. Hidden items receive no mouse events, so the click would
        // otherwise prove nothing.
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        scene->sendEvent(row, &enter);
    }
    QVERIFY(edit->isVisible());

    // Created after the setup, so that only signals caused by the click are counted.
    QSignalSpy modified(scene, &view::scene::onModifyProperty);
    box_test::click(scene, box_test::centreOf(edit), Qt::MouseButton(button));
    QCOMPARE(modified.count(), emitted);
    if (emitted)
        QCOMPARE(modified.first().first().value<model::property_ptr>(), row->getProperty());
}

// Presses the edit button of a row, drags by (60, 40) and releases. Neither the button nor the box
// may follow the mouse.
void BoxSectionsTest::rowButtonDragMovesNothing()
{
    box_test::diagram diagram;
    const section_boxes boxes(diagram);
    view::scene *scene = diagram.scene();
    auto *row = static_cast<view::property_item *>(boxes.entityBox->getRectAllProperties()->childItems().first());
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene->sendEvent(row, &enter);
    view::button_item *edit = row->getButtonEdit();
    edit->setPixmap(QPixmap(16, 16));
    const QPointF buttonAt = edit->pos();
    const QPointF boxAt = boxes.entityBox->pos();

    const QPointF start = box_test::centreOf(edit);
    box_test::sendMouse(scene, QEvent::GraphicsSceneMousePress, start, Qt::LeftButton);
    // Built by hand because sendMouse takes no earlier position. Qt works out a drag from the
    // point where the button went down and from the buttons held, so both have to be set for the
    // event to count as one.
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setScenePos(start + QPointF(60.0, 40.0));
    move.setLastScenePos(start);
    move.setButtonDownScenePos(Qt::LeftButton, start);
    move.setButtons(Qt::LeftButton);
    QApplication::sendEvent(scene, &move);
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseRelease, start + QPointF(60.0, 40.0), Qt::LeftButton);

    // Both positions are needed: the button's is relative to its row, so it would stay the same if
    // the whole box were dragged along.
    QCOMPARE(edit->pos(), buttonAt);
    QCOMPARE(boxes.entityBox->pos(), boxAt);
    // A drag that was ignored must leave neither an undo command nor a saved box.
    QCOMPARE(diagram.window->getUndoStack()->count(), 0);
    QVERIFY(!boxStoredFlag(diagram, section_box::entity, 7).isValid());
}

#include "box_sections_test.moc"
