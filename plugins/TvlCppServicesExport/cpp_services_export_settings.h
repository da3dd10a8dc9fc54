#pragma once

// The settings dialog of the C++ services export.

#include <QDialog>

namespace plugin {
class cpp_services_export;
}

namespace view {

class cpp_services_export_settings : public QDialog
{
    Q_OBJECT

public:
    explicit cpp_services_export_settings(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~cpp_services_export_settings() override;

    // Reloads the plug-in's settings rows and fills the widgets.
    void setPlugin(plugin::cpp_services_export *plugin);

private:
    plugin::cpp_services_export *m_pPlugin = nullptr;
};

} // namespace view
