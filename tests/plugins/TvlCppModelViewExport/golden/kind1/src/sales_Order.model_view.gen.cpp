/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.model_view.gen.h"

#include "../include/sales_Order.model_view.gen.h"
#include "../include/Customer.model_view.gen.h"

#include "../include/Customer.model_view.gen.h"

#include <Kzeron_Impl.h>

#if 0 // registration names
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_MODEL_VIEW(sales::model_view::Order, sales_model_view_Order)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("t_order");
   t.setDescription("Orders */ placed\nby customers");

   pData = t.id(& sales::Order::m_id, "id", 3);

   pData = t.data(& sales::Order::m_note, "note", 3, true, true);
   pData = t.data(& sales::Order::m_quantity, "quantity", 3, true, true);
   pData->setDescription("How many */ ordered\nin units\\");

   pRelation = t.relationManyToOne(& sales::Order::m_customer, "customer", 3);
   pRelation->getDataMember()->setName("customer_code");

   kz::KzValidatorX<sales::Order> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);
KZ_PERSISTABLE_CPP(Order)

#endif // registration names

namespace sales {
namespace model_view {

Order_model::Order_model(QObject * parent /* = 0 */) : Order_model_base_class(parent) { ; }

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
      sales::Order tmp;
      tmp.setid(id);
      this->m_lastError = kz::dao::fetch_by_id_with_relation(sRelation, tmp);
      if (this->m_lastError.isValid()) { return NULL; }
      value = tmp.getcustomer();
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

namespace row {

Order::Order() : m_id(0), m_note("a \"b\" \\c") { ; }

Order::Order(const long & id) : m_id(id), m_note("a \"b\" \\c") { ; }

Order::~Order() { ; }

long Order::getid() const { return m_id; }

QString Order::getnote() const { return m_note; }

int Order::getquantity() const { return (m_quantity ? (* m_quantity) : static_cast<int>(0)); }

boost::optional<int> Order::getquantity_() const { return m_quantity; }

std::shared_ptr<Customer> Order::getcustomer() const { return m_customer; }

void Order::setid(const long & val) { m_id = val; }

void Order::setnote(const QString & val) { m_note = val; }

void Order::setquantity(const boost::optional<int> & val) { m_quantity = val; }

void Order::setcustomer(const std::shared_ptr<Customer> & val) { m_customer = val; }

// key initialised by, id(0)

} // namespace row

} // namespace model_view
} // namespace sales
