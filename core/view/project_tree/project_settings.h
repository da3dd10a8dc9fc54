#pragma once

#include "ui_wnd_project_settings.h"

#include <QDialog>

namespace tools {
class event_filter;
}

namespace view {

// The open project's settings. Each field of the General tab is stored in
// the project file when it loses focus, changed or not; a refused write is
// shown. There is no Ok or Cancel, only Close.
class project_settings : public QDialog
{
    Q_OBJECT

public:
    explicit project_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~project_settings() override;

    // True once a change needs the project to be read again to be shown.
    bool getNeedToReloadProject() const { return m_bNeedToReloadProject; }

protected:
    void init();

protected slots:
    void doFocusChanged(QObject *obj, bool focusIn);
    void doClickBtnHelpManual();

private:
    Ui_wnd_project_settings m_ui;
    bool m_bInit = false;
    tools::event_filter *m_pEventFilter = nullptr;
    bool m_bNeedToReloadProject = false;
};

} // namespace view
