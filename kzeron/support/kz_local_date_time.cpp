#include "kzeron/support/kz_local_date_time.h"

#include <QByteArray>

#include <chrono>
#include <cstdlib>

namespace kz {

namespace {

// The last local date-time made on this thread. Making one makes the C
// library look at the system's time zone file again when TZ is not set; a
// read stamps every row, and rows stamped in the same second share one date
// and time. The value is reused only for the same date and time, the same TZ
// setting and within a second of being made: a changed TZ is seen at once, a
// replaced zone file within a second.
struct last_local
{
    QDate date;
    QTime time;
    QByteArray zone;
    bool zoneSet = false;
    std::chrono::steady_clock::time_point madeAt;
    QDateTime dateTime;
};

constexpr std::chrono::seconds reuseFor{1};

} // namespace

QDateTime localDateTime(const QDate &date, const QTime &time)
{
    thread_local last_local last;
    const auto now = std::chrono::steady_clock::now();
    const char *zone = std::getenv("TZ");
    const bool sameZone = zone ? last.zoneSet && last.zone == zone : !last.zoneSet;
    if (sameZone && last.dateTime.isValid() && now - last.madeAt < reuseFor && date == last.date
        && time == last.time)
        return last.dateTime;
    last.dateTime = QDateTime(date, time);
    last.date = date;
    last.time = time;
    last.zoneSet = zone != nullptr;
    last.zone = zone ? QByteArray(zone) : QByteArray();
    last.madeAt = now;
    return last.dateTime;
}

} // namespace kz
