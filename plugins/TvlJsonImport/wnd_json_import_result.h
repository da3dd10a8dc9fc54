#pragma once

// The result dialog of the JSON import: the failure texts, read-only.

#include "ui_wnd_json_import_result.h"

#include <QDialog>
#include <QStringList>

namespace view {

class wnd_json_import_result : public QDialog, private Ui::wnd_json_import_result
{
    Q_OBJECT

public:
    explicit wnd_json_import_result(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~wnd_json_import_result() override;

    // Shows the texts joined by an empty line.
    void setListOfErrors(const QStringList &errors);
};

} // namespace view
