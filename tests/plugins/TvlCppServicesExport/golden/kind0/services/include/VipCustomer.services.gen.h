/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_VIPCUSTOMER_SERVICES_H_
#define _SHOP_VIPCUSTOMER_SERVICES_H_

#include "../../entities/include/VipCustomer.gen.h"

namespace services {

typedef std::shared_ptr<VipCustomer> VipCustomer_ptr;
typedef kz::KzCollection<QString, VipCustomer_ptr> list_of_VipCustomer;
typedef std::shared_ptr<list_of_VipCustomer> list_of_VipCustomer_ptr;

/* -- Service Input Parameters -- */

class SHOP_SERVICES_EXPORT VipCustomer_input : public kz::service::JzParameter
{

public:

   VipCustomer_input();
   virtual ~VipCustomer_input();

   QString id; //!< Id to fetch or delete
   VipCustomer_ptr instance; //!< Single instance to fetch, insert, update, delete or validate
   list_of_VipCustomer_ptr list; //!< List of instances to fetch, insert, update, delete or validate
   kz_query query; //!< Query to execute when fetching, updating or deleting
   QStringList columns; //!< List of columns to fetch or update
   QStringList relations; //!< List of relations to fetch

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(VipCustomer_input);

};

typedef std::shared_ptr<services::VipCustomer_input> VipCustomer_input_ptr;

/* -- Service Output Parameters -- */

class SHOP_SERVICES_EXPORT VipCustomer_output : public kz::service::JzParameter
{

public:

   VipCustomer_output();
   virtual ~VipCustomer_output();

   VipCustomer_ptr instance; //!< Single instance from server
   list_of_VipCustomer_ptr list; //!< List of instances from server
   QSqlError error; //!< If a SQL error occurred, this output parameter is not empty
   kz::KzInvalidValueX invalid; //!< Check if a single instance (or a list of instances) is valid
   kz_query query; //!< Query which contains all results
   long count; //!< Count how many items in database using a query or not
   kz_bool exist; //!< Check if a single instance (or a list of instances) exist in database

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(VipCustomer_output);

};

typedef std::shared_ptr<services::VipCustomer_output> VipCustomer_output_ptr;

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::VipCustomer_input, kz::service::JzParameter, 0, services_VipCustomer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::VipCustomer_output, kz::service::JzParameter, 0, services_VipCustomer_output)

namespace services {

/* -- Service Definition -- */

typedef kz::service::KzService< VipCustomer_input, VipCustomer_output > VipCustomer_base_class;

class SHOP_SERVICES_EXPORT VipCustomer_services : public VipCustomer_base_class
{

   KZ_REGISTER_FRIEND_CLASS(services::VipCustomer_services)

public:

   VipCustomer_services();
   virtual ~VipCustomer_services();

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

   VipCustomer_ptr fetchById(const QString & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(VipCustomer_ptr & p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(list_of_VipCustomer_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchAll(list_of_VipCustomer_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchByQuery(const kz_query & query, list_of_VipCustomer_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError insert(VipCustomer_ptr & p, const QStringList & relations = QStringList());
   QSqlError insert(list_of_VipCustomer_ptr & lst, const QStringList & relations = QStringList());
   QSqlError update(VipCustomer_ptr & p, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError update(list_of_VipCustomer_ptr & lst, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError save(VipCustomer_ptr & p, const QStringList & relations = QStringList());
   QSqlError save(list_of_VipCustomer_ptr & lst, const QStringList & relations = QStringList());
   QSqlError deleteById(const QString & id);
   QSqlError deleteById(VipCustomer_ptr & p);
   QSqlError deleteById(list_of_VipCustomer_ptr & lst);
   QSqlError deleteAll();
   QSqlError deleteByQuery(const kz_query & query);
   QSqlError destroyById(const QString & id);
   QSqlError destroyById(VipCustomer_ptr & p);
   QSqlError destroyById(list_of_VipCustomer_ptr & lst);
   QSqlError destroyAll();
   QSqlError destroyByQuery(const kz_query & query);
   QSqlError executeQuery(kz_query & query, VipCustomer_ptr & p);
   QSqlError executeQuery(kz_query & query, list_of_VipCustomer_ptr & lst);
   QSqlError callQuery(kz_query & query);
   kz_bool exist(VipCustomer_ptr & p);
   kz_bool exist(list_of_VipCustomer_ptr & lst);
   QSqlError count(long & lCount, const kz_query & query = kz_query());
   kz::KzInvalidValueX isValid(VipCustomer_ptr & p);
   kz::KzInvalidValueX isValid(list_of_VipCustomer_ptr & lst);

#endif // _SHOP_SERVICES_MODE_CLIENT

};

typedef std::shared_ptr<services::VipCustomer_services> VipCustomer_services_ptr;

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::VipCustomer_services, kz::service::JzService, 0, services_VipCustomer_services)

#endif // _SHOP_VIPCUSTOMER_SERVICES_H_
