/*
 * Sorts intervals into equal buckets so that a query looks at nearby ones alone. The constructor
 * fixes the bucket length and count from the finite intervals, and bucketOf maps a coordinate to a
 * bucket for both add and sharingABucket. Ids are positions in the list given to the constructor,
 * and a query finds just what was added before it.
 */
#include "interval_buckets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cola {

IntervalBuckets::IntervalBuckets(std::vector<Interval> intervals) : m_intervals(std::move(intervals))
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double lengths = 0.0;
    std::size_t finite = 0;
    for (const Interval &interval : m_intervals) {
        if (!std::isfinite(interval.low) || !std::isfinite(interval.high))
            continue;
        low = std::min(low, interval.low);
        high = std::max(high, interval.high);
        lengths += interval.high - interval.low;
        ++finite;
    }
    if (finite == 0) {
        m_buckets.resize(1);
        return;
    }
    m_origin = low;
    const double span = high - low;
    // For 0 to 10, 20 to 30 and 40 to 60 the span gives 60 / 3 = 20 and the mean length 40 / 3, so
    // buckets are 20 long and there are three.
    m_length = std::max(span / double(finite), lengths / double(finite));
    // A span of nothing, or one too wide for a double, has one bucket.
    const double count = m_length > 0.0 ? std::floor(span / m_length) : 0.0;
    m_buckets.resize(count >= 0.0 ? std::size_t(std::min(count, double(finite - 1))) + 1 : 1);
}

std::size_t IntervalBuckets::bucketOf(double at) const
{
    const double bucket = (at - m_origin) / m_length;
    // Written as a negation so that a result that is not a number also lands in the first bucket.
    // The upper end is checked before the cast, as an infinite or huge double does not fit an
    // integer.
    if (!(bucket > 0.0))
        return 0;
    const std::size_t last = m_buckets.size() - 1;
    return bucket >= double(last) ? last : std::size_t(bucket);
}

void IntervalBuckets::add(std::size_t id)
{
    if (std::isnan(m_intervals[id].low) || std::isnan(m_intervals[id].high)) {
        m_unplaced.push_back(id);
        return;
    }
    const std::size_t first = bucketOf(m_intervals[id].low);
    const std::size_t last = bucketOf(m_intervals[id].high);
    for (std::size_t bucket = first; bucket <= last; ++bucket)
        m_buckets[bucket].push_back({id, first});
}

void IntervalBuckets::sharingABucket(std::size_t id, std::vector<std::size_t> &ids) const
{
    // Replaces whatever the caller's list held, so one list can serve many queries.
    ids = m_unplaced;
    const std::size_t first = bucketOf(m_intervals[id].low);
    const std::size_t last = bucketOf(m_intervals[id].high);
    // An interval is taken in the first bucket that both span.
    for (std::size_t bucket = first; bucket <= last; ++bucket)
        for (const Entry &entry : m_buckets[bucket])
            if (std::max(entry.firstBucket, first) == bucket)
                ids.push_back(entry.id);
    std::sort(ids.begin(), ids.end());
}

} // namespace cola
