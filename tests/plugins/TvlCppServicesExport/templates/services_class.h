// Declares what one entity's service needs, once the @@ names are replaced: an input class, an
// output class, the service built on both, and the entity class. The input and output are
// registered before the service base is formed from them, and the service itself is registered at
// the end. The protected underscore methods exist in both build forms, while the public methods
// with typed arguments exist only under the client macro.
@@COMMENT_FILE_CREATED_BY@@

#ifndef @@INCLUDE_MACRO_GUARD@@
#define @@INCLUDE_MACRO_GUARD@@

@@LIST_INCLUDE_DEPENDENCIES@@
@@LIST_FORWARD_DECLARATION@@
@@FORWARD_DECLARATION_FOR_TRIGGERS@@

/* What the project files of @@PROJECT_NAME@@ write:
@@COMMENT_PRO_FILE_CREATED_BY@@
@@COMMENT_CMAKE_FILE_CREATED_BY@@
qmake: @@KZERON_LIBRARY_PRI_FILE_PATH@@ @@KZERON_LIBRARY_INCLUDE_PATH@@ @@KZERON_LIBRARY_LIB_PATH@@
CMake: @@KZERON_LIBRARY_PATH@@
entities: @@TVL_ENTITIES_PATH@@ @@CMAKE_TVL_ENTITIES_PATH@@
@@LIST_PRI_HEADERS_FILE@@
@@LIST_PRI_SOURCES_FILE@@
@@LIST_CMAKE_HEADERS_FILE@@
@@LIST_CMAKE_SOURCES_FILE@@
@@LIST_PROJECT_ALL_INCLUDE@@
@@INCLUDE_ALL_CPP@@
*/

@@NAMESPACE_BEGIN@@

typedef std::shared_ptr< ::@@FULL_CLASS_NAME@@ > @@CLASS_NAME@@_ptr;
typedef kz::KzCollection<@@PRIMARY_KEY_TYPE@@, @@CLASS_NAME@@_ptr> list_of_@@CLASS_NAME@@;
typedef std::shared_ptr<list_of_@@CLASS_NAME@@> list_of_@@CLASS_NAME@@_ptr;

// One input class serves all operations of the service: a fetch fills id, a save fills instance,
// and the members an operation does not need keep their initial values.
class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_input : public kz::service::JzParameter
{
public:
   @@CLASS_NAME@@_input();
   virtual ~@@CLASS_NAME@@_input();
   @@PRIMARY_KEY_TYPE@@ id;
   @@CLASS_NAME@@_ptr instance;
   list_of_@@CLASS_NAME@@_ptr list;
   kz_query query;
   QStringList columns;
   QStringList relations;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(@@CLASS_NAME@@_input);
};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_input> @@CLASS_NAME@@_input_ptr;

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_output : public kz::service::JzParameter
{
public:
   @@CLASS_NAME@@_output();
   virtual ~@@CLASS_NAME@@_output();
   @@CLASS_NAME@@_ptr instance;
   // Travels beside the instance, so that the client's save() can return the database error
   // itself.
   QSqlError error;
   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(@@CLASS_NAME@@_output);
};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_output> @@CLASS_NAME@@_output_ptr;

@@NAMESPACE_END@@

@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_SERVICES@@_input, kz::service::JzParameter, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_input)
@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_SERVICES@@_output, kz::service::JzParameter, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_output)
@@REGISTER_ABSTRACT_CLASS@@
typedef @@KZ_REGISTER_BASE_CLASS@@ @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_entity_base;

// The registration macros stand outside the namespace and use full names, so the namespace is
// closed before them and opened again here.
@@NAMESPACE_BEGIN@@

typedef kz::service::KzService< @@CLASS_NAME@@_input, @@CLASS_NAME@@_output > @@CLASS_NAME@@_base_class;

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_services : public @@CLASS_NAME@@_base_class
{
   // register_class() takes the addresses of the protected underscore methods, which needs this
   // friendship.
   KZ_REGISTER_FRIEND_CLASS(@@FULL_CLASS_NAME_SERVICES@@_services)

public:
   @@CLASS_NAME@@_services();
   virtual ~@@CLASS_NAME@@_services();

protected:
   // These methods have no arguments and no result: values pass through the input and output
   // parameters held by the base class. That gives them one common shape for registration.
   void fetchById_();
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   void save_();
@@#_IF_NOT_IS_READ_ONLY_END_#@@

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@
public:
   // Declared under the same macro as the definitions in the source, so header and source must be
   // compiled with the same setting.
   @@CLASS_NAME@@_ptr fetchById(const @@PRIMARY_KEY_TYPE@@ & id);
@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   QSqlError save(@@CLASS_NAME@@_ptr & p);
@@#_IF_NOT_IS_READ_ONLY_END_#@@
#endif // @@BUILD_SERVICES_MODE_CLIENT@@
};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_services> @@CLASS_NAME@@_services_ptr;

@@COMMENT_CLASS_DESCRIPTION@@
class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@ : public ::@@INHERIT_FROM_JZ_PERSISTABLE@@
{
   @@FRIEND_FOR_TRIGGERS@@
   @@MACRO_Q_OBJECT@@@@MACRO_Q_ENUMS@@@@TYPEDEF_ENUM_ALL_VALUES@@@@CUSTOM_RECORD@@

@@LIST_PROPERTIES_DEFINITION@@

public:
   @@CLASS_NAME@@();
   @@CONSTRUCTOR_WITH_PRIMARY_KEY@@
   virtual ~@@CLASS_NAME@@();

@@LIST_PROPERTIES_GETTER@@
@@LIST_PROPERTIES_SETTER@@
@@LIST_STATIC_RELATIONS_KEYS@@

@@KZ_VALIDATOR_METHOD@@

@@LIST_TRIGGERS_METHODS@@
};

@@NAMESPACE_END@@

@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_SERVICES@@_services, kz::service::JzService, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_services)

@@INCLUDE_FORWARD_DECLARATION@@
@@INCLUDE_ITEM_HEADER_CUSTOM@@

#endif // @@INCLUDE_MACRO_GUARD@@
