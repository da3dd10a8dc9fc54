/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/ref_Country.services.gen.h"

#include "../include/ref_Country.services_async.gen.h"

#include <Kzeron_Impl.h>

KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(ref::services::Country_input, ref_services_Country_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(ref::services::Country_output, ref_services_Country_output)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(ref::services::Country_services, ref_services_Country_services)

namespace kz {

template <>
void register_class(KzClass<ref::services::Country_input> & t)
{
   t.data(& ref::services::Country_input::id, "id");
   t.data(& ref::services::Country_input::instance, "instance");
   t.data(& ref::services::Country_input::list, "list");
   t.data(& ref::services::Country_input::query, "query");
   t.data(& ref::services::Country_input::columns, "columns");
   t.data(& ref::services::Country_input::relations, "relations");
}

template <>
void register_class(KzClass<ref::services::Country_output> & t)
{
   t.data(& ref::services::Country_output::instance, "instance");
   t.data(& ref::services::Country_output::error, "error");
}

template <>
void register_class(KzClass<ref::services::Country_services> & t)
{
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::fetchById_), "fetchById");

}

} // namespace kz

namespace ref {
namespace services {

Country_input::Country_input() : kz::service::JzParameter(), id(0) { ; }

Country_input::~Country_input() { ; }

Country_output::Country_output() : kz::service::JzParameter() { ; }

Country_output::~Country_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(ref::services::Country_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(ref::services::Country_output)

Country_services::Country_services() : Country_base_class("ref::services::Country_services") { ; }

Country_services::~Country_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void Country_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }

Country_ptr Country_services::fetchById(const long & id)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->id = id;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return Country_ptr(); }
   return this->getOutputParameter()->instance;
}

#else // _SHOP_SERVICES_MODE_CLIENT

void Country_services::fetchById_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::fetchById()'"); return; }
   Country_output_ptr output = std::make_shared<Country_output>();
   long id = input->id;
   if (input->instance) { id = input->instance->getid(); }
   output->instance = std::make_shared< ::ref::Country >(id);
   output->error = kz::dao::fetch_by_id((* output->instance), NULL, input->columns);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   if (output->instance->getid() != id) { setMessageReturn(0, "fetched item of type 'ref::Country' has another id"); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

Country::Country() : m_id(0) { ; }

Country::Country(const long & id) : m_id(id) { ; }

Country::~Country() { ; }

long Country::getid() const { return m_id; }

QString Country::getname() const { return m_name; }

void Country::setid(const long & val) { m_id = val; }

void Country::setname(const QString & val) { m_name = val; }

namespace {

// The entity's base forms, each as a class of its own.
struct Country_plain { };
struct Country_qobject : public ::QObject, public kz::JzPersistable { };

// What the entity's own class and custom source hold, kept as text: here
// it would register the entity class a second time.
[[maybe_unused]] const char *const ref_Country_entity_texts = R"tvl(SHOP
#include "../../include/ref_Country.services.gen.h"

kz::KzPersistable

KZ_PERSISTABLE_HPP(ref::Country)
KZ_PERSISTABLE_CPP(Country)
   kz::JzDataMember * pData = NULL; Q_UNUSED(pData);
   kz::JzSqlRelation * pRelation = NULL; Q_UNUSED(pRelation);
   kz::JzFunction * pFct = NULL; Q_UNUSED(pFct);
   kz::JzValidator * pValidator = NULL; Q_UNUSED(pValidator);

   t.setName("Country");
   t.setDaoReadOnly(true);

   pData = t.id(& ref::Country::m_id, "id", 0);

   pData = t.data(& ref::Country::m_name, "name", 0, true, true);

   kz::KzValidatorX<ref::Country> * pAllValidator = t.getAllValidator(); Q_UNUSED(pAllValidator);

)tvl";

} // namespace

} // namespace services
} // namespace ref
