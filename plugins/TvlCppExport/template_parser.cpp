#include "template_parser.h"

#include <iterator>

namespace {

// Placeholder names by action id; ids 0 (plain text) and 62 (custom
// placeholder) have no name of their own.
const char *const templateParserPlaceholderNames[] = {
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
    "LIST_RELATIONS_GETTER_WITH_FETCH",
    "IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH",
    "LIST_STATIC_COLUMNS_KEYS",
    "STATIC_TABLE_KEY",
    "LIST_RELATIONS_TYPEDEF",
    nullptr,
    "TYPEDEF_CLASS_PTR",
    "TYPEDEF_LIST_OF_CLASS",
    "TYPEDEF_LIST_OF_CLASS_PTR",
    "COMMENT_CMAKE_FILE_CREATED_BY",
    "LIST_CMAKE_HEADERS_FILE",
    "LIST_CMAKE_SOURCES_FILE",
    "KZERON_LIBRARY_PATH",
    "INCLUDE_ALL_CPP",
    "PIMPL_DEFINITION",
    "PIMPL_IMPLEMENTATION",
    "PIMPL_COPYABLE_DEFINITION",
    "PIMPL_COPYABLE_IMPLEMENTATION",
    "PIMPL_MOVABLE_DEFINITION",
    "PIMPL_MOVABLE_IMPLEMENTATION",
};

static_assert(std::size(templateParserPlaceholderNames)
                  == tools::template_parser::PIMPL_MOVABLE_IMPLEMENTATION + 1,
              "one entry per action id");

const tools::cpp_engine::name_table templateParserNameTable = {
    templateParserPlaceholderNames, int(std::size(templateParserPlaceholderNames)),
    tools::template_parser::CUSTOM_PLACEHOLDER};

} // namespace

namespace tools {

template_parser::template_parser(const QString &text) : template_parser_base(templateParserNameTable)
{
    parseInput(text);
}

template_parser::template_parser(QFile &file) : template_parser_base(templateParserNameTable)
{
    parseInput(file);
}

template_parser::~template_parser() = default;

} // namespace tools
