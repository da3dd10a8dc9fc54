/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _TVL_GENERIC_SERVICES_SERVER_MAIN_DLG_H_
#define _TVL_GENERIC_SERVICES_SERVER_MAIN_DLG_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/precompiled.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include <QtWidgets/qwidget.h>

#ifdef _KZ_USE_CMAKE
#include "ui_TvlGenericServicesServer.h"
#else // _KZ_USE_CMAKE
#include "../qt/ui/include/ui_TvlGenericServicesServer.h"
#endif // _KZ_USE_CMAKE

#include "../include/plugin_interface.h"
#include "../include/plugin_loader.h"

/* -- Main window of the server application : loads the services plugins of a directory, then starts or stops the server -- */
class main_dlg : public QWidget, private Ui::dlgServer
{

   Q_OBJECT

public:

   typedef plugin::loader<plugin::IPluginServices> type_plugin_loader;
   typedef type_plugin_loader::type_lst_plugin type_lst_plugin;

protected:

   kz::service::KzThreadPool_ptr m_pThreadPool;    //!< Server thread pool (empty while the server is stopped)
   type_lst_plugin m_lstPlugins;                   //!< Services plugins loaded from the plugins path

public:

   main_dlg(QWidget * parent = nullptr);
   virtual ~main_dlg();

protected:

   void init();
   void loadServices();
   void unloadServices();
   void startServer();
   void stopServer();

   static QString transactionText(kz::service::KzTransaction_ptr transaction);

protected Q_SLOTS:

   void doBtnStartStop();
   void doBtnPluginPath();
   void doCboSerializationTypeChanged(int index);
   void doServerIsRunning(bool running, kz::service::KzServer * server);
   void doError(const QString & err, kz::service::KzTransaction_ptr transaction);
   void doTransactionFinished(kz::service::KzTransaction_ptr transaction);

};

#endif // _TVL_GENERIC_SERVICES_SERVER_MAIN_DLG_H_
