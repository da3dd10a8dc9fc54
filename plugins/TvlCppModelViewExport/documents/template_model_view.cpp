@@COMMENT_FILE_CREATED_BY@@

#include "../include/@@PROJECT_NAME@@_precompiled_header.model_view.gen.h"

@@LIST_INCLUDE_DEPENDENCIES_CPP@@

#include <Kzeron_Impl.h>

@@NAMESPACE_BEGIN@@

@@CLASS_NAME@@_model::@@CLASS_NAME@@_model(QObject * parent /* = 0 */) : @@MODEL_BASE_CLASS@@(parent) { ; }

@@CLASS_NAME@@_model::@@CLASS_NAME@@_model(kz::JzModel * other, QObject * parent) : @@MODEL_BASE_CLASS@@(other, parent) { ; }

@@CLASS_NAME@@_model::~@@CLASS_NAME@@_model() { ; }

@@IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE@@

@@IMPLEMENT_SYNC_NESTED_MODEL@@

@@NAMESPACE_END@@
