#pragma once

// A services code template cut at every "@@" marker into pieces, each with
// the action id that tells the placeholder dispatch what to append for it.

#include "engine_common_placeholders.h"
#include "template_parser_base.h"

namespace tools {

// The action ids of the services templates, reached as
// `cpp_services_template_parser::enum_action` and its values.
struct cpp_services_template_actions
{
    // 0 is plain text, 66 a custom placeholder ("CUSTOM_" + any name); every
    // other id is one placeholder name. The values are fixed: the dispatch
    // and the builder rely on them.
    enum enum_action {
        plain_text = 0,
        TVL_CPP_COMMON_PLACEHOLDERS(TVL_CPP_ACTION_ENUMERATOR)
        BUILD_SERVICES_MODE_CLIENT = 57,
        FULL_CLASS_NAME_SERVICES = 58,
        COMPLEX_CLASS_NAME_SERVICES_HELPER = 59,
        IF_NOT_IS_READ_ONLY_BEGIN = 60,
        IF_NOT_IS_READ_ONLY_END = 61,
        INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT = 62,
        GET_PROPERTY_ID_METHOD_NAME = 63,
        TVL_ENTITIES_PATH = 64,
        LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC = 65,
        CUSTOM_PLACEHOLDER = 66,
        PUT_PROPERTY_ID_FROM_INPUT_INSTANCE = 67,
        COMMENT_CMAKE_FILE_CREATED_BY = 68,
        LIST_CMAKE_HEADERS_FILE = 69,
        LIST_CMAKE_SOURCES_FILE = 70,
        KZERON_LIBRARY_PATH = 71,
        INCLUDE_ALL_CPP = 72,
        CMAKE_TVL_ENTITIES_PATH = 73
    };
};

class cpp_services_template_parser
    : public cpp_services_template_actions,
      public cpp_engine::template_parser_base<cpp_services_template_actions::enum_action>
{
public:
    explicit cpp_services_template_parser(const QString &text);
    explicit cpp_services_template_parser(QFile &file);
    ~cpp_services_template_parser() override;
};

} // namespace tools
