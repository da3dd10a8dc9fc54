/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifdef _SHOP_SERVICES_MODE_CLIENT

#ifndef _SHOP_SALES_ORDER_SERVICES_H_ASYNC_
#define _SHOP_SALES_ORDER_SERVICES_H_ASYNC_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.services.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../include/sales_Order.services.gen.h"

namespace sales {
namespace services {

// Lets client code start sales::Order database services and receive their results later through a
// Qt signal. The overloads follow the blocking client methods of Order_services, but a call's
// kz_bool return value carries no service result. Results travel in the Order_output handed to
// onAsyncFinished, so a receiver has to be connected before the outcome can be seen. The shared
// helper member connects the start of a call with its completion. The class exists only when
// _SHOP_SERVICES_MODE_CLIENT is defined, so server builds cannot refer to it.
class SHOP_SERVICES_EXPORT Order_services_async : public QObject
{

   Q_OBJECT

protected:

   kz::service::KzClientAsync_ptr m_pAsyncHelper; //!< Helper class to execute services in async mode (without blocking UI waiting for a reply from server)

public:

   Order_services_async();
   virtual ~Order_services_async();

   kz_bool fetchById(const long & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   // The pointer is taken by value, unlike the reference in Order_services::fetchById(), so the
   // caller's own variable cannot be made to point to another object. Read the fetched item from
   // pOutput->instance in the signal.
   kz_bool fetchById(Order_ptr p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchById(list_of_Order_ptr lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchAll(list_of_Order_ptr lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchByQuery(const kz_query & query, list_of_Order_ptr lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool insert(Order_ptr p, const QStringList & relations = QStringList());
   kz_bool insert(list_of_Order_ptr lst, const QStringList & relations = QStringList());
   kz_bool update(Order_ptr p, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool update(list_of_Order_ptr lst, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool save(Order_ptr p, const QStringList & relations = QStringList());
   kz_bool save(list_of_Order_ptr lst, const QStringList & relations = QStringList());
   kz_bool deleteById(const long & id);
   kz_bool deleteById(Order_ptr p);
   kz_bool deleteById(list_of_Order_ptr lst);
   kz_bool deleteAll();
   kz_bool deleteByQuery(const kz_query & query);
   kz_bool destroyById(const long & id);
   kz_bool destroyById(Order_ptr p);
   kz_bool destroyById(list_of_Order_ptr lst);
   kz_bool destroyAll();
   kz_bool destroyByQuery(const kz_query & query);
   // The query is const here, while the blocking version writes the executed query back into its
   // argument. A caller that needs it has to look at pOutput->query.
   kz_bool executeQuery(const kz_query & query, Order_ptr p);
   kz_bool executeQuery(const kz_query & query, list_of_Order_ptr lst);
   kz_bool callQuery(const kz_query & query);
   kz_bool exist(Order_ptr p);
   kz_bool exist(list_of_Order_ptr lst);
   // There is no lCount argument to fill, so the number is delivered as pOutput->count.
   kz_bool count(const kz_query & query = kz_query());
   kz_bool isValid(Order_ptr p);
   kz_bool isValid(list_of_Order_ptr lst);

Q_SIGNALS:

   // One signal serves all the services, so a receiver tells calls apart by sMethodName.
   void onAsyncFinished(Order_services * pService, const QString & sMethodName, kz_bool bMessageReturn, Order_output_ptr pOutput);

protected Q_SLOTS:

   void doAsyncFinished();

};

typedef std::shared_ptr<sales::services::Order_services_async> Order_services_async_ptr;

} // namespace services
} // namespace sales

#endif // _SHOP_SALES_ORDER_SERVICES_H_ASYNC_

#endif // _SHOP_SERVICES_MODE_CLIENT
