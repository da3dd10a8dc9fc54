/*
 * Links colour buttons to their slots through a fixed table whose row is the group and whose
 * column is the button, so a click ends in changeGroupColor() with that same pair.
 */
#include "core/view/diagram/box_colors_dialog.h"

#include <QPushButton>

namespace view {

void box_colors_dialog::connectBoxColorButtons(const QList<color_button_group> &groups)
{
    // Row and column order must match the numbers the slots pass on. These are string-based
    // connections, so a misspelt slot name shows up only at run time.
    static const char *const buttonSlots[4][4] = {
        {SLOT(doClickBtnEntityColorContour()), SLOT(doClickBtnEntityColorGradientLeft()),
         SLOT(doClickBtnEntityColorGradientRight()), SLOT(doClickBtnEntityColorText())},
        {SLOT(doClickBtnEntityAbstractColorContour()), SLOT(doClickBtnEntityAbstractColorGradientLeft()),
         SLOT(doClickBtnEntityAbstractColorGradientRight()), SLOT(doClickBtnEntityAbstractColorText())},
        {SLOT(doClickBtnEntityReadOnlyColorContour()), SLOT(doClickBtnEntityReadOnlyColorGradientLeft()),
         SLOT(doClickBtnEntityReadOnlyColorGradientRight()), SLOT(doClickBtnEntityReadOnlyColorText())},
        {SLOT(doClickBtnEnumColorContour()), SLOT(doClickBtnEnumColorGradientLeft()),
         SLOT(doClickBtnEnumColorGradientRight()), SLOT(doClickBtnEnumColorText())}};
    // Groups after the fourth are ignored, and a shorter list is accepted.
    for (int g = 0; g < 4 && g < groups.size(); ++g)
        for (int b = 0; b < 4; ++b) {
            connect(groups.at(g).buttons[b], SIGNAL(clicked()), this, buttonSlots[g][b]);
            groups.at(g).buttons[b]->setAutoFillBackground(true);
        }
}

} // namespace view
