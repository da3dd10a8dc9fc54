#pragma once

// The steps the colour dialogs share to give a namespace or one element
// colours of its own: a record of their own in place of the inherited one,
// the field a button edits, the mouse-hover record derived from it, and the
// removal of the override.

#include "core/view/diagram/color_settings.h"

#include <functional>

class QPushButton;
class QWidget;

namespace view {

// Field codes of the colour buttons.
enum class color_field { contour = 1, gradient_right = 2, gradient_left = 3, text = 4 };

// Where a dialog files its own colours: their level, the text after "|" in
// their keys, and how the record in force for a key is found.
struct color_override_scope
{
    QString level;
    QString suffix;
    std::function<color_settings::color_settings_ptr(const QString &)> lookup;
};

// Asks for a new colour for the button: invalid when cancelled or unchanged.
QColor askNewButtonColor(QWidget *parent, const QPushButton *button);
// Sets the field of the scope's own record of `key` (a copy of the inherited
// one, or a new one, when it has none) to the colour; the mouse-hover record,
// when one is in force, follows it: contour darkened by 150, the other
// fields copied. Then saves the whole scheme.
QSqlError storeOwnColor(const color_override_scope &scope, const QString &key, const QString &hoverKey,
                        color_field field, const QColor &picked);
// Removes the scope's own records of both keys and saves the whole scheme.
QSqlError removeOwnColors(const color_override_scope &scope, const QString &key, const QString &hoverKey);

} // namespace view
