#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kz {

// The local date-time of a date and a time of day in the time zone in force,
// exactly as QDateTime(date, time) makes it (invalid for a local time that a
// clock change skips).
KZERON_EXPORT QDateTime localDateTime(const QDate &date, const QTime &time);

} // namespace kz
