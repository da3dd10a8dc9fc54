/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_CUSTOMER_MODEL_VIEW_H_
#define _SHOP_CUSTOMER_MODEL_VIEW_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.model_view.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../../entities/include/Customer.gen.h"
#include "../../services/include/Customer.services.gen.h"

namespace model_view {

typedef kz::KzModelService<Customer, services::Customer_services> Customer_model_base_class;

class SHOP_MODEL_VIEW_EXPORT Customer_model : public Customer_model_base_class
{

   Q_OBJECT

public:

   Customer_model(QObject * parent = 0);
   Customer_model(kz::JzModel * other, QObject * parent);
   virtual ~Customer_model();

   Q_INVOKABLE QObject * orders(int row, bool bLoadFromDatabase = false, const QString & sAppendRelations = QString());

   /* List of properties exposed by the model (1) :
      - code
   */

protected:

   virtual void syncNestedModel(int row, const QStringList & relation);
   virtual void syncAllNestedModel(const QStringList & relation);

};

} // namespace model_view

#endif // _SHOP_CUSTOMER_MODEL_VIEW_H_
