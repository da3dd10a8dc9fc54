@@COMMENT_FILE_CREATED_BY@@

#ifndef @@INCLUDE_MACRO_GUARD@@
#define @@INCLUDE_MACRO_GUARD@@

@@LIST_INCLUDE_DEPENDENCIES@@

@@NAMESPACE_BEGIN@@

typedef std::shared_ptr<@@FULL_CLASS_NAME@@> @@CLASS_NAME@@_ptr;
typedef kz::KzCollection<@@PRIMARY_KEY_TYPE@@, @@CLASS_NAME@@_ptr> list_of_@@CLASS_NAME@@;
typedef std::shared_ptr<list_of_@@CLASS_NAME@@> list_of_@@CLASS_NAME@@_ptr;

/* -- Service Input Parameters -- */

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_input : public kz::service::JzParameter
{

public:

   @@CLASS_NAME@@_input();
   virtual ~@@CLASS_NAME@@_input();

   @@PRIMARY_KEY_TYPE@@ id; //!< Id to fetch or delete
   @@CLASS_NAME@@_ptr instance; //!< Single instance to fetch, insert, update, delete or validate
   list_of_@@CLASS_NAME@@_ptr list; //!< List of instances to fetch, insert, update, delete or validate
   kz_query query; //!< Query to execute when fetching, updating or deleting
   QStringList columns; //!< List of columns to fetch or update
   QStringList relations; //!< List of relations to fetch

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(@@CLASS_NAME@@_input);

};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_input> @@CLASS_NAME@@_input_ptr;

/* -- Service Output Parameters -- */

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_output : public kz::service::JzParameter
{

public:

   @@CLASS_NAME@@_output();
   virtual ~@@CLASS_NAME@@_output();

   @@CLASS_NAME@@_ptr instance; //!< Single instance from server
   list_of_@@CLASS_NAME@@_ptr list; //!< List of instances from server
   QSqlError error; //!< If a SQL error occurred, this output parameter is not empty
   kz::KzInvalidValueX invalid; //!< Check if a single instance (or a list of instances) is valid
   kz_query query; //!< Query which contains all results
   long count; //!< Count how many items in database using a query or not
   kz_bool exist; //!< Check if a single instance (or a list of instances) exist in database

   KZ_SERVICE_JZ_PARAMETER_SERIALIZATION_HPP(@@CLASS_NAME@@_output);

};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_output> @@CLASS_NAME@@_output_ptr;

@@NAMESPACE_END@@

@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_SERVICES@@_input, kz::service::JzParameter, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_input)
@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_SERVICES@@_output, kz::service::JzParameter, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_output)

@@NAMESPACE_BEGIN@@

/* -- Service Definition -- */

typedef kz::service::KzService< @@CLASS_NAME@@_input, @@CLASS_NAME@@_output > @@CLASS_NAME@@_base_class;

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_services : public @@CLASS_NAME@@_base_class
{

   KZ_REGISTER_FRIEND_CLASS(@@FULL_CLASS_NAME_SERVICES@@_services)

public:

   @@CLASS_NAME@@_services();
   virtual ~@@CLASS_NAME@@_services();

protected:

   void fetchById_();
   void fetchAll_();
   void fetchByQuery_();@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   void insert_();
   void update_();
   void save_();
   void deleteById_();
   void deleteAll_();
   void deleteByQuery_();
   void destroyById_();
   void destroyAll_();
   void destroyByQuery_();@@#_IF_NOT_IS_READ_ONLY_END_#@@
   void executeQuery_();
   void callQuery_();
   void exist_();
   void count_();
   void isValid_();

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@

public:

   @@CLASS_NAME@@_ptr fetchById(const @@PRIMARY_KEY_TYPE@@ & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(@@CLASS_NAME@@_ptr & p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchById(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchAll(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError fetchByQuery(const kz_query & query, list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   QSqlError insert(@@CLASS_NAME@@_ptr & p, const QStringList & relations = QStringList());
   QSqlError insert(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & relations = QStringList());
   QSqlError update(@@CLASS_NAME@@_ptr & p, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError update(list_of_@@CLASS_NAME@@_ptr & lst, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   QSqlError save(@@CLASS_NAME@@_ptr & p, const QStringList & relations = QStringList());
   QSqlError save(list_of_@@CLASS_NAME@@_ptr & lst, const QStringList & relations = QStringList());
   QSqlError deleteById(const @@PRIMARY_KEY_TYPE@@ & id);
   QSqlError deleteById(@@CLASS_NAME@@_ptr & p);
   QSqlError deleteById(list_of_@@CLASS_NAME@@_ptr & lst);
   QSqlError deleteAll();
   QSqlError deleteByQuery(const kz_query & query);
   QSqlError destroyById(const @@PRIMARY_KEY_TYPE@@ & id);
   QSqlError destroyById(@@CLASS_NAME@@_ptr & p);
   QSqlError destroyById(list_of_@@CLASS_NAME@@_ptr & lst);
   QSqlError destroyAll();
   QSqlError destroyByQuery(const kz_query & query);@@#_IF_NOT_IS_READ_ONLY_END_#@@
   QSqlError executeQuery(kz_query & query, @@CLASS_NAME@@_ptr & p);
   QSqlError executeQuery(kz_query & query, list_of_@@CLASS_NAME@@_ptr & lst);
   QSqlError callQuery(kz_query & query);
   kz_bool exist(@@CLASS_NAME@@_ptr & p);
   kz_bool exist(list_of_@@CLASS_NAME@@_ptr & lst);
   QSqlError count(long & lCount, const kz_query & query = kz_query());
   kz::KzInvalidValueX isValid(@@CLASS_NAME@@_ptr & p);
   kz::KzInvalidValueX isValid(list_of_@@CLASS_NAME@@_ptr & lst);

#endif // @@BUILD_SERVICES_MODE_CLIENT@@

};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_services> @@CLASS_NAME@@_services_ptr;

@@NAMESPACE_END@@

@@MACRO_KZ_REGISTER_CLASS_HPP@@(@@FULL_CLASS_NAME_SERVICES@@_services, kz::service::JzService, @@CLASS_VERSION@@, @@COMPLEX_CLASS_NAME_SERVICES_HELPER@@_services)

#endif // @@INCLUDE_MACRO_GUARD@@
