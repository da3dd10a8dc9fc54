// Times the mapping layer's data access against hand-written QSqlQuery code
// doing the same work (statements prepared once, positional binding, one
// transaction, forward-only reads) on the same kind of temporary SQLite file,
// and prints the ratio of each operation. Each case runs once to warm up, then
// the median of several runs counts.

#include "bench_median.h"
#include "mapping_bench_project.h"
#include "mapping_bench_relation.h"
#include "mapping_bench_rows.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr int kEntities = 1000;
constexpr int kPropertiesPerEntity = 20;
constexpr int kOwners = 1000;
constexpr int kKidsPerOwner = 10;
constexpr int kRuns = 5;
constexpr double kGoal = 1.25;

// The times of one operation over the counted runs, mapped and hand-written.
struct Samples
{
    const char *name;
    std::vector<double> mapped;
    std::vector<double> handWritten;

    void add(double mappedTime, double handWrittenTime)
    {
        mapped.push_back(mappedTime);
        handWritten.push_back(handWrittenTime);
    }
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
    Samples relation{"relation round trip (1000 x 10 kids)", {}, {}};
    Samples relationSave{"  save_with_relation", {}, {}};
    Samples relationFetch{"  fetch_all_with_relation", {}, {}};
    Samples relationDelete{"  delete_by_id", {}, {}};
    for (int run = 0; run <= kRuns; ++run) {
        // Run 0 warms up; the order of the two sides alternates between runs.
        PlainTimes mapped;
        PlainTimes handWritten;
        double mappedProject = 0.0;
        double handWrittenProject = 0.0;
        RelationTimes mappedRelation;
        RelationTimes handWrittenRelation;
        if (run % 2) {
            handWritten = timeHandWrittenRows(kRows);
            mapped = timeMappedRows(kRows);
            handWrittenProject = timeHandWrittenProject(kEntities, kPropertiesPerEntity);
            mappedProject = timeMappedProject(kEntities, kPropertiesPerEntity);
            handWrittenRelation = timeHandWrittenRelation(kOwners, kKidsPerOwner);
            mappedRelation = timeMappedRelation(kOwners, kKidsPerOwner);
        } else {
            mapped = timeMappedRows(kRows);
            handWritten = timeHandWrittenRows(kRows);
            mappedProject = timeMappedProject(kEntities, kPropertiesPerEntity);
            handWrittenProject = timeHandWrittenProject(kEntities, kPropertiesPerEntity);
            mappedRelation = timeMappedRelation(kOwners, kKidsPerOwner);
            handWrittenRelation = timeHandWrittenRelation(kOwners, kKidsPerOwner);
        }
        if (run == 0)
            continue;
        insert.add(mapped.insert, handWritten.insert);
        fetchAll.add(mapped.fetchAll, handWritten.fetchAll);
        updateAll.add(mapped.updateAll, handWritten.updateAll);
        project.add(mappedProject, handWrittenProject);
        relation.add(mappedRelation.total(), handWrittenRelation.total());
        relationSave.add(mappedRelation.save, handWrittenRelation.save);
        relationFetch.add(mappedRelation.fetch, handWrittenRelation.fetch);
        relationDelete.add(mappedRelation.remove, handWrittenRelation.remove);
    }

    std::printf("median of %d runs after one warm-up; goal: mapped / hand-written <= %.2f\n",
                kRuns, kGoal);
    std::printf("%-36s | %11s %11s | %6s\n", "operation", "mapped", "hand", "ratio");
    for (const Samples *samples :
         {&insert, &fetchAll, &updateAll, &project, &relation, &relationSave, &relationFetch, &relationDelete})
        printRow(*samples);
    return 0;
}
