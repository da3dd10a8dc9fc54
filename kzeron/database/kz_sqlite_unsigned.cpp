/*
 * Finds unsigned 64-bit values above the signed maximum and turns them into negative integers of
 * the same bits, singly or across a query's bound values.
 */
#include "kzeron/database/kz_sqlite_unsigned.h"

#include <QSqlDriver>

#include <limits>

namespace kz {

bool isUnsignedAboveSignedRange(const QVariant &value)
{
    return value.typeId() == QMetaType::ULongLong && !value.isNull()
           && value.toULongLong() > quint64(std::numeric_limits<qint64>::max());
}

QVariant sqliteIntegerOfSameBits(const QVariant &value)
{
    // 18446744073709551615 becomes -1; 9223372036854775807 still fits and is returned unchanged.
    return isUnsignedAboveSignedRange(value) ? QVariant(static_cast<qlonglong>(value.toULongLong())) : value;
}

void fitUnsignedValuesForSqlite(QSqlQuery &query)
{
    if (!query.driver() || query.driver()->dbmsType() != QSqlDriver::SQLite)
        return;
    // Works by position, so named placeholders are covered too.
    const QVariantList values = query.boundValues();
    for (qsizetype position = 0; position < values.size(); ++position)
        if (isUnsignedAboveSignedRange(values.at(position)))
            query.bindValue(static_cast<int>(position), sqliteIntegerOfSameBits(values.at(position)));
}

} // namespace kz
