#pragma once

// The geometry of an entity's box worked out from the entity alone (its
// names, its rows, the application's font and the box width setting),
// without building the box: its width, the heights of its title, headers
// and sections, and its size with each section open or closed. The box
// takes its own geometry from here, and a layout of boxes that no scene
// shows takes their sizes from here, so the two never differ.

#include "core/model/support/model_fwd.h"
#include "core/view/diagram/row_layout.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace view {

// The properties that a box shows: the key first, then the plain
// properties; then the relationships, its own first, then those of its base
// entities, nearest first, as inherited properties are.
struct entity_box_rows
{
    QList<model::property_ptr> properties;
    QList<model::property_ptr> relations;
    bool hasRelationship = false;
};

struct entity_box_geometry
{
    // The pen of a box is 2 wide: its title and headers are that much
    // wider than the box; the section containers' pen of 1 makes the rows
    // 1 wider.
    static constexpr qreal boxPenWidth = 2.0;
    static constexpr qreal containerPenWidth = 1.0;
    // Below the last section.
    static constexpr qreal bottomMargin = 2.0;

    entity_box_rows rows;
    int width = 0;
    QString propertiesHeader;
    QString relationsHeader;
    qreal titleHeight = 0.0;
    qreal propertiesHeaderHeight = 0.0;
    qreal relationsHeaderHeight = 0.0;
    // The rows laid out at the rows' width in the plain look, in the order
    // of `rows`; a box's rows take them over.
    std::vector<std::unique_ptr<row_layout>> propertyRows;
    std::vector<std::unique_ptr<row_layout>> relationRows;
    // The rectangles of the section containers (0 without rows).
    qreal propertiesHeight = 0.0;
    qreal relationsHeight = 0.0;

    // Where the headers and the section containers stand in the box, all
    // sections open; the relationships' only when the box shows them.
    qreal propertiesHeaderTop() const { return titleHeight; }
    qreal propertiesTop() const { return propertiesHeaderTop() + propertiesHeaderHeight; }
    qreal relationsHeaderTop() const { return propertiesTop() + propertiesHeight + containerPenWidth; }
    qreal relationsTop() const { return relationsHeaderTop() + relationsHeaderHeight; }
    // The box's size with the sections open or closed as given: a closed
    // section gives up its container's height.
    QSizeF size(bool propertiesOpen, bool relationsOpen) const;
};

// The rows of the entity's box.
entity_box_rows entityBoxRows(const model::entity_ptr &entity);
// The header texts of the sections.
QString propertiesHeaderText(const entity_box_rows &rows);
QString relationsHeaderText(const entity_box_rows &rows);
// The box width from the setting, widened until the headers keep to one
// line, hovered too, and no word of the title or of a row breaks.
int entityBoxWidth(const model::entity_ptr &entity, const entity_box_rows &rows, int setting);
// The whole geometry of the entity's box; `entity` must not be null.
entity_box_geometry entityBoxGeometry(const model::entity_ptr &entity, int setting);

} // namespace view
