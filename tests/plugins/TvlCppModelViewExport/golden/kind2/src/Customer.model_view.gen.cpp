/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/Customer.model_view.gen.h"
#include "../include/sales_Order.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace model_view {

Customer_model::Customer_model(QObject * parent /* = 0 */) : Customer_model_base_class(parent) { ; }

Customer_model::Customer_model(kz::JzModel * other, QObject * parent) : Customer_model_base_class(other, parent) { ; }

Customer_model::~Customer_model() { ; }

QObject * Customer_model::orders(int row, bool bLoadFromDatabase /* = false */, const QString & sAppendRelations /* = QString() */)
{
   QString sRelation = "orders";
   kz::JzModel * pChild = (bLoadFromDatabase ? NULL : this->getChild(row, sRelation));
   if (pChild) { return static_cast<QObject *>(pChild); }

   if ((row < 0) || (row >= this->rowCount())) { qAssert(false); return NULL; }
   Customer_model_base_class::type_ptr ptr = this->getRowItemAt(row);
   if (! ptr) { qAssert(false); return NULL; }
   QString id = ptr->getcode();
   Customer::type_orders value = ptr->getorders();

   if (bLoadFromDatabase)
   {
      if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
      else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
      Customer_model_base_class::type_ptr tmp;
      tmp.reset(new Customer());
      tmp->setcode(id);
      services::Customer_services services;
      QStringList lstColumns; QStringList lstRelations = (QStringList() << sRelation);
      this->m_lastError = services.fetchById(tmp, lstColumns, lstRelations);
      if (this->m_lastError.isValid()) { return NULL; }
      value = tmp->getorders();
      ptr->setorders(value);
   }

   ::sales::model_view::Order_model * pNewChild = NULL;
   pChild = kz::model_view::create_nested_model_with_type(this, QModelIndex(), value, pNewChild);
   if (pChild) { this->insertChild(row, "orders", pChild); }
   return static_cast<QObject *>(pChild);
}

void Customer_model::syncNestedModel(int row, const QStringList & relation)
{
   Q_UNUSED(relation);
   kz::JzModel * pNestedModel = NULL;
   if ((row < 0) || (row >= this->rowCount())) { return; }
   Customer_model_base_class::type_ptr ptr = this->getRowItemAt(row);
   if (! ptr) { return; }

   pNestedModel = this->getChild(row, "orders");
   if (pNestedModel)
   {
      this->syncNestedModelRecursive(pNestedModel, relation);
      Customer::type_orders value;
      kz::model_view::sync_nested_model(pNestedModel, value);
      ptr->setorders(value);
   }
}

void Customer_model::syncAllNestedModel(const QStringList & relation)
{
   if (this->m_lstChild.count() <= 0) { return; }
   for (long l = 0; l < this->rowCount(); l++)
   { this->syncNestedModel(static_cast<int>(l), relation); }
}

} // namespace model_view
