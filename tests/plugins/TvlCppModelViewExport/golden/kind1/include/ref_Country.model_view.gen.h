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

  
#include "../../include/ref_Country.model_view.gen.h"

#include "../custom/include/ref_Country.model_view.h"

*/

#if 0 // registration names

KZ_PERSISTABLE_HPP(ref::Country)
KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_SHOP_MODEL_VIEW(ref::model_view::Country, kz::trait::no_base_class_defined, 0, ref_model_view_Country)

Other bases: kz::JzPersistable / kz::KzPersistable / QObject, public kz::JzPersistable
#endif // registration names

#ifndef _SHOP_REF_COUNTRY_MODEL_VIEW_H_
#define _SHOP_REF_COUNTRY_MODEL_VIEW_H_

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../../entities/include/ref_Country.gen.h"

namespace ref {
namespace model_view {

typedef kz::KzModel<ref::Country> Country_model_base_class;

class SHOP_MODEL_VIEW_EXPORT Country_model : public Country_model_base_class
{

   Q_OBJECT
   
   
   

public:

   Country_model(QObject * parent = 0);
   virtual ~Country_model();

   // ref::model_view::Country ref_model_view_Country ref_Country
   // version 0, key type long read by getid()

   /* List of properties exposed by the model (2) :
      - id
      - name
   */

};

// A row class with the entity's members, in a namespace of its own so that
// the entity's class keeps its name in the model's code.
namespace row {

class SHOP_MODEL_VIEW_EXPORT Country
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

} // namespace row

} // namespace model_view
} // namespace ref

#endif // _SHOP_REF_COUNTRY_MODEL_VIEW_H_
