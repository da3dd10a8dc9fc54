#pragma once

// The settings dialog of the source-control export: the export directory
// and the optional user script. Ok checks both paths, stores them in the
// plug-in as typed ("/" separators) and saves them into the project file.

#include "ui_wnd_source_control_export_settings.h"

#include "core/view/plugin/plugin_settings_dialog.h"

namespace plugin {
class source_control_export;
}

namespace view {

class source_control_export_settings : public plugin_settings_dialog,
                                       private Ui::wnd_source_control_export_settings
{
    Q_OBJECT

public:
    explicit source_control_export_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~source_control_export_settings() override;

    void setPlugin(plugin::source_control_export *plugin);

protected:
    void resizeEvent(QResizeEvent *event) override;

protected Q_SLOTS:
    void doBtnOk();

private:
    void init();

    plugin::source_control_export *m_pPlugin = nullptr;
};

} // namespace view
