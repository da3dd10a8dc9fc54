/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_CUSTOMER_SERVICES_H_
#define _SHOP_CUSTOMER_SERVICES_H_

#include "../../entities/include/Customer.gen.h"

namespace sales {
namespace services {
class Order;
} // namespace services
} // namespace sales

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

namespace services {

typedef std::shared_ptr< ::Customer > Customer_ptr;
typedef kz::KzCollection<QString, Customer_ptr> list_of_Customer;
typedef std::shared_ptr<list_of_Customer> list_of_Customer_ptr;

class SHOP_SERVICES_EXPORT Customer_input : public kz::service::JzParameter
{
public:
   Customer_input();
   virtual ~Customer_input();
   QString id;
   Customer_ptr instance;
   list_of_Customer_ptr list;
   kz_query query;
   QStringList columns;
   QStringList relations;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Customer_input);
};

typedef std::shared_ptr<services::Customer_input> Customer_input_ptr;

class SHOP_SERVICES_EXPORT Customer_output : public kz::service::JzParameter
{
public:
   Customer_output();
   virtual ~Customer_output();
   Customer_ptr instance;
   QSqlError error;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Customer_output);
};

typedef std::shared_ptr<services::Customer_output> Customer_output_ptr;

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::Customer_input, kz::service::JzParameter, 0, services_Customer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::Customer_output, kz::service::JzParameter, 0, services_Customer_output)

typedef kz::trait::no_base_class_defined services_Customer_entity_base;

namespace services {

typedef kz::service::KzService< Customer_input, Customer_output > Customer_base_class;

class SHOP_SERVICES_EXPORT Customer_services : public Customer_base_class
{
   KZ_REGISTER_FRIEND_CLASS(services::Customer_services)

public:
   Customer_services();
   virtual ~Customer_services();

protected:
   void fetchById_();

   void save_();

#ifdef _SHOP_SERVICES_MODE_CLIENT
public:
   Customer_ptr fetchById(const QString & id);

   QSqlError save(Customer_ptr & p);

#endif // _SHOP_SERVICES_MODE_CLIENT
};

typedef std::shared_ptr<services::Customer_services> Customer_services_ptr;

class SHOP_SERVICES_EXPORT Customer : public ::kz::JzPersistable
{

   

protected:

   QString m_code;
   std::vector<std::shared_ptr<sales::Order> > m_orders;

public:
   Customer();
   Customer(const QString & id);
   virtual ~Customer();

   QString getcode() const;
   std::vector<std::shared_ptr<sales::Order> > getorders() const;
   std::vector<std::shared_ptr<sales::Order> > & orders();
   const std::vector<std::shared_ptr<sales::Order> > & orders() const;

   void setcode(const QString & val);
   void setorders(const std::vector<std::shared_ptr<sales::Order> > & val);

public:

   static QString relation_orders() { return "orders"; }

};

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::Customer_services, kz::service::JzService, 0, services_Customer_services)

#include "../include/sales_Order.services.gen.h"

#include "../custom/include/Customer.services.h"

#endif // _SHOP_CUSTOMER_SERVICES_H_
