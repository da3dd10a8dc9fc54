/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_SALES_ORDER_SERVICES_H_
#define _SHOP_SALES_ORDER_SERVICES_H_

#include "../../entities/include/sales_Order.gen.h"

class Customer;

namespace sales {
namespace services {
class Order;
} // namespace services
} // namespace sales

namespace kz {
namespace dao {
namespace detail {

template <>
struct KzDao_Trigger<sales::Order>;

} // namespace detail
} // namespace dao
} // namespace kz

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

namespace sales {
namespace services {

typedef std::shared_ptr< ::sales::Order > Order_ptr;
typedef kz::KzCollection<long, Order_ptr> list_of_Order;
typedef std::shared_ptr<list_of_Order> list_of_Order_ptr;

class SHOP_SERVICES_EXPORT Order_input : public kz::service::JzParameter
{
public:
   Order_input();
   virtual ~Order_input();
   long id;
   Order_ptr instance;
   list_of_Order_ptr list;
   kz_query query;
   QStringList columns;
   QStringList relations;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Order_input);
};

typedef std::shared_ptr<sales::services::Order_input> Order_input_ptr;

class SHOP_SERVICES_EXPORT Order_output : public kz::service::JzParameter
{
public:
   Order_output();
   virtual ~Order_output();
   Order_ptr instance;
   QSqlError error;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(Order_output);
};

typedef std::shared_ptr<sales::services::Order_output> Order_output_ptr;

} // namespace services
} // namespace sales

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(sales::services::Order_input, kz::service::JzParameter, 3, sales_services_Order_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(sales::services::Order_output, kz::service::JzParameter, 3, sales_services_Order_output)

typedef kz::trait::no_base_class_defined sales_services_Order_entity_base;

namespace sales {
namespace services {

typedef kz::service::KzService< Order_input, Order_output > Order_base_class;

class SHOP_SERVICES_EXPORT Order_services : public Order_base_class
{
   KZ_REGISTER_FRIEND_CLASS(sales::services::Order_services)

public:
   Order_services();
   virtual ~Order_services();

protected:
   void fetchById_();

   void save_();

#ifdef _SHOP_SERVICES_MODE_CLIENT
public:
   Order_ptr fetchById(const long & id);

   QSqlError save(Order_ptr & p);

#endif // _SHOP_SERVICES_MODE_CLIENT
};

typedef std::shared_ptr<sales::services::Order_services> Order_services_ptr;

/*!
 * \brief Orders * / placed
by customers
 */
class SHOP_SERVICES_EXPORT Order : public ::kz::JzPersistable
{
   friend struct kz::dao::detail::KzDao_Trigger<sales::Order>;
   

protected:

   long m_id;
   QString m_note;
   boost::optional<int> m_quantity; //!< How many */ ordered in units
   std::shared_ptr<Customer> m_customer;

public:
   Order();
   Order(const long & id);
   virtual ~Order();

   long getid() const;
   QString getnote() const;
   int getquantity() const;
   boost::optional<int> getquantity_() const;
   std::shared_ptr<Customer> getcustomer() const;

   void setid(const long & val);
   void setnote(const QString & val);
   void setquantity(const boost::optional<int> & val);
   void setcustomer(const std::shared_ptr<Customer> & val);

public:

   static QString relation_customer() { return "customer"; }

protected:

   // The following triggers methods must be implemented in a custom code
   virtual void onBeforeInsert(kz::dao::detail::JzDao_Helper * dao);
   virtual void onAfterUpdate(kz::dao::detail::JzDao_Helper * dao);
};

} // namespace services
} // namespace sales

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(sales::services::Order_services, kz::service::JzService, 3, sales_services_Order_services)

#include "../include/Customer.services.gen.h"

#include "../custom/include/sales_Order.services.h"

#endif // _SHOP_SALES_ORDER_SERVICES_H_
