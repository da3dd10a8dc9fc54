#pragma once

#include "ui_wnd_color_settings_by_namespace.h"

#include "core/view/diagram/box_colors_dialog.h"

#include <QSqlError>

class QListWidgetItem;

namespace view {

// Gives one namespace colours of its own: entity, abstract entity, read-only
// entity and enumeration boxes, and a background frame. Every change is
// saved at once; the caller reloads the project when
// getNeedToReloadProject() holds after the dialog closes.
class color_settings_by_namespace : public box_colors_dialog
{
    Q_OBJECT

public:
    explicit color_settings_by_namespace(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~color_settings_by_namespace() override;

    bool getNeedToReloadProject() const { return m_bNeedToReloadProject; }
    // Makes the entry of that namespace current; an unknown name changes nothing.
    void selectNamespace(const QString &ns);
    void initColors();
    void updateColorsPreview();

protected:
    void init();
    void initListOfNamespace();
    void changeColor(QWidget *button, const QString &key, const QString &hoverKey, int field);
    void clickOnGroupColor(QGroupBox *group, bool checked, const QString &key, const QString &hoverKey);

protected slots:
    void doClickBtnNamespaceBackgroundColor();
    void doClickBtnHelpManual();
    void doCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void doGrpColorEntityClicked(bool bChecked) { clickGroup(0, bChecked); }
    void doGrpColorEntityAbstractClicked(bool bChecked) { clickGroup(1, bChecked); }
    void doGrpColorEntityReadOnlyClicked(bool bChecked) { clickGroup(2, bChecked); }
    void doGrpColorEnumClicked(bool bChecked) { clickGroup(3, bChecked); }
    void doChkNamespaceBackgroundChanged(int state);

private:
    QList<color_button_group> colorGroups() const;
    void changeGroupColor(int group, int button) override;
    void clickGroup(int group, bool checked);
    color_override_scope overrideScope() const;
    bool savedOrWarned(const QSqlError &error);

    Ui_wnd_color_settings_by_namespace m_ui;
    bool m_bNeedToReloadProject = false;
    QString m_sNamespace;
    bool m_bInEvent = false;
};

} // namespace view
