#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QString>

namespace kz {

// The soft-delete description of a mapped class: the column that marks a row
// as deleted instead of removing it. Empty (no column) for a class that
// deletes its rows physically, which is every class of this system.
class KZERON_EXPORT KzSoftDelete
{
public:
    KzSoftDelete() = default;
    explicit KzSoftDelete(const QString &column) : m_column(column) {}

    bool isEmpty() const { return m_column.isEmpty(); }
    QString getColumn() const { return m_column; }

    // The condition that keeps the rows not marked deleted, for the table
    // under the alias (the bare column when the alias is empty).
    QString buildSqlQueryToFetch(const QString &tableAlias = QString()) const;
    // The SET text that marks rows deleted with the current time
    // ("yyyyMMddhhmmss"), computed by the database: no value is spliced in.
    QString buildSqlQueryToUpdate() const;

private:
    QString m_column;
};

} // namespace kz
