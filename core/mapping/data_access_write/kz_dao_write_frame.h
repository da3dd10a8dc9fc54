#pragma once

#include "core/mapping/data_access_write/kz_dao_write_batch.h"
#include "core/mapping/data_access_write/kz_dao_write_walk.h"
#include "kzeron/dao/jz_dao_helper.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace kz::dao::detail {

// The steps that every write operation shares, in the order it runs them.

// Initialises the helper on the database (null: the default connection) and
// refuses a write on a read-only one, or of a read-only class. An invalid
// error lets the write go on.
[[nodiscard]] inline QSqlError startWrite(JzDao_Helper &helper, QSqlDatabase *database, const QString &context)
{
    helper.init(database, context);
    if (!helper.isValid())
        return helper.error();
    return helper.refuseReadOnlyWrite(context);
}

// Without a database given, begins the call's own transaction (or joins the
// session running on the default connection); then prepares the statement.
// False when it cannot be prepared: the error is recorded.
[[nodiscard]] inline bool prepareWrite(JzDao_Helper &helper, QSqlDatabase *database, QString &sql)
{
    if (!database)
        helper.transaction();
    if (helper.prepare(sql))
        return true;
    helper.errFailed(true);
    return false;
}

// After one object's values are bound: one by one, runs the statement and
// answers whether it ran (a failure is recorded); in batch mode, keeps the
// values for the run after the walk and answers false, as the object's
// after-steps do not run then.
inline bool runBound(JzDao_Helper &helper, KzDao_BatchValues &batch)
{
    if (helper.getUseExecBatch()) {
        batch.collect(helper.query());
        return false;
    }
    if (helper.exec(true))
        return true;
    helper.errFailed(false);
    return false;
}

// After an update ran: a run that changed no row found no row for its object
// (none has its id, or the user query excludes it). That is an error, or the
// caller would take the object for stored while nothing was written. False
// then: the error is recorded.
inline bool updatedEveryRow(JzDao_Helper &helper)
{
    if (helper.changedEveryRow())
        return true;
    helper.errNoRowUpdated();
    return false;
}

// Walks the container's objects with the step (object, batch) -> go on, then,
// in batch mode and when the walk reached the end, runs the statement once
// for every object bound. Nothing bound, nothing runs. For an update
// (`updates`), a batch run that found no row for an object is an error, as
// for one object. Returns the helper's error once its transaction has ended.
template <class C, class Step>
[[nodiscard]] QSqlError writeContainer(JzDao_Helper &helper, C &container, bool useExecBatch, Step step,
                         bool updates = false)
{
    KzDao_BatchValues batch;
    walkObjects(container, [&step, &batch](auto &object) { return step(object, batch); });
    if (useExecBatch && helper.isValid() && !batch.isEmpty()) {
        batch.bind(helper.query());
        if (!helper.exec(false))
            helper.errFailed(false);
        else if (updates)
            updatedEveryRow(helper);
    }
    return helper.finish();
}

} // namespace kz::dao::detail
