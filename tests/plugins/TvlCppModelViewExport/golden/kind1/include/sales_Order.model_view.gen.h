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

  
#include "../../include/sales_Order.model_view.gen.h"

#include "../custom/include/sales_Order.model_view.h"

*/

#if 0 // registration names

KZ_PERSISTABLE_HPP(sales::Order)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_MODEL_VIEW(sales::model_view::Order, kz::trait::no_base_class_defined, 3, sales_model_view_Order)

namespace kz {
namespace dao {
namespace detail {

template <>
struct KzDao_Trigger<sales::Order>
{

   static inline void onBeforeFetch(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { Q_UNUSED(t); Q_UNUSED(dao); }
   static inline void onAfterFetch(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { Q_UNUSED(t); Q_UNUSED(dao); }
   static inline void onBeforeInsert(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { if (t) { t->onBeforeInsert(dao); } }
   static inline void onAfterInsert(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { Q_UNUSED(t); Q_UNUSED(dao); }
   static inline void onBeforeUpdate(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { Q_UNUSED(t); Q_UNUSED(dao); }
   static inline void onAfterUpdate(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { if (t) { t->onAfterUpdate(dao); } }
   static inline void onBeforeDelete(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { Q_UNUSED(t); Q_UNUSED(dao); }
   static inline void onAfterDelete(sales::Order * t, kz::dao::detail::JzDao_Helper * dao)  { Q_UNUSED(t); Q_UNUSED(dao); }

};

} // namespace detail
} // namespace dao
} // namespace kz
Other bases: kz::JzPersistable / kz::KzPersistable / QObject, public kz::JzPersistable
#endif // registration names

#ifndef _SHOP_SALES_ORDER_MODEL_VIEW_H_
#define _SHOP_SALES_ORDER_MODEL_VIEW_H_

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../../entities/include/sales_Order.gen.h"

class Customer;

namespace sales {
namespace model_view {
class Order;
} // namespace model_view
} // namespace sales

namespace kz {
namespace dao {
namespace detail {

template <>
struct KzDao_Trigger<sales::Order>;

} // namespace detail
} // namespace dao
} // namespace kz

namespace sales {
namespace model_view {

typedef kz::KzModel<sales::Order> Order_model_base_class;

/*!
 * \brief Orders * / placed
by customers
 */
class SHOP_MODEL_VIEW_EXPORT Order_model : public Order_model_base_class
{

   Q_OBJECT
   
   
   

public:

   Order_model(QObject * parent = 0);
   virtual ~Order_model();

   // sales::model_view::Order sales_model_view_Order sales_Order
   // version 3, key type long read by getid()

   // rows may be written

   Q_INVOKABLE QObject * customer(int row, bool bLoadFromDatabase = false, const QString & sAppendRelations = QString());

   /* List of properties exposed by the model (3) :
      - id
      - note
      - quantity
   */

protected:

   virtual void syncNestedModel(int row, const QStringList & relation);
   virtual void syncAllNestedModel(const QStringList & relation);

};

// A row class with the entity's members, in a namespace of its own so that
// the entity's class keeps its name in the model's code.
namespace row {

class SHOP_MODEL_VIEW_EXPORT Order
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

} // namespace row

} // namespace model_view
} // namespace sales

#endif // _SHOP_SALES_ORDER_MODEL_VIEW_H_
