#pragma once

// The settings dialog of the DDL export: export directory, database type,
// foreign keys, kind of script, user script and the type mapping of the
// selected database. Ok writes the values into the plug-in and saves them.

#include "ui_wnd_ddl_export_settings.h"

#include "core/view/plugin/plugin_settings_dialog.h"

#include <memory>

namespace plugin {
class ddl_export;
}

namespace view {

class ddl_export_type_mapping;

class ddl_export_settings : public plugin_settings_dialog, private Ui::wnd_ddl_export_settings
{
    Q_OBJECT

public:
    explicit ddl_export_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ddl_export_settings() override;

    void setPlugin(plugin::ddl_export *plugin);

protected:
    void resizeEvent(QResizeEvent *event) override;

protected Q_SLOTS:
    void doBtnOk();
    void doCboDatabaseTypeChanged(int index);
    void doBtnRestoreDefaultTypeMapping();

private:
    void init();
    void fillListTypeMapping();
    void fileListTypeMapping();
    // The data of the combo's current item; 0 without one.
    int getDatabaseType() const;

    plugin::ddl_export *m_pPlugin = nullptr;
    std::shared_ptr<ddl_export_type_mapping> m_pTypeMapping;
};

} // namespace view
