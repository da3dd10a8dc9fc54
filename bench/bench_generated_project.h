#pragma once

// The generated project of the export and import benchmarks: entities in
// ten namespaces ("ns0::sub" to "ns9::sub"), each with an identifier and
// QString properties, saved through the model into "shop.tvl" of a folder.

#include "core/model/support/model_fwd.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// Makes the project file with the entities; their ids go to `ids` when given.
// Null (and a line on standard output) when a save fails.
model::project_ptr benchMakeProject(const QString &dir, int entities, int properties, QList<long> *ids = nullptr);
// The project of the folder's "shop.tvl", read whole, made current.
model::project_ptr benchLoadProject(const QString &dir);
// Milliseconds spent in `work`.
double benchTime(const std::function<void()> &work);

// Wall and processor milliseconds of one run; the processor's count less of
// the machine's other load.
struct bench_times
{
    double wall = 0;
    double cpu = 0;
};
bench_times benchTimes(const std::function<void()> &work);
// Prints two rows, of wall and of processor time: the medians of both
// sides, their ratio and the goal.
void benchPrintRatioRows(const char *label, const std::vector<bench_times> &ours,
                         const std::vector<bench_times> &reference, double goal);

// Runs `ours` and `reference` once untimed, then `runs` times each in turn,
// and prints a header and two rows, of wall and of processor time: both
// medians, their ratio and the goal.
void benchPrintInterleavedRatio(const char *label, const char *oursName, int runs, double goal,
                                const std::function<void()> &ours, const std::function<void()> &reference);
