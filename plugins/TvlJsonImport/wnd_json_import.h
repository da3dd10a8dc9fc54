#pragma once

// The file dialog of the JSON import: the JSON file, remembered for the
// project in one settings row (under the plug-in's GUID and
// "_WND_JSON_IMPORT"), stored on Ok, Cancel and close.

#include "ui_wnd_json_import.h"

#include <QDialog>
#include <QSqlError>

namespace plugin {
class json_import;
}

namespace view {

class wnd_json_import : public QDialog, private Ui::wnd_json_import
{
    Q_OBJECT

public:
    explicit wnd_json_import(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~wnd_json_import() override;

    void setPlugin(plugin::json_import *plugin);
    [[nodiscard]] QSqlError restoreWndState();
    [[nodiscard]] QSqlError saveWndState();

protected:
    void closeEvent(QCloseEvent *event) override;

protected Q_SLOTS:
    void doBtnOk();
    void doBtnFileLocation();
    void doClickBtnHelpManual();

private:
    void init();
    QString rowsGuid() const;

    plugin::json_import *m_pPlugin = nullptr;
};

} // namespace view
