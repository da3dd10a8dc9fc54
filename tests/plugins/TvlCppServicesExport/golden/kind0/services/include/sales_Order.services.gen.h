/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_SALES_ORDER_SERVICES_H_
#define _SHOP_SALES_ORDER_SERVICES_H_

#include "../../entities/include/sales_Order.gen.h"

namespace sales {
namespace services {

typedef std::shared_ptr<sales::Order> Order_ptr;
typedef kz::KzCollection<long, Order_ptr> list_of_Order;
typedef std::shared_ptr<list_of_Order> list_of_Order_ptr;

/* -- Service Input Parameters -- */

class SHOP_SERVICES_EXPORT Order_input : public kz::service::JzParameter
{

public:

   Order_input();
   virtual ~Order_input();

   long id; //!< Id to fetch or delete
   Order_ptr instance; //!< Single instance to fetch, insert, update, delete or validate
   list_of_Order_ptr list; //!< List of instances to fetch, insert, update, delete or validate
   kz_query query; //!< Query to execute when fetching, updating or deleting
   QStringList columns; //!< List of columns to fetch or update
   QStringList relations; //!< List of relations to fetch

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Order_input);

};

typedef std::shared_ptr<sales::services::Order_input> Order_input_ptr;

/* -- Service Output Parameters -- */

class SHOP_SERVICES_EXPORT Order_output : public kz::service::JzParameter
{

public:

   Order_output();
   virtual ~Order_output();

   Order_ptr instance; //!< Single instance from server
   list_of_Order_ptr list; //!< List of instances from server
   QSqlError error; //!< If a SQL error occurred, this output parameter is not empty
   kz::KzInvalidValueX invalid; //!< Check if a single instance (or a list of instances) is valid
   kz_query query; //!< Query which contains all results
   long count; //!< Count how many items in database using a query or not
   kz_bool exist; //!< Check if a single instance (or a list of instances) exist in database

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Order_output);

};

typedef std::shared_ptr<sales::services::Order_output> Order_output_ptr;

} // namespace services
} // namespace sales

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(sales::services::Order_input, kz::service::JzParameter, 3, sales_services_Order_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(sales::services::Order_output, kz::service::JzParameter, 3, sales_services_Order_output)

namespace sales {
namespace services {

/* -- Service Definition -- */

typedef kz::service::KzService< Order_input, Order_output > Order_base_class;

class SHOP_SERVICES_EXPORT Order_services : public Order_base_class
{

   KZ_REGISTER_FRIEND_CLASS(sales::services::Order_services)

public:

   Order_services();
   virtual ~Order_services();

protected:

   void fetchById_();
   void fetchAll_();
   void fetchByQuery_();
   void insert_();
   void update_();
   void save_();
   void deleteById_();
   void deleteAll_();
   void deleteByQuery_();
   void destroyById_();
   void destroyAll_();
   void destroyByQuery_();
   void executeQuery_();
   void callQuery_();
   void exist_();
   void count_();
   void isValid_();

#ifdef _SHOP_SERVICES_MODE_CLIENT

public:

   Order_ptr fetchById(const long & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(Order_ptr & p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(list_of_Order_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchAll(list_of_Order_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchByQuery(const kz_query & query, list_of_Order_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError insert(Order_ptr & p, const QStringList & relations = QStringList());
   QSqlError insert(list_of_Order_ptr & lst, const QStringList & relations = QStringList());
   QSqlError update(Order_ptr & p, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError update(list_of_Order_ptr & lst, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError save(Order_ptr & p, const QStringList & relations = QStringList());
   QSqlError save(list_of_Order_ptr & lst, const QStringList & relations = QStringList());
   QSqlError deleteById(const long & id);
   QSqlError deleteById(Order_ptr & p);
   QSqlError deleteById(list_of_Order_ptr & lst);
   QSqlError deleteAll();
   QSqlError deleteByQuery(const kz_query & query);
   QSqlError destroyById(const long & id);
   QSqlError destroyById(Order_ptr & p);
   QSqlError destroyById(list_of_Order_ptr & lst);
   QSqlError destroyAll();
   QSqlError destroyByQuery(const kz_query & query);
   QSqlError executeQuery(kz_query & query, Order_ptr & p);
   QSqlError executeQuery(kz_query & query, list_of_Order_ptr & lst);
   QSqlError callQuery(kz_query & query);
   kz_bool exist(Order_ptr & p);
   kz_bool exist(list_of_Order_ptr & lst);
   QSqlError count(long & lCount, const kz_query & query = kz_query());
   kz::KzInvalidValueX isValid(Order_ptr & p);
   kz::KzInvalidValueX isValid(list_of_Order_ptr & lst);

#endif // _SHOP_SERVICES_MODE_CLIENT

};

typedef std::shared_ptr<sales::services::Order_services> Order_services_ptr;

} // namespace services
} // namespace sales

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(sales::services::Order_services, kz::service::JzService, 3, sales_services_Order_services)

#endif // _SHOP_SALES_ORDER_SERVICES_H_
