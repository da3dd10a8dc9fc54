/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_VIPCUSTOMER_SERVICES_H_
#define _SHOP_VIPCUSTOMER_SERVICES_H_

#include "../../entities/include/VipCustomer.gen.h"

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

typedef std::shared_ptr< ::VipCustomer > VipCustomer_ptr;
typedef kz::KzCollection<QString, VipCustomer_ptr> list_of_VipCustomer;
typedef std::shared_ptr<list_of_VipCustomer> list_of_VipCustomer_ptr;

class SHOP_SERVICES_EXPORT VipCustomer_input : public kz::service::JzParameter
{
public:
   VipCustomer_input();
   virtual ~VipCustomer_input();
   QString id;
   VipCustomer_ptr instance;
   list_of_VipCustomer_ptr list;
   kz_query query;
   QStringList columns;
   QStringList relations;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(VipCustomer_input);
};

typedef std::shared_ptr<services::VipCustomer_input> VipCustomer_input_ptr;

class SHOP_SERVICES_EXPORT VipCustomer_output : public kz::service::JzParameter
{
public:
   VipCustomer_output();
   virtual ~VipCustomer_output();
   VipCustomer_ptr instance;
   QSqlError error;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(VipCustomer_output);
};

typedef std::shared_ptr<services::VipCustomer_output> VipCustomer_output_ptr;

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::VipCustomer_input, kz::service::JzParameter, 0, services_VipCustomer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::VipCustomer_output, kz::service::JzParameter, 0, services_VipCustomer_output)

typedef Customer services_VipCustomer_entity_base;

namespace services {

typedef kz::service::KzService< VipCustomer_input, VipCustomer_output > VipCustomer_base_class;

class SHOP_SERVICES_EXPORT VipCustomer_services : public VipCustomer_base_class
{
   KZ_REGISTER_FRIEND_CLASS(services::VipCustomer_services)

public:
   VipCustomer_services();
   virtual ~VipCustomer_services();

protected:
   void fetchById_();

   void save_();

#ifdef _SHOP_SERVICES_MODE_CLIENT
public:
   VipCustomer_ptr fetchById(const QString & id);

   QSqlError save(VipCustomer_ptr & p);

#endif // _SHOP_SERVICES_MODE_CLIENT
};

typedef std::shared_ptr<services::VipCustomer_services> VipCustomer_services_ptr;

class SHOP_SERVICES_EXPORT VipCustomer : public ::Customer
{

   

protected:

   int m_level;

public:
   VipCustomer();
   VipCustomer(const QString & id);
   virtual ~VipCustomer();

   int getlevel() const;

   void setlevel(const int & val);

};

} // namespace services

KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_SERVICES(services::VipCustomer_services, kz::service::JzService, 0, services_VipCustomer_services)

#include "../custom/include/VipCustomer.services.h"

#endif // _SHOP_VIPCUSTOMER_SERVICES_H_
