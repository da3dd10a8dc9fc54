/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/VipCustomer.services.gen.h"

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
   t.data(& services::VipCustomer_output::list, "list");
   t.data(& services::VipCustomer_output::error, "error");
   t.data(& services::VipCustomer_output::invalid, "invalid");
   t.data(& services::VipCustomer_output::query, "query");
   t.data(& services::VipCustomer_output::count, "count");
   t.data(& services::VipCustomer_output::exist, "exist");
}

template <>
void register_class(KzClass<services::VipCustomer_services> & t)
{
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::fetchById_), "fetchById");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::fetchAll_), "fetchAll");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::fetchByQuery_), "fetchByQuery");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::insert_), "insert");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::update_), "update");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::save_), "save");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::deleteById_), "deleteById");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::deleteAll_), "deleteAll");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::deleteByQuery_), "deleteByQuery");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::destroyById_), "destroyById");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::destroyAll_), "destroyAll");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::destroyByQuery_), "destroyByQuery");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::executeQuery_), "executeQuery");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::callQuery_), "callQuery");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::exist_), "exist");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::count_), "count");
   t.fct_0<void>(std::mem_fn(& services::VipCustomer_services::isValid_), "isValid");
}

} // namespace kz

namespace services {

VipCustomer_input::VipCustomer_input() : kz::service::JzParameter() { ; }

VipCustomer_input::~VipCustomer_input() { ; }

VipCustomer_output::VipCustomer_output() : kz::service::JzParameter(), count(0) { ; }

VipCustomer_output::~VipCustomer_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::VipCustomer_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::VipCustomer_output)

VipCustomer_services::VipCustomer_services() : VipCustomer_base_class("services::VipCustomer_services") { ; }

VipCustomer_services::~VipCustomer_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void VipCustomer_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }
void VipCustomer_services::fetchAll_() { kz::service::execute_client(this, "fetchAll"); }
void VipCustomer_services::fetchByQuery_() { kz::service::execute_client(this, "fetchByQuery"); }

void VipCustomer_services::insert_() { kz::service::execute_client(this, "insert"); }
void VipCustomer_services::update_() { kz::service::execute_client(this, "update"); }
void VipCustomer_services::save_() { kz::service::execute_client(this, "save"); }
void VipCustomer_services::deleteById_() { kz::service::execute_client(this, "deleteById"); }
void VipCustomer_services::deleteAll_() { kz::service::execute_client(this, "deleteAll"); }
void VipCustomer_services::deleteByQuery_() { kz::service::execute_client(this, "deleteByQuery"); }
void VipCustomer_services::destroyById_() { kz::service::execute_client(this, "destroyById"); }
void VipCustomer_services::destroyAll_() { kz::service::execute_client(this, "destroyAll"); }
void VipCustomer_services::destroyByQuery_() { kz::service::execute_client(this, "destroyByQuery"); }

void VipCustomer_services::executeQuery_() { kz::service::execute_client(this, "executeQuery"); }
void VipCustomer_services::callQuery_() { kz::service::execute_client(this, "callQuery"); }
void VipCustomer_services::exist_() { kz::service::execute_client(this, "exist"); }
void VipCustomer_services::count_() { kz::service::execute_client(this, "count"); }
void VipCustomer_services::isValid_() { kz::service::execute_client(this, "isValid"); }

#else // _SHOP_SERVICES_MODE_CLIENT

void VipCustomer_services::fetchById_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::fetchById()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<VipCustomer>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot fetch item of type 'VipCustomer'"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->list), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->instance), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::fetchAll_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::fetchAll()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->list = std::make_shared<list_of_VipCustomer>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_all((* output->list), NULL, input->columns) : kz::dao::fetch_all_with_relation(input->relations, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::fetchByQuery_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::fetchByQuery()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->list = std::make_shared<list_of_VipCustomer>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::fetch_by_query_with_relation(input->relations, input->query, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::insert_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::insert()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to insert in database (of type 'VipCustomer')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->list), NULL) : kz::dao::insert_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->instance), NULL) : kz::dao::insert_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::update_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::update()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to update in database (of type 'VipCustomer')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->instance), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::save_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::save()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to save in database (of type 'VipCustomer')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->list), NULL) : kz::dao::save_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->instance), NULL) : kz::dao::save_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::deleteById_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::deleteById()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<VipCustomer>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot delete item of type 'VipCustomer'"); return; }
   if (output->list) { output->error = kz::dao::delete_by_id((* output->list), NULL); }
   else { output->error = kz::dao::delete_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::deleteAll_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::deleteAll()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->error = kz::dao::delete_all< VipCustomer >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::deleteByQuery_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::deleteByQuery()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->error = kz::dao::delete_by_query< VipCustomer >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::destroyById_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::destroyById()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<VipCustomer>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot destroy item of type 'VipCustomer'"); return; }
   if (output->list) { output->error = kz::dao::destroy_by_id((* output->list), NULL); }
   else { output->error = kz::dao::destroy_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::destroyAll_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::destroyAll()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->error = kz::dao::destroy_all< VipCustomer >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::destroyByQuery_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::destroyByQuery()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->error = kz::dao::destroy_by_query< VipCustomer >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::executeQuery_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::executeQuery()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->list = input->list;
   output->query = input->query;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'VipCustomer' defined to execute query"); return; }
   if (output->list) { output->error = kz::dao::execute_query< list_of_VipCustomer >(output->query, (* output->list), NULL); }
   else { output->error = kz::dao::execute_query< VipCustomer >(output->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::callQuery_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::callQuery()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->query = input->query;
   output->error = kz::dao::call_query(output->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::exist_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::exist()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'VipCustomer' defined to test if it exists or not"); return; }
   if (output->list) { output->exist = kz::dao::exist((* output->list), NULL); }
   else { output->exist = kz::dao::exist((* output->instance), NULL); }

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::count_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::count()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->error = kz::dao::count< VipCustomer >(output->count, input->query, NULL);

   setOutputParameter(output);
   setMessageReturn(true);
}

void VipCustomer_services::isValid_()
{
   VipCustomer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'VipCustomer_services::isValid()'"); return; }

   VipCustomer_output_ptr output = std::make_shared<VipCustomer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'VipCustomer' to validate"); return; }
   if (output->list) { output->invalid = kz::validate(* output->list); }
   else { output->invalid = kz::validate(* output->instance); }

   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

#ifdef _SHOP_SERVICES_MODE_CLIENT

VipCustomer_ptr VipCustomer_services::fetchById(const QString & id, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return VipCustomer_ptr(); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->instance;
}

QSqlError VipCustomer_services::fetchById(VipCustomer_ptr & p, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::fetchById(list_of_VipCustomer_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::fetchAll(list_of_VipCustomer_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::fetchByQuery(const kz_query & query, list_of_VipCustomer_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::insert(VipCustomer_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::insert(list_of_VipCustomer_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::update(VipCustomer_ptr & p, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::update(list_of_VipCustomer_ptr & lst, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::save(VipCustomer_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::save(list_of_VipCustomer_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::deleteById(const QString & id)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->id = id;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError VipCustomer_services::deleteById(VipCustomer_ptr & p)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::deleteById(list_of_VipCustomer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::deleteAll()
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   this->setInputParameter(input);
   this->deleteAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError VipCustomer_services::deleteByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->deleteByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError VipCustomer_services::destroyById(const QString & id)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->id = id;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError VipCustomer_services::destroyById(VipCustomer_ptr & p)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::destroyById(list_of_VipCustomer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::destroyAll()
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   this->setInputParameter(input);
   this->destroyAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError VipCustomer_services::destroyByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->destroyByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError VipCustomer_services::executeQuery(kz_query & query, VipCustomer_ptr & p)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   input->instance = p;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   query = output->query;
   p = output->instance;
   return output->error;
}

QSqlError VipCustomer_services::executeQuery(kz_query & query, list_of_VipCustomer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   input->list = lst;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   query = output->query;
   lst = output->list;
   return output->error;
}

QSqlError VipCustomer_services::callQuery(kz_query & query)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->callQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   query = output->query;
   return output->error;
}

kz_bool VipCustomer_services::exist(VipCustomer_ptr & p)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->exist;
}

kz_bool VipCustomer_services::exist(list_of_VipCustomer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->exist;
}

QSqlError VipCustomer_services::count(long & lCount, const kz_query & query)
{
   lCount = 0;
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->count_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   VipCustomer_output_ptr output = this->getOutputParameter();
   lCount = output->count;
   return output->error;
}

kz::KzInvalidValueX VipCustomer_services::isValid(VipCustomer_ptr & p)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

kz::KzInvalidValueX VipCustomer_services::isValid(list_of_VipCustomer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   VipCustomer_input_ptr input = std::make_shared<VipCustomer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   VipCustomer_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

#endif // _SHOP_SERVICES_MODE_CLIENT

} // namespace services
