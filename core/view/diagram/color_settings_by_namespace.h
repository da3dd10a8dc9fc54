#pragma once

#include "ui_wnd_color_settings_by_namespace.h"

#include "core/view/diagram/color_override.h"

#include <QDialog>
#include <QSqlError>

class QListWidgetItem;

namespace view {

// Gives one namespace colours of its own: entity, abstract entity, read-only
// entity and enumeration boxes, and a background frame. Every change is
// saved at once; the caller reloads the project when
// getNeedToReloadProject() holds after the dialog closes.
class color_settings_by_namespace : public QDialog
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
    void doClickBtnNamespaceBackgroundColor();
    void doClickBtnHelpManual();
    void doCurrentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void doGrpColorEntityClicked(bool bChecked) { clickGroup(0, bChecked); }
    void doGrpColorEntityAbstractClicked(bool bChecked) { clickGroup(1, bChecked); }
    void doGrpColorEntityReadOnlyClicked(bool bChecked) { clickGroup(2, bChecked); }
    void doGrpColorEnumClicked(bool bChecked) { clickGroup(3, bChecked); }
    void doChkNamespaceBackgroundChanged(int state);

private:
    // One colour group of the form: its box, its buttons in the order
    // contour, gradient left, gradient right, text, its preview and keys.
    struct color_group
    {
        QGroupBox *box;
        QPushButton *buttons[4];
        QWidget *preview;
        QString normalKey;
        QString hoverKey;
    };
    QList<color_group> colorGroups() const;
    void changeGroupColor(int group, int button);
    void clickGroup(int group, bool checked);
    color_override_scope overrideScope() const;
    bool savedOrWarned(const QSqlError &error);

    Ui_wnd_color_settings_by_namespace m_ui;
    bool m_bNeedToReloadProject = false;
    QString m_sNamespace;
    bool m_bInEvent = false;
};

} // namespace view
