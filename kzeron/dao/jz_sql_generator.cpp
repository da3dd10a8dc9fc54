/*
 * Defines the hook interface's virtual destructor out of line, as defaulted.
 */
#include "kzeron/dao/jz_sql_generator.h"

namespace kz {

JzSqlGenerator::~JzSqlGenerator() = default;

} // namespace kz
