#include "kzeron/kz_dao_call_query.h"

#include "kzeron/jz_dao_helper.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace kz::dao {
namespace {

// A statement that only reads: nothing but a SELECT can run on a read-only database.
bool isSelectStatement(const QString &sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch();
}

void keepResultRows(KzSqlQuery &query, QSqlQuery &statement)
{
    const QSqlRecord record = statement.record();
    QList<QString> columns;
    for (int column = 0; column < record.count(); ++column)
        columns.append(record.fieldName(column));
    QList<QList<QVariant>> rows;
    while (statement.next()) {
        QList<QVariant> row;
        row.reserve(record.count());
        for (int column = 0; column < record.count(); ++column)
            row.append(statement.value(column));
        rows.append(row);
    }
    query.setSqlResult(rows, columns);
}

} // namespace

QSqlError call_query(KzSqlQuery &query, QSqlDatabase *database)
{
    detail::JzDao_Helper helper(nullptr, &query);
    helper.init(database, QStringLiteral("call query"));
    if (!helper.isValid())
        return helper.error();
    QString sql = query.query();
    if (query.isEmpty())
        return helper.errEmpty();
    if (helper.isReadOnly() && !isSelectStatement(sql))
        return helper.errReadOnly();
    if (!helper.prepare(sql))
        return helper.errFailed(true);
    helper.resolveQuery();
    if (!helper.exec(true))
        return helper.errFailed(false);
    helper.timerStart(detail::JzDao_Helper::timer_read);
    keepResultRows(query, helper.query());
    helper.timerElapsed(detail::JzDao_Helper::timer_read);
    return helper.error();
}

} // namespace kz::dao
