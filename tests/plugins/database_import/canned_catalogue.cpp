/*
 * Answers statements from memory: execute records the text and bound values first, then tries the
 * failures, then the answers, each list in the order it was filled, so a failing statement is
 * still recorded and an earlier marker wins.
 */
#include "canned_catalogue.h"

namespace import_test {

canned_catalogue::canned_catalogue() : m_scope(this) {}

canned_catalogue::~canned_catalogue() = default;

void canned_catalogue::answer(const QString &marker, const rows &answer)
{
    m_answers.append({marker, answer});
}

void canned_catalogue::fail(const QString &marker, int run, const QString &error)
{
    m_failures.append({marker, run, error});
}

QSqlError canned_catalogue::execute(kz::KzSqlQuery &query, QSqlDatabase *, bool prepare)
{
    const QString text = query.query();
    sent << (prepare ? QStringLiteral("prepared: ") : QStringLiteral("direct: ")) + text;
    bound << query.getBoundValue(QStringLiteral(":table_namespace")).toString() + QLatin1Char('|')
                 + query.getBoundValue(QStringLiteral(":table_name")).toString();
    for (const failure &each : std::as_const(m_failures)) {
        if (!text.contains(each.marker))
            continue;
        // Counted per marker, so different statements containing it share the count: with run 2
        // the first match goes on to the answers, the second fails.
        const int run = ++m_runs[each.marker];
        if (each.run == 0 || each.run == run)
            return QSqlError(QString(), each.error, QSqlError::StatementError);
    }
    for (const auto &candidate : std::as_const(m_answers)) {
        if (!text.contains(candidate.first))
            continue;
        QList<QList<QVariant>> values;
        for (const QVariantList &row : candidate.second.values)
            values.append(row);
        query.setSqlResult(values, candidate.second.columns);
        return QSqlError();
    }
    // A statement that matches no marker succeeds with neither columns nor rows.
    query.setSqlResult({}, {});
    return QSqlError();
}

} // namespace import_test
