#pragma once

// The settings dialog of the XML/JSON export: the export directory and the
// JSON switch. Ok checks that the directory exists, stores both in the
// plug-in ("/" separators) and saves them into the project file; Cancel
// stores nothing.

#include "ui_wnd_xml_export_settings.h"

#include <QDialog>

namespace plugin {
class xml_export;
}

namespace view {

class xml_export_settings : public QDialog, private Ui::wnd_xml_export_settings
{
    Q_OBJECT

public:
    explicit xml_export_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~xml_export_settings() override;

    void setPlugin(plugin::xml_export *plugin);

protected Q_SLOTS:
    void doBtnOk();
    void doBtnFileLocation();
    void doClickBtnHelpManual();

private:
    void init();
    void showWarning(const QString &text);

    plugin::xml_export *m_pPlugin = nullptr;
};

} // namespace view
