// What the boxes show: titles, section headers and rows of entity boxes,
// values of enumeration boxes, comment texts, tool tips and box widths.

#include "box_fixture.h"
#include "context_fixtures.h"

#include "core/context/ctx_global.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/settings/global_params.h"
#include "core/view/diagram/button_item.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "support/test_registry.h"

#include <QGraphicsSceneHoverEvent>
#include <QtTest>

#include <functional>

namespace {

// The text a user reads in a text item or a row: images and layout left out.
template <class Text>
QString boxShownText(const Text *item)
{
    // Qt puts the character U+FFFC in the plain text where an image stands. simplified() then
    // trims the ends and turns line breaks and runs of spaces into one space, so a row with an
    // icon reads "id : long".
    return item->toPlainText().remove(QChar(0xFFFC)).simplified();
}

// Returns the rows from top to bottom. A missing container gives an empty list, the same as a
// container without rows, so callers need not check whether a section was made. Children that are
// neither property rows nor text items are left out.
QStringList boxRowTexts(const view::transparent_rect_item *container)
{
    QStringList texts;
    if (!container)
        return texts;
    QList<QGraphicsItem *> rows = container->childItems();
    // childItems() follows the stacking order, which need not be the order on the screen, so the
    // rows are sorted by their vertical position.
    std::sort(rows.begin(), rows.end(),
              [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->y() < b->y(); });
    for (const QGraphicsItem *row : rows)
        if (const auto *text = dynamic_cast<const view::property_item *>(row))
            texts << boxShownText(text);
        else if (const auto *other = dynamic_cast<const QGraphicsTextItem *>(row))
            texts << boxShownText(other);
    return texts;
}

// The title: the first text child of the box that is no header.
QGraphicsTextItem *boxTitleOf(const view::base_item &box)
{
    for (QGraphicsItem *child : box.childItems())
        if (!dynamic_cast<view::header_item *>(child))
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(child))
                return text;
    return nullptr;
}

// The test data carry only one of these names, and the test itself builds the entity from it with
// boxEntityFor().
enum class box_entity_case { customer, without_properties, key_listed_and_dummy, only_inherited_relations };

// Builds the entity for a case and adds to `others` the further entities the project has to
// contain. Only the inherited case adds one, its base; the other cases leave the list as it is.
model::entity_ptr boxEntityFor(box_entity_case which, QList<model::entity_ptr> &others)
{
    switch (which) {
    case box_entity_case::customer:
        return box_test::customer();
    case box_entity_case::without_properties:
        return box_test::makeEntity(7, QStringLiteral("app"), QStringLiteral("Empty"));
    case box_entity_case::key_listed_and_dummy: {
        const model::entity_ptr made = box_test::makeEntity(7, QStringLiteral("app"), QStringLiteral("Imported"));
        box_test::addProperty(made, 71, QStringLiteral("label"), QStringLiteral("QString"));
        // The mark makes this a placeholder column. Three properties are added in this case, but
        // the header must say "properties (2)" and no row may show this one.
        box_test::addProperty(made, 72, QStringLiteral("placeholder"), QStringLiteral("QString"))
            ->setMetaData(QStringLiteral("TVL_DUMMY_COLUMN"), true);
        // The key is added last on purpose of the case: if the box showed properties in the order
        // they were added, "id" would come after "label".
        box_test::addProperty(made, 70, QStringLiteral("id"), QStringLiteral("long"), true);
        return made;
    }
    case box_entity_case::only_inherited_relations: {
        const model::entity_ptr base = box_test::customer();
        const model::entity_ptr made = box_test::makeEntity(9, QStringLiteral("app"), QStringLiteral("Vip"));
        box_test::addProperty(made, 90, QStringLiteral("level"), QStringLiteral("int"));
        // The base brings the key, two plain properties and a relationship, while the entity
        // itself has only "level". The box must therefore count 1 + 3 properties and show a
        // relationship that the entity does not have itself.
        made->setParent(base);
        others << base;
        return made;
    }
    }
    return nullptr;
}

} // namespace

// Has to stand outside the unnamed namespace that holds the type, so that the test data can carry
// it.
Q_DECLARE_METATYPE(box_entity_case)

using box_key_values = QList<std::pair<QString, QString>>;

// There is no init() or cleanup(): a test that needs a project makes its own as a local object. It
// is declared before the boxes and scenes, so it is destroyed after them.
class BoxContentTest : public QObject
{
    Q_OBJECT

private slots:
    void entitySections_data();
    void entitySections();
    void entityWithoutPropertiesIsTitleHeaderAndEmptyContainer();
    void rows_data();
    void rows();
    void editButtonSitsAtTheRightAndShowsOnHover();
    void hoveredHeaderAndRowShowItalics();
    void widths_data();
    void widths();
    void entityToolTip_data();
    void entityToolTip();
    void enumerationValues_data();
    void enumerationValues();
    void commentText_data();
    void commentText();
    void withoutModelObjectShowsError();
};

TVL_TEST_CLASS(BoxContentTest);

// An empty `relationsHeader` means that the header of the relationships must be hidden, not that
// it shows an empty text.
void BoxContentTest::entitySections_data()
{
    QTest::addColumn<box_entity_case>("which");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("propertiesHeader");
    QTest::addColumn<QStringList>("propertyRows");
    QTest::addColumn<QString>("relationsHeader");
    QTest::addColumn<QStringList>("relationRows");

    QTest::newRow("key first, relationship counted in its own section")
        << box_entity_case::customer << "<center><b>Customer</b></center>" << "properties (3)"
        << QStringList{"id : long", "name : QString", "email : QString"} << "relationships (1)"
        << QStringList{"orders (1-n)"};
    QTest::newRow("no property: empty section, relationships hidden")
        << box_entity_case::without_properties << "<center><b>Empty</b></center>" << "properties (0)"
        << QStringList() << QString() << QStringList();
    QTest::newRow("key listed once and first, placeholder column neither shown nor counted")
        << box_entity_case::key_listed_and_dummy << "<center><b>Imported</b></center>" << "properties (2)"
        << QStringList{"id : long", "label : QString"} << QString() << QStringList();
    QTest::newRow("only inherited relationships: shown and counted as inherited properties are")
        << box_entity_case::only_inherited_relations << "<center><b>Vip</b></center>" << "properties (4)"
        << QStringList{"id : long", "level : int", "name : QString", "email : QString"} << "relationships (1)"
        << QStringList{"orders (1-n)"};
}

void BoxContentTest::entitySections()
{
    QFETCH(box_entity_case, which);
    QFETCH(QString, title);
    QFETCH(QString, propertiesHeader);
    QFETCH(QStringList, propertyRows);
    QFETCH(QString, relationsHeader);
    QFETCH(QStringList, relationRows);

    QList<model::entity_ptr> entities;
    const model::entity_ptr entity = boxEntityFor(which, entities);
    // boxEntityFor() may already have put a base entity in the list; the entity under test goes in
    // front of it, and the project gets both.
    entities.prepend(entity);
    box_test::elements project(entities);
    // Forgets the prompts that setting up the project may have caused, so the last check of this
    // test covers only what happens from here on.
    project.installation.prompter.calls.clear();
    (void)context::ctx_global::getGlobalParams()->setDisplayPropertyTypeInEntitiesViewer(true);
    view::entity_item box(entity);

    QCOMPARE(box.buildHtml(), title);
    QCOMPARE(boxShownText(boxTitleOf(box)), entity->getName());
    QCOMPARE(box.getHeaderAllProperties()->getHeaderText(), propertiesHeader);
    QCOMPARE(boxRowTexts(box.getRectAllProperties()), propertyRows);
    const QList<QGraphicsItem *> rows = box.getRectAllProperties()->childItems();
    // The rows are taken here in their stacking order, whereas boxRowTexts() sorts them by
    // position. The key therefore has to be first in both orders. The cast relies on the children
    // of this container being property rows, and each case that has rows also has a key.
    if (!rows.isEmpty()) {
        const auto *first = static_cast<view::property_item *>(rows.first());
        QCOMPARE(first->getProperty()->isPrimaryKey(), true);
        QVERIFY(first->buildHtml(false).contains(QLatin1String(":/images/property_id.png")));
    }
    // The header object has to exist even for a box without relationships; it is only made
    // invisible then.
    QCOMPARE(box.getHeaderAllRelations()->isVisible(), !relationsHeader.isEmpty());
    if (!relationsHeader.isEmpty())
        QCOMPARE(box.getHeaderAllRelations()->getHeaderText(), relationsHeader);
    QCOMPARE(boxRowTexts(box.getRectAllRelations()), relationRows);
    QVERIFY(project.installation.prompter.calls.isEmpty());
}

void BoxContentTest::entityWithoutPropertiesIsTitleHeaderAndEmptyContainer()
{
    const model::entity_ptr entity = box_test::makeEntity(7, QStringLiteral("app"), QStringLiteral("Empty"));
    box_test::elements project({entity});
    view::entity_item box(entity);

    // The height is the sum of the three parts plus 2. The hidden relationships must not add to
    // it, so a header that takes up room although it is invisible would make the box too tall.
    const double expected = boxTitleOf(box)->boundingRect().height()
                            + box.getHeaderAllProperties()->boundingRect().height()
                            + box.getRectAllProperties()->boundingRect().height() + 2.0;
    QCOMPARE(box.rect().height(), expected);
    // An empty section still spans the full width of the box, with no height. The container of the
    // relationships also exists but keeps a null rectangle.
    QCOMPARE(box.getRectAllProperties()->rect(), QRectF(0.0, 0.0, box.rect().width(), 0.0));
    QCOMPARE(box.getRectAllRelations()->rect(), QRectF());
    QCOMPARE(box.getFullRect(), box.rect());
}

// `relation` is -1 for a plain property and otherwise the kind of the relationship: 0 is shown as
// 1-1, 1 as 1-n and 2 as n-1.
void BoxContentTest::rows_data()
{
    QTest::addColumn<bool>("typesShown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("icon");

    const int none = -1;
    QTest::newRow("types on: name and type") << true << "name" << "QString" << none << false
                                             << "name : QString" << "property.png";
    QTest::newRow("types off: name alone") << false << "name" << "QString" << none << false << "name"
                                           << "property.png";
    QTest::newRow("empty type: name alone") << true << "name" << "" << none << false << "name"
                                            << "property.png";
    QTest::newRow("relationship: its kind instead of the type")
        << true << "orders" << "" << 1 << false << "orders (1-n)" << "relationship.png";
    QTest::newRow("relationship kind also with types off")
        << false << "owner" << "" << 2 << false << "owner (n-1)" << "relationship.png";
    // The two marks meet in one row: being a key decides the icon, being a relationship decides
    // the text.
    QTest::newRow("key carrying a relationship: key icon, relationship kind")
        << true << "parent" << "" << 0 << true << "parent (1-1)" << "property_id.png";
    // The row is built as HTML, so the name has to be escaped; otherwise "<b" would be read as the
    // start of a tag and vanish from the shown text.
    QTest::newRow("markup characters are shown literally")
        << true << "a<b&c" << "QString" << none << false << "a<b&c : QString" << "property.png";
}

void BoxContentTest::rows()
{
    QFETCH(bool, typesShown);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(int, relation);
    QFETCH(bool, key);
    QFETCH(QString, shown);
    QFETCH(QString, icon);

    const model::entity_ptr target = box_test::makeEntity(8, QStringLiteral("app"), QStringLiteral("Order"));
    const model::entity_ptr owner = box_test::makeEntity(7, QStringLiteral("app"), QStringLiteral("Customer"));
    model::property_ptr property;
    // A negative kind means a plain property, which gets its type and key flag at once. A
    // relationship does not use the type column, and its key flag is set afterwards.
    if (relation < 0) {
        property = box_test::addProperty(owner, 70, name, type, key);
    } else {
        property = box_test::addRelation(owner, 70, name, target, relation);
        property->setIsPrimaryKey(key);
    }
    box_test::elements project({owner, target});
    (void)context::ctx_global::getGlobalParams()->setDisplayPropertyTypeInEntitiesViewer(typesShown);

    // Declared before the row, which is its child. The row is then destroyed first and leaves its
    // parent; in the other order the container would delete a row that lives on the stack.
    QGraphicsRectItem container(0.0, 0.0, 150.0, 0.0);
    view::property_item row(property, &container);
    QCOMPARE(boxShownText(&row), shown);
    QVERIFY(row.buildHtml(false).contains(QStringLiteral(":/images/") + icon));
    // The row carries its property as item data, so code that only has a graphics item can get
    // from it to the model object.
    QCOMPARE(row.data(view::item_data::model_object).value<model::property_ptr>(), property);
    QCOMPARE(row.type(), int(QGraphicsItem::UserType + 2));
    // The width comes from the container's bounding rectangle and not from its rectangle: a
    // QGraphicsRectItem adds the width of its pen, so the row is a little wider than 150.
    QCOMPARE(row.textWidth(), container.boundingRect().width());
}

void BoxContentTest::editButtonSitsAtTheRightAndShowsOnHover()
{
    const model::entity_ptr entity = box_test::customer();
    box_test::elements project({entity});
    QGraphicsScene scene;
    // The scene owns the container once it is added, and the container owns the row, so neither is
    // deleted here.
    auto *container = new QGraphicsRectItem(0.0, 0.0, 150.0, 0.0);
    scene.addItem(container);
    auto *row = new view::property_item(entity->getPropertyId(false), container);
    view::button_item *button = row->getButtonEdit();
    QVERIFY(button);
    QCOMPARE(button->parentItem(), row);
    // The button is placed from the right edge of the text: with a text width of 151 it sits at x
    // = 127, 4 below the top of the row.
    QCOMPARE(button->pos(), QPointF(row->textWidth() - 24.0, 4.0));
    QVERIFY(!button->isVisible());
    // Compares the whole set of flags, so a button that also became selectable or focusable would
    // fail here.
    QCOMPARE(button->flags(), QGraphicsItem::ItemIsMovable);

    // The event is sent straight to the item, so the test needs neither a view nor a real mouse
    // pointer.
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene.sendEvent(row, &enter);
    QVERIFY(button->isVisible());
    // The argument asks for the hovered form of the row, in which the name is in italics; the
    // other tests pass false for the normal form.
    QVERIFY(row->buildHtml(true).contains(QLatin1String("<i>id</i>")));
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(row, &leave);
    QVERIFY(!button->isVisible());

    QGraphicsTextItem alone;
    // A row without a parent has no container to take its width from. It must keep the width of a
    // plain text item, and with the same HTML it must also take up the same room.
    view::property_item withoutParent(entity->getPropertyId(false), nullptr);
    QCOMPARE(withoutParent.textWidth(), alone.textWidth());
    alone.setHtml(withoutParent.buildHtml(false));
    QCOMPARE(withoutParent.boundingRect(), alone.boundingRect());
}

void BoxContentTest::hoveredHeaderAndRowShowItalics()
{
    const model::entity_ptr entity = box_test::customer();
    box_test::elements project({entity});
    QGraphicsScene scene;
    auto *box = new view::entity_item(entity);
    scene.addItem(box);
    auto *row = static_cast<view::property_item *>(box->getRectAllProperties()->childItems().first());
    // Takes a function and not a string, because the HTML has to be read again after each event. A
    // failed check leaves only this lambda, so the row is still tested when the header fails.
    const auto hovered = [&scene](QGraphicsItem *item, const std::function<QString()> &html) {
        // toHtml() writes the document out again with CSS styles, so the italics appear in this
        // form and not as the <i> tag that buildHtml() puts in.
        const QString italic = QStringLiteral("font-style:italic");
        QVERIFY(!html().contains(italic));
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        scene.sendEvent(item, &enter);
        QVERIFY(html().contains(italic));
        QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
        scene.sendEvent(item, &leave);
        QVERIFY(!html().contains(italic));
    };
    view::header_item *header = box->getHeaderAllProperties();
    hovered(header, [header] { return header->toHtml(); });
    hovered(row, [row] { return row->toHtml(); });
}

void BoxContentTest::widths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("setting");
    QTest::addColumn<double>("width");

    // widths() compares with these same numbers: 0 is an entity, 1 an enumeration and anything
    // else a comment.
    const int entityBox = 0;
    const int enumerationBox = 1;
    const int commentBox = 2;
    // A negative setting stands for having no settings object at all, which differs from a setting
    // that is out of range.
    const int none = -1;
    // An entity box's texts need a little more than 150 at the default
    // font (its headers stay on one line): the fallbacks widen alike.
    const double entityFallback = -1.0;
    // 300 is accepted for all three kinds. A value that is refused gives the same width as no
    // settings: 150 for an enumeration, 200 for a comment, and for an entity a width worked out in
    // the test, since it depends on the font.
    QTest::newRow("entity: a setting of 300 is used") << entityBox << 300 << 300.0;
    QTest::newRow("entity: 30 is too narrow") << entityBox << 30 << entityFallback;
    QTest::newRow("entity: 600 is too wide") << entityBox << 600 << entityFallback;
    QTest::newRow("entity: no settings") << entityBox << none << entityFallback;
    QTest::newRow("enumeration: a setting of 300 is used") << enumerationBox << 300 << 300.0;
    QTest::newRow("enumeration: 600 is too wide") << enumerationBox << 600 << 150.0;
    QTest::newRow("enumeration: no settings") << enumerationBox << none << 150.0;
    QTest::newRow("comment: a setting of 300 is used") << commentBox << 300 << 300.0;
    QTest::newRow("comment: 30 is too narrow") << commentBox << 30 << 200.0;
    QTest::newRow("comment: no settings") << commentBox << none << 200.0;
}

void BoxContentTest::widths()
{
    QFETCH(int, kind);
    QFETCH(int, setting);
    QFETCH(double, width);

    std::unique_ptr<box_test::elements> project;
    const model::entity_ptr entity = box_test::customer();
    // With a setting, a project is made and all three widths get the same value, so the kind of
    // box does not matter here.
    if (setting >= 0) {
        project = std::make_unique<box_test::elements>(QList<model::entity_ptr>{entity});
        const auto params = context::ctx_global::getGlobalParams();
        (void)params->setEntityWidth(setting);
        (void)params->setEnumerationWidth(setting);
        (void)params->setCommentWidth(setting);
    } else {
        // Brings the program into the state without global settings. The check makes sure of it,
        // because settings left by another test would make the "no settings" rows meaningless.
        context_test::restartContexts();
        QVERIFY(!context::ctx_global::getGlobalParams());
    }

    // The box has to be made before the reference below: that one sets up an installation with
    // global settings, and a box made after it would no longer be a box without settings.
    std::unique_ptr<view::base_item> box;
    if (kind == 0)
        box = std::make_unique<view::entity_item>(entity);
    else if (kind == 1)
        box = std::make_unique<view::enumeration_item>(
            box_test::makeEnumeration(3, QStringLiteral("Colour"), {{QStringLiteral("red"), QStringLiteral("0")}}));
    else
        box = std::make_unique<view::comment_item>(
            box_test::makeComment(4, QStringLiteral("Note"), QStringLiteral("text"), false));
    if (width < 0.0) {
        // The same box from a setting of 150.
        main_wnd_test::installation fallback;
        (void)context::ctx_global::getGlobalParams()->setEntityWidth(150);
        const view::entity_item reference(box_test::customer());
        // Keeps the reference honest: it may be widened by its texts, but it has to stay below
        // 200. A box that ignored the setting of 150 and became much wider would not pass as the
        // expected value.
        QVERIFY(reference.rect().width() >= 150.0 && reference.rect().width() < 200.0);
        width = reference.rect().width();
    }
    QCOMPARE(box->rect().width(), width);
    QCOMPARE(box->rect().topLeft(), QPointF(0.0, 0.0));
}

void BoxContentTest::entityToolTip_data()
{
    QTest::addColumn<bool>("everyRow");
    QTest::addColumn<QString>("expected");

    // The part both rows share. Without namespace, table, description, base and key the tool tip
    // ends right after the line, with no empty tables.
    const QString head = "<table><tr><td valign='middle' align='center' width='27'>"
                         "<img src=':/images/entity.png' width='24' height='24' /></td>"
                         "<td valign='middle' align='justify'><b>Customer&lt;&amp;&gt;</b> "
                         "<i>(version 3)</i></td></tr></table><hr>";
    QTest::newRow("every row") << true
                               << head
                                      + "<table><tr><td><i>Namespace : </i></td><td>app</td></tr></table>"
                                        "<table><tr><td><i>Table name : </i></td><td>t_customer</td></tr></table>"
                                        "<table><tr><td><i>Description : </i></td><td>buys &amp; pays</td>"
                                        "</tr></table>"
                                        "<table><tr><td><i>Inherit from : </i></td><td>app::Person</td>"
                                        "</tr></table>"
                                        "<table><tr><td><i>Primary key : </i></td><td>id of type long</td>"
                                        "</tr></table>";
    QTest::newRow("no row") << false << head;
}

void BoxContentTest::entityToolTip()
{
    QFETCH(bool, everyRow);
    QFETCH(QString, expected);

    // The name holds all three characters that HTML treats specially, and the expected head has
    // each of them escaped.
    const model::entity_ptr entity = box_test::makeEntity(7, QString(), QStringLiteral("Customer<&>"));
    entity->setVersion(3);
    // Cleared so that the bare entity has nothing to show as a table name, whatever makeEntity()
    // fills in; the full case sets its own below.
    entity->setTableName(QString());
    QList<model::entity_ptr> entities{entity};
    if (everyRow) {
        entity->setNamespace(QStringLiteral("app"));
        entity->setTableName(QStringLiteral("t_customer"));
        entity->setDescription(QStringLiteral("buys & pays"));
        const model::entity_ptr base = box_test::makeEntity(5, QStringLiteral("app"), QStringLiteral("Person"));
        // The entity gets no property of its own, so the "Primary key" line can come only from
        // this base.
        box_test::addProperty(base, 50, QStringLiteral("id"), QStringLiteral("long"), true);
        // The base link holds only the id: the project's entity is shown.
        entity->setParent(std::make_shared<model::entity>(5));
        entities << base;
    }
    box_test::elements project(entities);
    // The text is compared twice: from the function that builds it and from a finished box, which
    // must have set it as its tool tip.
    QCOMPARE(view::entity_item::buildToolTip(entity), expected);
    QCOMPARE(view::entity_item(entity).toolTip(), expected);
}

void BoxContentTest::enumerationValues_data()
{
    QTest::addColumn<box_key_values>("values");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("toolTipEnd");

    QTest::newRow("no value") << box_key_values() << "values (0)" << QStringList()
                              << "<ul></ul>";
    // Values are not escaped, unlike names in an entity box: the tags around "green" take effect
    // in the row, which reads "green (1)", and stay as tags in the tool tip.
    QTest::newRow("values in order, inserted as HTML")
        << box_key_values{{"red", "0"}, {"<b>green</b>", "1"}} << "values (2)"
        << QStringList{"red (0)", "green (1)"} << "<ul><li>red (0)</li><li><b>green</b> (1)</li></ul>";
}

void BoxContentTest::enumerationValues()
{
    QFETCH(box_key_values, values);
    QFETCH(QString, header);
    QFETCH(QStringList, rows);
    QFETCH(QString, toolTipEnd);

    const model::enumeration_ptr enumeration = box_test::makeEnumeration(3, QStringLiteral("Colour"), values);
    box_test::elements project({}, {enumeration});
    view::enumeration_item box(enumeration);
    QCOMPARE(box.buildHtml(), QStringLiteral("<center><b>Colour</b></center>"));
    QCOMPARE(box.getHeaderAllValues()->getHeaderText(), header);
    QCOMPARE(boxRowTexts(box.getRectAllValues()), rows);
    // Only the end and the title of the tool tip are compared, and the whole text is printed on
    // failure to show what stood there instead.
    QVERIFY2(box.toolTip().endsWith(toolTipEnd), qPrintable(box.toolTip()));
    QVERIFY(box.toolTip().contains(QLatin1String("<b>Colour</b> <i>(version 1)</i>")));
    // The box ends 2 below its last section, the same margin that an entity box has.
    QCOMPARE(box.rect().height(),
             box.getRectAllValues()->y() + box.getRectAllValues()->boundingRect().height() + 2.0);
}

void BoxContentTest::commentText_data()
{
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("toolTipText");

    QTest::newRow("HTML text rendered, passed unchanged")
        << true << "<b>bold</b> &amp; more" << "bold & more" << "<b>bold</b> &amp; more";
    // The same markup as in the row above, but marked as plain text: the box must show the tags as
    // characters, and the tool tip, which is HTML, must have them escaped.
    QTest::newRow("plain text shown as is, escaped in the tool tip")
        << false << "<b>bold</b> & more" << "<b>bold</b> & more" << "&lt;b&gt;bold&lt;/b&gt; &amp; more";
}

void BoxContentTest::commentText()
{
    QFETCH(bool, html);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, toolTipText);

    const model::comment_ptr comment = box_test::makeComment(4, QStringLiteral("To <do>"), text, html);
    box_test::elements project({}, {}, {comment});
    view::comment_item box(comment);
    // The header gives back the name as it was set. Its shown text must hold the same characters,
    // so the name has to be escaped on its way into the header's HTML.
    QCOMPARE(box.getHeaderComment()->getHeaderText(), QStringLiteral("To <do>"));
    // A comment box has no title above its header, so the header starts at the top left corner.
    QCOMPARE(box.getHeaderComment()->pos(), QPointF(0.0, 0.0));
    QCOMPARE(box.getHeaderComment()->toPlainText().contains(QLatin1String("To <do>")), true);
    const QList<QGraphicsItem *> texts = box.getRectComment()->childItems();
    // Also guards the next lines, which take the first child and treat it as a text item.
    QCOMPARE(texts.size(), 1);
    const auto *shownItem = static_cast<QGraphicsTextItem *>(texts.first());
    // Compared exactly, without boxShownText(), so added spaces, line breaks or images would be
    // noticed.
    QCOMPARE(shownItem->toPlainText(), shown);
    QCOMPARE(shownItem->x(), 15.0);
    QCOMPARE(box.toolTip(),
             QStringLiteral("<table><tr><td valign='middle' align='center' width='27'>"
                            "<img src=':/images/comment.png' width='24' height='24' /></td>"
                            "<td valign='middle' align='justify'><b>To &lt;do&gt;</b></td></tr></table><hr>")
                 + toolTipText);
}

void BoxContentTest::withoutModelObjectShowsError()
{
    const QString error = QStringLiteral("ERROR !");
    QCOMPARE(view::entity_item::buildToolTip(nullptr), error);
    QCOMPARE(view::enumeration_item::buildToolTip(nullptr), error);
    QCOMPARE(view::comment_item::buildToolTip(nullptr), error);
    // A box without an entity can be made and asked for its name and id: it has no children, an
    // empty name and the id 0. Code that looks for its headers or rows among the children finds
    // none.
    view::entity_item entity(nullptr);
    QCOMPARE(entity.buildHtml(), error);
    QCOMPARE(entity.childItems().size(), 0);
    QCOMPARE(entity.getItemName(), QString());
    QCOMPARE(entity.getItemId(), 0L);
    // Made without an argument, it has no enumeration and must show the same error text.
    view::enumeration_item enumeration;
    QCOMPARE(enumeration.buildHtml(), error);
    view::property_item row(nullptr, nullptr);
    QCOMPARE(row.buildHtml(false), error);
    // A row without a property gets no edit button, so callers have to check the pointer before
    // they use it.
    QVERIFY(!row.getButtonEdit());
    // The item data stay unset instead of holding a null property, so isValid() is enough to tell
    // such a row apart.
    QVERIFY(!row.data(view::item_data::model_object).isValid());
}

#include "box_content_test.moc"
