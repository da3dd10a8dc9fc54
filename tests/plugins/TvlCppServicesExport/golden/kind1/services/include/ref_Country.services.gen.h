/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_REF_COUNTRY_SERVICES_H_
#define _SHOP_REF_COUNTRY_SERVICES_H_

#include "../../entities/include/ref_Country.gen.h"

/* What the project files of shop write:
#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

qmake: $$PWD/../kz/Kzeron.pri $$PWD/../kz/include $$PWD/../kz/lib
CMake: ../kz/
entities: ../entities/ ../../entities/
HEADERS += $$PWD/include/sales_Order.services.gen.h
HEADERS += $$PWD/include/sales_Order.services_async.gen.h
HEADERS += $$PWD/include/Customer.services.gen.h
HEADERS += $$PWD/include/Customer.services_async.gen.h
HEADERS += $$PWD/include/VipCustomer.services.gen.h
HEADERS += $$PWD/include/VipCustomer.services_async.gen.h
HEADERS += $$PWD/include/ref_Country.services.gen.h
HEADERS += $$PWD/include/ref_Country.services_async.gen.h

HEADERS += $$PWD/custom/include/sales_Order.services.h
HEADERS += $$PWD/custom/include/Customer.services.h
HEADERS += $$PWD/custom/include/VipCustomer.services.h
HEADERS += $$PWD/custom/include/ref_Country.services.h

contains(DEFINES, _KZ_UNITY_BUILD) {

SOURCES += $$PWD/src/shop_all.services.gen.cpp

} else {

SOURCES += $$PWD/src/sales_Order.services.gen.cpp
SOURCES += $$PWD/src/sales_Order.services_async.gen.cpp
SOURCES += $$PWD/src/Customer.services.gen.cpp
SOURCES += $$PWD/src/Customer.services_async.gen.cpp
SOURCES += $$PWD/src/VipCustomer.services.gen.cpp
SOURCES += $$PWD/src/VipCustomer.services_async.gen.cpp
SOURCES += $$PWD/src/ref_Country.services.gen.cpp
SOURCES += $$PWD/src/ref_Country.services_async.gen.cpp

SOURCES += $$PWD/custom/src/sales_Order.services.cpp
SOURCES += $$PWD/custom/src/Customer.services.cpp
SOURCES += $$PWD/custom/src/VipCustomer.services.cpp
SOURCES += $$PWD/custom/src/ref_Country.services.cpp

} # contains(DEFINES, _KZ_UNITY_BUILD)
set(SHOP_SERVICES_HEADERS
    ../include/shop_precompiled_header.services.gen.h
    ../include/shop_export.services.gen.h
    ../include/shop_plugin.services.gen.h
    ../include/plugin_interface.h
    ../include/sales_Order.services.gen.h
    ../include/sales_Order.services_async.gen.h
    ../include/Customer.services.gen.h
    ../include/Customer.services_async.gen.h
    ../include/VipCustomer.services.gen.h
    ../include/VipCustomer.services_async.gen.h
    ../include/ref_Country.services.gen.h
    ../include/ref_Country.services_async.gen.h
    ../custom/include/sales_Order.services.h
    ../custom/include/Customer.services.h
    ../custom/include/VipCustomer.services.h
    ../custom/include/ref_Country.services.h
   )
if(_KZ_UNITY_BUILD)

   set(SHOP_SERVICES_SRCS ../src/shop_all.services.gen.cpp)

else() # _KZ_UNITY_BUILD

   set(SHOP_SERVICES_SRCS
       ../src/sales_Order.services.gen.cpp
       ../src/sales_Order.services_async.gen.cpp
       ../src/Customer.services.gen.cpp
       ../src/Customer.services_async.gen.cpp
       ../src/VipCustomer.services.gen.cpp
       ../src/VipCustomer.services_async.gen.cpp
       ../src/ref_Country.services.gen.cpp
       ../src/ref_Country.services_async.gen.cpp
       ../custom/src/sales_Order.services.cpp
       ../custom/src/Customer.services.cpp
       ../custom/src/VipCustomer.services.cpp
       ../custom/src/ref_Country.services.cpp
       ../src/shop_main.services.gen.cpp
       ../src/shop_plugin.services.gen.cpp
      )

endif() # _KZ_UNITY_BUILD
#include "../include/sales_Order.services.gen.h"
#include "../include/sales_Order.services_async.gen.h"
#include "../include/Customer.services.gen.h"
#include "../include/Customer.services_async.gen.h"
#include "../include/VipCustomer.services.gen.h"
#include "../include/VipCustomer.services_async.gen.h"
#include "../include/ref_Country.services.gen.h"
#include "../include/ref_Country.services_async.gen.h"

#include "../src/sales_Order.services.gen.cpp"
#include "../src/sales_Order.services_async.gen.cpp"
#include "../src/Customer.services.gen.cpp"
#include "../src/Customer.services_async.gen.cpp"
#include "../src/VipCustomer.services.gen.cpp"
#include "../src/VipCustomer.services_async.gen.cpp"
#include "../src/ref_Country.services.gen.cpp"
#include "../src/ref_Country.services_async.gen.cpp"

#include "../custom/src/sales_Order.services.cpp"
#include "../custom/src/Customer.services.cpp"
#include "../custom/src/VipCustomer.services.cpp"
#include "../custom/src/ref_Country.services.cpp"

#include "../src/shop_main.services.gen.cpp"
#include "../src/shop_plugin.services.gen.cpp"

*/

namespace ref {
namespace services {

typedef std::shared_ptr< ::ref::Country > Country_ptr;
typedef kz::KzCollection<long, Country_ptr> list_of_Country;
typedef std::shared_ptr<list_of_Country> list_of_Country_ptr;

class SHOP_SERVICES_EXPORT Country_input : public kz::service::JzParameter
{
public:
   Country_input();
   virtual ~Country_input();
   long id;
   Country_ptr instance;
   list_of_Country_ptr list;
   kz_query query;
   QStringList columns;
   QStringList relations;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Country_input);
};

typedef std::shared_ptr<ref::services::Country_input> Country_input_ptr;

class SHOP_SERVICES_EXPORT Country_output : public kz::service::JzParameter
{
public:
   Country_output();
   virtual ~Country_output();
   Country_ptr instance;
   QSqlError error;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Country_output);
};

typedef std::shared_ptr<ref::services::Country_output> Country_output_ptr;

} // namespace services
} // namespace ref

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(ref::services::Country_input, kz::service::JzParameter, 0, ref_services_Country_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(ref::services::Country_output, kz::service::JzParameter, 0, ref_services_Country_output)

typedef kz::trait::no_base_class_defined ref_services_Country_entity_base;

namespace ref {
namespace services {

typedef kz::service::KzService< Country_input, Country_output > Country_base_class;

class SHOP_SERVICES_EXPORT Country_services : public Country_base_class
{
   KZ_REGISTER_FRIEND_CLASS(ref::services::Country_services)

public:
   Country_services();
   virtual ~Country_services();

protected:
   void fetchById_();

#ifdef _SHOP_SERVICES_MODE_CLIENT
public:
   Country_ptr fetchById(const long & id);

#endif // _SHOP_SERVICES_MODE_CLIENT
};

typedef std::shared_ptr<ref::services::Country_services> Country_services_ptr;

class SHOP_SERVICES_EXPORT Country : public ::kz::JzPersistable
{

   

protected:

   long m_id;
   QString m_name;

public:
   Country();
   Country(const long & id);
   virtual ~Country();

   long getid() const;
   QString getname() const;

   void setid(const long & val);
   void setname(const QString & val);

};

} // namespace services
} // namespace ref

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(ref::services::Country_services, kz::service::JzService, 0, ref_services_Country_services)

#include "../custom/include/ref_Country.services.h"

#endif // _SHOP_REF_COUNTRY_SERVICES_H_
