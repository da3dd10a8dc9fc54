@@COMMENT_FILE_CREATED_BY@@

#ifndef @@INCLUDE_MACRO_GUARD@@
#define @@INCLUDE_MACRO_GUARD@@

#ifdef _MSC_VER
#pragma once
#endif

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

@@LIST_INCLUDE_DEPENDENCIES@@

@@NAMESPACE_BEGIN@@

@@TYPEDEF_MODEL_BASE_CLASS@@

class @@CLASS_MACRO_EXPORT@@ @@CLASS_NAME@@_model : public @@MODEL_BASE_CLASS@@
{

   Q_OBJECT

public:

   @@CLASS_NAME@@_model(QObject * parent = 0);
   @@CLASS_NAME@@_model(kz::JzModel * other, QObject * parent);
   virtual ~@@CLASS_NAME@@_model();

@@LIST_RELATIONS_Q_INVOKABLE@@

@@COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL@@

@@SYNC_NESTED_MODEL@@

};

@@NAMESPACE_END@@

#endif // @@INCLUDE_MACRO_GUARD@@
