/*
 * Makes or loads a generated project and times work. Entities are built in memory, tied to the
 * project and saved one by one; a later load finds them through the same folder, name and id. The
 * timing half measures wall and processor time in one run, collects the runs of two sides and
 * prints the ratio of their medians against a goal.
 */
#include "bench_generated_project.h"
#include "bench_median.h"
#include "bench_process_cpu.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/model_helper.h"

#include <QElapsedTimer>
#include <QSqlError>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

model::entity_ptr benchEntity(int index, int properties)
{
    auto made = std::make_shared<model::entity>();
    made->setNamespace(QStringLiteral("ns%1::sub").arg(index % 10));
    made->setName(QStringLiteral("Entity%1").arg(index));
    made->setTableName(QStringLiteral("t_entity_%1").arg(index));
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    // The loop includes `properties` itself because step 0 is the identifier: 3 properties give
    // "id" and property_1 to property_3, under the keys -1 to -4.
    for (int p = 0; p <= properties; ++p) {
        auto property = std::make_shared<model::property>(0, p == 0);
        property->setName(p == 0 ? QStringLiteral("id") : QStringLiteral("property_%1").arg(p));
        property->getType()->setPrimitiveType(p == 0 ? QStringLiteral("long") : QStringLiteral("QString"));
        property->setEntity(made);
        made->getListOfPropertyHelper(true)->insert(-(p + 1), property);
        if (p == 0)
            made->setPropertyId(property);
    }
    return made;
}

// Making and loading share this, so both name the same project, and it is current before anything
// is saved or fetched.
model::project_ptr benchProject(const QString &dir)
{
    auto project = std::make_shared<model::project>();
    project->setLocation(dir);
    project->setName(QStringLiteral("shop"));
    project->setId(1);
    context::ctx_project::setProject(project);
    return project;
}

} // namespace

model::project_ptr benchMakeProject(const QString &dir, int entities, int properties, QList<long> *ids)
{
    const model::project_ptr project = benchProject(dir);
    for (int i = 0; i < entities; ++i) {
        const model::entity_ptr made = benchEntity(i, properties);
        made->setProject(project);
        model::list_of_property_ptr none;
        const QSqlError saved = tools::model_helper::saveEntity(made.get(), &none, nullptr);
        if (saved.isValid()) {
            std::printf("saving entity %d: %s\n", i, qPrintable(saved.text()));
            project->terminate();
            return nullptr;
        }
        // The id is read after the save. `ids` follows the order of creation, and after a failure
        // it keeps those already added.
        if (ids)
            ids->append(made->getId());
    }
    return project;
}

model::project_ptr benchLoadProject(const QString &dir)
{
    const model::project_ptr loaded = benchProject(dir);
    // No bench measures anything on a project it could not read.
    if (const QSqlError read = loaded->kzFetchById(nullptr); read.isValid()) {
        std::printf("project not read: %s\n", qPrintable(read.text()));
        std::exit(1);
    }
    return loaded;
}

double benchTime(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

bench_times benchTimes(const std::function<void()> &work)
{
    // The processor clock is read outside the wall timer. With several threads at work its figure
    // can exceed the wall time.
    const double cpuStart = benchProcessCpuMs();
    const double wall = benchTime(work);
    return {wall, benchProcessCpuMs() - cpuStart};
}

void benchPrintRatioRows(const char *label, const std::vector<bench_times> &ours,
                         const std::vector<bench_times> &reference, double goal)
{
    for (const bool cpu : {false, true}) {
        std::vector<double> oursMs;
        std::vector<double> referenceMs;
        // Runs without a partner on the other side are left out. At least one pair is needed,
        // because benchMedian indexes the middle of its list.
        for (std::size_t run = 0; run < ours.size() && run < reference.size(); ++run) {
            oursMs.push_back(cpu ? ours[run].cpu : ours[run].wall);
            referenceMs.push_back(cpu ? reference[run].cpu : reference[run].wall);
        }
        // A ratio of medians, so one slow run hardly counts: 10, 12 and 30 ms against 6, 7 and 8
        // ms gives 12 / 7 = 1.71.
        const double ratio = benchMedian(oursMs) / benchMedian(referenceMs);
        const QString name = QString::fromLatin1(label) + (cpu ? QStringLiteral(", CPU time") : QString());
        std::printf("%-62s | %7.1fms %7.1fms | %6.2f (goal %.1f) %s\n", qPrintable(name), benchMedian(oursMs),
                    benchMedian(referenceMs), ratio, goal, ratio <= goal ? "ok" : "over");
    }
}

void benchPrintInterleavedRatio(const char *label, const char *oursName, int runs, double goal,
                                const std::function<void()> &ours, const std::function<void()> &reference)
{
    ours();
    reference();
    std::vector<bench_times> oursTimes;
    std::vector<bench_times> referenceTimes;
    // Taking turns spreads a passing load over both sides. `runs` must be at least 1, or there is
    // nothing to take a median of.
    for (int run = 0; run < runs; ++run) {
        oursTimes.push_back(benchTimes(ours));
        referenceTimes.push_back(benchTimes(reference));
    }
    std::printf("%-62s | %9s %9s | %s\n", "case", oursName, "reference", "ratio");
    benchPrintRatioRows(label, oursTimes, referenceTimes, goal);
}
