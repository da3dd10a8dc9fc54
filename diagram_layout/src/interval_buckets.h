#pragma once

#include <cstddef>
#include <vector>

namespace cola {

// Intervals on one line, known up front and added one by one, in buckets of equal length
// along the line: the added intervals that may meet a given one are found in the buckets
// it spans instead of among all of them. Each interval lies in the buckets from the one
// of its low end to the one of its high end, so two intervals that share more than a point
// share a bucket.
class IntervalBuckets {
public:
    struct Interval {
        double low;
        double high;
    };

    // Buckets about as long as the intervals on average, at most one per interval. Infinite
    // ends fall into the end buckets; an interval with an end that is not a number is taken
    // to share a bucket with every interval, as a comparison cannot place it.
    explicit IntervalBuckets(std::vector<Interval> intervals);

    void add(std::size_t id);
    // Every added interval that shares a bucket with interval `id`, once each, by id in
    // increasing order.
    void sharingABucket(std::size_t id, std::vector<std::size_t> &ids) const;

private:
    struct Entry {
        std::size_t id;
        std::size_t firstBucket;
    };

    std::size_t bucketOf(double at) const;

    std::vector<Interval> m_intervals;
    double m_origin = 0.0;
    double m_length = 1.0;
    std::vector<std::vector<Entry>> m_buckets;
    std::vector<std::size_t> m_unplaced;
};

} // namespace cola
