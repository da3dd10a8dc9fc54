/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/Customer.services.gen.h"

#include <Kzeron_Impl.h>

// Implements the Customer services for both ends of a connection, with _SHOP_SERVICES_MODE_CLIENT
// choosing the half that is compiled. In a client build, a public method packs its arguments into
// a Customer_input, calls the matching underscore method, which passes the service name to
// execute_client, and then unpacks the Customer_output. In a server build, the underscore methods
// read that input, run the database or validation call, and publish an output and a message
// return. The registration code is common to both halves. Parameters and message return are kept
// in the service object, so one call must be finished before the next starts on the same object.
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::Customer_input, services_Customer_input)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::Customer_output, services_Customer_output)
KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_SHOP_SERVICES(services::Customer_services, services_Customer_services)

namespace kz {

// Both builds compile this same list of keys. A key that is renamed, or a member that is added,
// must therefore reach client and server together, or the two ends will describe the input
// differently.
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

// The SQL error and the validation result are registered as ordinary members beside the data,
// which is how the client methods can return output->error or output->invalid after the call.
template <>
void register_class(KzClass<services::Customer_output> & t)
{
   t.data(& services::Customer_output::instance, "instance");
   t.data(& services::Customer_output::list, "list");
   t.data(& services::Customer_output::error, "error");
   t.data(& services::Customer_output::invalid, "invalid");
   t.data(& services::Customer_output::query, "query");
   t.data(& services::Customer_output::count, "count");
   t.data(& services::Customer_output::exist, "exist");
}

// Each service is registered under its method name without the trailing underscore, so fetchById_
// is known as "fetchById". These strings must stay equal to the ones given to execute_client in
// the client build. The methods take no arguments and return void because their data travels in
// the input and output parameter objects.
template <>
void register_class(KzClass<services::Customer_services> & t)
{
   t.fct_0<void>(std::mem_fn(& services::Customer_services::fetchById_), "fetchById");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::fetchAll_), "fetchAll");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::fetchByQuery_), "fetchByQuery");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::insert_), "insert");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::update_), "update");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::save_), "save");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::deleteById_), "deleteById");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::deleteAll_), "deleteAll");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::deleteByQuery_), "deleteByQuery");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::destroyById_), "destroyById");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::destroyAll_), "destroyAll");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::destroyByQuery_), "destroyByQuery");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::executeQuery_), "executeQuery");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::callQuery_), "callQuery");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::exist_), "exist");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::count_), "count");
   t.fct_0<void>(std::mem_fn(& services::Customer_services::isValid_), "isValid");
}

} // namespace kz

namespace services {

Customer_input::Customer_input() : kz::service::JzParameter() { ; }

Customer_input::~Customer_input() { ; }

// count is a plain long and would hold an indeterminate value without this initializer. Services
// other than count_() never set it, so their outputs carry 0.
Customer_output::Customer_output() : kz::service::JzParameter(), count(0) { ; }

Customer_output::~Customer_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::Customer_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(services::Customer_output)

Customer_services::Customer_services() : Customer_base_class("services::Customer_services") { ; }

Customer_services::~Customer_services() { ; }

#ifdef _SHOP_SERVICES_MODE_CLIENT

// In a client build these bodies touch no database: each one names its service and lets
// execute_client do the call with the input already stored in this object. The input must
// therefore be set before an underscore method is called.
void Customer_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }
void Customer_services::fetchAll_() { kz::service::execute_client(this, "fetchAll"); }
void Customer_services::fetchByQuery_() { kz::service::execute_client(this, "fetchByQuery"); }

void Customer_services::insert_() { kz::service::execute_client(this, "insert"); }
void Customer_services::update_() { kz::service::execute_client(this, "update"); }
void Customer_services::save_() { kz::service::execute_client(this, "save"); }
void Customer_services::deleteById_() { kz::service::execute_client(this, "deleteById"); }
void Customer_services::deleteAll_() { kz::service::execute_client(this, "deleteAll"); }
void Customer_services::deleteByQuery_() { kz::service::execute_client(this, "deleteByQuery"); }
void Customer_services::destroyById_() { kz::service::execute_client(this, "destroyById"); }
void Customer_services::destroyAll_() { kz::service::execute_client(this, "destroyAll"); }
void Customer_services::destroyByQuery_() { kz::service::execute_client(this, "destroyByQuery"); }

void Customer_services::executeQuery_() { kz::service::execute_client(this, "executeQuery"); }
void Customer_services::callQuery_() { kz::service::execute_client(this, "callQuery"); }
void Customer_services::exist_() { kz::service::execute_client(this, "exist"); }
void Customer_services::count_() { kz::service::execute_client(this, "count"); }
void Customer_services::isValid_() { kz::service::execute_client(this, "isValid"); }

#else // _SHOP_SERVICES_MODE_CLIENT

// Fetches one customer or a list by id. The single item is loaded into a newly built Customer, so
// the object supplied in the input serves only as a source for the id.
void Customer_services::fetchById_()
{
   Customer_input_ptr input = getInputParameter();
   // A failure stores a message and returns before any output is published. The client methods
   // that return a QSqlError build it from this text. The same guard opens every service below,
   // because the input is dereferenced right after it.
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::fetchById()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   QString id = input->id;
   // An instance takes precedence over the plain id. With input->id "A1", an instance whose code
   // is "B2" and no list, id becomes "B2" and the item fetched is Customer("B2").
   if (input->instance) { id = input->instance->getcode(); }
   // A list takes precedence over both. output->instance then stays null, which is what the two
   // following steps test to tell the cases apart.
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<Customer>(id); }
   // Only the single item is checked for existence first, giving the caller a specific message for
   // an unknown id. For a list, missing ids are left to the fetch call itself.
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot fetch item of type 'Customer'"); return; }
   // The column list is used only when no relation is requested. With zero relations,
   // input->columns is passed on; with one or more, the with_relation variant is called and the
   // columns have no effect.
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->list), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_id((* output->instance), NULL, input->columns) : kz::dao::fetch_by_id_with_relation(input->relations, (* output->instance), NULL); }
   // On an SQL error only the text is kept: the output holding the full QSqlError is dropped, so
   // the client sees a failed message return instead of output->error.
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   // The output is stored before success is reported, so a successful message return goes with an
   // output that is already in place.
   setOutputParameter(output);
   setMessageReturn(true);
}

// Loads all customers into a new list. Any instance, list, id or query in the input is ignored;
// only columns and relations matter.
void Customer_services::fetchAll_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::fetchAll()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   // The list has to be allocated here because the fetch calls take it by reference through a
   // dereferenced pointer.
   output->list = std::make_shared<list_of_Customer>();
   // As in fetchById_(), asking for any relation means that the columns are not passed on.
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_all((* output->list), NULL, input->columns) : kz::dao::fetch_all_with_relation(input->relations, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Works like fetchAll_(), with input->query handed to the database call to select the items. The
// results go into a new list, never into one supplied by the caller.
void Customer_services::fetchByQuery_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::fetchByQuery()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->list = std::make_shared<list_of_Customer>();
   // The query is used in both branches, while the columns are used only in the one without
   // relations.
   output->error = (input->relations.count() == 0) ? kz::dao::fetch_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::fetch_by_query_with_relation(input->relations, input->query, (* output->list), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Inserts the caller's own objects, unlike fetchById_(), which builds a fresh one. The input
// pointers are shared with the output, so whatever the insert call changes in those objects is
// returned to the client.
void Customer_services::insert_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::insert()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->list = input->list;
   // At least one of the two pointers must be set, since the next step dereferences the instance
   // whenever there is no list. An allocated but empty list passes this test and goes on to the
   // insert call.
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to insert in database (of type 'Customer')"); return; }
   // If both a list and an instance are given, only the list is inserted. The instance is still
   // sent back in the output, untouched by the database call.
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->list), NULL) : kz::dao::insert_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::insert((* output->instance), NULL) : kz::dao::insert_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Updates the supplied instance or list through the by_query calls, which receive input->query
// along with the items. The input pointers are reused as output in the same way as in insert_().
void Customer_services::update_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::update()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to update in database (of type 'Customer')"); return; }
   // The list wins over the instance, and columns restrict the update only when relations is
   // empty. With columns set and one relation named, the with_relation call runs without the
   // column list.
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->list), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::update_by_query(input->query, (* output->instance), NULL, input->columns) : kz::dao::update_by_query_with_relation(input->relations, input->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Follows the same path as insert_() but calls the save functions. Neither input->query nor
// input->columns is read, so setting them does not limit what is saved.
void Customer_services::save_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::save()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "Nothing to save in database (of type 'Customer')"); return; }
   // relations decides between the plain and the with_relation variant, and a list again takes
   // precedence over an instance.
   if (output->list) { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->list), NULL) : kz::dao::save_with_relation(input->relations, (* output->list), NULL); }
   else { output->error = (input->relations.count() == 0) ? kz::dao::save((* output->instance), NULL) : kz::dao::save_with_relation(input->relations, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Chooses its target as fetchById_() does: list first, then the code of the instance, then the
// plain id. Relations and columns are not read.
void Customer_services::deleteById_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::deleteById()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<Customer>(id); }
   // This check turns an unknown id into an explicit failure for a single item. A list skips it,
   // because output->instance is null in that case.
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot delete item of type 'Customer'"); return; }
   if (output->list) { output->error = kz::dao::delete_by_id((* output->list), NULL); }
   else { output->error = kz::dao::delete_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Deletes without any selection. The input must still be present, although none of its fields is
// read, which is why the client sends an empty Customer_input.
void Customer_services::deleteAll_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::deleteAll()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   // The type is given explicitly because there is no Customer argument from which the template
   // could deduce it.
   output->error = kz::dao::delete_all< Customer >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Passes input->query to the delete call. The output carries no instance or list, so the caller
// learns only whether the call succeeded.
void Customer_services::deleteByQuery_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::deleteByQuery()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->error = kz::dao::delete_by_query< Customer >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Mirrors deleteById_() step by step, with destroy_by_id in place of delete_by_id. The two
// families are separate database calls, so a change in how the target is chosen has to be made in
// both methods.
void Customer_services::destroyById_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::destroyById()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   QString id = input->id;
   if (input->instance) { id = input->instance->getcode(); }
   if (input->list) { output->list = input->list; }
   else { output->instance = std::make_shared<Customer>(id); }
   // As for deletion, only a single item is tested beforehand; a list goes straight to
   // destroy_by_id.
   if (output->instance && ! kz::dao::exist((* output->instance), NULL)) { setMessageReturn(0, "ID doesn't exist in database : cannot destroy item of type 'Customer'"); return; }
   if (output->list) { output->error = kz::dao::destroy_by_id((* output->list), NULL); }
   else { output->error = kz::dao::destroy_by_id((* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// The destroy counterpart of deleteAll_(), with the same requirement for an input object whose
// fields are not read.
void Customer_services::destroyAll_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::destroyAll()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->error = kz::dao::destroy_all< Customer >(NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Like deleteByQuery_(), but through destroy_by_query. Only input->query influences which items
// are affected.
void Customer_services::destroyByQuery_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::destroyByQuery()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->error = kz::dao::destroy_by_query< Customer >(input->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Runs a caller-supplied query and places its results in the instance or list that came with the
// input. The caller has to provide that target, as none is created here.
void Customer_services::executeQuery_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::executeQuery()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->list = input->list;
   // The query is put in the output first and executed from there, so the query returned to the
   // client is the one that was run.
   output->query = input->query;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'Customer' defined to execute query"); return; }
   // The explicit template argument follows the target: the collection type when a list is given,
   // otherwise Customer. With both present, only the list receives results.
   if (output->list) { output->error = kz::dao::execute_query< list_of_Customer >(output->query, (* output->list), NULL); }
   else { output->error = kz::dao::execute_query< Customer >(output->query, (* output->instance), NULL); }
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Runs a query with no Customer target, so results can come back only through the query itself.
// That is why it is executed from output->query, which is then published.
void Customer_services::callQuery_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::callQuery()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->query = input->query;
   output->error = kz::dao::call_query(output->query, NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Tests whether an instance or a list exists in the database. A negative answer is a normal
// result: it is stored in output->exist and the service still reports success.
void Customer_services::exist_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::exist()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->list = input->list;
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'Customer' defined to test if it exists or not"); return; }
   // A list is tested in preference to an instance, and output->exist then holds one answer for
   // the list as a whole.
   if (output->list) { output->exist = kz::dao::exist((* output->list), NULL); }
   else { output->exist = kz::dao::exist((* output->instance), NULL); }

   setOutputParameter(output);
   setMessageReturn(true);
}

// Counts customers using input->query and writes the number straight into output->count.
void Customer_services::count_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::count()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   // Any SQL error stays in output->error and is published with the count, so the client's count()
   // returns that error object itself.
   output->error = kz::dao::count< Customer >(output->count, input->query, NULL);

   setOutputParameter(output);
   setMessageReturn(true);
}

// Validates objects without a database call. Finding invalid values does not make the service
// fail: they are returned in output->invalid with a successful message return.
void Customer_services::isValid_()
{
   Customer_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service 'Customer_services::isValid()'"); return; }

   Customer_output_ptr output = std::make_shared<Customer_output>();
   output->instance = input->instance;
   output->list = input->list;
   // This failure is reserved for a request with nothing to validate, as both branches below
   // dereference their pointer.
   if (! output->instance && ! output->list) { setMessageReturn(0, "No item of type 'Customer' to validate"); return; }
   if (output->list) { output->invalid = kz::validate(* output->list); }
   else { output->invalid = kz::validate(* output->instance); }

   setOutputParameter(output);
   setMessageReturn(true);
}

#endif // _SHOP_SERVICES_MODE_CLIENT

#ifdef _SHOP_SERVICES_MODE_CLIENT

// Returns the item directly, so there is no room for an error value. A null pointer means failure,
// and the reason remains in the message return of this service object.
Customer_ptr Customer_services::fetchById(const QString & id, const QStringList & columns, const QStringList & relations)
{
   // The output of an earlier call is dropped first. Otherwise a call that fails without producing
   // an output could leave old data in place to be mistaken for the new result. Each client method
   // follows this order: reset, fill and set the input, call, check, then read the output.
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   // The output may be read only after this check, because a failed service returns without
   // publishing one.
   if (! this->isValidWithOutput()) { return Customer_ptr(); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->instance;
}

// Uses p both as the source of the id and as the place for the result. On failure p is left as it
// was.
QSqlError Customer_services::fetchById(Customer_ptr & p, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   // The server's message becomes the database text of a QSqlError. Its type is UnknownError
   // whatever the cause, so callers cannot tell an SQL failure from a missing id by the error
   // type.
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   // p now points to the object from the output, which the server built afresh. Other shared
   // pointers to the old object do not see the fetched values.
   p = output->instance;
   return output->error;
}

// The list supplies the ids to fetch and is replaced by the returned one on success. It must be
// set: with a null list and no instance, the server takes its single-item path.
QSqlError Customer_services::fetchById(list_of_Customer_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// lst is purely an output here. Its previous content is not sent, and the pointer is replaced only
// when the call succeeds.
QSqlError Customer_services::fetchAll(list_of_Customer_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// Sends the query but not lst, which receives the list created by the server. An existing list is
// thus replaced and not appended to.
QSqlError Customer_services::fetchByQuery(const kz_query & query, list_of_Customer_ptr & lst, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->fetchByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// p is sent whole and then replaced by the returned instance, so later code should use p and not
// an older copy of the pointer. A null p comes back as the server's "Nothing to insert" failure.
QSqlError Customer_services::insert(Customer_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

// Sends the list in place of an instance, which selects the list branch of insert_(). On failure
// lst keeps pointing to the original list.
QSqlError Customer_services::insert(list_of_Customer_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->insert_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// Carries the query and columns in addition to the item. The columns take effect only if relations
// is empty, as update_() drops them otherwise.
QSqlError Customer_services::update(Customer_ptr & p, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

// Applies the same query, columns and relations to the whole list, in one service call.
QSqlError Customer_services::update(list_of_Customer_ptr & lst, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   this->setInputParameter(input);
   this->update_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// Has no query or column argument because save_() reads neither. p is replaced only after a
// successful call.
QSqlError Customer_services::save(Customer_ptr & p, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

// Saves the list in one service call, so a single QSqlError covers all its items.
QSqlError Customer_services::save(list_of_Customer_ptr & lst, const QStringList & relations)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   input->relations = relations;
   this->setInputParameter(input);
   this->save_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// Sends only the id; the server builds the Customer it needs from it. The returned instance is not
// handed on, as the caller has no pointer to update.
QSqlError Customer_services::deleteById(const QString & id)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->id = id;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->error;
}

// After success p points to the object the server built from the id, so the other fields of the
// original item are not to be expected in it. Keep a copy of the pointer if they are still needed.
QSqlError Customer_services::deleteById(Customer_ptr & p)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

// Sends the list so that the server skips its single-item existence check. Only one error is
// returned for the whole list.
QSqlError Customer_services::deleteById(list_of_Customer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->deleteById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// The empty input is required: deleteAll_() on the server rejects a call that has none.
QSqlError Customer_services::deleteAll()
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   this->setInputParameter(input);
   this->deleteAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->error;
}

// Only success or failure comes back; the number of deleted items is not reported.
QSqlError Customer_services::deleteByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->deleteByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->error;
}

// Takes the same route as deleteById() with a plain id, but ends in the server's destroy_by_id
// call.
QSqlError Customer_services::destroyById(const QString & id)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->id = id;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->error;
}

// As with deleteById(), a successful call replaces p with an object made from the id alone.
QSqlError Customer_services::destroyById(Customer_ptr & p)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   p = output->instance;
   return output->error;
}

// lst is replaced by the list in the output on success and left alone on failure.
QSqlError Customer_services::destroyById(list_of_Customer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->destroyById_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lst = output->list;
   return output->error;
}

// Sends an input with no fields set, just to satisfy the server's check for a present input.
QSqlError Customer_services::destroyAll()
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   this->setInputParameter(input);
   this->destroyAll_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->error;
}

// The query is the only selection sent, and it is not written back to the caller.
QSqlError Customer_services::destroyByQuery(const kz_query & query)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->destroyByQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   return output->error;
}

// Both arguments are sent and received. p must point to an object beforehand, since the server
// refuses to run the query without a target.
QSqlError Customer_services::executeQuery(kz_query & query, Customer_ptr & p)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   input->instance = p;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   // The query is copied back as well as the item, so the caller holds the query as it stands
   // after execution. Neither is changed if the call failed.
   query = output->query;
   p = output->instance;
   return output->error;
}

// The list must already be allocated, even if it is empty, because executeQuery_() does not create
// one.
QSqlError Customer_services::executeQuery(kz_query & query, list_of_Customer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   input->list = lst;
   this->setInputParameter(input);
   this->executeQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   query = output->query;
   lst = output->list;
   return output->error;
}

// With no item to return, the query argument is the only way results reach the caller, so it is
// overwritten with the one from the output.
QSqlError Customer_services::callQuery(kz_query & query)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->callQuery_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   query = output->query;
   return output->error;
}

// A false result has two possible meanings: the item was not found, or the service call failed.
kz_bool Customer_services::exist(Customer_ptr & p)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->exist_();
   // The message return is itself a kz_bool, so on failure it is returned as it is and keeps its
   // description for the caller to inspect.
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   Customer_output_ptr output = this->getOutputParameter();
   return output->exist;
}

// Gives one answer for the whole list and does not say which items are missing. The list itself is
// not replaced.
kz_bool Customer_services::exist(list_of_Customer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->exist_();
   if (! this->isValidWithOutput()) { return this->m_bMessageReturn; }
   Customer_output_ptr output = this->getOutputParameter();
   return output->exist;
}

// The number comes back through lCount, leaving the return value free for the error. Check the
// error before using lCount, as 0 is also a legitimate count.
QSqlError Customer_services::count(long & lCount, const kz_query & query)
{
   // Clearing the result first means that a failed call leaves 0 and not a stale number from the
   // caller.
   lCount = 0;
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->query = query;
   this->setInputParameter(input);
   this->count_();
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   Customer_output_ptr output = this->getOutputParameter();
   lCount = output->count;
   return output->error;
}

// p is not replaced, since validation returns only the list of invalid values.
kz::KzInvalidValueX Customer_services::isValid(Customer_ptr & p)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->instance = p;
   this->setInputParameter(input);
   this->isValid_();
   // A failed call is reported as one invalid entry holding the message. An empty result would
   // otherwise suggest that the object had been validated without complaint.
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   Customer_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

// Entries for the list come back in a single KzInvalidValueX, and a failed call is again turned
// into an entry.
kz::KzInvalidValueX Customer_services::isValid(list_of_Customer_ptr & lst)
{
   this->m_pOutputParameter.reset();
   Customer_input_ptr input = std::make_shared<Customer_input>();
   input->list = lst;
   this->setInputParameter(input);
   this->isValid_();
   if (! this->isValidWithOutput()) { kz::KzInvalidValueX invalid; invalid.insert(this->m_bMessageReturn.getDesc()); return invalid; }
   Customer_output_ptr output = this->getOutputParameter();
   return output->invalid;
}

#endif // _SHOP_SERVICES_MODE_CLIENT

} // namespace services
