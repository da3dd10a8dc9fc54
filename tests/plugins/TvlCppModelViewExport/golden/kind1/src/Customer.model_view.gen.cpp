/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/Customer.model_view.gen.h"
#include "../include/sales_Order.model_view.gen.h"

#include "../include/sales_Order.model_view.gen.h"

#include <Kzeron_Impl.h>

#if 0 // registration names
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_MODEL_VIEW(model_view::Customer, model_view_Customer)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("Customer");

   pData = t.id(& Customer::m_code, "code", 0);

   pRelation = t.relationOneToMany(& Customer::m_orders, "orders", "customer", 0);

   kz::KzValidatorX<Customer> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);
KZ_PERSISTABLE_CPP(Customer)

#endif // registration names

namespace model_view {

Customer_model::Customer_model(QObject * parent /* = 0 */) : Customer_model_base_class(parent) { ; }

Customer_model::~Customer_model() { ; }

// Returns the nested model for one row's orders, reusing the child already held for that row
// unless a database load is asked for. NULL comes back for a bad row, an empty row pointer or a
// failed fetch.
QObject * Customer_model::orders(int row, bool bLoadFromDatabase /* = false */, const QString & sAppendRelations /* = QString() */)
{
   QString sRelation = "orders";
   // Asking for a load skips the lookup, so the child is rebuilt from fresh data.
   kz::JzModel * pChild = (bLoadFromDatabase ? NULL : this->getChild(row, sRelation));
   if (pChild) { return static_cast<QObject *>(pChild); }

   if ((row < 0) || (row >= this->rowCount())) { qAssert(false); return NULL; }
   Customer_model_base_class::type_ptr ptr = this->getRowItemAt(row);
   if (! ptr) { qAssert(false); return NULL; }
   QString id = ptr->getcode();
   Customer::type_orders value = ptr->getorders();

   if (bLoadFromDatabase)
   {
      // Joins the extra relations to the path: "items" gives "orders->items", while "->items" and
      // ">>items" are appended as they are. An empty string leaves "orders".
      if (! sAppendRelations.isEmpty() && ! sAppendRelations.startsWith("->") && ! sAppendRelations.startsWith(">>")) { sRelation += "->" + sAppendRelations; }
      else if (! sAppendRelations.isEmpty()) { sRelation += sAppendRelations; }
      // The fetch fills a temporary that carries only the key, so on an error the row keeps its
      // present orders and m_lastError holds the reason.
      Customer tmp;
      tmp.setcode(id);
      this->m_lastError = kz::dao::fetch_by_id_with_relation(sRelation, tmp);
      if (this->m_lastError.isValid()) { return NULL; }
      value = tmp.getorders();
      ptr->setorders(value);
   }

   ::sales::model_view::Order_model * pNewChild = NULL;
   // pNewChild stays null and is not read afterwards; its static type tells the call which model
   // class to create.
   pChild = kz::model_view::create_nested_model_with_type(this, QModelIndex(), value, pNewChild);
   // Storing the child under the same row and name lets a later call without a load find it
   // through getChild.
   if (pChild) { this->insertChild(row, "orders", pChild); }
   return static_cast<QObject *>(pChild);
}

// Writes the nested model's rows back into the row's orders. A row without a nested model keeps
// its orders as they are.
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
      // Deeper levels go first, so their changes are in place before this level is collected.
      this->syncNestedModelRecursive(pNestedModel, relation);
      // Starts empty and then replaces the row's whole list.
      Customer::type_orders value;
      kz::model_view::sync_nested_model(pNestedModel, value);
      ptr->setorders(value);
   }
}

void Customer_model::syncAllNestedModel(const QStringList & relation)
{
   // With no children held there is nothing to write back, so the walk over the rows is skipped.
   if (this->m_lstChild.count() <= 0) { return; }
   for (long l = 0; l < this->rowCount(); l++)
   { this->syncNestedModel(static_cast<int>(l), relation); }
}

namespace row {

Customer::Customer() { ; }

// Sets just the key; the orders start empty.
Customer::Customer(const QString & id) : m_code(id) { ; }

Customer::~Customer() { ; }

QString Customer::getcode() const { return m_code; }

// Returns a copy of the vector: adding or removing entries there leaves m_orders alone, though the
// Order objects themselves are shared.
std::vector<std::shared_ptr<sales::Order> > Customer::getorders() const { return m_orders; }

// Gives direct access to the member, so changes to the list take effect here.
std::vector<std::shared_ptr<sales::Order> > & Customer::orders() { return m_orders; }

const std::vector<std::shared_ptr<sales::Order> > & Customer::orders() const { return m_orders; }

void Customer::setcode(const QString & val) { m_code = val; }

void Customer::setorders(const std::vector<std::shared_ptr<sales::Order> > & val) { m_orders = val; }

// key initialised by

} // namespace row

} // namespace model_view
