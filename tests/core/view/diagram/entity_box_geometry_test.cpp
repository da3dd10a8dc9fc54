// The size of an entity's box worked out from the entity is the size of the
// box built for the window, section states included, and it agrees with
// what the built box draws: its title, headers and rows stacked without gap
// or overlap. A box made for a layout only (no texts) has the same size.
#include "box_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/entity_box_geometry.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "support/test_registry.h"

#include <QGraphicsScene>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// Makes the entities of one case: the one shown first.
struct entity_box_case
{
    // Holds a way to make the entities instead of the entities themselves. The table is filled
    // before the test runs, and the test calls this once per row, so rows share no model objects
    // that one of them could change.
    std::function<QList<model::entity_ptr>()> make;
};

const QString geometryNamespace = QStringLiteral("library");

// Gives the entity a first property "id" whose own id is the entity's times 100: entity 1 gets
// property 100, entity 2 gets 200.
model::entity_ptr geometryKeyedEntity(long id, const QString &name)
{
    const model::entity_ptr entity = box_test::makeEntity(id, geometryNamespace, name);
    box_test::addProperty(entity, id * 100, QStringLiteral("id"), QStringLiteral("long"), true);
    return entity;
}

// The entity shown first, then the other entities of its project.
QList<model::entity_ptr> geometryPlainRows(const QString &name, const QStringList &properties)
{
    const model::entity_ptr entity = geometryKeyedEntity(1, name);
    // Numbering goes on right after the key, which has 100 for entity 1. Two names get 101 and
    // 102.
    long id = 101;
    for (const QString &property : properties)
        box_test::addProperty(entity, id++, property, QStringLiteral("QString"));
    return {entity};
}

QList<model::entity_ptr> geometryRelations(int count)
{
    const model::entity_ptr author = geometryKeyedEntity(2, QStringLiteral("Author"));
    const model::entity_ptr entity = geometryKeyedEntity(1, QStringLiteral("Book"));
    box_test::addProperty(entity, 101, QStringLiteral("title"), QStringLiteral("QString"));
    // The kinds alternate, starting with many_to_one. A count of 3 gives author0 (200) and author2
    // (202) as many_to_one and author1 (201) as one_to_many, so both kinds of row are measured.
    for (int i = 0; i < count; ++i)
        box_test::addRelation(entity, 200 + i, QStringLiteral("author%1").arg(i), author,
                              i % 2 ? model::relationship::one_to_many : model::relationship::many_to_one);
    // The target entity is returned too, so that the project built from this list holds both ends
    // of the relationships. The entity to show must stay first, as the test takes made.first().
    return {entity, author};
}

QList<model::entity_ptr> geometryEnumeration()
{
    const model::entity_ptr entity = geometryKeyedEntity(1, QStringLiteral("Book"));
    const model::enumeration_ptr genre = box_test::makeEnumeration(
        3, QStringLiteral("enum_Genre"), {{QStringLiteral("novel"), QStringLiteral("0")}});
    // Set before getKey() is read below, so that the type's name is taken from the enumeration
    // with its final namespace.
    genre->setNamespace(QStringLiteral("Genre"));
    // Created with an empty type name. The next two lines fill the type in, with the enumeration
    // itself and with its key as the name.
    const model::property_ptr typed = box_test::addProperty(entity, 101, QStringLiteral("genre"), QString());
    typed->getType()->setEnumeration(genre);
    typed->getType()->setPrimitiveType(genre->getKey());
    // The type name holds a scope, angle brackets and a comma, characters that html would read as
    // markup if they were not escaped. Measuring and drawing must treat them alike.
    box_test::addProperty(entity, 102, QStringLiteral("shelf"), QStringLiteral("kz::KzCollection<QString, long>"));
    return {entity};
}

// The relationship is added to the base and the shown entity has only its own key, so both the
// size calculation and the built box have to look at the parent in the same way.
QList<model::entity_ptr> geometryInheritedRelation()
{
    const model::entity_ptr author = geometryKeyedEntity(2, QStringLiteral("Author"));
    const model::entity_ptr base = geometryKeyedEntity(3, QStringLiteral("Item"));
    box_test::addRelation(base, 300, QStringLiteral("owner"), author, model::relationship::many_to_one);
    const model::entity_ptr entity = geometryKeyedEntity(1, QStringLiteral("Book"));
    entity->setParent(base);
    return {entity, base, author};
}

} // namespace

// Lets the type be a QTest column. It has to stand outside any namespace and before the first
// addColumn<entity_box_case>().
Q_DECLARE_METATYPE(entity_box_case)

class EntityBoxGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void theBoxHasTheSizeOfItsEntity_data();
    void theBoxHasTheSizeOfItsEntity();
};

TVL_TEST_CLASS(EntityBoxGeometryTest);

void EntityBoxGeometryTest::theBoxHasTheSizeOfItsEntity_data()
{
    QTest::addColumn<entity_box_case>("entities");
    QTest::addColumn<bool>("propertiesOpen");
    QTest::addColumn<bool>("relationsOpen");

    const auto plain = [](const QString &name, const QStringList &properties) {
        // The capture by value copies the name and the list. Both parameters are references that
        // may be gone when the test calls make(), long after this lambda has returned.
        return entity_box_case{[=] { return geometryPlainRows(name, properties); }};
    };
    QTest::newRow("an empty entity: no key, no row")
        << entity_box_case{[] { return QList<model::entity_ptr>{box_test::makeEntity(1, geometryNamespace, QStringLiteral("Empty"))}; }}
        << true << true;
    QTest::newRow("a key and a few rows") << plain(QStringLiteral("Customer"), {QStringLiteral("name"), QStringLiteral("email")})
                                          << true << true;
    QTest::newRow("a long name without spaces widens the box")
        << plain(QStringLiteral("CustomerLoyaltyProgramMembershipHistoryEntryOfTheYearlyAuditReport"),
                 {QStringLiteral("identifierOfTheCustomerLoyaltyProgramMembershipHistoryEntry")})
        << true << true;
    // The row's name has runs of several spaces, so the calculation and the drawn text must also
    // agree on how such runs are kept or collapsed before wrapping.
    QTest::newRow("a title and a row of many words wrap")
        << plain(QStringLiteral("Sale line of the yearly report kept for ten years"),
                 {QStringLiteral("note   of the    sale line kept for the yearly audit report")})
        << true << true;
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("column_%1").arg(i);
    QTest::newRow("many rows") << plain(QStringLiteral("Ledger"), many) << true << true;
    QTest::newRow("many rows, the properties closed") << plain(QStringLiteral("Ledger"), many) << false << true;
    // Scripts missing from the default font are drawn with fallback fonts, which can have other
    // line heights. The rows can therefore differ in height, and a fixed height per row would not
    // pass.
    QTest::newRow("non-Latin names and rows")
        << plain(QStringLiteral("Заказ顧客عميل"), {QStringLiteral("名前"), QStringLiteral("адрес доставки"),
                                                    QStringLiteral("العنوان"), QStringLiteral("ชื่อ")})
        << true << true;
    QTest::newRow("an enumeration and a scoped type") << entity_box_case{geometryEnumeration} << true << true;
    QTest::newRow("relationships") << entity_box_case{[] { return geometryRelations(3); }} << true << true;
    QTest::newRow("twelve relationships, both sections closed")
        << entity_box_case{[] { return geometryRelations(12); }} << false << false;
    QTest::newRow("relationships closed") << entity_box_case{[] { return geometryRelations(2); }} << true << false;
    QTest::newRow("a base entity's relationship") << entity_box_case{geometryInheritedRelation} << true << true;
}

void EntityBoxGeometryTest::theBoxHasTheSizeOfItsEntity()
{
    QFETCH(entity_box_case, entities);
    QFETCH(bool, propertiesOpen);
    QFETCH(bool, relationsOpen);

    // make() is called once and its result kept: a second call would give other objects than those
    // the project holds.
    const QList<model::entity_ptr> made = entities.make();
    box_test::elements project(made);
    const model::entity_ptr entity = made.first();
    // Locals are destroyed in reverse order, so the scene, which owns the box once it is added,
    // deletes it while the project and its entities still exist.
    QGraphicsScene scene;
    auto *box = new view::entity_item(entity);
    scene.addItem(box);
    box->setExpandHeaderAllProperties(propertiesOpen);
    box->setExpandHeaderAllRelations(relationsOpen);

    const view::entity_box_geometry geometry = view::entityBoxGeometry(entity, 150);
    QCOMPARE(geometry.size(propertiesOpen, relationsOpen), box->rect().size());
    // Compares whole rectangles, so the position must match as well as the size.
    QCOMPARE(view::entity_item::sized(entity, propertiesOpen, relationsOpen)->rect(), box->rect());

    // What the box draws stands where the geometry says, stacked to its
    // bottom: the title's and headers' documents, and each row's document.
    const QGraphicsItem *title = nullptr;
    for (QGraphicsItem *child : box->childItems())
        if (!dynamic_cast<view::header_item *>(child) && dynamic_cast<QGraphicsTextItem *>(child))
            title = child;
    QVERIFY(title);
    QCOMPARE(title->boundingRect().height(), geometry.titleHeight);
    QCOMPARE(box->getHeaderAllProperties()->y(), geometry.propertiesHeaderTop());
    QCOMPARE(box->getHeaderAllProperties()->boundingRect().height(), geometry.propertiesHeaderHeight);
    // Runs down the section in the box's coordinates: a row's y is relative to the section
    // rectangle, so the rectangle's y is added. With the rectangle at 50 and two rows 20 high, the
    // rows must start at 50 and 70 and bottom ends at 90.
    qreal bottom = box->getRectAllProperties()->y();
    for (QGraphicsItem *child : box->getRectAllProperties()->childItems())
        if (auto *row = dynamic_cast<view::property_item *>(child)) {
            QCOMPARE(row->y() + box->getRectAllProperties()->y(), bottom);
            // The document's laid-out height must fill the row exactly, or text would be cut off
            // or leave a gap before the next row.
            QCOMPARE(row->document()->size().height(), row->boundingRect().height());
            bottom += row->boundingRect().height();
        }
    // The rows are walked in either state, but their sum is compared with the geometry only when
    // the section is open.
    if (propertiesOpen)
        QCOMPARE(bottom, geometry.propertiesTop() + geometry.propertiesHeight);
    if (geometry.rows.hasRelationship) {
        QCOMPARE(box->getHeaderAllRelations()->boundingRect().height(), geometry.relationsHeaderHeight);
        // Starts again at the second section, so from here on bottom stands for the end of the
        // relationship rows.
        bottom = box->getRectAllRelations()->y();
        for (QGraphicsItem *child : box->getRectAllRelations()->childItems())
            if (auto *row = dynamic_cast<view::property_item *>(child)) {
                QCOMPARE(row->document()->size().height(), row->boundingRect().height());
                bottom += row->boundingRect().height();
            }
    }
    // The box ends below the last row only if the last section is open. Without relationships the
    // properties are the last section, so relationsOpen does not matter then. The row with closed
    // relationships skips this check and relies on the size comparison above.
    if (propertiesOpen && (relationsOpen || !geometry.rows.hasRelationship))
        QCOMPARE(bottom + view::entity_box_geometry::containerPenWidth + view::entity_box_geometry::bottomMargin,
                 box->rect().height());
}

#include "entity_box_geometry_test.moc"
