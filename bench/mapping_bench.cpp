// Times the mapping layer's data access against hand-written QSqlQuery code
// doing the same work (statements prepared once, positional binding, one
// transaction, forward-only reads) on the same kind of temporary SQLite file,
// and prints the ratio of each operation. Each case runs once to warm up; then
// the mapped and hand-written sides run in alternating rounds, one after the
// other in an order that changes each round, and each ratio is the median of
// the rounds' ratios, so that a machine busy for a while slows both alike.

#include "bench_paired_figure.h"
#include "mapping_bench_project.h"
#include "mapping_bench_relation.h"
#include "mapping_bench_rows.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

constexpr int kRows = 100000;
constexpr int kEntities = 1000;
constexpr int kPropertiesPerEntity = 20;
constexpr int kOwners = 1000;
constexpr int kKidsPerOwner = 10;
constexpr int kRounds = 5;
// The relation round trip is short: more rounds steady its median.
constexpr int kRelationRounds = 15;
constexpr double kGoal = 1.25;

// One round of both sides, the mapped side first in even rounds; round 0 warms up.
template <class Mapped, class HandWritten>
auto runRound(int round, Mapped mapped, HandWritten handWritten)
{
    if (round % 2) {
        auto hand = handWritten();
        return std::make_pair(mapped(), std::move(hand));
    }
    auto ours = mapped();
    return std::make_pair(std::move(ours), handWritten());
}

void printRow(const char *name, const paired_figure &figure)
{
    const double ratio = figure.ratio();
    std::printf("%-36s | %9.1fms %9.1fms | %6.2f %s\n", name, figure.oursMs(), figure.referenceMs(), ratio,
                ratio <= kGoal ? "ok" : "over");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    using namespace mapping_bench;

    paired_figure insert;
    paired_figure fetchAll;
    paired_figure updateAll;
    paired_figure project;
    for (int round = 0; round <= kRounds; ++round) {
        const auto [mappedRows, handRows] =
            runRound(round, [] { return timeMappedRows(kRows); }, [] { return timeHandWrittenRows(kRows); });
        const auto [mappedProject, handProject] =
            runRound(round, [] { return timeMappedProject(kEntities, kPropertiesPerEntity); },
                     [] { return timeHandWrittenProject(kEntities, kPropertiesPerEntity); });
        if (round == 0)
            continue;
        insert.add(mappedRows.insert, handRows.insert);
        fetchAll.add(mappedRows.fetchAll, handRows.fetchAll);
        updateAll.add(mappedRows.updateAll, handRows.updateAll);
        project.add(mappedProject, handProject);
    }

    paired_figure relation;
    paired_figure relationSave;
    paired_figure relationFetch;
    paired_figure relationDelete;
    for (int round = 0; round <= kRelationRounds; ++round) {
        const auto [mapped, hand] = runRound(round, [] { return timeMappedRelation(kOwners, kKidsPerOwner); },
                                             [] { return timeHandWrittenRelation(kOwners, kKidsPerOwner); });
        if (round == 0)
            continue;
        relation.add(mapped.total(), hand.total());
        relationSave.add(mapped.save, hand.save);
        relationFetch.add(mapped.fetch, hand.fetch);
        relationDelete.add(mapped.remove, hand.remove);
    }

    std::printf("medians of %d rounds (relation: %d) after one warm-up; ratio: median of the rounds' "
                "mapped / hand-written, goal <= %.2f\n",
                kRounds, kRelationRounds, kGoal);
    std::printf("%-36s | %11s %11s | %6s\n", "operation", "mapped", "hand", "ratio");
    printRow("insert 100000 rows (10 members)", insert);
    printRow("fetch all 100000 rows", fetchAll);
    printRow("update all 100000 rows", updateAll);
    printRow("load project (1000 x 20 properties)", project);
    printRow("relation round trip (1000 x 10 kids)", relation);
    printRow("  save_with_relation", relationSave);
    printRow("  fetch_all_with_relation", relationFetch);
    printRow("  delete_by_id", relationDelete);
    return 0;
}
