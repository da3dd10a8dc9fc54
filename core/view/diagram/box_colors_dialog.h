#pragma once

#include "core/view/diagram/color_override.h"

#include <QDialog>

namespace view {

// The base of the colour dialogs whose form holds the entity, abstract
// entity, read-only entity and enumeration colour groups: the sixteen
// button slots, each handing its group and button to `changeGroupColor`.
class box_colors_dialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

protected:
    // Connects the buttons of the four box groups (the first four of
    // `groups`) to their slots and lets them fill their background.
    void connectBoxColorButtons(const QList<color_button_group> &groups);
    // Button `button` (contour, gradient left, gradient right, text) of
    // group `group` was clicked.
    virtual void changeGroupColor(int group, int button) = 0;

protected slots:
    void doClickBtnEntityColorContour() { changeGroupColor(0, 0); }
    void doClickBtnEntityColorGradientLeft() { changeGroupColor(0, 1); }
    void doClickBtnEntityColorGradientRight() { changeGroupColor(0, 2); }
    void doClickBtnEntityColorText() { changeGroupColor(0, 3); }
    void doClickBtnEntityAbstractColorContour() { changeGroupColor(1, 0); }
    void doClickBtnEntityAbstractColorGradientLeft() { changeGroupColor(1, 1); }
    void doClickBtnEntityAbstractColorGradientRight() { changeGroupColor(1, 2); }
    void doClickBtnEntityAbstractColorText() { changeGroupColor(1, 3); }
    void doClickBtnEntityReadOnlyColorContour() { changeGroupColor(2, 0); }
    void doClickBtnEntityReadOnlyColorGradientLeft() { changeGroupColor(2, 1); }
    void doClickBtnEntityReadOnlyColorGradientRight() { changeGroupColor(2, 2); }
    void doClickBtnEntityReadOnlyColorText() { changeGroupColor(2, 3); }
    void doClickBtnEnumColorContour() { changeGroupColor(3, 0); }
    void doClickBtnEnumColorGradientLeft() { changeGroupColor(3, 1); }
    void doClickBtnEnumColorGradientRight() { changeGroupColor(3, 2); }
    void doClickBtnEnumColorText() { changeGroupColor(3, 3); }
};

} // namespace view
