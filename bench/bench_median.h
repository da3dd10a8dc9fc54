#pragma once

// The median of a benchmark's samples.

#include <algorithm>
#include <vector>

inline double benchMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
