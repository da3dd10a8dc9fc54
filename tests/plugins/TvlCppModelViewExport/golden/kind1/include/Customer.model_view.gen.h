/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

/* Project-file names:
shop SHOP
#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

<root>/kz/Kzeron.pri <root>/kz/include <root>/kz/lib
HEADERS += $$PWD/include/sales_Order.model_view.gen.h
HEADERS += $$PWD/include/Customer.model_view.gen.h
HEADERS += $$PWD/include/VipCustomer.model_view.gen.h
HEADERS += $$PWD/include/ref_Country.model_view.gen.h

HEADERS += $$PWD/custom/include/sales_Order.model_view.h
HEADERS += $$PWD/custom/include/Customer.model_view.h
HEADERS += $$PWD/custom/include/VipCustomer.model_view.h
HEADERS += $$PWD/custom/include/ref_Country.model_view.h

contains(DEFINES, _KZ_UNITY_BUILD) {

SOURCES += $$PWD/src/shop_all.model_view.gen.cpp

} else {

SOURCES += $$PWD/src/sales_Order.model_view.gen.cpp
SOURCES += $$PWD/src/Customer.model_view.gen.cpp
SOURCES += $$PWD/src/VipCustomer.model_view.gen.cpp
SOURCES += $$PWD/src/ref_Country.model_view.gen.cpp

SOURCES += $$PWD/custom/src/sales_Order.model_view.cpp
SOURCES += $$PWD/custom/src/Customer.model_view.cpp
SOURCES += $$PWD/custom/src/VipCustomer.model_view.cpp
SOURCES += $$PWD/custom/src/ref_Country.model_view.cpp

} # contains(DEFINES, _KZ_UNITY_BUILD)
#include "../include/sales_Order.model_view.gen.h"
#include "../include/Customer.model_view.gen.h"
#include "../include/VipCustomer.model_view.gen.h"
#include "../include/ref_Country.model_view.gen.h"

../entities/

#################################################################################################
## File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! ##
#################################################################################################

set(SHOP_MODEL_HEADERS
    ./include/shop_precompiled_header.model_view.gen.h
    ./include/shop_export.model_view.gen.h
    ./include/sales_Order.model_view.gen.h
    ./include/Customer.model_view.gen.h
    ./include/VipCustomer.model_view.gen.h
    ./include/ref_Country.model_view.gen.h
    ./custom/include/sales_Order.model_view.h
    ./custom/include/Customer.model_view.h
    ./custom/include/VipCustomer.model_view.h
    ./custom/include/ref_Country.model_view.h
   )
if(_KZ_UNITY_BUILD)

   set(SHOP_MODEL_SRCS ./src/shop_all.model_view.gen.cpp)

else() # _KZ_UNITY_BUILD

   set(SHOP_MODEL_SRCS
       ./src/sales_Order.model_view.gen.cpp
       ./src/Customer.model_view.gen.cpp
       ./src/VipCustomer.model_view.gen.cpp
       ./src/ref_Country.model_view.gen.cpp
       ./custom/src/sales_Order.model_view.cpp
       ./custom/src/Customer.model_view.cpp
       ./custom/src/VipCustomer.model_view.cpp
       ./custom/src/ref_Country.model_view.cpp
       ./src/shop_main.model_view.gen.cpp
      )

endif() # _KZ_UNITY_BUILD
<root>/kz/
#include "../src/sales_Order.model_view.gen.cpp"
#include "../src/Customer.model_view.gen.cpp"
#include "../src/VipCustomer.model_view.gen.cpp"
#include "../src/ref_Country.model_view.gen.cpp"

#include "../custom/src/sales_Order.model_view.cpp"
#include "../custom/src/Customer.model_view.cpp"
#include "../custom/src/VipCustomer.model_view.cpp"
#include "../custom/src/ref_Country.model_view.cpp"

#include "../src/shop_main.model_view.gen.cpp"

  
#include "../../include/Customer.model_view.gen.h"

#include "../custom/include/Customer.model_view.h"

*/

#if 0 // registration names

KZ_PERSISTABLE_HPP(Customer)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_MODEL_VIEW(model_view::Customer, kz::trait::no_base_class_defined, 0, model_view_Customer)
KZ_REGISTER_PRIMARY_KEY(Customer, QString)

Other bases: kz::JzPersistable / kz::KzPersistable / QObject, public kz::JzPersistable
#endif // registration names

#ifndef _SHOP_CUSTOMER_MODEL_VIEW_H_
#define _SHOP_CUSTOMER_MODEL_VIEW_H_

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../../entities/include/Customer.gen.h"

namespace sales {
namespace model_view {
class Order;
} // namespace model_view
} // namespace sales

namespace model_view {

typedef kz::KzModel<Customer> Customer_model_base_class;

class SHOP_MODEL_VIEW_EXPORT Customer_model : public Customer_model_base_class
{

   Q_OBJECT
   
   
   

public:

   Customer_model(QObject * parent = 0);
   virtual ~Customer_model();

   // model_view::Customer model_view_Customer Customer
   // version 0, key type QString read by getcode()

   // rows may be written

   Q_INVOKABLE QObject * orders(int row, bool bLoadFromDatabase = false, const QString & sAppendRelations = QString());

   /* List of properties exposed by the model (1) :
      - code
   */

protected:

   virtual void syncNestedModel(int row, const QStringList & relation);
   virtual void syncAllNestedModel(const QStringList & relation);

};

// A row class with the entity's members, in a namespace of its own so that
// the entity's class keeps its name in the model's code.
namespace row {

class SHOP_MODEL_VIEW_EXPORT Customer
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

} // namespace row

} // namespace model_view

#endif // _SHOP_CUSTOMER_MODEL_VIEW_H_
