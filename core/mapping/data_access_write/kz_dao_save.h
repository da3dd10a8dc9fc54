#pragma once

#include "core/mapping/data_access_read/kz_dao_exist.h"
#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access_write/kz_dao_insert.h"
#include "core/mapping/data_access_write/kz_dao_update.h"
#include "core/mapping/statements/kz_sql_query_builder_write.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace kz::dao::detail {

// Whether the object has a row to update: its id is valid and the row
// exists on the helper's connection. The existence test runs only for a
// valid id; a test that fails answers false.
template <class T>
bool isStored(JzDao_Helper &helper, T &object)
{
    return helper.isValidPrimaryKey(object)
           && KzDao_Exist_Generic<T>::exist(object, &helper.database()).getValue();
}

// Updates the object's row in every column when it is stored, and inserts the
// object otherwise. Runs on the helper's connection: the operations it calls
// begin no transaction of their own.
template <class T>
[[nodiscard]] QSqlError saveOne(JzDao_Helper &helper, T &object)
{
    QSqlDatabase *database = &helper.database();
    if (isStored(helper, object))
        return KzDao_Update_Generic<T>::update(KzSqlQuery(), object, database);
    return KzDao_Insert_Generic<T>::insert(object, database);
}

// Initialises the helper of a save on the database (null: the default
// connection and one transaction for the whole save) in quiet mode. An
// invalid error lets the save go on. The read-only test is left to the
// insert or update.
[[nodiscard]] inline QSqlError startSave(JzDao_Helper &helper, QSqlDatabase *database)
{
    helper.init(database, QStringLiteral("save"));
    if (!helper.isValid())
        return helper.error();
    if (!database)
        helper.transaction();
    helper.quiet();
    return QSqlError();
}

// Writes one object of mapped class T whether or not it was stored before.
template <class T>
struct KzDao_Save_Generic
{
    // A null database means the default connection and one transaction that
    // covers the existence test and the write.
    [[nodiscard]] static QSqlError save(T &object, QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_Update<T>(), nullptr);
        if (const QSqlError refused = startSave(helper, database); refused.isValid())
            return refused;
        helper.updateError(saveOne(helper, object));
        return helper.finish();
    }
};

} // namespace kz::dao::detail
