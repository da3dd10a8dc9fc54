#pragma once

// Shows what made a source-control import fail.

#include "ui_wnd_source_control_import_result.h"

#include <QDialog>
#include <QStringList>

namespace view {

class wnd_source_control_import_result : public QDialog, private Ui::wnd_source_control_import_result
{
    Q_OBJECT

public:
    explicit wnd_source_control_import_result(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~wnd_source_control_import_result() override;

    // The texts, separated by an empty line.
    void setListOfErrors(const QStringList &errors);
};

} // namespace view
