#pragma once

// The steps the colour dialogs share to give a namespace or one element
// colours of its own: a record of their own in place of the inherited one,
// the field a button edits, the mouse-hover record derived from it, and the
// removal of the override.

#include "core/view/diagram/color_settings.h"

#include <QList>

#include <functional>

class QGroupBox;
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
[[nodiscard]] QSqlError storeOwnColor(const color_override_scope &scope, const QString &key, const QString &hoverKey,
                        color_field field, const QColor &picked);
// Removes the scope's own records of both keys and saves the whole scheme.
[[nodiscard]] QSqlError removeOwnColors(const color_override_scope &scope, const QString &key, const QString &hoverKey);

// One colour group of a colour form: its box, its buttons in the order
// contour, gradient left, gradient right, text, its preview area, and the
// keys of its record and of its mouse-hover record.
struct color_button_group
{
    QGroupBox *box;
    QPushButton *buttons[4];
    QWidget *preview;
    QString normalKey;
    QString hoverKey;
};

// The field each button of a group edits, in the group's button order.
inline constexpr color_field colorButtonFields[4] = {color_field::contour, color_field::gradient_left,
                                                     color_field::gradient_right, color_field::text};

// The entity, abstract entity, read-only entity and enumeration groups of a
// colour form; their widgets carry the same names in every form.
template <class Form>
QList<color_button_group> boxColorButtonGroups(const Form &ui)
{
    return {{ui.m_grpColorEntity,
             {ui.m_btnEntityColorContour, ui.m_btnEntityColorGradientLeft, ui.m_btnEntityColorGradientRight,
              ui.m_btnEntityColorText},
             ui.m_widgetColorEntityPreview,
             QStringLiteral("ENTITY_DEFAULT"),
             QStringLiteral("ENTITY_MOUSE_HOVER")},
            {ui.m_grpColorEntityAbstract,
             {ui.m_btnEntityAbstractColorContour, ui.m_btnEntityAbstractColorGradientLeft,
              ui.m_btnEntityAbstractColorGradientRight, ui.m_btnEntityAbstractColorText},
             ui.m_widgetColorEntityAbstractPreview,
             QStringLiteral("ENTITY_ABSTRACT"),
             QStringLiteral("ENTITY_ABSTRACT_MOUSE_HOVER")},
            {ui.m_grpColorEntityReadOnly,
             {ui.m_btnEntityReadOnlyColorContour, ui.m_btnEntityReadOnlyColorGradientLeft,
              ui.m_btnEntityReadOnlyColorGradientRight, ui.m_btnEntityReadOnlyColorText},
             ui.m_widgetColorEntityReadOnlyPreview,
             QStringLiteral("ENTITY_READ_ONLY"),
             QStringLiteral("ENTITY_READ_ONLY_MOUSE_HOVER")},
            {ui.m_grpColorEnum,
             {ui.m_btnEnumColorContour, ui.m_btnEnumColorGradientLeft, ui.m_btnEnumColorGradientRight,
              ui.m_btnEnumColorText},
             ui.m_widgetColorEnumPreview,
             QStringLiteral("ENUM_DEFAULT"),
             QStringLiteral("ENUM_MOUSE_HOVER")}};
}

// Shows the record's colours on the group's four buttons.
void showColorsOnButtons(const color_button_group &group, const color_settings &record);

} // namespace view
