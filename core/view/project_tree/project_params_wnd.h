#pragma once

#include "ui_wnd_project_params.h"

#include "core/model/support/model_fwd.h"

#include <QDialog>

namespace view {

// Names a new project and chooses the directory of its file. It edits the
// project object only; the one thing it stores is the chosen directory, as
// the installation's last project location. A stored project is shown
// without the means to change it.
class project_params_wnd : public QDialog
{
    Q_OBJECT

public:
    explicit project_params_wnd(model::project_ptr project, QWidget *parent = nullptr,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~project_params_wnd() override;

    void init();
    model::project_ptr getProject() const { return m_pProject; }

protected:
    void fillProject();
    void fileProject();
    bool isValidProject();

protected slots:
    void doSaveProject();
    void doSelectProjectLocation();
    void doClickBtnHelpManual();

private:
    Ui_wnd_project_params m_ui;
    bool m_bNewProject = true;
    model::project_ptr m_pProject;
};

} // namespace view
