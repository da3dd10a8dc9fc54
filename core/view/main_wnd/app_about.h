#pragma once

#include "ui_wnd_app_about.h"

#include <QDialog>

namespace view {

// The about box: the program's name, version and the libraries it is built on.
class app_about : public QDialog, private Ui::wnd_app_about
{
    Q_OBJECT

public:
    explicit app_about(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~app_about() override;

protected:
    void init();

protected slots:
    void doClickBtnHelpManual();
};

} // namespace view
