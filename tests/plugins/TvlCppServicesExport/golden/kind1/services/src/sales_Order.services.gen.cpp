/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/sales_Order.services.gen.h"

#include "../include/sales_Order.services_async.gen.h"

#include <Kzeron_Impl.h>

KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(sales::services::Order_input, sales_services_Order_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(sales::services::Order_output, sales_services_Order_output)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(sales::services::Order_services, sales_services_Order_services)

namespace kz {

template <>
void register_class(KzClass<sales::services::Order_input> & t)
{
   t.data(& sales::services::Order_input::id, "id");
   t.data(& sales::services::Order_input::instance, "instance");
   t.data(& sales::services::Order_input::list, "list");
   t.data(& sales::services::Order_input::query, "query");
   t.data(& sales::services::Order_input::columns, "columns");
   t.data(& sales::services::Order_input::relations, "relations");
}

template <>
void register_class(KzClass<sales::services::Order_output> & t)
{
   t.data(& sales::services::Order_output::instance, "instance");
   t.data(& sales::services::Order_output::error, "error");
}

template <>
void register_class(KzClass<sales::services::Order_services> & t)
{
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::fetchById_), "fetchById");

   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::save_), "save");

}

} // namespace kz

namespace sales {
namespace services {

Order_input::Order_input() : kz::service::JzParameter(), id(0) { ; }

Order_input::~Order_input() { ; }

Order_output::Order_output() : kz::service::JzParameter() { ; }

Order_output::~Order_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(sales::services::Order_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(sales::services::Order_output)

Order_services::Order_services() : Order_base_class("sales::services::Order_services") { ; }

Order_services::~Order_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void Order_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }

void Order_services::save_() { kz::service::execute_client(this, "save"); }

Order_ptr Order_services::fetchById(const long & id)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return Order_ptr(); }
   return this->getOutputParameter()->instance;
}

QSqlError Order_services::save(Order_ptr & p)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

#else // _SHOP_SERVICES_MODE_CLIENT

void Order_services::fetchById_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::fetchById()'"); return; }
   Order_output_ptr output = std::make_shared<Order_output>();
   long id = input->id;
   if (input->instance) { id = input->instance->getid(); }
   output->instance = std::make_shared< ::sales::Order >(id);
   output->error = kz::dao::fetch_by_id((* output->instance), NULL, input->columns);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   if (output->instance->getid() != id) { setMessageReturn(0, "fetched item of type 'sales::Order' has another id"); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::save_()
{
   Order_input_ptr input = getInputParameter();
   if (! input || ! input->instance) { setMessageReturn(0, "Nothing to save in database (of type 'sales::Order')"); return; }
   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->error = kz::dao::save((* output->instance), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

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

namespace {

// The entity's base forms, each as a class of its own.
struct Order_plain { };
struct Order_qobject : public ::QObject, public kz::JzPersistable { };

// What the entity's own class and custom source hold, kept as text: here
// it would register the entity class a second time.
[[maybe_unused]] const char *const sales_Order_entity_texts = R"tvl(SHOP
#include "../../include/sales_Order.services.gen.h"

kz::KzPersistable

KZ_PERSISTABLE_HPP(sales::Order)
KZ_PERSISTABLE_CPP(Order)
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
)tvl";

} // namespace

} // namespace services
} // namespace sales
