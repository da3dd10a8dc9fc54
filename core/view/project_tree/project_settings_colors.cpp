// The Colors tab of the project settings: the project-level colour records of
// the diagram's boxes, edited in place and saved with every other record.
#include "project_settings.h"

#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/color_settings_by_namespace.h"
#include "core/view/diagram/color_settings_preview.h"

namespace view {

// The order of this list is a contract: changeGroupColor() and the comment slots address groups by
// position. The comment group is appended after the four box groups and so has index 4. Within a
// group the buttons run contour, left gradient, right gradient, text.
QList<color_button_group> project_settings::colorGroups() const
{
    QList<color_button_group> groups = boxColorButtonGroups(m_ui);
    groups.append({m_ui.m_grpColorComment,
                   {m_ui.m_btnCommentColorContour, m_ui.m_btnCommentColorGradientLeft,
                    m_ui.m_btnCommentColorGradientRight, m_ui.m_btnCommentColorText},
                   m_ui.m_widgetColorCommentPreview,
                   QStringLiteral("COMMENT_DEFAULT"),
                   QStringLiteral("COMMENT_MOUSE_HOVER")});
    return groups;
}

void project_settings::connectColorButtons()
{
    const QList<color_button_group> groups = colorGroups();
    connectBoxColorButtons(groups);
    // Indexed like the buttons of a group, so entry 1 serves the left gradient and ends in
    // changeGroupColor(4, 1).
    static const char *const commentSlots[4] = {
        SLOT(doClickBtnCommentColorContour()), SLOT(doClickBtnCommentColorGradientLeft()),
        SLOT(doClickBtnCommentColorGradientRight()), SLOT(doClickBtnCommentColorText())};
    for (int b = 0; b < 4; ++b) {
        connect(groups.at(4).buttons[b], SIGNAL(clicked()), this, commentSlots[b]);
        // Qt paints a widget's background from its palette only with this on.
        groups.at(4).buttons[b]->setAutoFillBackground(true);
    }
    connect(m_ui.m_btnDefaultColors, SIGNAL(clicked()), this, SLOT(doClickBtnRestoreDefaultColors()));
    connect(m_ui.m_btnColorsByNamespace, SIGNAL(clicked()), this,
            SLOT(doClickBtnDefineColorsByNamespace()));
}

void project_settings::initColors()
{
    const tools::scoped_in_event filling(m_bInit, true, -1);
    // A group without a project-level record is skipped, and its buttons keep the look they have.
    for (const color_button_group &group : colorGroups())
        if (const color_settings::color_settings_ptr record =
                color_settings::getColorByProject(group.normalKey))
            showColorsOnButtons(group, *record);
    updateColorsPreview();
}

void project_settings::updateColorsPreview()
{
    for (const color_button_group &group : colorGroups())
        rebuildColorPreview(group.preview, color_settings::getColorByProject(group.normalKey));
}

void project_settings::changeGroupColor(int group, int button)
{
    const color_button_group chosen = colorGroups().at(group);
    // A button's position is not its field number: the left gradient is button 1, but
    // changeColor() knows it as field 3. The table colorButtonFields translates between them.
    changeColor(chosen.buttons[button], chosen.normalKey, chosen.hoverKey, int(colorButtonFields[button]));
}

void project_settings::changeColor(QWidget *button, const QString &key, const QString &hoverKey,
                                   int field)
{
    auto *colorButton = qobject_cast<QPushButton *>(button);
    if (m_bInit || !colorButton)
        return;
    // An invalid colour means there is nothing to store, so the method ends before the wait cursor
    // appears and before a record is touched.
    const QColor picked = askNewButtonColor(this, colorButton);
    if (!picked.isValid())
        return;
    const tools::wait_cursor waiting;
    // The project level is the last fallback: its records are changed in
    // place, never created here.
    if (!color_settings::getColorByProject(key))
        return;
    // The scope tells storeOwnColor() which level to edit: project records, looked up with the
    // same function as the check above.
    const color_override_scope projectScope{QStringLiteral("PROJECT"), QString(),
                                            &color_settings::getColorByProject};
    const QSqlError error =
        storeOwnColor(projectScope, key, hoverKey, static_cast<color_field>(field), picked);
    // The button is painted only after a successful save, so after a refused write it still shows
    // the previous colour and no reload is requested.
    if (error.isValid()) {
        tools::prompter::current().warning(this, QStringLiteral("Tavrelo"),
                                           tr("Error saving project colors :\n") + error.text());
        return;
    }
    setColorOfButton(colorButton, picked);
    m_bNeedToReloadProject = true;
    updateColorsPreview();
}

void project_settings::doClickBtnRestoreDefaultColors()
{
    const tools::wait_cursor waiting;
    // The reset comes before the save, as saveAll() has to write the default values. If the save
    // is refused, the method returns without repainting the buttons or previews.
    color_settings::resetAllColorByProject();
    const QSqlError error = color_settings::saveAll();
    if (error.isValid()) {
        tools::prompter::current().warning(this, QStringLiteral("Tavrelo"),
                                           tr("Error restoring project colors :\n") + error.text());
        return;
    }
    m_bNeedToReloadProject = true;
    // Repaints the buttons from the records just reset and rebuilds the previews too.
    initColors();
}

void project_settings::doClickBtnDefineColorsByNamespace()
{
    color_settings_by_namespace dialog(this);
    tools::prompter::current().execDialog(&dialog);
    // The flag is only ever raised: closing this dialog without a change must not cancel a reload
    // that an earlier colour change asked for.
    if (dialog.getNeedToReloadProject())
        m_bNeedToReloadProject = true;
}

} // namespace view
