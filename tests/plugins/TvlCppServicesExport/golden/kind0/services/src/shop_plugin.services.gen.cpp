/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/shop_plugin.services.gen.h"

#include <Kzeron_Impl.h>

#if (QT_VERSION < 0x050000)
#ifdef _KZ_MODE_RELEASE
Q_EXPORT_PLUGIN2(shopServices, plugin::shop_plugin)
#else // _KZ_MODE_RELEASE
Q_EXPORT_PLUGIN2(shopServicesd, plugin::shop_plugin)
#endif // _KZ_MODE_RELEASE
#endif // (QT_VERSION < 0x050000)

namespace plugin {

shop_plugin::shop_plugin() : QObject(), plugin::IPluginServices() { ; }

shop_plugin::~shop_plugin() { ; }

QString shop_plugin::getName() const { return SHOP_PLUGIN_SERVICES_IID; }

QString shop_plugin::getDescription() const { return SHOP_PLUGIN_SERVICES_IID; }

} // namespace plugin
