#pragma once

// Texts shared by the boxes of the diagram: the head and the rows of their
// HTML tool tips, and the text colour of their items.

#include <QString>

#include <memory>

class QGraphicsTextItem;

namespace view {

class color_settings;

namespace box_text {

// The icon and the bold name (escaped here) followed by `suffix`, then
// the rule under them.
QString toolTipHead(const QString &icon, const QString &boldName, const QString &suffix);
// One labelled row; the value is escaped. Empty when the value is empty.
QString toolTipRow(const QString &label, const QString &value);
// Gives the item the record's text colour; nothing without record.
void applyFontColor(QGraphicsTextItem *item, const std::shared_ptr<color_settings> &record);

} // namespace box_text
} // namespace view
