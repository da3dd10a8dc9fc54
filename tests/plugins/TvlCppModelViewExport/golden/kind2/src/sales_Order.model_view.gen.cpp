/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/sales_Order.model_view.gen.h"
#include "../include/Customer.model_view.gen.h"

#include <Kzeron_Impl.h>

namespace sales {
namespace model_view {

Order_model::Order_model(QObject * parent /* = 0 */) : Order_model_base_class(parent) { ; }

Order_model::Order_model(kz::JzModel * other, QObject * parent) : Order_model_base_class(other, parent) { ; }

Order_model::~Order_model() { ; }

QObject * Order_model::customer(int row, bool bLoadFromDatabase /* = false */, const QString & sAppendRelations /* = QString() */)
{
   QString sRelation = "customer";
   kz::JzModel * pChild = (bLoadFromDatabase ? NULL : this->getChild(row, sRelation));
   if (pChild) { return static_cast<QObject *>(pChild); }

   if ((row < 0) || (row >= this->rowCount())) { qAssert(false); return NULL; }
   Order_model_base_class::type_ptr ptr = this->getRowItemAt(row);
   if (! ptr) { qAssert(false); return NULL; }
   long id = ptr->getid();
   sales::Order::type_customer value = ptr->getcustomer();

   if (bLoadFromDatabase)
   {
      if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
      else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
      Order_model_base_class::type_ptr tmp;
      tmp.reset(new sales::Order());
      tmp->setid(id);
      sales::services::Order_services services;
      QStringList lstColumns; QStringList lstRelations = (QStringList() << sRelation);
      this->m_lastError = services.fetchById(tmp, lstColumns, lstRelations);
      if (this->m_lastError.isValid()) { return NULL; }
      value = tmp->getcustomer();
      ptr->setcustomer(value);
   }

   ::model_view::Customer_model * pNewChild = NULL;
   pChild = kz::model_view::create_nested_model_with_type(this, QModelIndex(), value, pNewChild);
   if (pChild) { this->insertChild(row, "customer", pChild); }
   return static_cast<QObject *>(pChild);
}

void Order_model::syncNestedModel(int row, const QStringList & relation)
{
   Q_UNUSED(relation);
   kz::JzModel * pNestedModel = NULL;
   if ((row < 0) || (row >= this->rowCount())) { return; }
   Order_model_base_class::type_ptr ptr = this->getRowItemAt(row);
   if (! ptr) { return; }

   pNestedModel = this->getChild(row, "customer");
   if (pNestedModel)
   {
      this->syncNestedModelRecursive(pNestedModel, relation);
      sales::Order::type_customer value;
      kz::model_view::sync_nested_model(pNestedModel, value);
      ptr->setcustomer(value);
   }
}

void Order_model::syncAllNestedModel(const QStringList & relation)
{
   if (this->m_lstChild.count() <= 0) { return; }
   for (long l = 0; l < this->rowCount(); l++)
   { this->syncNestedModel(static_cast<int>(l), relation); }
}

} // namespace model_view
} // namespace sales
