#pragma once

// Two measures taken in alternating rounds: the medians of each, and the
// median of the rounds' ratios, so that a machine busy for a while slows
// both sides of a round alike.

#include "bench_median.h"

#include <vector>

struct paired_figure
{
    std::vector<double> ours;
    std::vector<double> reference;
    std::vector<double> ratios;

    void add(double oursMs, double referenceMs)
    {
        ours.push_back(oursMs);
        reference.push_back(referenceMs);
        ratios.push_back(oursMs / referenceMs);
    }
    double oursMs() const { return benchMedian(ours); }
    double referenceMs() const { return benchMedian(reference); }
    double ratio() const { return benchMedian(ratios); }
};
