@@COMMENT_FILE_CREATED_BY@@

#ifndef _@@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_H_
#define _@@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/@@PROJECT_NAME@@_precompiled_header.services.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../include/plugin_interface.h"

#ifdef _KZ_MODE_RELEASE
#ifdef @@BUILD_SERVICES_MODE_CLIENT@@
#define @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID "@@PROJECT_NAME@@ServicesClient"
#else // @@BUILD_SERVICES_MODE_CLIENT@@
#define @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID "@@PROJECT_NAME@@ServicesServer"
#endif // @@BUILD_SERVICES_MODE_CLIENT@@
#else // _KZ_MODE_RELEASE
#ifdef @@BUILD_SERVICES_MODE_CLIENT@@
#define @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID "@@PROJECT_NAME@@ServicesClientd"
#else // @@BUILD_SERVICES_MODE_CLIENT@@
#define @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID "@@PROJECT_NAME@@ServicesServerd"
#endif // @@BUILD_SERVICES_MODE_CLIENT@@
#endif // _KZ_MODE_RELEASE

namespace plugin {

class @@CLASS_MACRO_EXPORT@@ @@PROJECT_NAME@@_plugin : public QObject, public plugin::IPluginServices
{

   Q_OBJECT
   Q_INTERFACES(plugin::IPluginServices)
#if (QT_VERSION >= 0x050000)
   Q_PLUGIN_METADATA(IID @@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_IID FILE "../@@PROJECT_NAME@@_plugin.services.gen.json")
#endif // (QT_VERSION >= 0x050000)

public:

   @@PROJECT_NAME@@_plugin();
   virtual ~@@PROJECT_NAME@@_plugin();

   virtual QString getName() const;
   virtual QString getDescription() const;

};

} // namespace plugin

#endif // _@@PROJECT_NAME_UPPER@@_PLUGIN_SERVICES_H_
