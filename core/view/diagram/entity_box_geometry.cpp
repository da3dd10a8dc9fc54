/*
 * Works out the size and contents of an entity's box without creating graphics items.
 * entityBoxGeometry first collects the rows, then derives the width from their texts, and then the
 * heights, which depend on that width because text wraps. The laid-out rows are kept in the result
 * along with the measurements. entity_box_geometry::size then gives the box size for any mix of
 * open and closed sections by subtraction, with no new layout. Texts are measured with the
 * application's fonts, so a QGuiApplication must exist.
 */
#include "core/view/diagram/entity_box_geometry.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/property_item.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSet>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>

namespace view {

namespace {

using box_text::documentMargin;

// Appends the property behind each relation in list order. A missing list adds nothing, and a
// relation without a property is skipped.
void addRelations(const model::entity_ptr &entity, entity_box_rows &rows)
{
    const model::list_of_relationship_ptr relations = entity->getListOfRelation();
    for (long i = 0; relations && i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        if (relation && relation->getProperty())
            rows.relations.append(relation->getProperty());
    }
}

// The base entities' relationships; the project's copy of a base is read
// when it is known, and a base met twice (a cycle) ends the walk.
void addInheritedRelations(const model::entity_ptr &entity, entity_box_rows &rows)
{
    const model::project_ptr project = context::ctx_project::getProject();
    // Starts with the entity's own id, so a chain that leads back to it stops: for 1 -> 2 -> 1,
    // base 2 is added and the second 1 ends the loop.
    QSet<long> seen{entity->getId()};
    for (model::entity_ptr base = entity->getParent(); base && base->getId() != 0 && !seen.contains(base->getId());
         base = base->getParent()) {
        seen.insert(base->getId());
        // The replacement also steers the walk, since the next parent is asked of the project's
        // copy.
        if (const model::entity_ptr known = project ? project->getEntityById(base->getId()) : nullptr)
            base = known;
        const qsizetype before = rows.relations.size();
        addRelations(base, rows);
        // An inherited relation is enough to give the box a relationships section, even if the
        // entity has none itself; a base that adds no rows does not change the flag.
        rows.hasRelationship = rows.hasRelationship || rows.relations.size() > before;
    }
}

// What a box's texts need beside their widest word, measured once with the
// default font: a header's rule and icon, a row's icon, the title's margins.
struct text_overheads
{
    qreal header;
    qreal row;
    qreal title;
};

QFont styledFont(bool italic, bool bold)
{
    QFont font;
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

const text_overheads &overheads()
{
    // Each overhead is the width of a sample's document less the width of its bare text, so the
    // sample's wording should cancel out. If a header's document needs 160 and its text 120, the
    // overhead is 40, and a text of 130 will need 170.
    static const text_overheads measured = [] {
        const QFontMetricsF hovered(styledFont(true, false));
        const QString header = QStringLiteral("relationships (10)");
        const QString row = QStringLiteral("name : QString");
        const QString title = QStringLiteral("Customer");
        return text_overheads{
            box_text::leastTextWidth(header_item::htmlFor(header, true, true)) - hovered.horizontalAdvance(header),
            box_text::leastTextWidth(property_item::htmlFor(QStringLiteral(":/images/property.png"), row, true))
                - hovered.horizontalAdvance(row),
            box_text::leastTextWidth(QStringLiteral("<center><b>") + title + QStringLiteral("</b></center>"))
                - QFontMetricsF(styledFont(false, true)).horizontalAdvance(title)};
    }();
    return measured;
}

// The height of the title's document, `<center><b>name</b></center>` at
// that text width: its lines laid out as the document lays them out.
qreal titleHeight(const QString &name, qreal textWidth)
{
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    // Spaces are collapsed first because HTML does so, while QTextLayout would keep them and might
    // break lines elsewhere.
    QTextLayout layout(box_text::collapsedSpaces(name), bold);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0.0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Lines get the width between the side margins, and the same margin is added above and
        // below at the end: with a margin of 4, three lines of 15 make 45 + 8 = 53.
        line.setLineWidth(textWidth - 2.0 * documentMargin);
        height += line.height();
    }
    layout.endLayout();
    return height + 2.0 * documentMargin;
}

// The height of a header showing `text` at that width.
qreal headerHeight(const QString &text, qreal textWidth)
{
    // Parses the header's real HTML at the given width, so a text that wraps counts with all its
    // lines.
    return header_item::parsedDocument(header_item::htmlFor(text, true, false), textWidth)->size().height();
}

// The rows of one section laid out at the rows' width, and their height.
qreal layOutRows(const QList<model::property_ptr> &properties, qreal width,
                 std::vector<std::unique_ptr<row_layout>> &laidOut)
{
    QFont font = QGuiApplication::font();
    font.setItalic(false);
    qreal height = 0.0;
    for (const model::property_ptr &property : properties) {
        auto row = std::make_unique<row_layout>();
        row->layOut(property_item::textOf(property), font, width);
        height += row->size().height();
        // One layout is added per property in the same order, so index i of the layouts belongs to
        // index i of the properties.
        laidOut.push_back(std::move(row));
    }
    return height;
}

} // namespace

QSizeF entity_box_geometry::size(bool propertiesOpen, bool relationsOpen) const
{
    // Starts from the height with both sections open, measured from the top of the lowest section,
    // and then takes off what is closed. With relations at 170 and 40 high, and properties 80
    // high, closing the properties turns 210 into 130, before pen and margin.
    qreal height = rows.hasRelationship ? relationsTop() + relationsHeight + containerPenWidth
                                        : propertiesTop() + propertiesHeight + containerPenWidth;
    height += bottomMargin;
    if (!propertiesOpen)
        height -= propertiesHeight;
    if (!relationsOpen)
        height -= relationsHeight;
    return QSizeF(width, height);
}

// The entity must not be null. The key comes first, then the plain properties, then the entity's
// own relations, then those of its bases from nearest to farthest.
entity_box_rows entityBoxRows(const model::entity_ptr &entity)
{
    entity_box_rows rows;
    const model::property_ptr key = entity->getPropertyId(true);
    const model::list_of_property_ptr properties = entity->getListOfProperty(true, true, false);
    if (key)
        rows.properties.append(key);
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr property = properties->getByPosition(i);
        // The key is compared by id and left out here, as it already has its row; without this it
        // would show twice if the list contains it.
        if (!property || property->getMetaData(QStringLiteral("TVL_DUMMY_COLUMN")).toBool()
            || (key && key->getId() == property->getId()))
            continue;
        // Such a property only raises the flag. Its row comes from the entity's list of relations,
        // which addRelations reads below.
        if (property->hasRelationship())
            rows.hasRelationship = true;
        else
            rows.properties.append(property);
    }
    if (rows.hasRelationship)
        addRelations(entity, rows);
    addInheritedRelations(entity, rows);
    return rows;
}

// The number includes the key's row: a key and three plain properties give "properties (4)".
QString propertiesHeaderText(const entity_box_rows &rows)
{
    return QStringLiteral("properties (%1)").arg(rows.properties.size());
}

QString relationsHeaderText(const entity_box_rows &rows)
{
    return QStringLiteral("relationships (%1)").arg(rows.relations.size());
}

// Title and headers are 2 wider than the box, rows 1.
int entityBoxWidth(const model::entity_ptr &entity, const entity_box_rows &rows, int setting)
{
    const text_overheads &extra = overheads();
    const QFont hovered = styledFont(true, false);
    const QFontMetricsF headerMetrics(hovered);
    // The title may wrap, so only its widest word has to fit, whereas a header counts with its
    // full text. The 2 is subtracted because these texts have that much more room than the box: 40
    // + 130 - 2 asks for a box of 168.
    qreal need = qMax(extra.title + box_text::widestWord(entity->getName(), styledFont(false, true)) - 2.0,
                      extra.header + headerMetrics.horizontalAdvance(propertiesHeaderText(rows)) - 2.0);
    if (rows.hasRelationship)
        need = qMax(need, extra.header + headerMetrics.horizontalAdvance(relationsHeaderText(rows)) - 2.0);
    // Rows are measured in the italic font used for hovering, so that the width also holds while a
    // row is hovered.
    for (const QList<model::property_ptr> *list : {&rows.properties, &rows.relations})
        for (const model::property_ptr &property : *list)
            need = qMax(need, extra.row + box_text::widestWord(property_item::textOf(property), hovered) - 1.0);
    // The setting is a minimum. A need of 231.2 is rounded up to 232 and gets 1 to spare, so a
    // setting of 200 gives 233 and one of 250 stays 250.
    return qMax(setting, qCeil(need) + 1);
}

entity_box_geometry entityBoxGeometry(const model::entity_ptr &entity, int setting)
{
    entity_box_geometry geometry;
    geometry.rows = entityBoxRows(entity);
    geometry.width = entityBoxWidth(entity, geometry.rows, setting);
    geometry.propertiesHeader = propertiesHeaderText(geometry.rows);
    // Without relationships the header text carries no count, yet its height is still measured
    // below.
    geometry.relationsHeader = geometry.rows.hasRelationship ? relationsHeaderText(geometry.rows)
                                                             : QStringLiteral("relationships");
    const qreal textWidth = geometry.width + entity_box_geometry::boxPenWidth;
    const qreal rowWidth = geometry.width + entity_box_geometry::containerPenWidth;
    geometry.titleHeight = titleHeight(entity->getName(), textWidth);
    geometry.propertiesHeaderHeight = headerHeight(geometry.propertiesHeader, textWidth);
    geometry.relationsHeaderHeight = headerHeight(geometry.relationsHeader, textWidth);
    geometry.propertiesHeight = layOutRows(geometry.rows.properties, rowWidth, geometry.propertyRows);
    // relationsHeight and relationRows are filled only for a box with a relationships section.
    if (geometry.rows.hasRelationship)
        geometry.relationsHeight = layOutRows(geometry.rows.relations, rowWidth, geometry.relationRows);
    return geometry;
}

} // namespace view
