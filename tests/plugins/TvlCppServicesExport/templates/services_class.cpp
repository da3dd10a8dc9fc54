// Produces the source of one entity's service once the @@ names are replaced. It registers the
// input, output and service classes, then defines the service in one of two forms chosen by the
// client macro. In client form the public methods pack their arguments into an input, call the
// method with the trailing underscore, which hands the operation name to execute_client(), and
// unpack the output. In the other form the same underscore methods read the input, work on the
// database through kz::dao and set the output and the message. The entity class's own
// constructors, destructor and property accessors follow.
@@COMMENT_FILE_CREATED_BY@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.services.gen.h"

@@LIST_INCLUDE_DEPENDENCIES_CPP@@
@@LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC@@

#include <Kzeron_Impl.h>

@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_SERVICES@@_input, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_input)
@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_SERVICES@@_output, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_output)
@@MACRO_KZ_REGISTER_CLASS_CPP@@(@@FULL_CLASS_NAME_SERVICES@@_services, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_services)

namespace kz {

// fetchById_() reads id and columns from these members, and save_() reads instance. A member added
// to the input class needs a line here as well to be registered.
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
   t.data(& @@FULL_CLASS_NAME_SERVICES@@_output::error, "error");
}

template <>
void register_class(KzClass<@@FULL_CLASS_NAME_SERVICES@@_services> & t)
{
   // The name given here is the one the client form passes to execute_client(), so the two strings
   // have to be changed together.
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::fetchById_), "fetchById");
// The header declares save_() inside a section of the same kind. Without the section here, a
// read-only entity would register a member that its class does not have.
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   t.fct_0<void>(std::mem_fn(& @@FULL_CLASS_NAME_SERVICES@@_services::save_), "save");
@@#_IF_NOT_IS_READ_ONLY_END_#@@
}

} // namespace kz

@@NAMESPACE_BEGIN@@

@@CLASS_NAME@@_input::@@CLASS_NAME@@_input() : kz::service::JzParameter()@@INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT@@ { ; }

@@CLASS_NAME@@_input::~@@CLASS_NAME@@_input() { ; }

@@CLASS_NAME@@_output::@@CLASS_NAME@@_output() : kz::service::JzParameter() { ; }

@@CLASS_NAME@@_output::~@@CLASS_NAME@@_output() { ; }

KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(@@FULL_CLASS_NAME_SERVICES@@_input)
KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_CPP(@@FULL_CLASS_NAME_SERVICES@@_output)

@@CLASS_NAME@@_services::@@CLASS_NAME@@_services() : @@CLASS_NAME@@_base_class("@@FULL_CLASS_NAME_SERVICES@@_services") { ; }

@@CLASS_NAME@@_services::~@@CLASS_NAME@@_services() { ; }

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@

// Sends the operation by name and touches no database. The input has to be set before the call, as
// fetchById() does.
void @@CLASS_NAME@@_services::fetchById_() { kz::service::execute_client(this, "fetchById"); }
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
void @@CLASS_NAME@@_services::save_() { kz::service::execute_client(this, "save"); }
@@#_IF_NOT_IS_READ_ONLY_END_#@@

@@CLASS_NAME@@_ptr @@CLASS_NAME@@_services::fetchById(const @@PRIMARY_KEY_TYPE@@ & id)
{
   // The service object keeps its output between calls. Clearing it first keeps a failed call from
   // handing out the result of an earlier one.
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   input->id = id;
   this->setInputParameter(input);
   this->fetchById_();
   // A failure is returned as a null pointer, which the caller must test. The reason stays in the
   // service's message.
   if (! this->isValidWithOutput()) { return @@CLASS_NAME@@_ptr(); }
   return this->getOutputParameter()->instance;
}
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@

QSqlError @@CLASS_NAME@@_services::save(@@CLASS_NAME@@_ptr & p)
{
   this->m_pOutputParameter.reset();
   @@CLASS_NAME@@_input_ptr input = std::make_shared<@@CLASS_NAME@@_input>();
   // The input shares the caller's object, no copy is made here.
   input->instance = p;
   this->setInputParameter(input);
   this->save_();
   // A call that brings back no valid output is turned into a QSqlError carrying the message text.
   // The caller's pointer is left as it was.
   if (! this->isValidWithOutput()) { return QSqlError("", this->m_bMessageReturn.getDesc(), QSqlError::UnknownError); }
   @@CLASS_NAME@@_output_ptr output = this->getOutputParameter();
   // The caller's pointer now refers to the returned instance. Other pointers to the object passed
   // in still see the old one.
   p = output->instance;
   return output->error;
}
@@#_IF_NOT_IS_READ_ONLY_END_#@@

#else // @@BUILD_SERVICES_MODE_CLIENT@@

void @@CLASS_NAME@@_services::fetchById_()
{
   // Each failure below sets a message and returns before setOutputParameter(), so an output is
   // only set together with a successful message.
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   if (! input) { setMessageReturn(0, "invalid input parameter to call service '@@CLASS_NAME@@_services::fetchById()'"); return; }
   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   @@PRIMARY_KEY_TYPE@@ id = input->id;
   @@PUT_PROPERTY_ID_FROM_INPUT_INSTANCE@@
   output->instance = std::make_shared< ::@@FULL_CLASS_NAME@@ >(id);
   output->error = kz::dao::fetch_by_id((* output->instance), NULL, input->columns);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   // A fetch without a database error is not enough: the instance must also carry the id that was
   // asked for.
   if (output->instance->@@GET_PROPERTY_ID_METHOD_NAME@@() != id) { setMessageReturn(0, "fetched item of type '@@FULL_CLASS_NAME@@' has another id"); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@

void @@CLASS_NAME@@_services::save_()
{
   @@CLASS_NAME@@_input_ptr input = getInputParameter();
   // Both pointers are tested before the instance is dereferenced for saving.
   if (! input || ! input->instance) { setMessageReturn(0, "Nothing to save in database (of type '@@FULL_CLASS_NAME@@')"); return; }
   @@CLASS_NAME@@_output_ptr output = std::make_shared<@@CLASS_NAME@@_output>();
   // Input and output share one instance, so whatever save() writes into it goes back to the
   // client.
   output->instance = input->instance;
   output->error = kz::dao::save((* output->instance), NULL);
   if (output->error.isValid()) { setMessageReturn(0, output->error.text()); return; }
   setOutputParameter(output);
   setMessageReturn(true);
}
@@#_IF_NOT_IS_READ_ONLY_END_#@@

#endif // @@BUILD_SERVICES_MODE_CLIENT@@

@@IMPLEMENT_CONSTRUCTOR@@

@@IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY@@

@@IMPLEMENT_DESTRUCTOR@@

@@IMPLEMENT_LIST_PROPERTIES_GETTER@@
@@IMPLEMENT_LIST_PROPERTIES_SETTER@@
namespace {

// The entity's base forms, each as a class of its own.
struct @@CLASS_NAME@@_plain : public @@INHERIT_FROM@@ { };
struct @@CLASS_NAME@@_qobject : public ::@@INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT@@ { };

// What the entity's own class and custom source hold, kept as text: here
// it would register the entity class a second time.
[[maybe_unused]] const char *const @@COMPLEX_CLASS_NAME_HELPER@@_entity_texts = R"tvl(@@PROJECT_NAME_UPPER@@
@@INCLUDE_ITEM_HEADER@@
@@INHERIT_FROM_KZ_PERSISTABLE@@
@@KZ_REGISTER_PRIMARY_KEY_TYPE@@
@@MACRO_KZ_PERSISTABLE_HPP@@
@@MACRO_KZ_PERSISTABLE_CPP@@
@@IMPLEMENT_KZ_REGISTER_CLASS@@
@@LIST_TRIGGERS_SPECIALIZATIONS@@
)tvl";

} // namespace

@@NAMESPACE_END@@
