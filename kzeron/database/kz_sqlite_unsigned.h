#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlQuery>
#include <QVariant>

namespace kz {

// SQLite holds integers as signed 64-bit numbers, and Qt's driver binds an
// unsigned 64-bit value as its text, which a numeric column turns into an
// inexact REAL above the signed range. Such a value is bound as the integer
// of the same bits instead: an unsigned member reads it back exactly. Values
// in the signed range stay as they were (files written before hold them so).
KZERON_EXPORT bool isUnsignedAboveSignedRange(const QVariant &value);
KZERON_EXPORT QVariant sqliteIntegerOfSameBits(const QVariant &value);

// Rebinds every such value of the statement when it runs on SQLite.
KZERON_EXPORT void fitUnsignedValuesForSqlite(QSqlQuery &query);

} // namespace kz
