// The joined-row reading of the builder base.

#include "kzeron/dao/jz_sql_query_builder.h"

#include "kzeron/dao/kz_sql_relation_reader.h"

namespace kz {

void JzSqlQueryBuilder::resolveOutput_FetchAll_WithRelation(KzSqlRelationLinked *relation,
                                                            void *object, QSqlQuery &query,
                                                            JzSqlQueryBuilder &builder)
{
    // The reader of one operation keeps its records from row to row; the
    // column layout is taken once per statement.
    if (!builder.m_relationReader || builder.m_relationReader->tree() != relation)
        builder.m_relationReader = std::make_shared<detail::KzSqlRelationReader>(builder, relation);
    builder.m_relationReader->readRow(object, query);
}

void *JzSqlQueryBuilder::existIdX(long level, const QVariant &, const QVariant &id) const
{
    return level == 0 && m_relationReader ? m_relationReader->findObject(id) : nullptr;
}

} // namespace kz
