/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/ref_Country.services.gen.h"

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
   t.data(& ref::services::Country_output::list, "list");
   t.data(& ref::services::Country_output::error, "error");
   t.data(& ref::services::Country_output::invalid, "invalid");
   t.data(& ref::services::Country_output::query, "query");
   t.data(& ref::services::Country_output::count, "count");
   t.data(& ref::services::Country_output::exist, "exist");
}

template <>
void register_class(KzClass<ref::services::Country_services> & t)
{
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::fetchById_), "fetchById");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::fetchAll_), "fetchAll");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::fetchByQuery_), "fetchByQuery");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::executeQuery_), "executeQuery");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::callQuery_), "callQuery");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::exist_), "exist");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::count_), "count");
   t.fct_0<void>(std::mem_fn(& ref::services::Country_services::isValid_), "isValid");
}

} // namespace kz

namespace ref {
namespace services {

Country_input::Country_input() : kz::service::JzParameter(), id(0) { ; }

Country_input::~Country_input() { ; }

Country_output::Country_output() : kz::service::JzParameter(), count(0) { ; }

Country_output::~Country_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(ref::services::Country_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(ref::services::Country_output)

Country_services::Country_services() : Country_base_class("ref::services::Country_services") { ; }

Country_services::~Country_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void Country_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }
void Country_services::fetchAll_() { kz::service::execute_client(this, "fetchAll"); }
void Country_services::fetchByQuery_() { kz::service::execute_client(this, "fetchByQuery"); }

void Country_services::executeQuery_() { kz::service::execute_client(this, "executeQuery"); }
void Country_services::callQuery_() { kz::service::execute_client(this, "callQuery"); }
void Country_services::exist_() { kz::service::execute_client(this, "exist"); }
void Country_services::count_() { kz::service::execute_client(this, "count"); }
void Country_services::isValid_() { kz::service::execute_client(this, "isValid"); }

#else // _SHOP_SERVICES_MODE_CLIENT

void Country_services::fetchById_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::fetchById()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   long id = input->id;
   if (input->instance) { id = input->instance->getid(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<ref::Country>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot fetch item of type 'ref::Country'"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->list), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->instance), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::fetchAll_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::fetchAll()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->list = std::make_shared<list_of_Country>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_all((* output->list), NULL, input->columns) : kz::dao::fetch_all_with_relation(input->relations, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::fetchByQuery_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::fetchByQuery()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->list = std::make_shared<list_of_Country>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::fetch_by_query_with_relation(input->relations, input->query, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::executeQuery_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::executeQuery()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->instance = input->instance;
   output->list = input->list;
   output->query = input->query;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'ref::Country' defined to execute query"); return; }
   if (output->list) { output->error = kz::dao::execute_query< list_of_Country >(output->query, (* output->list), NULL); }
   else { output->error = kz::dao::execute_query< Country >(output->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::callQuery_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::callQuery()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->query = input->query;
   output->error = kz::dao::call_query(output->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::exist_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::exist()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'ref::Country' defined to test if it exists or not"); return; }
   if (output->list) { output->exist = kz::dao::exist((* output->list), NULL); }
   else { output->exist = kz::dao::exist((* output->instance), NULL); }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::count_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::count()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->error = kz::dao::count< Country >(output->count, input->query, NULL);

   setOutputParameter(output);
   setMessageReturn(true);
}

void Country_services::isValid_()
{
   Country_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Country_services::isValid()'"); return; }

   Country_output_ptr output = std::make_shared<Country_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'ref::Country' to validate"); return; }
   if (output->list) { output->invalid = kz::validate(* output->list); }
   else { output->invalid = kz::validate(* output->instance); }

   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

#ifdef _SHOP_SERVICES_MODE_CLIENT

Country_ptr Country_services::fetchById(const long & id, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return Country_ptr(); }
   Country_output_ptr output = this->getOutputParameter();
   return output->instance;
}

QSqlError Country_services::fetchById(Country_ptr & p, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Country_services::fetchById(list_of_Country_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Country_services::fetchAll(list_of_Country_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Country_services::fetchByQuery(const kz_query & query, list_of_Country_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Country_services::executeQuery(kz_query & query, Country_ptr & p)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->query = query;
   input->instance = p;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   query = output->query;
   p = output->instance;
   return output->error;
}

QSqlError Country_services::executeQuery(kz_query & query, list_of_Country_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->query = query;
   input->list = lst;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   query = output->query;
   lst = output->list;
   return output->error;
}

QSqlError Country_services::callQuery(kz_query & query)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->query = query;
   this->setInputParameter(input);
   this->callQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   query = output->query;
   return output->error;
}

kz_bool Country_services::exist(Country_ptr & p)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   Country_output_ptr output = this->getOutputParameter();
   return output->exist;
}

kz_bool Country_services::exist(list_of_Country_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   Country_output_ptr output = this->getOutputParameter();
   return output->exist;
}

QSqlError Country_services::count(long & lCount, const kz_query & query)
{
   lCount = 0;
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->query = query;
   this->setInputParameter(input);
   this->count_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Country_output_ptr output = this->getOutputParameter();
   lCount = output->count;
   return output->error;
}

kz::KzInvalidValueX Country_services::isValid(Country_ptr & p)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   Country_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

kz::KzInvalidValueX Country_services::isValid(list_of_Country_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Country_input_ptr input = std::make_shared<Country_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   Country_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

#endif // _SHOP_SERVICES_MODE_CLIENT

} // namespace services
} // namespace ref
