/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/sales_Order.services.gen.h"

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
   t.data(& sales::services::Order_output::list, "list");
   t.data(& sales::services::Order_output::error, "error");
   t.data(& sales::services::Order_output::invalid, "invalid");
   t.data(& sales::services::Order_output::query, "query");
   t.data(& sales::services::Order_output::count, "count");
   t.data(& sales::services::Order_output::exist, "exist");
}

template <>
void register_class(KzClass<sales::services::Order_services> & t)
{
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::fetchById_), "fetchById");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::fetchAll_), "fetchAll");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::fetchByQuery_), "fetchByQuery");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::insert_), "insert");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::update_), "update");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::save_), "save");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::deleteById_), "deleteById");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::deleteAll_), "deleteAll");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::deleteByQuery_), "deleteByQuery");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::destroyById_), "destroyById");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::destroyAll_), "destroyAll");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::destroyByQuery_), "destroyByQuery");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::executeQuery_), "executeQuery");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::callQuery_), "callQuery");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::exist_), "exist");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::count_), "count");
   t.fct_0<void>(std::mem_fn(& sales::services::Order_services::isValid_), "isValid");
}

} // namespace kz

namespace sales {
namespace services {

Order_input::Order_input() : kz::service::JzParameter(), id(0) { ; }

Order_input::~Order_input() { ; }

Order_output::Order_output() : kz::service::JzParameter(), count(0) { ; }

Order_output::~Order_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(sales::services::Order_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(sales::services::Order_output)

Order_services::Order_services() : Order_base_class("sales::services::Order_services") { ; }

Order_services::~Order_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

void Order_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }
void Order_services::fetchAll_() { kz::service::execute_client(this, "fetchAll"); }
void Order_services::fetchByQuery_() { kz::service::execute_client(this, "fetchByQuery"); }

void Order_services::insert_() { kz::service::execute_client(this, "insert"); }
void Order_services::update_() { kz::service::execute_client(this, "update"); }
void Order_services::save_() { kz::service::execute_client(this, "save"); }
void Order_services::deleteById_() { kz::service::execute_client(this, "deleteById"); }
void Order_services::deleteAll_() { kz::service::execute_client(this, "deleteAll"); }
void Order_services::deleteByQuery_() { kz::service::execute_client(this, "deleteByQuery"); }
void Order_services::destroyById_() { kz::service::execute_client(this, "destroyById"); }
void Order_services::destroyAll_() { kz::service::execute_client(this, "destroyAll"); }
void Order_services::destroyByQuery_() { kz::service::execute_client(this, "destroyByQuery"); }

void Order_services::executeQuery_() { kz::service::execute_client(this, "executeQuery"); }
void Order_services::callQuery_() { kz::service::execute_client(this, "callQuery"); }
void Order_services::exist_() { kz::service::execute_client(this, "exist"); }
void Order_services::count_() { kz::service::execute_client(this, "count"); }
void Order_services::isValid_() { kz::service::execute_client(this, "isValid"); }

#else // _SHOP_SERVICES_MODE_CLIENT

void Order_services::fetchById_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::fetchById()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   long id = input->id;
   if (input->instance) { id = input->instance->getid(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<sales::Order>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot fetch item of type 'sales::Order'"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->list), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->instance), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::fetchAll_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::fetchAll()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->list = std::make_shared<list_of_Order>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_all((* output->list), NULL, input->columns) : kz::dao::fetch_all_with_relation(input->relations, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::fetchByQuery_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::fetchByQuery()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->list = std::make_shared<list_of_Order>();
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::fetch_by_query_with_relation(input->relations, input->query, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::insert_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::insert()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to insert in database (of type 'sales::Order')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->list), NULL) : kz::dao::insert_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->instance), NULL) : kz::dao::insert_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::update_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::update()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to update in database (of type 'sales::Order')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->instance), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::save_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::save()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to save in database (of type 'sales::Order')"); return; }
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->list), NULL) : kz::dao::save_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->instance), NULL) : kz::dao::save_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::deleteById_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::deleteById()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   long id = input->id;
   if (input->instance) { id = input->instance->getid(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<sales::Order>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot delete item of type 'sales::Order'"); return; }
   if (output->list) { output->error = kz::dao::delete_by_id((* output->list), NULL); }
   else { output->error = kz::dao::delete_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::deleteAll_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::deleteAll()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->error = kz::dao::delete_all< Order >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::deleteByQuery_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::deleteByQuery()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->error = kz::dao::delete_by_query< Order >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::destroyById_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::destroyById()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   long id = input->id;
   if (input->instance) { id = input->instance->getid(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<sales::Order>(id); }
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot destroy item of type 'sales::Order'"); return; }
   if (output->list) { output->error = kz::dao::destroy_by_id((* output->list), NULL); }
   else { output->error = kz::dao::destroy_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::destroyAll_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::destroyAll()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->error = kz::dao::destroy_all< Order >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::destroyByQuery_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::destroyByQuery()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->error = kz::dao::destroy_by_query< Order >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::executeQuery_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::executeQuery()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->list = input->list;
   output->query = input->query;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'sales::Order' defined to execute query"); return; }
   if (output->list) { output->error = kz::dao::execute_query< list_of_Order >(output->query, (* output->list), NULL); }
   else { output->error = kz::dao::execute_query< Order >(output->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::callQuery_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::callQuery()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->query = input->query;
   output->error = kz::dao::call_query(output->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::exist_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::exist()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'sales::Order' defined to test if it exists or not"); return; }
   if (output->list) { output->exist = kz::dao::exist((* output->list), NULL); }
   else { output->exist = kz::dao::exist((* output->instance), NULL); }

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::count_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::count()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->error = kz::dao::count< Order >(output->count, input->query, NULL);

   setOutputParameter(output);
   setMessageReturn(true);
}

void Order_services::isValid_()
{
   Order_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Order_services::isValid()'"); return; }

   Order_output_ptr output = std::make_shared<Order_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'sales::Order' to validate"); return; }
   if (output->list) { output->invalid = kz::validate(* output->list); }
   else { output->invalid = kz::validate(* output->instance); }

   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

#ifdef _SHOP_SERVICES_MODE_CLIENT

Order_ptr Order_services::fetchById(const long & id, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return Order_ptr(); }
   Order_output_ptr output = this->getOutputParameter();
   return output->instance;
}

QSqlError Order_services::fetchById(Order_ptr & p, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Order_services::fetchById(list_of_Order_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::fetchAll(list_of_Order_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::fetchByQuery(const kz_query & query, list_of_Order_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::insert(Order_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Order_services::insert(list_of_Order_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::update(Order_ptr & p, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Order_services::update(list_of_Order_ptr & lst, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::save(Order_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Order_services::save(list_of_Order_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::deleteById(const long & id)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError Order_services::deleteById(Order_ptr & p)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Order_services::deleteById(list_of_Order_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::deleteAll()
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   this->setInputParameter(input);
   this->deleteAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError Order_services::deleteByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   this->setInputParameter(input);
   this->deleteByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError Order_services::destroyById(const long & id)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError Order_services::destroyById(Order_ptr & p)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

QSqlError Order_services::destroyById(list_of_Order_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

QSqlError Order_services::destroyAll()
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   this->setInputParameter(input);
   this->destroyAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError Order_services::destroyByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   this->setInputParameter(input);
   this->destroyByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   return output->error;
}

QSqlError Order_services::executeQuery(kz_query & query, Order_ptr & p)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   input->instance = p;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   query = output->query;
   p = output->instance;
   return output->error;
}

QSqlError Order_services::executeQuery(kz_query & query, list_of_Order_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   input->list = lst;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   query = output->query;
   lst = output->list;
   return output->error;
}

QSqlError Order_services::callQuery(kz_query & query)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   this->setInputParameter(input);
   this->callQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   query = output->query;
   return output->error;
}

kz_bool Order_services::exist(Order_ptr & p)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   Order_output_ptr output = this->getOutputParameter();
   return output->exist;
}

kz_bool Order_services::exist(list_of_Order_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   Order_output_ptr output = this->getOutputParameter();
   return output->exist;
}

QSqlError Order_services::count(long & lCount, const kz_query & query)
{
   lCount = 0;
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   this->setInputParameter(input);
   this->count_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Order_output_ptr output = this->getOutputParameter();
   lCount = output->count;
   return output->error;
}

kz::KzInvalidValueX Order_services::isValid(Order_ptr & p)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   Order_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

kz::KzInvalidValueX Order_services::isValid(list_of_Order_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   Order_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

#endif // _SHOP_SERVICES_MODE_CLIENT

} // namespace services
} // namespace sales
