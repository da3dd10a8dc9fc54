/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_REF_COUNTRY_SERVICES_H_
#define _SHOP_REF_COUNTRY_SERVICES_H_

#include "../../entities/include/ref_Country.gen.h"

namespace ref {
namespace services {

typedef std::shared_ptr<ref::Country> Country_ptr;
typedef kz::KzCollection<long, Country_ptr> list_of_Country;
typedef std::shared_ptr<list_of_Country> list_of_Country_ptr;

/* -- Service Input Parameters -- */

class SHOP_SERVICES_EXPORT Country_input : public kz::service::JzParameter
{

public:

   Country_input();
   virtual ~Country_input();

   long id; //!< Id to fetch or delete
   Country_ptr instance; //!< Single instance to fetch, insert, update, delete or validate
   list_of_Country_ptr list; //!< List of instances to fetch, insert, update, delete or validate
   kz_query query; //!< Query to execute when fetching, updating or deleting
   QStringList columns; //!< List of columns to fetch or update
   QStringList relations; //!< List of relations to fetch

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Country_input);

};

typedef std::shared_ptr<ref::services::Country_input> Country_input_ptr;

/* -- Service Output Parameters -- */

class SHOP_SERVICES_EXPORT Country_output : public kz::service::JzParameter
{

public:

   Country_output();
   virtual ~Country_output();

   Country_ptr instance; //!< Single instance from server
   list_of_Country_ptr list; //!< List of instances from server
   QSqlError error; //!< If a SQL error occurred, this output parameter is not empty
   kz::KzInvalidValueX invalid; //!< Check if a single instance (or a list of instances) is valid
   kz_query query; //!< Query which contains all results
   long count; //!< Count how many items in database using a query or not
   kz_bool exist; //!< Check if a single instance (or a list of instances) exist in database

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Country_output);

};

typedef std::shared_ptr<ref::services::Country_output> Country_output_ptr;

} // namespace services
} // namespace ref

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(ref::services::Country_input, kz::service::JzParameter, 0, ref_services_Country_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(ref::services::Country_output, kz::service::JzParameter, 0, ref_services_Country_output)

namespace ref {
namespace services {

/* -- Service Definition -- */

typedef kz::service::KzService< Country_input, Country_output > Country_base_class;

class SHOP_SERVICES_EXPORT Country_services : public Country_base_class
{

   KZ_REGISTER_FRIEND_CLASS(ref::services::Country_services)

public:

   Country_services();
   virtual ~Country_services();

protected:

   void fetchById_();
   void fetchAll_();
   void fetchByQuery_();
   void executeQuery_();
   void callQuery_();
   void exist_();
   void count_();
   void isValid_();

#ifdef _SHOP_SERVICES_MODE_CLIENT

public:

   Country_ptr fetchById(const long & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(Country_ptr & p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(list_of_Country_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchAll(list_of_Country_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchByQuery(const kz_query & query, list_of_Country_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError executeQuery(kz_query & query, Country_ptr & p);
   QSqlError executeQuery(kz_query & query, list_of_Country_ptr & lst);
   QSqlError callQuery(kz_query & query);
   kz_bool exist(Country_ptr & p);
   kz_bool exist(list_of_Country_ptr & lst);
   QSqlError count(long & lCount, const kz_query & query = kz_query());
   kz::KzInvalidValueX isValid(Country_ptr & p);
   kz::KzInvalidValueX isValid(list_of_Country_ptr & lst);

#endif // _SHOP_SERVICES_MODE_CLIENT

};

typedef std::shared_ptr<ref::services::Country_services> Country_services_ptr;

} // namespace services
} // namespace ref

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(ref::services::Country_services, kz::service::JzService, 0, ref_services_Country_services)

#endif // _SHOP_REF_COUNTRY_SERVICES_H_
