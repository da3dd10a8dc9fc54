@@COMMENT_FILE_CREATED_BY@@

#ifdef @@BUILD_SERVICES_MODE_CLIENT@@

#ifndef @@INCLUDE_MACRO_GUARD@@ASYNC_
#define @@INCLUDE_MACRO_GUARD@@ASYNC_

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/@@PROJECT_NAME@@_precompiled_header.services.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

@@LIST_INCLUDE_DEPENDENCIES_CPP@@

@@NAMESPACE_BEGIN@@

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_services_async : public QObject
{

   Q_OBJECT

protected:

   kz::service::KzClientAsync_ptr m_pAsyncHelper; //!< Helper class to execute services in async mode (without blocking UI waiting for a reply from server)

public:

   @@CLASS_NAME@@_services_async();
   virtual ~@@CLASS_NAME@@_services_async();

   kz_bool fetchById(const @@PRIMARY_KEY_TYPE@@ & id, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchById(@@CLASS_NAME@@_ptr p, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchById(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchAll(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool fetchByQuery(const kz_query & query, list_of_@@CLASS_NAME@@_ptr lst, const QStringList & columns = QStringList(), const QStringList & relations = QStringList());@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@
   kz_bool insert(@@CLASS_NAME@@_ptr p, const QStringList & relations = QStringList());
   kz_bool insert(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & relations = QStringList());
   kz_bool update(@@CLASS_NAME@@_ptr p, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool update(list_of_@@CLASS_NAME@@_ptr lst, const kz_query & query = kz_query(), const QStringList & columns = QStringList(), const QStringList & relations = QStringList());
   kz_bool save(@@CLASS_NAME@@_ptr p, const QStringList & relations = QStringList());
   kz_bool save(list_of_@@CLASS_NAME@@_ptr lst, const QStringList & relations = QStringList());
   kz_bool deleteById(const @@PRIMARY_KEY_TYPE@@ & id);
   kz_bool deleteById(@@CLASS_NAME@@_ptr p);
   kz_bool deleteById(list_of_@@CLASS_NAME@@_ptr lst);
   kz_bool deleteAll();
   kz_bool deleteByQuery(const kz_query & query);
   kz_bool destroyById(const @@PRIMARY_KEY_TYPE@@ & id);
   kz_bool destroyById(@@CLASS_NAME@@_ptr p);
   kz_bool destroyById(list_of_@@CLASS_NAME@@_ptr lst);
   kz_bool destroyAll();
   kz_bool destroyByQuery(const kz_query & query);@@#_IF_NOT_IS_READ_ONLY_END_#@@
   kz_bool executeQuery(const kz_query & query, @@CLASS_NAME@@_ptr p);
   kz_bool executeQuery(const kz_query & query, list_of_@@CLASS_NAME@@_ptr lst);
   kz_bool callQuery(const kz_query & query);
   kz_bool exist(@@CLASS_NAME@@_ptr p);
   kz_bool exist(list_of_@@CLASS_NAME@@_ptr lst);
   kz_bool count(const kz_query & query = kz_query());
   kz_bool isValid(@@CLASS_NAME@@_ptr p);
   kz_bool isValid(list_of_@@CLASS_NAME@@_ptr lst);

Q_SIGNALS:

   void onAsyncFinished(@@CLASS_NAME@@_services * pService, const QString & sMethodName, kz_bool bMessageReturn, @@CLASS_NAME@@_output_ptr pOutput);

protected Q_SLOTS:

   void doAsyncFinished();

};

typedef std::shared_ptr<@@FULL_CLASS_NAME_SERVICES@@_services_async> @@CLASS_NAME@@_services_async_ptr;

@@NAMESPACE_END@@

#endif // @@INCLUDE_MACRO_GUARD@@ASYNC_

#endif // @@BUILD_SERVICES_MODE_CLIENT@@
