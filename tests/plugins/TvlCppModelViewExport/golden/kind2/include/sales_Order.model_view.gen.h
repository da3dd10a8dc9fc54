/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_SALES_ORDER_MODEL_VIEW_H_
#define _SHOP_SALES_ORDER_MODEL_VIEW_H_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.model_view.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

#include "../../entities/include/sales_Order.gen.h"
#include "../../services/include/sales_Order.services.gen.h"

namespace sales {
namespace model_view {

typedef kz::KzModelService<sales::Order, sales::services::Order_services> Order_model_base_class;

class SHOP_MODEL_VIEW_EXPORT Order_model : public Order_model_base_class
{

   Q_OBJECT

public:

   Order_model(QObject * parent = 0);
   Order_model(kz::JzModel * other, QObject * parent);
   virtual ~Order_model();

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

} // namespace model_view
} // namespace sales

#endif // _SHOP_SALES_ORDER_MODEL_VIEW_H_
