@@COMMENT_FILE_CREATED_BY@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.services.gen.h"

#include "../include/@@PROJECT_NAME@@_plugin.services.gen.h"

#include <Kzeron_Impl.h>

#if (QT_VERSION < 0x050000)
#ifdef _KZ_MODE_RELEASE
Q_EXPORT_PLUGIN2(@@PROJECT_NAME@@Services, plugin::@@PROJECT_NAME@@_plugin)
#else // _KZ_MODE_RELEASE
Q_EXPORT_PLUGIN2(@@PROJECT_NAME@@Servicesd, plugin::@@PROJECT_NAME@@_plugin)
#endif // _KZ_MODE_RELEASE
#endif // (QT_VERSION < 0x050000)

namespace plugin {

@@PROJECT_NAME@@_plugin::@@PROJECT_NAME@@_plugin() : QObject(), plugin::IPluginServices() { ; }

@@PROJECT_NAME@@_plugin::~@@PROJECT_NAME@@_plugin() { ; }

QString @@PROJECT_NAME@@_plugin::getName() const { return @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID; }

QString @@PROJECT_NAME@@_plugin::getDescription() const { return @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID; }

} // namespace plugin
