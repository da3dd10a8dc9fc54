#pragma once

// The steps the colour dialogs share to give a namespace or one element
// colours of its own: a record of their own in place of the inherited one,
// the field a button edits, and the mouse-hover record derived from it.

#include "core/view/diagram/color_settings.h"

namespace view {

// Field codes of the colour buttons.
enum class color_field { contour = 1, gradient_right = 2, gradient_left = 3, text = 4 };

// `found` itself when its level is `level`; otherwise a copy of it (a new
// record when null) with that level and key, filed in its list.
color_settings::color_settings_ptr ownColorRecord(const color_settings::color_settings_ptr &found,
                                                  const QString &level, const QString &key);
void setColorField(color_settings &record, color_field field, const QColor &color);
// The mouse-hover record follows the normal one: contour darkened by 150,
// every other field copied.
void deriveMouseHoverColor(color_settings &hover, const color_settings &normal);
// Removes the records of both keys from the list of that level.
void removeOwnColorRecords(const QString &level, const QString &key, const QString &hoverKey);

} // namespace view
