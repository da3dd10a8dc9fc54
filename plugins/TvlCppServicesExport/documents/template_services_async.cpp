@@COMMENT_FILE_CREATED_BY@@

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.services.gen.h"

@@LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC@@

#include <Kzeron_Impl.h>

#define TVL_STR_TRANSACTION_ALREADY_RUNNING "An other transaction is already running"

@@NAMESPACE_BEGIN@@

@@CLASS_NAME@@_services_async::@@CLASS_NAME@@_services_async() : QObject() { ; }

@@CLASS_NAME@@_services_async::~@@CLASS_NAME@@_services_async() { ; }

kz_bool @@CLASS_NAME@@_services_async::fetchById(const @@PRIMARY_KEY_TYPE@@ & id, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::fetchById(@@CLASS_NAME@@_ptr p, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::fetchById(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::fetchAll(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchAll");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::fetchByQuery(const kz_query & query, list_of_@@CLASS_NAME@@_ptr lst, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchByQuery");
   m_pAsyncHelper->start();
   return true;
}
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
kz_bool @@CLASS_NAME@@_services_async::insert(@@CLASS_NAME@@_ptr p, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "insert");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::insert(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "insert");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::update(@@CLASS_NAME@@_ptr p, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "update");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::update(list_of_@@CLASS_NAME@@_ptr lst, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "update");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::save(@@CLASS_NAME@@_ptr p, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "save");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::save(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "save");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::deleteById(const @@PRIMARY_KEY_TYPE@@ & id)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::deleteById(@@CLASS_NAME@@_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::deleteById(list_of_@@CLASS_NAME@@_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::deleteAll()
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteAll");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::deleteByQuery(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteByQuery");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::destroyById(const @@PRIMARY_KEY_TYPE@@ & id)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::destroyById(@@CLASS_NAME@@_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::destroyById(list_of_@@CLASS_NAME@@_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyById");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::destroyAll()
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyAll");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::destroyByQuery(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyByQuery");
   m_pAsyncHelper->start();
   return true;
}
@@#_IF_NOT_IS_READ_ONLY_END_#@@
kz_bool @@CLASS_NAME@@_services_async::executeQuery(const kz_query & query, @@CLASS_NAME@@_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "executeQuery");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::executeQuery(const kz_query & query, list_of_@@CLASS_NAME@@_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "executeQuery");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::callQuery(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "callQuery");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::exist(@@CLASS_NAME@@_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "exist");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::exist(list_of_@@CLASS_NAME@@_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "exist");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::count(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "count");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::isValid(@@CLASS_NAME@@_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "isValid");
   m_pAsyncHelper->start();
   return true;
}

kz_bool @@CLASS_NAME@@_services_async::isValid(list_of_@@CLASS_NAME@@_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   @@CLASS_NAME@@_services_ptr pAsyncService = std::make_shared<@@CLASS_NAME@@_services>();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "isValid");
   m_pAsyncHelper->start();
   return true;
}

void @@CLASS_NAME@@_services_async::doAsyncFinished()
{
   if (! m_pAsyncHelper) { qAssert(false); return; }
   @@CLASS_NAME@@_services_ptr pAsyncService = std::dynamic_pointer_cast<@@CLASS_NAME@@_services>(m_pAsyncHelper->getService());
   if (! pAsyncService) { qAssert(false); return; }
   QString sMethodName = m_pAsyncHelper->getServiceMethodName();
   kz_bool bMessageReturn = pAsyncService->getMessageReturn();
   @@CLASS_NAME@@_output_ptr pOutput = pAsyncService->getOutputParameter();
   Q_EMIT onAsyncFinished(pAsyncService.get(), sMethodName, bMessageReturn, pOutput);
   m_pAsyncHelper->disconnect();
   pAsyncService.reset();
   m_pAsyncHelper.reset();
}

@@NAMESPACE_END@@

#endif // @@BUILD_SERVICES_MODE_CLIENT@@
