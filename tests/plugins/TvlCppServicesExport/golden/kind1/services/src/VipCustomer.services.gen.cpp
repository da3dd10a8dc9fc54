/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/VipCustomer.services.gen.h"

#include "../include/VipCustomer.services_async.gen.h"

#include <Kzeron_Impl.h>

KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::VipCustomer_input, services_VipCustomer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::VipCustomer_output, services_VipCustomer_output)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::VipCustomer_services, services_VipCustomer_services)

namespace kz {

template <>
void register_class(KzClass<services::VipCustomer_input> & t)
{
   t.data(& services::VipCustomer_input::id, "id");
   t.data(& services::VipCustomer_input::instance, "instance");
   t.data(& services::VipCustomer_input::list, "list");
   t.data(& services::VipCustomer_input::query, "query");
   t.data(& services::VipCustomer_input::columns, "columns");
   t.data(& services::VipCustomer_input::relations, "relations");
}

template <>
void register_class(KzClass<services::VipCustomer_output> & t)
{
   t.data(& services::VipCustomer_output::instance, "instance");
   t.data(& services::VipCustomer_output::error, "error");
}

template <>
void register_class(KzClass<services::VipCustomer_services> & t)
{
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::fetchById_), "fetchById");

   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::save_), "save");

}

} // namespace kz

namespace services {

VipCustomer_input::VipCustomer_input() : kz::service::JzParameter() { ; }

VipCustomer_input::~VipCustomer_input() { ; }

VipCustomer_output::VipCustomer_output() : kz::service::JzParameter() { ; }

VipCustomer_output::~VipCustomer_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::VipCustomer_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::VipCustomer_output)

VipCustomer_services::VipCustomer_services() : VipCustomer_base_class("services::VipCustomer_services") { ; }

VipCustomer_services::~VipCustomer_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void VipCustomer_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }

void VipCustomer_services::save_() { kz::service::execute_client(this, "save"); }

VipCustomer_ptr VipCustomer_services::fetchById(const QString & id)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->id = id;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return VipCustomer_ptr(); }
   return this->getOutputParameter()->instance;
}

QSqlError VipCustomer_services::save(VipCustomer_ptr & p)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

#else // _SHOP_SERVICES_MODE_CLIENT

void VipCustomer_services::fetchById_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::fetchById()'"); return; }
   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   output->instance = std::make_shared< ::VipCustomer >(id);
   output->error = kz::dao::fetch_by_id((* output->instance), NULL, input->columns);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   if (output->instance->getcode() != id) { setMessageReturn(0, "fetched item of type 'VipCustomer' has another id"); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::save_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input || ! input->instance) { setMessageReturn(0, "Nothing to save in database (of type 'VipCustomer')"); return; }
   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->error = kz::dao::save((* output->instance), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

VipCustomer::VipCustomer() : Customer(), m_level(0) { ; }

VipCustomer::VipCustomer(const QString & id) : Customer(id), m_level(0) { ; }

VipCustomer::~VipCustomer() { ; }

int VipCustomer::getlevel() const { return m_level; }

void VipCustomer::setlevel(const int & val) { m_level = val; }

namespace {

// The entity's base forms, each as a class of its own.
struct VipCustomer_plain : public Customer { };
struct VipCustomer_qobject : public ::Customer { };

// What the entity's own class and custom source hold, kept as text: here
// it would register the entity class a second time.
[[maybe_unused]] const char *const VipCustomer_entity_texts = R"tvl(SHOP
#include "../../include/VipCustomer.services.gen.h"

Customer
KZ_REGISTER_PRIMARY_KEY(VipCustomer, QString)
KZ_PERSISTABLE_HPP(VipCustomer)
KZ_PERSISTABLE_CPP(VipCustomer)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("VipCustomer");

   pData = t.data(& VipCustomer::m_level, "level", 0, true, true);

   kz::KzValidatorX<VipCustomer> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);

)tvl";

} // namespace

} // namespace services
