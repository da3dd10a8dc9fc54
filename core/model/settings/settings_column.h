#pragma once

// What every setter of the installation and project settings does after it
// stored its value: write that one column of the record's row on the current
// database at once. A failed write is reported in the debug log and handed
// back to the setter's caller.

#include "core/mapping/data_access/kz_dao.h"

#include <QList>
#include <QSqlError>
#include <QString>

namespace model::detail {

template <class T>
[[nodiscard]] QSqlError saveSettingsColumn(T &record, const QString &column, const char *owner)
{
    const QSqlError error = kz::dao::update(record, nullptr, QList<QString>{column}, false);
    if (error.isValid())
        qDebug("[Tavrelo] %s : unable to save the column '%s' : %s", owner, qPrintable(column),
               qPrintable(error.text()));
    return error;
}

} // namespace model::detail
