#pragma once

#include "ui_wnd_global_settings.h"

#include <QDialog>
#include <QSqlError>

namespace model {
class global_params;
}

namespace view {

// The installation's settings: the mapping-library path, four switches and
// the widths of the diagram boxes. Switches are stored when clicked, the
// path when chosen and at close, the widths at close; a refused write is
// shown.
class global_settings : public QDialog
{
    Q_OBJECT

public:
    explicit global_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~global_settings() override;

    // True once a setting that the diagram shows has changed.
    bool getNeedToReloadProject() const { return m_bNeedToReloadProject; }

protected:
    void init();
    void closeEvent(QCloseEvent *event) override;

protected slots:
    void doAutoLoadLastProjectAtStartup(bool checked);
    void doDisplayPropertyTypeInEntitiesViewer(bool checked);
    void doOldStyleToDrawRelationship(bool checked);
    void doDisableUndoRedo(bool checked);
    void doEntitiesViewerWidthValueChanged(int value);
    void doKzeronPath();
    void doClickBtnHelpManual();

private:
    // Stores a switch, unless the dialog is filling itself; a switch that the
    // diagram shows asks for a reload, also without settings.
    void storeSwitch(QSqlError (model::global_params::*setter)(bool), bool checked,
                     bool needsReload);
    // Stores the path field when it differs from the stored path.
    void saveKzeronPath();
    // Warns "Error saving global settings :\n" + the text of a refused write.
    void warnIfRefused(const QSqlError &error);

    Ui_wnd_global_settings m_ui;
    bool m_bInit = false;
    bool m_bNeedToReloadProject = false;
};

} // namespace view
