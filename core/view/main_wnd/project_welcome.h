#pragma once

#include "ui_wnd_project_welcome.h"

#include <QWidget>

namespace view {

// The page in the centre of the window while no project is open: open or
// create a project, or read the manual.
class project_welcome : public QWidget, private Ui::wnd_project_welcome
{
    Q_OBJECT

public:
    explicit project_welcome(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~project_welcome() override;

protected:
    // Connects the buttons to the registered main window; without one the
    // page stays as its form left it.
    void init();

protected slots:
    void doClickBtnHelpManual();
};

} // namespace view
