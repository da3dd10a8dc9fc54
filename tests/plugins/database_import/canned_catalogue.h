#pragma once

// Stands in for a database under the schema readers: answers each statement
// with the rows given for the first marker its text contains, fails chosen
// runs, and records every text sent with its bound values.

#include "kzeron/dao/kz_dao_call_query.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace import_test {

class canned_catalogue : public kz::dao::KzQueryExecutor
{
public:
    struct rows
    {
        QStringList columns;
        QList<QVariantList> values;
    };

    // Installs itself for its lifetime.
    canned_catalogue();
    ~canned_catalogue() override;

    // Statements whose text contains the marker get these rows.
    void answer(const QString &marker, const rows &answer);
    // The n-th run (from 1) of a statement whose text contains the marker
    // fails with the text; 0 fails every run.
    void fail(const QString &marker, int run, const QString &error);

    QSqlError execute(kz::KzSqlQuery &query, QSqlDatabase *database, bool prepare) override;

    // "prepared: <text>" or "direct: <text>", in the order sent.
    QStringList sent;
    // The values bound to ":table_namespace" and ":table_name", "|"-joined, per text sent.
    QStringList bound;

private:
    struct failure
    {
        QString marker;
        int run;
        QString error;
    };

    QList<QPair<QString, rows>> m_answers;
    QList<failure> m_failures;
    QHash<QString, int> m_runs;
    kz::dao::KzScopedQueryExecutor m_scope;
};

} // namespace import_test
