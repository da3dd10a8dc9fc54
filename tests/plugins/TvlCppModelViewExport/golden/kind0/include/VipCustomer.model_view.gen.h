/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_VIPCUSTOMER_MODEL_VIEW_H_
#define _SHOP_VIPCUSTOMER_MODEL_VIEW_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.model_view.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../../entities/include/VipCustomer.gen.h"

namespace model_view {

typedef kz::KzModel<VipCustomer> VipCustomer_model_base_class;

class SHOP_MODEL_VIEW_EXPORT VipCustomer_model : public VipCustomer_model_base_class
{

   Q_OBJECT

public:

   VipCustomer_model(QObject * parent = 0);
   VipCustomer_model(kz::JzModel * other, QObject * parent);
   virtual ~VipCustomer_model();

   /* List of properties exposed by the model (2) :
      - level
      - code
   */

};

} // namespace model_view

#endif // _SHOP_VIPCUSTOMER_MODEL_VIEW_H_
