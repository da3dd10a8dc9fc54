#pragma once

#include "kzeron/dao/jz_sql_query_builder.h"

#include <memory>

namespace kz::dao::detail {

// The statement builder of a delete: the physical form, made ready at once so
// that the class's soft-delete description is known, exchanged for the soft
// form when a soft delete is asked for and the class has a soft-delete column.
template <class Physical, class Soft>
std::unique_ptr<JzSqlQueryBuilder> newDeleteBuilder(bool softDelete)
{
    std::unique_ptr<JzSqlQueryBuilder> builder = std::make_unique<Physical>();
    builder->init();
    if (softDelete && !builder->getSoftDelete().isEmpty())
        builder = std::make_unique<Soft>();
    return builder;
}

} // namespace kz::dao::detail
