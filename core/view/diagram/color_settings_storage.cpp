// Moves the project's colour scheme between the five in-memory lists and the
// project file's "t_view_color_settings" table.

#include "core/view/diagram/color_settings.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access_read/kz_dao_read.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "core/model/project/project.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_query.h"

#include <QCoreApplication>

namespace view {

// Set by fetchAll and read by saveAll: it blocks saving after a failed read. Being static, it
// holds for the one set of lists that the whole program shares.
bool color_settings::m_bLastFetchFailed = false;

namespace {

// False means either that the table is missing or that the query failed, so a caller has to look
// at the error before it creates anything.
bool colorTableExists(QSqlError &error)
{
    kz::KzSqlQuery exists(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name = 't_view_color_settings';"));
    error = kz::dao::call_query(exists);
    return !error.isValid() && exists.getSqlResultRowCount() > 0;
}

// Creates the table when it is missing, then merges the stored rows into the lists. Rows are
// merged only after the whole read has succeeded, so an error leaves the lists with what fetchAll
// put there.
[[nodiscard]] QSqlError fetchColorRows()
{
    QSqlError error;
    if (!colorTableExists(error)) {
        if (error.isValid())
            return error;
        error = kz::dao::create_table<color_settings>();
        if (error.isValid())
            return error;
    }
    QList<color_settings::color_settings_ptr> rows;
    error = kz::dao::fetch_all(rows);
    if (error.isValid())
        return error;
    for (const color_settings::color_settings_ptr &row : rows)
        color_settings::insertOrUpdateColor(row);
    return QSqlError();
}

// Every record of one list, in its insertion order, read one position at a
// time so that the list's lock is never held across the whole walk.
void appendColorRecords(color_settings::type_lst_color &list, QList<color_settings::color_settings_ptr> &out)
{
    // The count is asked again on each turn, and a position that yields no record is skipped.
    for (long position = 0; position < list.count(); ++position) {
        color_settings::color_settings_ptr record = list.getByPosition(position);
        if (record)
            out.append(record);
    }
}

} // namespace

QSqlError color_settings::fetchAll()
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped onProject(context::ctx_project::getSingleton());

    m_lstColorByProject.clear();
    m_lstColorByNamespace.clear();
    m_lstColorByEntity.clear();
    m_lstColorByEnum.clear();
    m_lstColorByComment.clear();
    // Comes after the clearing, which would wipe these entries, and before the stored rows, which
    // are merged on top.
    initListOfColorByProject(false);

    const QSqlError error = fetchColorRows();
    // Assigned on success as well, so a later good read allows saving again. The early return
    // without a project leaves the flag unchanged.
    m_bLastFetchFailed = error.isValid();
    return error;
}

QSqlError color_settings::saveAll()
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    // Saving starts by deleting every row. After a failed read the lists lack the stored colours,
    // and writing them back would lose those colours for good.
    if (m_bLastFetchFailed)
        return QSqlError(QString(), QCoreApplication::translate("view::color_settings",
                                                                "The colour settings of this project could not "
                                                                "be read; they are not saved"),
                         QSqlError::UnknownError);
    const context::ctx_scoped onProject(context::ctx_project::getSingleton());

    // Delete and insert use the same session database and add their errors to the session, so
    // firstError() reports whichever failed first.
    kz::KzSession session;
    session += kz::dao::delete_all<color_settings>(session.database());
    if (!session.isValid())
        return session.firstError();

    QList<color_settings_ptr> records;
    appendColorRecords(m_lstColorByProject, records);
    appendColorRecords(m_lstColorByNamespace, records);
    appendColorRecords(m_lstColorByEntity, records);
    appendColorRecords(m_lstColorByEnum, records);
    appendColorRecords(m_lstColorByComment, records);
    // With nothing to write, the delete alone is the result: the table stays empty.
    if (!records.isEmpty())
        session += kz::dao::insert(records, session.database(), false);
    return session.firstError();
}

} // namespace view
