/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/Customer.services.gen.h"

#include "../include/Customer.services_async.gen.h"

#include <Kzeron_Impl.h>

KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::Customer_input, services_Customer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::Customer_output, services_Customer_output)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::Customer_services, services_Customer_services)

namespace kz {

template <>
void register_class(KzClass<services::Customer_input> & t)
{
   t.data(& services::Customer_input::id, "id");
   t.data(& services::Customer_input::instance, "instance");
   t.data(& services::Customer_input::list, "list");
   t.data(& services::Customer_input::query, "query");
   t.data(& services::Customer_input::columns, "columns");
   t.data(& services::Customer_input::relations, "relations");
}

template <>
void register_class(KzClass<services::Customer_output> & t)
{
   t.data(& services::Customer_output::instance, "instance");
   t.data(& services::Customer_output::error, "error");
}

template <>
void register_class(KzClass<services::Customer_services> & t)
{
   t.fct_0<void>(std::mem_fn(& services::Customer_services::fetchById_), "fetchById");

   t.fct_0<void>(std::mem_fn(& services::Customer_services::save_), "save");

}

} // namespace kz

namespace services {

Customer_input::Customer_input() : kz::service::JzParameter() { ; }

Customer_input::~Customer_input() { ; }

Customer_output::Customer_output() : kz::service::JzParameter() { ; }

Customer_output::~Customer_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::Customer_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::Customer_output)

Customer_services::Customer_services() : Customer_base_class("services::Customer_services") { ; }

Customer_services::~Customer_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void Customer_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }

void Customer_services::save_() { kz::service::execute_client(this, "save"); }

Customer_ptr Customer_services::fetchById(const QString & id)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->id = id;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return Customer_ptr(); }
   return this->getOutputParameter()->instance;
}

QSqlError Customer_services::save(Customer_ptr & p)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

#else // _SHOP_SERVICES_MODE_CLIENT

void Customer_services::fetchById_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::fetchById()'"); return; }
   Customer_output_ptr output = std::make_shared<Customer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   output->instance = std::make_shared< ::Customer >(id);
   output->error = kz::dao::fetch_by_id((* output->instance), NULL, input->columns);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   if (output->instance->getcode() != id) { setMessageReturn(0, "fetched item of type 'Customer' has another id"); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

void Customer_services::save_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input || ! input->instance) { setMessageReturn(0, "Nothing to save in database (of type 'Customer')"); return; }
   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->error = kz::dao::save((* output->instance), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

Customer::Customer() { ; }

Customer::Customer(const QString & id) : m_code(id) { ; }

Customer::~Customer() { ; }

QString Customer::getcode() const { return m_code; }

std::vector<std::shared_ptr<sales::Order> > Customer::getorders() const { return m_orders; }

std::vector<std::shared_ptr<sales::Order> > & Customer::orders() { return m_orders; }

const std::vector<std::shared_ptr<sales::Order> > & Customer::orders() const { return m_orders; }

void Customer::setcode(const QString & val) { m_code = val; }

void Customer::setorders(const std::vector<std::shared_ptr<sales::Order> > & val) { m_orders = val; }

namespace {

// The entity's base forms, each as a class of its own.
struct Customer_plain { };
struct Customer_qobject : public ::QObject, public kz::JzPersistable { };

// What the entity's own class and custom source hold, kept as text: here
// it would register the entity class a second time.
[[maybe_unused]] const char *const Customer_entity_texts = R"tvl(SHOP
#include "../../include/Customer.services.gen.h"

kz::KzPersistable
KZ_REGISTER_PRIMARY_KEY(Customer, QString)
KZ_PERSISTABLE_HPP(Customer)
KZ_PERSISTABLE_CPP(Customer)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("Customer");

   pData = t.id(& Customer::m_code, "code", 0);

   pRelation = t.relationOneToMany(& Customer::m_orders, "orders", "customer", 0);

   kz::KzValidatorX<Customer> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);

)tvl";

} // namespace

} // namespace services
