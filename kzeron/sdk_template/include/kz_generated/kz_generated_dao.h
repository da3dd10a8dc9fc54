#pragma once

// The relation text of a generated fetching getter, "{id} | books" with
// "->..." appended for deeper relations: the owner's columns between braces,
// then the relation path. The owner is read whole (the getter keeps only the
// relation), the path goes to the mapping layer's relation fetch. A column
// list below the owner, or any other form, is refused before any statement.

#include "core/mapping/data_access_read/kz_dao_read.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace kz::dao {

template <class T>
[[nodiscard]] QSqlError fetch_by_id_with_relation(const QString &relation, T &target, QSqlDatabase *database = nullptr)
{
    QString path = relation.trimmed();
    if (path.startsWith(QLatin1Char('{'))) {
        const qsizetype close = path.indexOf(QLatin1Char('}'));
        path = close < 0 ? QString() : path.mid(close + 1).trimmed();
        if (!path.startsWith(QLatin1Char('|')))
            path.clear();
        path = path.mid(1).trimmed();
    }
    if (path.isEmpty() || path.contains(QLatin1Char('{')) || path.contains(QLatin1String(">>")))
        return QSqlError(QStringLiteral("[Kzeron] unsupported relation text"), relation,
                         QSqlError::UnknownError);
    return fetch_by_id_with_relation(QList<QString>{path}, target, database);
}

} // namespace kz::dao
