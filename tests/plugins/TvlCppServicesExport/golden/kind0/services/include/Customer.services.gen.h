/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_CUSTOMER_SERVICES_H_
#define _SHOP_CUSTOMER_SERVICES_H_

#include "../../entities/include/Customer.gen.h"

namespace services {

typedef std::shared_ptr<Customer> Customer_ptr;
typedef kz::KzCollection<QString, Customer_ptr> list_of_Customer;
typedef std::shared_ptr<list_of_Customer> list_of_Customer_ptr;

/* -- Service Input Parameters -- */

class SHOP_SERVICES_EXPORT Customer_input : public kz::service::JzParameter
{

public:

   Customer_input();
   virtual ~Customer_input();

   QString id; //!< Id to fetch or delete
   Customer_ptr instance; //!< Single instance to fetch, insert, update, delete or validate
   list_of_Customer_ptr list; //!< List of instances to fetch, insert, update, delete or validate
   kz_query query; //!< Query to execute when fetching, updating or deleting
   QStringList columns; //!< List of columns to fetch or update
   QStringList relations; //!< List of relations to fetch

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Customer_input);

};

typedef std::shared_ptr<services::Customer_input> Customer_input_ptr;

/* -- Service Output Parameters -- */

class SHOP_SERVICES_EXPORT Customer_output : public kz::service::JzParameter
{

public:

   Customer_output();
   virtual ~Customer_output();

   Customer_ptr instance; //!< Single instance from server
   list_of_Customer_ptr list; //!< List of instances from server
   QSqlError error; //!< If a SQL error occurred, this output parameter is not empty
   kz::KzInvalidValueX invalid; //!< Check if a single instance (or a list of instances) is valid
   kz_query query; //!< Query which contains all results
   long count; //!< Count how many items in database using a query or not
   kz_bool exist; //!< Check if a single instance (or a list of instances) exist in database

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Customer_output);

};

typedef std::shared_ptr<services::Customer_output> Customer_output_ptr;

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::Customer_input, kz::service::JzParameter, 0, services_Customer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::Customer_output, kz::service::JzParameter, 0, services_Customer_output)

namespace services {

/* -- Service Definition -- */

typedef kz::service::KzService< Customer_input, Customer_output > Customer_base_class;

class SHOP_SERVICES_EXPORT Customer_services : public Customer_base_class
{

   KZ_REGISTER_FRIEND_CLASS(services::Customer_services)

public:

   Customer_services();
   virtual ~Customer_services();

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

   Customer_ptr fetchById(const QString & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(Customer_ptr & p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(list_of_Customer_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchAll(list_of_Customer_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchByQuery(const kz_query & query, list_of_Customer_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError insert(Customer_ptr & p, const QStringList & relations = QStringList());
   QSqlError insert(list_of_Customer_ptr & lst, const QStringList & relations = QStringList());
   QSqlError update(Customer_ptr & p, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError update(list_of_Customer_ptr & lst, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError save(Customer_ptr & p, const QStringList & relations = QStringList());
   QSqlError save(list_of_Customer_ptr & lst, const QStringList & relations = QStringList());
   QSqlError deleteById(const QString & id);
   QSqlError deleteById(Customer_ptr & p);
   QSqlError deleteById(list_of_Customer_ptr & lst);
   QSqlError deleteAll();
   QSqlError deleteByQuery(const kz_query & query);
   QSqlError destroyById(const QString & id);
   QSqlError destroyById(Customer_ptr & p);
   QSqlError destroyById(list_of_Customer_ptr & lst);
   QSqlError destroyAll();
   QSqlError destroyByQuery(const kz_query & query);
   QSqlError executeQuery(kz_query & query, Customer_ptr & p);
   QSqlError executeQuery(kz_query & query, list_of_Customer_ptr & lst);
   QSqlError callQuery(kz_query & query);
   kz_bool exist(Customer_ptr & p);
   kz_bool exist(list_of_Customer_ptr & lst);
   QSqlError count(long & lCount, const kz_query & query = kz_query());
   kz::KzInvalidValueX isValid(Customer_ptr & p);
   kz::KzInvalidValueX isValid(list_of_Customer_ptr & lst);

#endif // _SHOP_SERVICES_MODE_CLIENT

};

typedef std::shared_ptr<services::Customer_services> Customer_services_ptr;

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::Customer_services, kz::service::JzService, 0, services_Customer_services)

#endif // _SHOP_CUSTOMER_SERVICES_H_
