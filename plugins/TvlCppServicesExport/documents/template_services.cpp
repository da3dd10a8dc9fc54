@@COMMENT_FILE_CREATED_BY@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.services.gen.h"

@@LIST_INCLUDE_DEPENDENCIES_CPP@@

#include <Kzeron_Impl.h>

@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_SERVICES@@_input, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_input)
@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_SERVICES@@_output, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_output)
@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_SERVICES@@_services, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_services)

namespace kz {

template <>
void register_class(KzClass<@@FULL_CLASS_NAME_SERVICES@@_input> & t)
{
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_input::id, "id");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_input::instance, "instance");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_input::list, "list");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_input::query, "query");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_input::columns, "columns");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_input::relations, "relations");
}

template <>
void register_class(KzClass<@@FULL_CLASS_NAME_SERVICES@@_output> & t)
{
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::instance, "instance");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::list, "list");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::error, "error");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::invalid, "invalid");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::query, "query");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::count, "count");
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::exist, "exist");
}

template <>
void register_class(KzClass<@@FULL_CLASS_NAME_SERVICES@@_services> & t)
{
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::fetchById_), "fetchById");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::fetchAll_), "fetchAll");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::fetchByQuery_), "fetchByQuery");@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::insert_), "insert");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::update_), "update");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::save_), "save");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::deleteById_), "deleteById");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::deleteAll_), "deleteAll");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::deleteByQuery_), "deleteByQuery");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::destroyById_), "destroyById");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::destroyAll_), "destroyAll");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::destroyByQuery_), "destroyByQuery");@@#_IF_NOT_IS_READ_ONLY_END_#@@
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::executeQuery_), "executeQuery");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::callQuery_), "callQuery");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::exist_), "exist");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::count_), "count");
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::isValid_), "isValid");
}

} // namespace kz

@@NAMESPACE_BEGIN@@

@@CLASS_NAME@@_input::@@CLASS_NAME@@_input() : kz::service::JzParameter()@@INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT@@ { ; }

@@CLASS_NAME@@_input::~@@CLASS_NAME@@_input() { ; }

@@CLASS_NAME@@_output::@@CLASS_NAME@@_output() : kz::service::JzParameter(), count(0) { ; }

@@CLASS_NAME@@_output::~@@CLASS_NAME@@_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(@@FULL_CLASS_NAME_SERVICES@@_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(@@FULL_CLASS_NAME_SERVICES@@_output)

@@CLASS_NAME@@_services::@@CLASS_NAME@@_services() : @@CLASS_NAME@@_base_class("@@FULL_CLASS_NAME_SERVICES@@_services") { ; }

@@CLASS_NAME@@_services::~@@CLASS_NAME@@_services() { ; }

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@

void @@CLASS_NAME@@_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }
void @@CLASS_NAME@@_services::fetchAll_() { kz::service::execute_client(this, "fetchAll"); }
void @@CLASS_NAME@@_services::fetchByQuery_() { kz::service::execute_client(this, "fetchByQuery"); }
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
void @@CLASS_NAME@@_services::insert_() { kz::service::execute_client(this, "insert"); }
void @@CLASS_NAME@@_services::update_() { kz::service::execute_client(this, "update"); }
void @@CLASS_NAME@@_services::save_() { kz::service::execute_client(this, "save"); }
void @@CLASS_NAME@@_services::deleteById_() { kz::service::execute_client(this, "deleteById"); }
void @@CLASS_NAME@@_services::deleteAll_() { kz::service::execute_client(this, "deleteAll"); }
void @@CLASS_NAME@@_services::deleteByQuery_() { kz::service::execute_client(this, "deleteByQuery"); }
void @@CLASS_NAME@@_services::destroyById_() { kz::service::execute_client(this, "destroyById"); }
void @@CLASS_NAME@@_services::destroyAll_() { kz::service::execute_client(this, "destroyAll"); }
void @@CLASS_NAME@@_services::destroyByQuery_() { kz::service::execute_client(this, "destroyByQuery"); }
@@#_IF_NOT_IS_READ_ONLY_END_#@@
void @@CLASS_NAME@@_services::executeQuery_() { kz::service::execute_client(this, "executeQuery"); }
void @@CLASS_NAME@@_services::callQuery_() { kz::service::execute_client(this, "callQuery"); }
void @@CLASS_NAME@@_services::exist_() { kz::service::execute_client(this, "exist"); }
void @@CLASS_NAME@@_services::count_() { kz::service::execute_client(this, "count"); }
void @@CLASS_NAME@@_services::isValid_() { kz::service::execute_client(this, "isValid"); }

#else // @@BUILD_SERVICES_MODE_CLIENT@@

void @@CLASS_NAME@@_services::fetchById_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::fetchById()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   @@PRIMARY_KEY_TYPE@@ id = input->id;
   @@PUT_PROPERTY_ID_FROM_INPUT_INSTANCE@@
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<@@FULL_CLASS_NAME@@>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot fetch item of type '@@FULL_CLASS_NAME@@'"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->list), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->instance), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::fetchAll_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::fetchAll()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->list = std::make_shared<list_of_@@CLASS_NAME@@>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_all((* output->list), NULL, input->columns) : kz::dao::fetch_all_with_relation(input->relations, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::fetchByQuery_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::fetchByQuery()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->list = std::make_shared<list_of_@@CLASS_NAME@@>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::fetch_by_query_with_relation(input->relations, input->query, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
void @@CLASS_NAME@@_services::insert_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::insert()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to insert in database (of type '@@FULL_CLASS_NAME@@')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->list), NULL) : kz::dao::insert_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->instance), NULL) : kz::dao::insert_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::update_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::update()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to update in database (of type '@@FULL_CLASS_NAME@@')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->instance), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::save_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::save()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to save in database (of type '@@FULL_CLASS_NAME@@')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->list), NULL) : kz::dao::save_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->instance), NULL) : kz::dao::save_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::deleteById_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::deleteById()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   @@PRIMARY_KEY_TYPE@@ id = input->id;
   @@PUT_PROPERTY_ID_FROM_INPUT_INSTANCE@@
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<@@FULL_CLASS_NAME@@>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot delete item of type '@@FULL_CLASS_NAME@@'"); return; }
   if (output->list) { output->error = kz::dao::delete_by_id((* output->list), NULL); }
   else { output->error = kz::dao::delete_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::deleteAll_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::deleteAll()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->error = kz::dao::delete_all< @@CLASS_NAME@@ >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::deleteByQuery_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::deleteByQuery()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->error = kz::dao::delete_by_query< @@CLASS_NAME@@ >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::destroyById_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::destroyById()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   @@PRIMARY_KEY_TYPE@@ id = input->id;
   @@PUT_PROPERTY_ID_FROM_INPUT_INSTANCE@@
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<@@FULL_CLASS_NAME@@>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot destroy item of type '@@FULL_CLASS_NAME@@'"); return; }
   if (output->list) { output->error = kz::dao::destroy_by_id((* output->list), NULL); }
   else { output->error = kz::dao::destroy_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::destroyAll_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::destroyAll()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->error = kz::dao::destroy_all< @@CLASS_NAME@@ >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::destroyByQuery_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::destroyByQuery()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->error = kz::dao::destroy_by_query< @@CLASS_NAME@@ >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}
@@#_IF_NOT_IS_READ_ONLY_END_#@@
void @@CLASS_NAME@@_services::executeQuery_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::executeQuery()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->instance = input->instance;
   output->list = input->list;
   output->query = input->query;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type '@@FULL_CLASS_NAME@@' defined to execute query"); return; }
   if (output->list) { output->error = kz::dao::execute_query< list_of_@@CLASS_NAME@@ >(output->query, (* output->list), NULL); }
   else { output->error = kz::dao::execute_query< @@CLASS_NAME@@ >(output->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::callQuery_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::callQuery()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->query = input->query;
   output->error = kz::dao::call_query(output->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::exist_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::exist()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type '@@FULL_CLASS_NAME@@' defined to test if it exists or not"); return; }
   if (output->list) { output->exist = kz::dao::exist((* output->list), NULL); }
   else { output->exist = kz::dao::exist((* output->instance), NULL); }

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::count_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::count()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->error = kz::dao::count< @@CLASS_NAME@@ >(output->count, input->query, NULL);

   setOutputParameter(output);
   setMessageReturn(true);
}

void @@CLASS_NAME@@_services::isValid_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::isValid()'"); return; }

   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type '@@FULL_CLASS_NAME@@' to validate"); return; }
   if (output->list) { output->invalid = kz::validate(* output->list); }
   else { output->invalid = kz::validate(* output->instance); }

   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // @@BUILD_SERVICES_MODE_CLIENT@@

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@

@@CLASS_NAME@@_ptr @@CLASS_NAME@@_services::fetchById(const @@PRIMARY_KEY_TYPE@@ & id, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return @@CLASS_NAME@@_ptr(); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->instance;
}

QSqlError @@CLASS_NAME@@_services::fetchById(@@CLASS_NAME@@_ptr & p, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::fetchById(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::fetchAll(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::fetchByQuery(const kz_query & query, list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
QSqlError @@CLASS_NAME@@_services::insert(@@CLASS_NAME@@_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::insert(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::update(@@CLASS_NAME@@_ptr & p, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::update(list_of_@@CLASS_NAME@@_ptr & lst, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::save(@@CLASS_NAME@@_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::save(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::deleteById(const @@PRIMARY_KEY_TYPE@@ & id)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::deleteById(@@CLASS_NAME@@_ptr & p)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::deleteById(list_of_@@CLASS_NAME@@_ptr & lst)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::deleteAll()
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   this->setInputParameter(input);
   this->deleteAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::deleteByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   this->setInputParameter(input);
   this->deleteByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::destroyById(const @@PRIMARY_KEY_TYPE@@ & id)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::destroyById(@@CLASS_NAME@@_ptr & p)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::destroyById(list_of_@@CLASS_NAME@@_ptr & lst)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::destroyAll()
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   this->setInputParameter(input);
   this->destroyAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::destroyByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   this->setInputParameter(input);
   this->destroyByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->error;
}
@@#_IF_NOT_IS_READ_ONLY_END_#@@
QSqlError @@CLASS_NAME@@_services::executeQuery(kz_query & query, @@CLASS_NAME@@_ptr & p)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   input->instance = p;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   query = output->query;
   p = output->instance;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::executeQuery(kz_query & query, list_of_@@CLASS_NAME@@_ptr & lst)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   input->list = lst;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   query = output->query;
   lst = output->list;
   return output->error;
}

QSqlError @@CLASS_NAME@@_services::callQuery(kz_query & query)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   this->setInputParameter(input);
   this->callQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   query = output->query;
   return output->error;
}

kz_bool @@CLASS_NAME@@_services::exist(@@CLASS_NAME@@_ptr & p)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->exist;
}

kz_bool @@CLASS_NAME@@_services::exist(list_of_@@CLASS_NAME@@_ptr & lst)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->exist;
}

QSqlError @@CLASS_NAME@@_services::count(long & lCount, const kz_query & query)
{
   lCount = 0;
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->query = query;
   this->setInputParameter(input);
   this->count_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   lCount = output->count;
   return output->error;
}

kz::KzInvalidValueX @@CLASS_NAME@@_services::isValid(@@CLASS_NAME@@_ptr & p)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

kz::KzInvalidValueX @@CLASS_NAME@@_services::isValid(list_of_@@CLASS_NAME@@_ptr & lst)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

#endif // @@BUILD_SERVICES_MODE_CLIENT@@

@@NAMESPACE_END@@
