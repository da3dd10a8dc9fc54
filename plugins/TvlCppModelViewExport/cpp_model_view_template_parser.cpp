#include "cpp_model_view_template_parser.h"

#include <iterator>

namespace {

// Placeholder names by action id; ids 0 (plain text) and 67 (custom
// placeholder) have no name of their own.
const char *const cppModelViewPlaceholderNames[] = {
    nullptr,
    "CLASS_NAME",
    "INCLUDE_MACRO_GUARD",
    "NAMESPACE_BEGIN",
    "NAMESPACE_END",
    "CLASS_MACRO_EXPORT",
    "INHERIT_FROM",
    "LIST_PROPERTIES_DEFINITION",
    "LIST_PROPERTIES_GETTER",
    "LIST_PROPERTIES_SETTER",
    "LIST_INCLUDE_DEPENDENCIES",
    "LIST_FORWARD_DECLARATION",
    "FULL_CLASS_NAME",
    "COMPLEX_CLASS_NAME_HELPER",
    "IMPLEMENT_KZ_REGISTER_CLASS",
    "IMPLEMENT_CONSTRUCTOR",
    "IMPLEMENT_DESTRUCTOR",
    "IMPLEMENT_LIST_PROPERTIES_GETTER",
    "IMPLEMENT_LIST_PROPERTIES_SETTER",
    "CLASS_VERSION",
    "KZ_REGISTER_BASE_CLASS",
    "KZ_REGISTER_PRIMARY_KEY_TYPE",
    "CONSTRUCTOR_WITH_PRIMARY_KEY",
    "IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY",
    "PRIMARY_KEY_TYPE",
    "REGISTER_ABSTRACT_CLASS",
    "MACRO_KZ_REGISTER_CLASS_HPP",
    "MACRO_KZ_REGISTER_CLASS_CPP",
    "LIST_INCLUDE_DEPENDENCIES_CPP",
    "COMMENT_FILE_CREATED_BY",
    "COMMENT_CLASS_DESCRIPTION",
    "PROJECT_NAME",
    "PROJECT_NAME_UPPER",
    "COMMENT_PRO_FILE_CREATED_BY",
    "KZERON_LIBRARY_PRI_FILE_PATH",
    "KZERON_LIBRARY_INCLUDE_PATH",
    "KZERON_LIBRARY_LIB_PATH",
    "INCLUDE_FORWARD_DECLARATION",
    "LIST_PRI_HEADERS_FILE",
    "LIST_PRI_SOURCES_FILE",
    "TYPEDEF_ENUM_ALL_VALUES",
    "MACRO_Q_OBJECT",
    "MACRO_Q_ENUMS",
    "LIST_PROJECT_ALL_INCLUDE",
    "INHERIT_FROM_JZ_PERSISTABLE",
    "MACRO_KZ_PERSISTABLE_HPP",
    "MACRO_KZ_PERSISTABLE_CPP",
    "INHERIT_FROM_KZ_PERSISTABLE",
    "INCLUDE_ITEM_HEADER",
    "INCLUDE_ITEM_HEADER_CUSTOM",
    "KZ_VALIDATOR_METHOD",
    "LIST_STATIC_RELATIONS_KEYS",
    "FORWARD_DECLARATION_FOR_TRIGGERS",
    "LIST_TRIGGERS_METHODS",
    "LIST_TRIGGERS_SPECIALIZATIONS",
    "FRIEND_FOR_TRIGGERS",
    "INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT",
    "FULL_CLASS_NAME_MODEL_VIEW",
    "COMPLEX_CLASS_NAME_MODEL_VIEW_HELPER",
    "#_IF_NOT_IS_READ_ONLY_BEGIN_#",
    "#_IF_NOT_IS_READ_ONLY_END_#",
    "INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT",
    "GET_PROPERTY_ID_METHOD_NAME",
    "TVL_ENTITIES_PATH",
    "LIST_RELATIONS_Q_INVOKABLE",
    "COMMENT_LIST_PROPERTIES_EXPOSED_BY_MODEL",
    "IMPLEMENT_LIST_RELATIONS_Q_INVOKABLE",
    nullptr,
    "TYPEDEF_MODEL_BASE_CLASS",
    "MODEL_BASE_CLASS",
    "APPEND_SERVICES_LIBS",
    "INCLUDE_SERVICES_EXPORT",
    "SYNC_NESTED_MODEL",
    "IMPLEMENT_SYNC_NESTED_MODEL",
    "COMMENT_CMAKE_FILE_CREATED_BY",
    "LIST_CMAKE_HEADERS_FILE",
    "LIST_CMAKE_SOURCES_FILE",
    "KZERON_LIBRARY_PATH",
    "INCLUDE_ALL_CPP",
    "CMAKE_APPEND_SERVICES_SUB_DIR",
    "CMAKE_APPEND_SERVICES_DEF",
    "CMAKE_APPEND_SERVICES_LINK",
};

static_assert(std::size(cppModelViewPlaceholderNames)
                  == tools::cpp_model_view_template_parser::CMAKE_APPEND_SERVICES_LINK + 1,
              "one entry per action id");

const tools::cpp_engine::name_table cppModelViewNameTable = {
    cppModelViewPlaceholderNames, int(std::size(cppModelViewPlaceholderNames)),
    tools::cpp_model_view_template_parser::CUSTOM_PLACEHOLDER};

} // namespace

namespace tools {

cpp_model_view_template_parser::cpp_model_view_template_parser(const QString &text)
    : template_parser_base(cppModelViewNameTable)
{
    parseInput(text);
}

cpp_model_view_template_parser::cpp_model_view_template_parser(QFile &file)
    : template_parser_base(cppModelViewNameTable)
{
    parseInput(file);
}

cpp_model_view_template_parser::~cpp_model_view_template_parser() = default;

} // namespace tools
