#pragma once

#include "core/mapping/data_access_write/kz_dao_update.h"
#include "core/mapping/data_access_write/kz_dao_update_relation.h"
#include "kzeron/database/kz_session.h"

namespace kz {

template <class T>
QSqlError KzSession::update(T &object, const KzSqlQuery &query, const QList<QString> &columns,
                            const QList<QString> &relations, bool)
{
    const QSqlError result =
        relations.isEmpty()
            ? dao::detail::KzDao_Update_Generic<T>::update(query, object, database(), columns)
            : dao::detail::KzDao_Update_WithRelation_Generic<T>::update(relations, query, object,
                                                                        database());
    *this += result;
    return result;
}

} // namespace kz
