/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _TVL_GENERIC_SERVICES_SERVER_PLUGIN_LOADER_H_
#define _TVL_GENERIC_SERVICES_SERVER_PLUGIN_LOADER_H_

#ifdef _MSC_VER
#pragma once
#endif

/* -- Loads Qt plugins implementing the interface T --
 * If a plugin cannot be loaded, set the environment variable QT_DEBUG_PLUGINS to 1 :
 * Qt then writes to the debug output why each plugin file is refused (missing dependency, wrong build key, etc.).
 */

#include <QtCore/qdebug.h>
#include <QtCore/qdir.h>
#include <QtCore/qfileinfo.h>
#include <QtCore/qlist.h>
#include <QtCore/qpair.h>
#include <QtCore/qpluginloader.h>

#include <memory>

namespace plugin {

template <class T>
class loader
{

public:

   typedef std::shared_ptr<QPluginLoader> type_plugin_loader_ptr;
   typedef QPair<type_plugin_loader_ptr, T *> type_plugin;
   typedef QList<type_plugin> type_lst_plugin;

   static type_plugin getPluginByName(const QString & fileName)
   {
      try
      {
         type_plugin_loader_ptr pLoader = std::make_shared<QPluginLoader>(fileName);
         QObject * pInstance = pLoader->instance();
         if (! pInstance || ! pLoader->isLoaded())
         {
            qDebug("%s", qPrintable(pLoader->errorString()));
            return type_plugin(pLoader, nullptr);
         }
         return type_plugin(pLoader, qobject_cast<T *>(pInstance));
      }
      catch (...)
      {
         qDebug("plugin::loader : unknown error loading plugin '%s'", qPrintable(fileName));
         Q_ASSERT(false);
      }
      return type_plugin();
   }

   static type_lst_plugin getListOfPluginsByDir(const QString & path)
   {
      return getListOfPluginsByDir(QDir(path));
   }

   static type_lst_plugin getListOfPluginsByDir(const QDir & dir)
   {
      type_lst_plugin lst;
      const QFileInfoList lstFiles = dir.entryInfoList(QDir::Files);
      for (const QFileInfo & file : lstFiles)
      {
         type_plugin plugin = getPluginByName(file.absoluteFilePath());
         if (plugin.first && plugin.second) { lst.append(plugin); }
      }
      return lst;
   }

};

} // namespace plugin

#endif // _TVL_GENERIC_SERVICES_SERVER_PLUGIN_LOADER_H_
