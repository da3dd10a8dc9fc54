// Times the mapping layer's data access against hand-written QSqlQuery code
// doing the same work (statements prepared once, positional binding, one
// transaction, forward-only reads) on the same kind of temporary SQLite file,
// and prints the ratio of each operation. Each case runs once to warm up, then
// the median of several runs counts.

#include "bench_median.h"
#include "mapping_bench_project.h"
#include "mapping_bench_rows.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kEntities = 1000;
constexpr int kPropertiesPerEntity = 20;
constexpr int kRuns = 5;
constexpr double kGoal = 1.25;

// The times of one operation over the counted runs, mapped and hand-written.
struct Samples
{
    const char *name;
    std::vector<double> mapped;
    std::vector<double> handWritten;
};

void printRow(const Samples &samples)
{
    const double mapped = benchMedian(samples.mapped);
    const double handWritten = benchMedian(samples.handWritten);
    const double ratio = mapped / handWritten;
    std::printf("%-36s | %9.1fms %9.1fms | %6.2f %s\n", samples.name, mapped, handWritten, ratio,
                ratio <= kGoal ? "ok" : "over");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    using namespace mapping_bench;

    Samples insert{"insert 100000 rows (10 members)", {}, {}};
    Samples fetchAll{"fetch all 100000 rows", {}, {}};
    Samples updateAll{"update all 100000 rows", {}, {}};
    Samples project{"load project (1000 x 20 properties)", {}, {}};
    for (int run = 0; run <= kRuns; ++run) {
        // Run 0 warms up; the order of the two sides alternates between runs.
        PlainTimes mapped;
        PlainTimes handWritten;
        double mappedProject = 0.0;
        double handWrittenProject = 0.0;
        if (run % 2) {
            handWritten = timeHandWrittenRows(kRows);
            mapped = timeMappedRows(kRows);
            handWrittenProject = timeHandWrittenProject(kEntities, kPropertiesPerEntity);
            mappedProject = timeMappedProject(kEntities, kPropertiesPerEntity);
        } else {
            mapped = timeMappedRows(kRows);
            handWritten = timeHandWrittenRows(kRows);
            mappedProject = timeMappedProject(kEntities, kPropertiesPerEntity);
            handWrittenProject = timeHandWrittenProject(kEntities, kPropertiesPerEntity);
        }
        if (run == 0)
            continue;
        insert.mapped.push_back(mapped.insert);
        insert.handWritten.push_back(handWritten.insert);
        fetchAll.mapped.push_back(mapped.fetchAll);
        fetchAll.handWritten.push_back(handWritten.fetchAll);
        updateAll.mapped.push_back(mapped.updateAll);
        updateAll.handWritten.push_back(handWritten.updateAll);
        project.mapped.push_back(mappedProject);
        project.handWritten.push_back(handWrittenProject);
    }

    std::printf("median of %d runs after one warm-up; goal: mapped / hand-written <= %.2f\n",
                kRuns, kGoal);
    std::printf("%-36s | %11s %11s | %6s\n", "operation", "mapped", "hand", "ratio");
    for (const Samples *samples : {&insert, &fetchAll, &updateAll, &project})
        printRow(*samples);
    return 0;
}
