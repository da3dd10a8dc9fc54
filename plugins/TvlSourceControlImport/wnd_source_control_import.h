#pragma once

// The file dialog of the source-control import: the root file of the tree,
// remembered in one plug-in parameter row of the project file.

#include "ui_wnd_source_control_import.h"

#include <QDialog>
#include <QSqlError>

namespace plugin {
class source_control_import;
}

namespace view {

class wnd_source_control_import : public QDialog, private Ui::wnd_source_control_import
{
    Q_OBJECT

public:
    explicit wnd_source_control_import(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~wnd_source_control_import() override;

    // Shows the plug-in's path, then the one remembered in the project file.
    void setPlugin(plugin::source_control_import *plugin);
    QString getFileLocation() const;

    // The remembered path, last row wins; nothing without plug-in or project.
    [[nodiscard]] QSqlError restoreWndState();
    [[nodiscard]] QSqlError saveWndState();
    // Replaces the remembered rows by one row holding the path, in one
    // session; nothing without plug-in or project.
    [[nodiscard]] static QSqlError savePluginSettings(plugin::source_control_import *plugin, const QString &path);
    // The GUID text of the remembered rows.
    static QString settingsGuid(const plugin::source_control_import &plugin);

protected:
    void closeEvent(QCloseEvent *event) override;

protected Q_SLOTS:
    void doBtnOk();
    void doBtnFileLocation();
    void doClickBtnHelpManual();

private:
    void init();

    plugin::source_control_import *m_pPlugin = nullptr;
};

} // namespace view
