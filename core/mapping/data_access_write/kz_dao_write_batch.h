#pragma once

#include <QList>
#include <QSqlQuery>
#include <QVariant>

namespace kz::dao::detail {

// The values of a batch run. The binders bind one object's values at a time,
// each replacing the previous object's; after each object the batch takes a
// copy of what is bound, placeholder by placeholder (in statement order), and
// before the one run it binds one list of values per placeholder.
class KzDao_BatchValues
{
public:
    void collect(const QSqlQuery &query)
    {
        const QVariantList row = query.boundValues();
        if (m_columns.size() < row.size())
            m_columns.resize(row.size());
        for (qsizetype position = 0; position < row.size(); ++position)
            m_columns[position].append(row.at(position));
        ++m_rows;
    }

    // No object was bound: there is nothing to run.
    bool isEmpty() const { return m_rows == 0; }

    void bind(QSqlQuery &query) const
    {
        for (qsizetype position = 0; position < m_columns.size(); ++position)
            query.bindValue(static_cast<int>(position), m_columns.at(position));
    }

private:
    QList<QVariantList> m_columns;
    qsizetype m_rows = 0;
};

} // namespace kz::dao::detail
