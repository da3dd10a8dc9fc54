#pragma once

// A model/view code template cut at every "@@" marker into pieces, each
// with the action id that tells the placeholder dispatch what to append.

#include "engine_common_placeholders.h"
#include "template_parser_base.h"

namespace tools {

// The action ids of the model/view templates, reached as
// `cpp_model_view_template_parser::enum_action` and its values.
struct cpp_model_view_template_actions
{
    // 0 is plain text, 67 a custom placeholder ("CUSTOM_" + any name); every
    // other id is one placeholder name. Ids 1 to 56 are those of every C++
    // export; the values are fixed: the dispatch and the builder rely on them.
    enum enum_action {
        plain_text = 0,
        TVL_CPP_COMMON_PLACEHOLDERS(TVL_CPP_ACTION_ENUMERATOR)
        FULL_CLASS_NAME_MODEL_VIEW = 57,
        COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER = 58,
        IF_NOT_IS_READ_ONLY_BEGIN = 59,
        IF_NOT_IS_READ_ONLY_END = 60,
        INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT = 61,
        GET_PROPERTY_ID_METHOD_NAME = 62,
        TVL_ENTITIES_PATH = 63,
        LIST_RELATIONS_Q_INVOKABLE = 64,
        COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL = 65,
        IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE = 66,
        CUSTOM_PLACEHOLDER = 67,
        TYPEDEF_MODEL_BASE_CLASS = 68,
        MODEL_BASE_CLASS = 69,
        APPEND_SERVICES_LIBS = 70,
        INCLUDE_SERVICES_EXPORT = 71,
        SYNC_NESTED_MODEL = 72,
        IMPLEMENT_SYNC_NESTED_MODEL = 73,
        COMMENT_CMAKE_FILE_CREATED_BY = 74,
        LIST_CMAKE_HEADERS_FILE = 75,
        LIST_CMAKE_SOURCES_FILE = 76,
        KZERON_LIBRARY_PATH = 77,
        INCLUDE_ALL_CPP = 78,
        CMAKE_APPEND_SERVICES_SUB_DIR = 79,
        CMAKE_APPEND_SERVICES_DEF = 80,
        CMAKE_APPEND_SERVICES_LINK = 81
    };
};

class cpp_model_view_template_parser
    : public cpp_model_view_template_actions,
      public cpp_engine::template_parser_base<cpp_model_view_template_actions::enum_action>
{
public:
    explicit cpp_model_view_template_parser(const QString &text);
    explicit cpp_model_view_template_parser(QFile &file);
    ~cpp_model_view_template_parser() override;
};

} // namespace tools
