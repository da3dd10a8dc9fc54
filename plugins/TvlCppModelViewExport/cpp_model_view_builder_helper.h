#pragma once

// The placeholder generators of the model/view export, one `process` per
// placeholder id that has a generator of its own, and the dispatch that
// appends the text of one template piece. Each only appends to the text
// (the dispatch of INHERIT_FROM and FRIEND_FOR_TRIGGERS may trim its end).
// The generators of COMMENT_FILE_CREATED_BY, COMMENT_PRO_FILE_CREATED_BY,
// KZ_REGISTER_PRIMARY_KEY_TYPE and LIST_TRIGGERS_SPECIALIZATIONS write the
// texts that the C++ entity export writes.

#include "cpp_model_view_template_parser.h"

#include <QString>

namespace model {
class entity;
class project;
} // namespace model

namespace plugin {
class cpp_model_view_builder;
}

namespace tools {

template <class T, int N>
class cpp_model_view_builder_helper
{
public:
    static void process(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                        T &element);
};

// Declares the generator of one placeholder over an entity.
#define TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(action)                                                               \
    template <>                                                                                                   \
    void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::action>::process(           \
        const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,                    \
        model::entity &element);

TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(COMMENT_FILE_CREATED_BY)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(COMMENT_PRO_FILE_CREATED_BY)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(COMMENT_CMAKE_FILE_CREATED_BY)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(KZ_REGISTER_PRIMARY_KEY_TYPE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_TRIGGERS_SPECIALIZATIONS)
// Names, namespaces and includes.
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(INCLUDE_MACRO_GUARD)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(NAMESPACE_BEGIN)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(NAMESPACE_END)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_INCLUDE_DEPENDENCIES)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_INCLUDE_DEPENDENCIES_CPP)
// What the template kind changes: the model's base class and the services
// client in the project files.
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(TYPEDEF_MODEL_BASE_CLASS)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(APPEND_SERVICES_LIBS)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(CMAKE_APPEND_SERVICES_SUB_DIR)
// Lists of the project files.
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_PRI_HEADERS_FILE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_PRI_SOURCES_FILE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_CMAKE_HEADERS_FILE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_CMAKE_SOURCES_FILE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(INCLUDE_ALL_CPP)
// Nested models of the relationships.
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(LIST_RELATIONS_Q_INVOKABLE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(SYNC_NESTED_MODEL)
TVL_CPP_MODEL_VIEW_ENTITY_GENERATOR(IMPLEMENT_SYNC_NESTED_MODEL)

// Plain text is appended as it is; a placeholder appends its text; custom
// placeholders, the read-only markers and ids without a text append nothing.
template <class T>
class cpp_model_view_builder_invoker
{
public:
    static void invoke(const plugin::cpp_model_view_builder &builder, QString &text, model::project &project,
                       T &element, const QString &piece, cpp_model_view_template_parser::enum_action action);
};

extern template class cpp_model_view_builder_invoker<model::entity>;

} // namespace tools
