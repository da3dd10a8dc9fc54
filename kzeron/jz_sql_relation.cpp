#include "kzeron/jz_sql_relation.h"

namespace kz {

JzSqlRelation::JzSqlRelation(JzDataMember *member) : m_pDataMember(member) {}

JzSqlRelation::~JzSqlRelation() = default;

} // namespace kz
