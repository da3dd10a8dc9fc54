#pragma once

#include "ui_wnd_project_settings.h"

#include "core/view/diagram/box_colors_dialog.h"

namespace tools {
class event_filter;
}

namespace view {

// The open project's settings. Each field of the General tab is stored in
// the project file when it loses focus, changed or not; a refused write is
// shown. The Colors tab edits the project-level colours of the diagram's
// boxes, each accepted change saved at once and asking for a reload. There
// is no Ok or Cancel, only Close.
class project_settings : public box_colors_dialog
{
    Q_OBJECT

public:
    explicit project_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~project_settings() override;

    // True once a change needs the project to be read again to be shown.
    bool getNeedToReloadProject() const { return m_bNeedToReloadProject; }

    // The Colors tab: buttons painted from the project-level records, and
    // a preview per group bound to its record.
    void initColors();
    void updateColorsPreview();

protected:
    void init();
    // Lets the user pick the colour of one field (`field`: 1 contour,
    // 2 gradient right, 3 gradient left, 4 text) of the record `key`, derives
    // its mouse-hover record from it, and saves every colour record.
    void changeColor(QWidget *button, const QString &key, const QString &hoverKey, int field);

protected slots:
    void doFocusChanged(QObject *obj, bool focusIn);
    void doClickBtnHelpManual();
    void doClickBtnCommentColorContour() { changeGroupColor(4, 0); }
    void doClickBtnCommentColorGradientLeft() { changeGroupColor(4, 1); }
    void doClickBtnCommentColorGradientRight() { changeGroupColor(4, 2); }
    void doClickBtnCommentColorText() { changeGroupColor(4, 3); }
    void doClickBtnRestoreDefaultColors();
    void doClickBtnDefineColorsByNamespace();

private:
    // Entity, abstract entity, read-only entity, enumeration and comment.
    QList<color_button_group> colorGroups() const;
    void changeGroupColor(int group, int button) override;
    void connectColorButtons();

    Ui_wnd_project_settings m_ui;
    bool m_bInit = false;
    tools::event_filter *m_pEventFilter = nullptr;
    bool m_bNeedToReloadProject = false;
};

} // namespace view
