/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _TVL_GENERIC_SERVICES_SERVER_PLUGIN_INTERFACE_H_
#define _TVL_GENERIC_SERVICES_SERVER_PLUGIN_INTERFACE_H_

#ifdef _MSC_VER
#pragma once
#endif

#include <QtCore/qobject.h>
#include <QtCore/qplugin.h>
#include <QtCore/qstring.h>

namespace plugin {

/* What every services plugin offers to the server application : the server loads each plugin implementing this interface */
class IPluginServices
{

public:

   virtual ~IPluginServices() { ; }

   virtual QString getName() const = 0;
   virtual QString getDescription() const = 0;

};

} // namespace plugin

Q_DECLARE_INTERFACE(plugin::IPluginServices, "plugin::IPluginServices")

#endif // _TVL_GENERIC_SERVICES_SERVER_PLUGIN_INTERFACE_H_
