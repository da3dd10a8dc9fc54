#include "cpp_services_export_settings.h"

#include "cpp_services_export.h"

namespace view {

cpp_services_export_settings::cpp_services_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

cpp_services_export_settings::~cpp_services_export_settings() = default;

void cpp_services_export_settings::setPlugin(plugin::cpp_services_export *plugin)
{
    m_pPlugin = plugin;
    if (m_pPlugin)
        m_pPlugin->loadSettings();
}

} // namespace view
