// The colours the boxes draw with: each pen and gradient of the normal,
// selected, hovered and selected-and-hovered states, from the built-in
// defaults and from project, namespace and element records.

#include "box_fixture.h"
#include "paint_probe.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/header_item.h"
#include "support/test_registry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// Checks the colours a box draws its outline with by painting it on a recording device and reading
// back the pen and gradient. box_colour_elements builds the model objects and makes a box of the
// wanted kind, and boxLookOf paints that box in one state and reduces the recorded stroke to a
// box_drawn_look. The colours come from lists that view::color_settings shares across the whole
// program, so they are reset before and after each test. A test that needs its own colour records
// inserts them after that reset and before it makes the box.
enum class box_kind { entity, abstract_entity, read_only_entity, abstract_read_only_entity, enumeration, comment };

// The look of one painted outline. Colours that stay invalid mean that no stroke was recorded or
// that its brush had no gradient of two stops, so a comparison with a real colour then fails
// instead of reading missing data.
struct box_drawn_look
{
    QColor pen;
    QColor start;
    QColor end;
    // Where the gradient ends, in the coordinates the box is painted in; a null point when there
    // was no usable gradient.
    QPointF finalStop;
};

// Entity 7 ("app"), enumeration 3 ("app") and comment 4 in the current
// project.
struct box_colour_elements
{
    // Members are initialised in the order of their declaration, not of this list. The project
    // takes the other three, so it has to stay declared after them.
    box_colour_elements()
        : entity(box_test::customer()),
          enumeration(box_test::makeEnumeration(3, QStringLiteral("Colour"),
                                                {{QStringLiteral("red"), QStringLiteral("0")}})),
          comment(box_test::makeComment(4, QStringLiteral("Note"), QStringLiteral("text"), false)),
          project({entity}, {enumeration}, {comment})
    {
    }

    // The method can be const and still change the entity, because only the pointer to it is
    // const. Entity boxes made from one object share that entity: making a box of another entity
    // kind also changes the flags seen by a box made earlier.
    std::unique_ptr<view::base_item> makeBox(box_kind kind) const
    {
        if (kind == box_kind::enumeration)
            return std::make_unique<view::enumeration_item>(enumeration);
        if (kind == box_kind::comment)
            return std::make_unique<view::comment_item>(comment);
        // Both flags are written for each entity kind, also when they are false, so nothing
        // remains from a kind made before. abstract_read_only_entity sets both to true.
        entity->setIsAbstract(kind == box_kind::abstract_entity || kind == box_kind::abstract_read_only_entity);
        entity->setIsReadOnly(kind == box_kind::read_only_entity || kind == box_kind::abstract_read_only_entity);
        return std::make_unique<view::entity_item>(entity);
    }

    model::entity_ptr entity;
    model::enumeration_ptr enumeration;
    model::comment_ptr comment;
    box_test::elements project;
};

// The pen and gradient of the box outline drawn in that state.
box_drawn_look boxLookOf(view::base_item &box, QStyle::State state)
{
    // Declared before the painter so that it outlives it; a paint device must not be destroyed
    // while a painter is active on it.
    box_test::paint_probe probe;
    QPainter painter(&probe);
    QStyleOptionGraphicsItem option;
    option.state = state;
    box.paint(&painter, &option, nullptr);
    painter.end();
    if (probe.strokes.isEmpty())
        return {};
    // The outline is taken to be the first stroke the box draws. If a box painted another stroke
    // before it, every test here would read the wrong pen.
    const box_test::paint_probe::stroke drawn = probe.strokes.first();
    // gradient() returns null for a brush without a gradient, which the next check catches. The
    // cast itself checks nothing, so a gradient of the outline has to be a linear one.
    const auto *gradient = static_cast<const QLinearGradient *>(drawn.brush.gradient());
    if (!gradient || gradient->stops().size() != 2)
        return {drawn.pen.color(), QColor(), QColor(), QPointF()};
    return {drawn.pen.color(), gradient->stops().first().second, gradient->stops().last().second,
            gradient->finalStop()};
}

// Empties the lists for namespaces, elements and comments, and has the project list built again
// instead of leaving it empty, because the default colours are looked up there. Without this a
// record inserted by one test would win over the defaults in the next.
void resetBoxColours()
{
    view::color_settings::m_lstColorByNamespace.clear();
    view::color_settings::m_lstColorByEntity.clear();
    view::color_settings::m_lstColorByEnum.clear();
    view::color_settings::m_lstColorByComment.clear();
    view::color_settings::initListOfColorByProject(true);
}

// Makes a record whose four colours all follow from the contour, so a test needs to keep only the
// contour to know the rest. Colour 2 is expected at the end of the gradient and colour 3 at its
// start. For the contour (10, 100, 190) the brightest channel becomes about 158 in colour 2, 228
// in colour 3 and 95 in the font colour, so a mix-up shows.
std::shared_ptr<view::color_settings> boxColourRecord(const QString &level, const QString &key, const QColor &contour)
{
    auto made = std::make_shared<view::color_settings>();
    made->setColorLevel(level);
    made->setColorKey(key);
    made->setColor1(contour);
    made->setColor2(contour.darker(120));
    made->setColor3(contour.lighter(120));
    made->setFontColor(contour.darker(200));
    return made;
}

const QStyle::State boxNormalState = QStyle::State_None;
const QStyle::State boxSelectedState = QStyle::State_Selected;
const QStyle::State boxHoverState = QStyle::State_MouseOver;
const QStyle::State boxBothStates = QStyle::State_Selected | QStyle::State_MouseOver;

} // namespace

// The macro has to stand outside any namespace, and it lets the test data columns hold these
// types.
Q_DECLARE_METATYPE(box_kind)
Q_DECLARE_METATYPE(QStyle::State)

class BoxColorsTest : public QObject
{
    Q_OBJECT

private slots:
    // Resetting before the test guards against colours left by other tests in the same process;
    // cleanup() does the same for those that run later.
    void init() { resetBoxColours(); }
    void cleanup() { resetBoxColours(); }
    void defaults_data();
    void defaults();
    void records_data();
    void records();
    void gradientEndsAtTheFirstRectangle();
};

TVL_TEST_CLASS(BoxColorsTest);

// There is no column for the start of the gradient, since defaults() expects white in every row.
void BoxColorsTest::defaults_data()
{
    QTest::addColumn<box_kind>("kind");
    QTest::addColumn<QStyle::State>("state");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<QColor>("end");

    // Used for the normal and the hovered entity: hovering changes the pen only, while selecting
    // changes the gradient too.
    const QColor entityEnd(200, 200, 255);
    const QColor selectedEnd(255, 200, 200);
    QTest::newRow("entity, normal") << box_kind::entity << boxNormalState << QColor(120, 120, 235) << entityEnd;
    QTest::newRow("entity, selected") << box_kind::entity << boxSelectedState << QColor(190, 100, 100) << selectedEnd;
    QTest::newRow("entity, hovered") << box_kind::entity << boxHoverState << QColor(50, 50, 255) << entityEnd;
    // The pen has a colour of its own for the two states together, but the gradient is that of the
    // selected box.
    QTest::newRow("entity, selected and hovered: selected brush")
        << box_kind::entity << boxBothStates << QColor(240, 50, 50) << selectedEnd;
    QTest::newRow("abstract entity, normal")
        << box_kind::abstract_entity << boxNormalState << QColor(120, 235, 120) << QColor(200, 255, 200);
    QTest::newRow("abstract entity, hovered: the abstract gradient")
        << box_kind::abstract_entity << boxHoverState << QColor(50, 255, 50) << QColor(200, 255, 200);
    QTest::newRow("abstract entity, selected: the entity's selected look")
        << box_kind::abstract_entity << boxSelectedState << QColor(190, 100, 100) << selectedEnd;
    QTest::newRow("read-only entity, normal")
        << box_kind::read_only_entity << boxNormalState << QColor(210, 210, 210) << QColor(235, 235, 235);
    QTest::newRow("read-only entity, hovered")
        << box_kind::read_only_entity << boxHoverState << QColor(180, 180, 180) << QColor(235, 235, 235);
    QTest::newRow("abstract wins over read-only")
        << box_kind::abstract_read_only_entity << boxNormalState << QColor(120, 235, 120) << QColor(200, 255, 200);
    QTest::newRow("enumeration, normal")
        << box_kind::enumeration << boxNormalState << QColor(200, 100, 200) << QColor(255, 210, 255);
    QTest::newRow("enumeration, hovered")
        << box_kind::enumeration << boxHoverState << QColor(150, 50, 150) << QColor(255, 210, 255);
    QTest::newRow("enumeration, selected: as an entity")
        << box_kind::enumeration << boxSelectedState << QColor(190, 100, 100) << selectedEnd;
    QTest::newRow("enumeration, selected and hovered: as an entity")
        << box_kind::enumeration << boxBothStates << QColor(240, 50, 50) << selectedEnd;
    QTest::newRow("comment, normal")
        << box_kind::comment << boxNormalState << QColor(255, 255, 0) << QColor(255, 255, 180);
    // Comments have their own selected colours, unlike enumerations, which share those of
    // entities.
    QTest::newRow("comment, selected")
        << box_kind::comment << boxSelectedState << QColor(200, 155, 50) << QColor(255, 200, 125);
    QTest::newRow("comment, hovered")
        << box_kind::comment << boxHoverState << QColor(255, 220, 0) << QColor(255, 255, 180);
    QTest::newRow("comment, selected and hovered")
        << box_kind::comment << boxBothStates << QColor(255, 100, 0) << QColor(255, 200, 125);
}

void BoxColorsTest::defaults()
{
    QFETCH(box_kind, kind);
    QFETCH(QStyle::State, state);
    QFETCH(QColor, pen);
    QFETCH(QColor, end);

    const box_colour_elements elements;
    std::unique_ptr<view::base_item> box = elements.makeBox(kind);
    const box_drawn_look look = boxLookOf(*box, state);
    QCOMPARE(look.pen, pen);
    QCOMPARE(look.start, QColor(Qt::white));
    QCOMPARE(look.end, end);
    QCOMPARE(look.pen.alpha(), 255);
    // The pen stored in the item is compared in the normal state only; the look of the other
    // states is read from what was painted.
    if (state == boxNormalState) {
        QCOMPARE(box->pen().color(), pen);
        QCOMPARE(box->pen().widthF(), 2.0);
    }
}

// Each row inserts `records`, paints one box and names in `used` the record that must win.
// `bareKey` is the colour key without the part after the bar, which is a namespace or an element
// id. An empty `used` means that no inserted record applies and the project's colour is expected.
void BoxColorsTest::records_data()
{
    QTest::addColumn<box_kind>("kind");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("bareKey");
    QTest::addColumn<QStyle::State>("state");
    QTest::addColumn<QString>("used");

    // Records named "LEVEL:key"; entity 7 lives in namespace "app".
    QTest::newRow("entity: a project record replaces the default")
        << box_kind::entity << QStringList{"PROJECT:ENTITY_DEFAULT"} << "ENTITY_DEFAULT" << boxNormalState
        << "PROJECT:ENTITY_DEFAULT";
    QTest::newRow("entity: the namespace record beats the project")
        << box_kind::entity << QStringList{"PROJECT:ENTITY_DEFAULT", "NAMESPACE:ENTITY_DEFAULT|app"}
        << "ENTITY_DEFAULT" << boxNormalState << "NAMESPACE:ENTITY_DEFAULT|app";
    QTest::newRow("entity: its own record beats the namespace")
        << box_kind::entity
        << QStringList{"PROJECT:ENTITY_DEFAULT", "NAMESPACE:ENTITY_DEFAULT|app", "ENTITY:ENTITY_DEFAULT|7"}
        << "ENTITY_DEFAULT" << boxNormalState << "ENTITY:ENTITY_DEFAULT|7";
    QTest::newRow("entity: another entity's record is not used")
        << box_kind::entity << QStringList{"ENTITY:ENTITY_SELECTED|8"} << "ENTITY_SELECTED" << boxSelectedState
        << QString();
    QTest::newRow("abstract entity: its own abstract hover record")
        << box_kind::abstract_entity << QStringList{"ENTITY:ENTITY_ABSTRACT_MOUSE_HOVER|7"}
        << "ENTITY_ABSTRACT_MOUSE_HOVER" << boxHoverState << "ENTITY:ENTITY_ABSTRACT_MOUSE_HOVER|7";
    QTest::newRow("enumeration: its own record")
        << box_kind::enumeration << QStringList{"NAMESPACE:ENUM_DEFAULT|app", "ENUM:ENUM_DEFAULT|3"}
        << "ENUM_DEFAULT" << boxNormalState << "ENUM:ENUM_DEFAULT|3";
    QTest::newRow("enumeration: its namespace's record")
        << box_kind::enumeration << QStringList{"NAMESPACE:ENUM_MOUSE_HOVER|app"} << "ENUM_MOUSE_HOVER"
        << boxHoverState << "NAMESPACE:ENUM_MOUSE_HOVER|app";
    QTest::newRow("comment: falls back to the empty namespace's record")
        << box_kind::comment << QStringList{"NAMESPACE:COMMENT_DEFAULT|"} << "COMMENT_DEFAULT" << boxNormalState
        << "NAMESPACE:COMMENT_DEFAULT|";
    QTest::newRow("comment: its own selected record")
        << box_kind::comment << QStringList{"COMMENT:COMMENT_SELECTED|4"} << "COMMENT_SELECTED" << boxSelectedState
        << "COMMENT:COMMENT_SELECTED|4";
}

void BoxColorsTest::records()
{
    QFETCH(box_kind, kind);
    QFETCH(QStringList, records);
    QFETCH(QString, bareKey);
    QFETCH(QStyle::State, state);
    QFETCH(QString, used);

    const box_colour_elements elements;
    QHash<QString, QColor> contours;
    // Gives each record its own contour: (10, 100, 190), then (50, 100, 150), then (90, 100, 110).
    // The blue channel is 200 minus the shade, so a row can hold five records at most; a sixth
    // would reach shade 210 and a negative channel.
    int shade = 10;
    for (const QString &each : records) {
        const QColor contour(shade, 100, 200 - shade);
        shade += 40;
        contours.insert(each, contour);
        // Only the first colon splits the text: "ENTITY:ENTITY_DEFAULT|7" gives the level "ENTITY"
        // and the key "ENTITY_DEFAULT|7".
        QVERIFY(view::color_settings::insertOrUpdateColor(
            boxColourRecord(each.section(QLatin1Char(':'), 0, 0), each.section(QLatin1Char(':'), 1), contour)));
    }
    std::unique_ptr<view::base_item> box = elements.makeBox(kind);
    const box_drawn_look look = boxLookOf(*box, state);
    // The inserted record belongs to another element, so the pen has to be the one the project
    // level gives for the bare key. The test stops here because there is no contour to look up for
    // an empty name.
    if (used.isEmpty()) {
        const auto fallback = view::color_settings::getColorByProject(bareKey);
        QCOMPARE(look.pen, fallback->getColor1());
        return;
    }
    const QColor contour = contours.value(used);
    QCOMPARE(look.pen, contour);
    // A hovered abstract entity takes only its pen from the hover record and keeps the abstract
    // gradient, as the defaults show too. A hovered enumeration does take its gradient from the
    // hover record, so it is still compared.
    if (!bareKey.endsWith(QLatin1String("MOUSE_HOVER")) || kind != box_kind::abstract_entity) {
        QCOMPARE(look.start, contour.lighter(120));
        QCOMPARE(look.end, contour.darker(120));
    }
    // The text colour of the headers is compared only where a default record is in use; it is the
    // record's font colour, the contour darkened by 200.
    if (bareKey.endsWith(QLatin1String("_DEFAULT")))
        for (QGraphicsItem *child : box->childItems())
            if (auto *header = dynamic_cast<view::header_item *>(child))
                QCOMPARE(header->defaultTextColor(), contour.darker(200));
}

void BoxColorsTest::gradientEndsAtTheFirstRectangle()
{
    const box_colour_elements elements;
    for (box_kind kind : {box_kind::entity, box_kind::enumeration, box_kind::comment}) {
        std::unique_ptr<view::base_item> box = elements.makeBox(kind);
        // Makes sure that the box is taller than the expected end of the gradient. Otherwise the
        // point (width, 20) could simply be the corner of the final rectangle and would prove
        // nothing.
        QVERIFY(box->rect().height() > 20.0);
        for (QStyle::State state : {boxNormalState, boxSelectedState, boxHoverState}) {
            const box_drawn_look look = boxLookOf(*box, state);
            QCOMPARE(look.finalStop, QPointF(box->rect().width(), 20.0));
        }
    }
}

#include "box_colors_test.moc"
