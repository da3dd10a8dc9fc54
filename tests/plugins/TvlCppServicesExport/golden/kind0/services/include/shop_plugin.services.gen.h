/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_PLUGIN_SERVICES_H_
#define _SHOP_PLUGIN_SERVICES_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.services.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../include/plugin_interface.h"

#ifdef _KZ_MODE_RELEASE
#ifdef _SHOP_SERVICES_MODE_CLIENT
#define SHOP_PLUGIN_SERVICES_IID "shopServicesClient"
#else // _SHOP_SERVICES_MODE_CLIENT
#define SHOP_PLUGIN_SERVICES_IID "shopServicesServer"
#endif // _SHOP_SERVICES_MODE_CLIENT
#else // _KZ_MODE_RELEASE
#ifdef _SHOP_SERVICES_MODE_CLIENT
#define SHOP_PLUGIN_SERVICES_IID "shopServicesClientd"
#else // _SHOP_SERVICES_MODE_CLIENT
#define SHOP_PLUGIN_SERVICES_IID "shopServicesServerd"
#endif // _SHOP_SERVICES_MODE_CLIENT
#endif // _KZ_MODE_RELEASE

namespace plugin {

class SHOP_SERVICES_EXPORT shop_plugin : public QObject, public plugin::IPluginServices
{

   Q_OBJECT
   Q_INTERFACES(plugin::IPluginServices)
#if (QT_VERSION >= 0x050000)
   Q_PLUGIN_METADATA(IID SHOP_PLUGIN_SERVICES_IID FILE "../shop_plugin.services.gen.json")
#endif // (QT_VERSION >= 0x050000)

public:

   shop_plugin();
   virtual ~shop_plugin();

   virtual QString getName() const;
   virtual QString getDescription() const;

};

} // namespace plugin

#endif // _SHOP_PLUGIN_SERVICES_H_
