/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifdef _SHOP_SERVICES_MODE_CLIENT

#include "../include/shop_precompiled_header.services.gen.h"

#include "../include/sales_Order.services_async.gen.h"

#include <Kzeron_Impl.h>

// Refusal text returned along with false by every request method while m_pAsyncHelper is set. The
// test looks at this object alone, so two Order_services_async instances do not block each other
// through it. A refused call is not queued; the caller has to issue it again after
// onAsyncFinished.
#define TVL_STR_TRANSACTION_ALREADY_RUNNING "An other transaction is already running"

namespace sales {
namespace services {

// No parent is passed to QObject, so Qt's parent-child ownership does not delete this object and
// its creator decides how long it lives. m_pAsyncHelper starts out empty, which is the idle state,
// so the first request passes the guard.
Order_services_async::Order_services_async() : QObject() { ; }

// Cleanup is left to the members and to QObject, whose destructor removes the connections made to
// this object. Once it is destroyed, doAsyncFinished is no longer called and no onAsyncFinished
// follows, so the object must outlive a request whose result is wanted.
Order_services_async::~Order_services_async() { ; }

// Starts a fetch by key and returns at once; true means only that the request was started, while
// its outcome arrives later through onAsyncFinished. For example, fetchById(42, ...) stores 42 in
// input->id and returns true. A second call before completion returns false with the refusal text,
// and one made after doAsyncFinished has cleared the helper is accepted. The other request methods
// follow the same sequence and differ in the input fields they fill and the name they pass.
kz_bool Order_services_async::fetchById(const long & id, const QStringList & columns, const QStringList & relations)
{
   // A non-empty helper is the sole sign that a request is in flight. Testing it before anything
   // is built leaves the running request untouched when a call is refused. The test and the
   // assignment after it are not locked together, so requests on one object should come from a
   // single thread.
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   // Connecting before start() ensures that a quick completion is not missed; without the slot,
   // m_pAsyncHelper would stay set and later requests would be refused. SIGNAL and SLOT match by
   // text at run time, so renaming doAsyncFinished here or in its declaration still compiles but
   // breaks the connection.
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   // A fresh service and input are made for each request, so no parameter or result of an earlier
   // request carries over. The local pointer ends with this function; doAsyncFinished gets the
   // service back through the helper.
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   // The method is chosen by a plain string that the compiler does not check, so it must be kept
   // in step with the service's method name. doAsyncFinished reads the name back and forwards it,
   // which lets a receiver tell which request has ended.
   m_pAsyncHelper->setService(pAsyncService, "fetchById");
   m_pAsyncHelper->start();
   return true;
}

// Takes the key from an existing object: input->instance is filled and input->id is left as
// Order_input's constructor set it. The method name is the same as in the overload taking an id,
// so the filled field is what tells the two requests apart.
kz_bool Order_services_async::fetchById(Order_ptr p, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchById");
   m_pAsyncHelper->start();
   return true;
}

// List form of the fetch by key, with input->list as the carrier. A receiver of onAsyncFinished
// sees "fetchById" for all three overloads and cannot tell from the name alone which one was
// called.
kz_bool Order_services_async::fetchById(list_of_Order_ptr lst, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchById");
   m_pAsyncHelper->start();
   return true;
}

// Fills exactly the same fields as the list overload of fetchById; the string "fetchAll" is the
// only difference between the two requests. Copying one body to make the other without changing
// that string would silently run the wrong operation.
kz_bool Order_services_async::fetchAll(list_of_Order_ptr lst, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchAll");
   m_pAsyncHelper->start();
   return true;
}

// Adds a query to the fields used by fetchAll. The true returned here says nothing about whether
// any row matched; that has to be read from what onAsyncFinished delivers.
kz_bool Order_services_async::fetchByQuery(const kz_query & query, list_of_Order_ptr lst, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   input->list = lst;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "fetchByQuery");
   m_pAsyncHelper->start();
   return true;
}

// There is no columns argument, unlike in the fetch and update methods, so input->columns keeps
// its initial value and the caller cannot narrow the columns through this call.
kz_bool Order_services_async::insert(Order_ptr p, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "insert");
   m_pAsyncHelper->start();
   return true;
}

// Sends the whole list as one request with one completion signal, so there is a single message for
// the list rather than a separate signal per element.
kz_bool Order_services_async::insert(list_of_Order_ptr lst, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "insert");
   m_pAsyncHelper->start();
   return true;
}

// Carries both an object and a query, along with columns and relations, so this is one of the
// fullest inputs built here. The query is always assigned, even when the caller passes an empty
// one.
kz_bool Order_services_async::update(Order_ptr p, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "update");
   m_pAsyncHelper->start();
   return true;
}

// Same as the single-object update except that input->list replaces input->instance; the instance
// field is left at its initial value.
kz_bool Order_services_async::update(list_of_Order_ptr lst, const kz_query & query, const QStringList & columns, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->query = query;
   input->columns = columns;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "update");
   m_pAsyncHelper->start();
   return true;
}

// Builds the same input as insert for one object and is told apart only by the name "save". As
// with insert, no column list can be given.
kz_bool Order_services_async::save(Order_ptr p, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "save");
   m_pAsyncHelper->start();
   return true;
}

// List counterpart of save, sent as a single request. Calling the one-object save in a loop would
// not replace it, since the second call would be refused while the first is still running.
kz_bool Order_services_async::save(list_of_Order_ptr lst, const QStringList & relations)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   input->relations = relations;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "save");
   m_pAsyncHelper->start();
   return true;
}

// Needs only the key: columns, relations and query are not set. A true result means that the
// deletion was started, so callers should wait for onAsyncFinished before treating the row as
// gone.
kz_bool Order_services_async::deleteById(const long & id)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteById");
   m_pAsyncHelper->start();
   return true;
}

// Passes the object itself instead of its key, with input->id left unset by this method.
kz_bool Order_services_async::deleteById(Order_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteById");
   m_pAsyncHelper->start();
   return true;
}

// Batch form with one completion for the whole list; it shares the name "deleteById" with the two
// overloads above.
kz_bool Order_services_async::deleteById(list_of_Order_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteById");
   m_pAsyncHelper->start();
   return true;
}

// Takes no argument and no filter, so the request has nothing to limit its scope.
kz_bool Order_services_async::deleteAll()
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   // None of the fields is filled, but the input object is still created and handed over, so the
   // service gets an Order_input here as it does for every other request.
   Order_input_ptr input = std::make_shared<Order_input>();
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteAll");
   m_pAsyncHelper->start();
   return true;
}

// The query is the only thing that restricts this request, and it is forwarded as given, with no
// check here for an empty one.
kz_bool Order_services_async::deleteByQuery(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "deleteByQuery");
   m_pAsyncHelper->start();
   return true;
}

// Builds the same input as deleteById for a key; only the string "destroyById" separates them. The
// delete and destroy families are distinct service operations and their names must not be swapped.
kz_bool Order_services_async::destroyById(const long & id)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->id = id;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyById");
   m_pAsyncHelper->start();
   return true;
}

// One-object form of destroyById, filling the same single field as the matching deleteById
// overload.
kz_bool Order_services_async::destroyById(Order_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyById");
   m_pAsyncHelper->start();
   return true;
}

// List form of destroyById; the list is the only field set.
kz_bool Order_services_async::destroyById(list_of_Order_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyById");
   m_pAsyncHelper->start();
   return true;
}

// Unfiltered like deleteAll and likewise sent with an input left at its initial state, but under
// its own method name.
kz_bool Order_services_async::destroyAll()
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyAll");
   m_pAsyncHelper->start();
   return true;
}

// Mirrors deleteByQuery with a different method name; the query is again passed on unchecked.
kz_bool Order_services_async::destroyByQuery(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "destroyByQuery");
   m_pAsyncHelper->start();
   return true;
}

// Supplies an object together with the query, whereas callQuery sends the query alone. Columns and
// relations are not part of this request.
kz_bool Order_services_async::executeQuery(const kz_query & query, Order_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "executeQuery");
   m_pAsyncHelper->start();
   return true;
}

// Same request name as the overload above, but with a list in place of the object. Overload
// resolution on the second argument decides which field is filled.
kz_bool Order_services_async::executeQuery(const kz_query & query, list_of_Order_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "executeQuery");
   m_pAsyncHelper->start();
   return true;
}

// Query-only request: neither instance nor list is set, so the caller provides no object here, and
// the result is what onAsyncFinished passes on.
kz_bool Order_services_async::callQuery(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "callQuery");
   m_pAsyncHelper->start();
   return true;
}

// The returned true is not the answer to the existence question; it only confirms the start. The
// answer comes with onAsyncFinished.
kz_bool Order_services_async::exist(Order_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "exist");
   m_pAsyncHelper->start();
   return true;
}

// Asks about a whole list in one request, so a single bMessageReturn is delivered for all of its
// elements.
kz_bool Order_services_async::exist(list_of_Order_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "exist");
   m_pAsyncHelper->start();
   return true;
}

// No number is returned from here. The receiver of onAsyncFinished has to take the result from the
// message and output it is given for the "count" request.
kz_bool Order_services_async::count(const kz_query & query)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->query = query;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "count");
   m_pAsyncHelper->start();
   return true;
}

// Validation also runs as an asynchronous request, so a true return must not be read as "the
// object is valid".
kz_bool Order_services_async::isValid(Order_ptr p)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->instance = p;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "isValid");
   m_pAsyncHelper->start();
   return true;
}

// List form of the validation, with the same distinction between being started and being valid.
kz_bool Order_services_async::isValid(list_of_Order_ptr lst)
{
   if (m_pAsyncHelper) { return kz_bool(false, TVL_STR_TRANSACTION_ALREADY_RUNNING); }
   m_pAsyncHelper = std::make_shared<kz::service::KzClientAsync>();
   QObject::connect(m_pAsyncHelper.get(), SIGNAL(finished()), this, SLOT(doAsyncFinished()));
   Order_services_ptr pAsyncService = std::make_shared<Order_services>();
   Order_input_ptr input = std::make_shared<Order_input>();
   input->list = lst;
   pAsyncService->setInputParameter(input);
   m_pAsyncHelper->setService(pAsyncService, "isValid");
   m_pAsyncHelper->start();
   return true;
}

// Completion slot for all the requests above. It collects the service, method name, message and
// output from the helper, announces them, and only then clears the helper so that the object is
// idle again.
void Order_services_async::doAsyncFinished()
{
   // With no helper there is no request to report, so this asserts and then leaves without
   // emitting where the assertion does not stop the program.
   if (! m_pAsyncHelper) { qAssert(false); return; }
   // The helper hands back a general service pointer, so the concrete type is recovered with a
   // checked cast that yields an empty pointer on a mismatch. The request methods here always
   // install an Order_services. The result shares ownership, which keeps the service alive during
   // the emit.
   Order_services_ptr pAsyncService = std::dynamic_pointer_cast<Order_services>(m_pAsyncHelper->getService());
   if (! pAsyncService) { qAssert(false); return; }
   QString sMethodName = m_pAsyncHelper->getServiceMethodName();
   kz_bool bMessageReturn = pAsyncService->getMessageReturn();
   Order_output_ptr pOutput = pAsyncService->getOutputParameter();
   // The helper is still set at this point, so a directly connected receiver that starts another
   // request on this object is refused; it has to do so after this slot has returned. The first
   // argument is a raw, non-owning pointer, so receivers must not store it.
   Q_EMIT onAsyncFinished(pAsyncService.get(), sMethodName, bMessageReturn, pOutput);
   // Called without arguments, QObject's disconnect removes everything attached to the helper's
   // signals, so a repeated finished() from it cannot re-enter this slot.
   m_pAsyncHelper->disconnect();
   pAsyncService.reset();
   // Emptying the pointer is what reopens the guard. It must come after the results have been read
   // and emitted, because they are reached through this helper.
   m_pAsyncHelper.reset();
}

} // namespace services
} // namespace sales

#endif // _SHOP_SERVICES_MODE_CLIENT
