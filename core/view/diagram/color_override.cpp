#include "core/view/diagram/color_override.h"

namespace view {

color_settings::color_settings_ptr ownColorRecord(const color_settings::color_settings_ptr &found,
                                                  const QString &level, const QString &key)
{
    if (found && found->getColorLevel() == level)
        return found;
    auto own = found ? std::make_shared<color_settings>(*found) : std::make_shared<color_settings>();
    own->setColorLevel(level);
    own->setColorKey(key);
    color_settings::insertOrUpdateColor(own);
    return own;
}

void setColorField(color_settings &record, color_field field, const QColor &color)
{
    switch (field) {
    case color_field::contour:
        record.setColor1(color);
        break;
    case color_field::gradient_right:
        record.setColor2(color);
        break;
    case color_field::gradient_left:
        record.setColor3(color);
        break;
    case color_field::text:
        record.setFontColor(color);
        break;
    }
}

void deriveMouseHoverColor(color_settings &hover, const color_settings &normal)
{
    hover.setColor1(normal.getColor1().darker(150));
    hover.setColor2(normal.getColor2());
    hover.setColor3(normal.getColor3());
    hover.setFont(normal.getFont());
    hover.setFontColor(normal.getFontColor());
}

void removeOwnColorRecords(const QString &level, const QString &key, const QString &hoverKey)
{
    for (const QString &each : {key, hoverKey}) {
        auto record = std::make_shared<color_settings>();
        record->setColorLevel(level);
        record->setColorKey(each);
        color_settings::removeColor(record);
    }
}

} // namespace view
