#include "cpp_services_template_parser.h"

#include <iterator>

namespace {

// Placeholder names by action id; ids 0 (plain text) and 66 (custom
// placeholder) have no name of their own.
const char *const cppServicesPlaceholderNames[] = {
    nullptr,
    TVL_CPP_COMMON_PLACEHOLDERS(TVL_CPP_ACTION_NAME)
    "BUILD_SERVICES_MODE_CLIENT",
    "FULL_CLASS_NAME_SERVICES",
    "COMPLEX_CLASS_NAME_SERVICES_HELPER",
    "#_IF_NOT_IS_READ_ONLY_BEGIN_#",
    "#_IF_NOT_IS_READ_ONLY_END_#",
    "INIT_PRIMARY_KEY_CONSTRUCTOR_IMPL_INPUT",
    "GET_PROPERTY_ID_METHOD_NAME",
    "TVL_ENTITIES_PATH",
    "LIST_INCLUDE_DEPENDENCIES_CPP_ASYNC",
    nullptr,
    "PUT_PROPERTY_ID_FROM_INPUT_INSTANCE",
    "COMMENT_CMAKE_FILE_CREATED_BY",
    "LIST_CMAKE_HEADERS_FILE",
    "LIST_CMAKE_SOURCES_FILE",
    "KZERON_LIBRARY_PATH",
    "INCLUDE_ALL_CPP",
    "CMAKE_TVL_ENTITIES_PATH",
};

static_assert(std::size(cppServicesPlaceholderNames)
                  == tools::cpp_services_template_parser::CMAKE_TVL_ENTITIES_PATH + 1,
              "one entry per action id");

const tools::cpp_engine::name_table cppServicesNameTable = {
    cppServicesPlaceholderNames, int(std::size(cppServicesPlaceholderNames)),
    tools::cpp_services_template_parser::CUSTOM_PLACEHOLDER};

} // namespace

namespace tools {

cpp_services_template_parser::cpp_services_template_parser(const QString &text)
    : template_parser_base(cppServicesNameTable)
{
    parseInput(text);
}

cpp_services_template_parser::cpp_services_template_parser(QFile &file)
    : template_parser_base(cppServicesNameTable)
{
    parseInput(file);
}

cpp_services_template_parser::~cpp_services_template_parser() = default;

} // namespace tools
