/*
 * Gives a namespace or an element its own colours on top of inherited ones. A picked colour goes
 * into the scope's own record, which is created on first use, and the mouse-hover record is then
 * derived from it. Storing and removing both end by saving the whole scheme and return the error
 * of that save.
 */
#include "core/view/diagram/color_override.h"

#include "core/tools/prompter.h"
#include "core/view/diagram/color_settings_preview.h"

namespace view {

namespace {

color_settings::color_settings_ptr ownColorRecord(const color_override_scope &scope, const QString &key)
{
    const color_settings::color_settings_ptr found = scope.lookup(key);
    // A record already at the scope's level is returned itself, so changes apply to it directly.
    // An inherited one is copied below, which keeps the colours of the other levels unchanged.
    if (found && found->getColorLevel() == scope.level)
        return found;
    auto own = found ? std::make_shared<color_settings>(*found) : std::make_shared<color_settings>();
    own->setColorLevel(scope.level);
    // For the key ENTITY_DEFAULT and a suffix "shop" this gives "ENTITY_DEFAULT|shop".
    // removeOwnColors builds its keys the same way, so the two must change together.
    own->setColorKey(key + QLatin1Char('|') + scope.suffix);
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

} // namespace

QColor askNewButtonColor(QWidget *parent, const QPushButton *button)
{
    const QColor initial = colorOfButton(button);
    const QColor picked = tools::prompter::current().color(parent, initial, QString());
    return picked.isValid() && picked != initial ? picked : QColor();
}

[[nodiscard]] QSqlError storeOwnColor(const color_override_scope &scope, const QString &key, const QString &hoverKey,
                        color_field field, const QColor &picked)
{
    const color_settings::color_settings_ptr own = ownColorRecord(scope, key);
    setColorField(*own, field, picked);
    // This runs after the field is set, so the hover record takes the new colour. Its contour is
    // computed from the normal one each time, and repeated edits do not darken it further: a red
    // of 255 always gives 170.
    if (scope.lookup(hoverKey)) {
        const color_settings::color_settings_ptr hover = ownColorRecord(scope, hoverKey);
        hover->setColor1(own->getColor1().darker(150));
        hover->setColor2(own->getColor2());
        hover->setColor3(own->getColor3());
        hover->setFont(own->getFont());
        hover->setFontColor(own->getFontColor());
    }
    return color_settings::saveAll();
}

[[nodiscard]] QSqlError removeOwnColors(const color_override_scope &scope, const QString &key, const QString &hoverKey)
{
    for (const QString &each : {key, hoverKey}) {
        // A record with only level and key filled in names the entry to remove; nothing is looked
        // up first.
        auto record = std::make_shared<color_settings>();
        record->setColorLevel(scope.level);
        record->setColorKey(each + QLatin1Char('|') + scope.suffix);
        color_settings::removeColor(record);
    }
    return color_settings::saveAll();
}

void showColorsOnButtons(const color_button_group &group, const color_settings &record)
{
    setColorOfButton(group.buttons[0], record.getColor1());
    // The buttons run left before right, while colour 2 is the right end of the gradient and
    // colour 3 the left, hence the crossed order.
    setColorOfButton(group.buttons[1], record.getColor3());
    setColorOfButton(group.buttons[2], record.getColor2());
    setColorOfButton(group.buttons[3], record.getFontColor());
}

} // namespace view
