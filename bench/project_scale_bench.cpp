// How the open and the exports of a project grow with its size, in an
// offscreen main window with the router on:
// - projects of 1 000 and 10 000 entities of 20 properties in 10
//   namespaces, about 1.5 relationships per entity with their inverses, once
//   with a saved box row per entity and once without (every box then stays
//   at the origin): the window's doLoadProject(path), the JSON export, the
//   XML export, and the resident memory that the load adds to the
//   window on an empty project (the heap in use beside it). Goals: the
//   10 000 project at most 12 times the 1 000 one (load with and without
//   positions, resident memory); without positions at most 1.5 times with;
// - a chain of 2 000 entities, each with a many-to-one to the one before,
//   against 2 000 entities linked in pairs: load and both exports at most 3
//   times;
// - ten loads of the 1 000 project in a row: the resident memory after the
//   tenth within 10% of that after the first (the heap in use beside it).
// Every project is made untimed, through the model, before the first load.
// Each project is loaded in a fresh process of this bench ("--measure FILE",
// "--reload FILE"), so that its resident memory holds nothing that an
// earlier project left free; its load time is the median of three such
// processes, the later two loading it without the exports ("--load-only
// FILE", also for profiling). "--folder DIR" keeps the made projects in DIR
// and reuses those found there. A 10 000-entity process needs about 6 GB
// at its peak (during the JSON export). "--make DIR NAME ENTITIES PROPERTIES
// POSITIONS" only makes one project (POSITIONS 1 with box rows, 0 without)
// and prints its path, for profiling the loads of other sizes.
// "--undo [ENTITIES]" times, in three fresh processes of a project of
// ENTITIES entities (4 000 by default) of 8 properties with box rows, the
// undo of one Save step (the step's copies taken untimed) against the load
// of that project (goal: at most 1.2) and against a plain read of every row
// of every table of its file by QSqlQuery; CPU time of the process.

#include "bench_project_window.h"
#include "bench_gui_application.h"
#include "bench_median.h"
#include "bench_process_cpu.h"
#include "bench_resident.h"
#include "bench_scale_project.h"

#include "xml_export_file.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_project.h"
#include "core/view/main_wnd/main_wnd.h"
#include "core/view/main_wnd/main_wnd_undo_step.h"
#include "kzeron/registry/kz_class_x.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QUndoStack>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kReloads = 10;
// Loads of each project, each in a fresh process, whose median is its load time.
constexpr int kLoadSamples = 3;

// The figures of one project.
struct scale_figures
{
    double loadMs = 0.0;
    double loadCpuMs = 0.0;
    double jsonMs = 0.0;
    double xmlMs = 0.0;
    double addedMb = 0.0;
    double heapMb = 0.0;
    // The process's whole resident memory after the load.
    double residentMb = 0.0;
};

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

[[noreturn]] void scaleBenchFail(const QString &what)
{
    stopBenchWithWindow("project_scale_bench", what);
}

double timeExport(const QString &path, bool json)
{
    const model::project_ptr project = context::ctx_project::getProject();
    if (!project)
        scaleBenchFail(QStringLiteral("no project loaded"));
    QElapsedTimer timer;
    timer.start();
    const kz_bool written = json ? plugin::xml_export_file::writeJson(*project, path)
                                 : plugin::xml_export_file::writeXml(*project, path);
    const double elapsed = elapsedMs(timer);
    if (!written)
        scaleBenchFail(written.getDescription());
    QFile::remove(path);
    return elapsed;
}

class scale_run
{
public:
    scale_run(view::main_wnd &window, const QString &emptyFile, const QString &folder)
        : m_window(window), m_emptyFile(emptyFile), m_folder(folder)
    {
    }

    // Loads the empty project, then the file (timed), and exports it unless
    // told not to.
    scale_figures measure(const QString &file, bool exports = true)
    {
        scale_figures figures;
        m_window.doLoadProject(m_emptyFile);
        QApplication::processEvents();
        const double before = benchResidentMb();
        const double heapBefore = benchHeapInUseMb();
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = benchProcessCpuMs();
        m_window.doLoadProject(file);
        figures.loadMs = elapsedMs(timer);
        figures.loadCpuMs = benchProcessCpuMs() - cpuBefore;
        QApplication::processEvents();
        figures.residentMb = benchResidentMb();
        figures.addedMb = figures.residentMb - before;
        figures.heapMb = benchHeapInUseMb() - heapBefore;
        if (!exports)
            return figures;
        figures.jsonMs = timeExport(QDir(m_folder).filePath(QStringLiteral("export.json")), true);
        figures.xmlMs = timeExport(QDir(m_folder).filePath(QStringLiteral("export.xml")), false);
        return figures;
    }

    // The resident memory and the heap in use after the first and after the
    // last of `count` loads of the file. Between two loads the window's
    // event loop runs as it does between a user's reloads: it also deletes
    // what the load left for deletion (processEvents alone does not).
    std::pair<scale_figures, scale_figures> reload(const QString &file, int count)
    {
        scale_figures first;
        scale_figures last;
        for (int run = 1; run <= count; ++run) {
            m_window.doLoadProject(file);
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            last.addedMb = benchResidentMb();
            last.heapMb = benchHeapInUseMb();
            if (run == 1)
                first = last;
        }
        return {first, last};
    }

private:
    view::main_wnd &m_window;
    QString m_emptyFile;
    QString m_folder;
};

// A child prints its figures as its last line, which the parent reads back.
void printChildFigures(const QList<double> &figures)
{
    QStringList line;
    for (const double figure : figures)
        line << QString::number(figure, 'f', 3);
    std::printf("%s\n", qPrintable(line.join(QLatin1Char(' '))));
    std::fflush(stdout);
}

// Runs this bench again on one project in `mode` ("--measure", "--reload")
// and reads back the `count` figures it printed last; its other output is
// passed on.
QList<double> childFigures(const char *mode, const QString &file, int count)
{
    const QString run = QString::fromLatin1(mode) + QLatin1Char(' ') + file;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), file});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        scaleBenchFail(QStringLiteral("the run %1 failed (status %2)").arg(run).arg(child.exitCode()));
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    QList<double> figures;
    for (const QByteArray &field : fields) {
        bool number = false;
        figures << field.toDouble(&number);
        if (!number)
            break;
    }
    if (figures.count() != count)
        scaleBenchFail(QStringLiteral("the run %1 printed no figures").arg(run));
    return figures;
}

// The figures of one project: the exports and the memory from one child, the
// load the median of that child's and of `kLoadSamples - 1` more loads.
scale_figures measuredInChild(const QString &file)
{
    const QList<double> figures = childFigures("--measure", file, 7);
    std::vector<double> loads{figures.at(0)};
    std::vector<double> loadCpus{figures.at(6)};
    while (loads.size() < std::size_t(kLoadSamples)) {
        const QList<double> again = childFigures("--load-only", file, 7);
        loads.push_back(again.at(0));
        loadCpus.push_back(again.at(6));
    }
    scale_figures measured;
    measured.loadMs = benchMedian(loads);
    measured.loadCpuMs = benchMedian(loadCpus);
    measured.jsonMs = figures.at(1);
    measured.xmlMs = figures.at(2);
    measured.addedMb = figures.at(3);
    measured.heapMb = figures.at(4);
    measured.residentMb = figures.at(5);
    return measured;
}

// The child: one window beside an empty project, one project measured.
int runChild(const QString &mode, const QString &file)
{
    QTemporaryDir dir;
    QString emptyFile;
    auto window = openBenchWindowBesideProjects(dir.path(), emptyFile);
    scale_run run(*window, emptyFile, dir.path());
    if (mode != QLatin1String("--reload")) {
        const scale_figures figures = run.measure(file, mode == QLatin1String("--measure"));
        printChildFigures({figures.loadMs, figures.jsonMs, figures.xmlMs, figures.addedMb, figures.heapMb,
                           figures.residentMb, figures.loadCpuMs});
    } else {
        const auto [first, tenth] = run.reload(file, kReloads);
        printChildFigures({first.addedMb, tenth.addedMb, first.heapMb, tenth.heapMb});
    }
    window.reset();
    return 0;
}

// CPU milliseconds of reading every row of every table of the file through
// a connection of its own, each value fetched.
double plainReadCpuMs(const QString &file)
{
    const QString connection = QStringLiteral("project_scale_bench_plain_read");
    double elapsed = 0.0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        if (!database.open())
            scaleBenchFail(QStringLiteral("cannot open %1 for the plain read").arg(file));
        const double before = benchProcessCpuMs();
        const QStringList tables = database.tables();
        qint64 values = 0;
        for (const QString &table : tables) {
            QSqlQuery rows(database);
            rows.setForwardOnly(true);
            if (!rows.exec(QStringLiteral("SELECT * FROM ") + database.driver()->escapeIdentifier(table, QSqlDriver::TableName)))
                scaleBenchFail(rows.lastError().text());
            const int columns = rows.record().count();
            while (rows.next())
                for (int column = 0; column < columns; ++column)
                    values += rows.value(column).isValid() ? 1 : 0;
        }
        elapsed = benchProcessCpuMs() - before;
        if (values == 0)
            scaleBenchFail(QStringLiteral("the plain read of %1 read nothing").arg(file));
    }
    QSqlDatabase::removeDatabase(connection);
    return elapsed;
}

// The child of "--undo": a plain read of the file, its load, one Save step
// of its first entity (untimed), and that step's undo; prints the CPU
// milliseconds of the load, of the undo and of the plain read.
int runUndoChild(const QString &file)
{
    QTemporaryDir dir;
    QString emptyFile;
    auto window = openBenchWindowBesideProjects(dir.path(), emptyFile);
    const double readCpuMs = plainReadCpuMs(file);
    double before = benchProcessCpuMs();
    window->doLoadProject(file);
    const double loadCpuMs = benchProcessCpuMs() - before;
    const model::project_ptr project = context::ctx_project::getProject();
    const model::entity_ptr entity =
        project && project->getListOfAllEntities() ? project->getListOfAllEntities()->getByPosition(0) : nullptr;
    if (!entity)
        scaleBenchFail(QStringLiteral("no entity loaded from %1").arg(file));
    {
        view::main_wnd_undo_step step(window.get(), project, "bench", QStringLiteral("Save entity"));
        entity->setDescription(QStringLiteral("changed by the bench"));
        const QSqlError saved = entity->kzSave(model::list_of_property_ptr(), nullptr);
        if (saved.isValid())
            scaleBenchFail(saved.text());
        step.finish();
    }
    QUndoStack *stack = undo_redo::undo_host::instance() ? undo_redo::undo_host::instance()->getUndoStack() : nullptr;
    const auto *pushed = stack && stack->index() > 0
                             ? dynamic_cast<const undo_redo::undo_project *>(stack->command(stack->index() - 1))
                             : nullptr;
    // The copies are written in the background: the undo starts once they are.
    if (!pushed || pushed->getUndoFilePath().isEmpty() || pushed->getRedoFilePath().isEmpty())
        scaleBenchFail(QStringLiteral("the Save pushed no undo step"));
    before = benchProcessCpuMs();
    stack->undo();
    const double undoCpuMs = benchProcessCpuMs() - before;
    const model::project_ptr restored = context::ctx_project::getProject();
    const model::entity_ptr first =
        restored && restored->getListOfAllEntities() ? restored->getListOfAllEntities()->getByPosition(0) : nullptr;
    if (!first || first->getDescription() == QLatin1String("changed by the bench"))
        scaleBenchFail(QStringLiteral("the undo did not restore the entity"));
    printChildFigures({loadCpuMs, undoCpuMs, readCpuMs});
    window.reset();
    return 0;
}

void printFigures(const char *name, const scale_figures &figures)
{
    std::printf("%-34s | %10.1f %10.1f %10.1f | %9.1f %9.1f %11.1f\n", name, figures.loadMs, figures.jsonMs,
                figures.xmlMs, figures.addedMb, figures.heapMb, figures.residentMb);
    std::fflush(stdout);
}

bool printRatio(const char *name, double ours, double reference, double goal)
{
    const double ratio = ours / reference;
    const bool met = ratio <= goal;
    std::printf("%-58s | %10.1f %10.1f | %6.2f (goal %.2f) %s\n", name, ours, reference, ratio, goal,
                met ? "ok" : "over");
    return met;
}

// A ratio to an outside reference, printed without a goal.
void printReference(const char *name, double ours, double reference)
{
    std::printf("%-58s | %10.1f %10.1f | %6.2f\n", name, ours, reference, ours / reference);
}

// "--undo [ENTITIES]": the medians of three undo children on one project.
int runUndoBench(int entities)
{
    context::ctx_global::loadContext();
    QTemporaryDir made;
    bench_scale_shape shape;
    shape.entities = entities;
    shape.properties = 8;
    const QString file = benchMakeScaleProject(made.path(), QStringLiteral("undo"), shape);
    std::vector<double> loads;
    std::vector<double> undos;
    std::vector<double> reads;
    for (int run = 0; run < kLoadSamples; ++run) {
        const QList<double> figures = childFigures("--undo-child", file, 3);
        loads.push_back(figures.at(0));
        undos.push_back(figures.at(1));
        reads.push_back(figures.at(2));
    }
    std::printf("%-58s | %10s %10s | %s\n", QStringLiteral("CPU ms, %1 entities of 8 properties").arg(entities).toUtf8().constData(),
                "ours", "reference", "ratio");
    bool met = printRatio("undo of one Save / load of the project", benchMedian(undos), benchMedian(loads), 1.2);
    printReference("undo of one Save / plain read of its rows", benchMedian(undos), benchMedian(reads));
    printReference("load / plain read of its rows", benchMedian(loads), benchMedian(reads));
    return met ? 0 : 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench_gui_application application(argc, argv, QStringLiteral("project_scale_bench"));
    kz::KzClassX::registerAllClasses(true, true);
    const QStringList &arguments = application.arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--measure") || mode == QLatin1String("--load-only") || mode == QLatin1String("--reload"))
        return runChild(mode, arguments.value(2));
    if (mode == QLatin1String("--undo-child"))
        return runUndoChild(arguments.value(2));
    if (mode == QLatin1String("--undo"))
        return runUndoBench(arguments.value(2).toInt() > 0 ? arguments.value(2).toInt() : 4000);

    if (mode == QLatin1String("--make") && arguments.count() == 7) {
        context::ctx_global::loadContext();
        bench_scale_shape shape;
        shape.entities = arguments.at(4).toInt();
        shape.properties = arguments.at(5).toInt();
        shape.positions = arguments.at(6) == QLatin1String("1");
        QDir().mkpath(arguments.at(2));
        std::printf("%s\n", qPrintable(benchMakeScaleProject(QDir(arguments.at(2)).absolutePath(), arguments.at(3), shape)));
        return 0;
    }

    QTemporaryDir made;
    const bool kept = mode == QLatin1String("--folder") && !arguments.value(2).isEmpty();
    const QString folder = kept ? QDir(arguments.value(2)).absolutePath() : made.path();
    if (kept)
        QDir().mkpath(folder);
    context::ctx_global::loadContext();

    QElapsedTimer making;
    making.start();
    const auto make = [&](const char *name, int entities, bench_scale_shape::links linked, bool positions) {
        const QString kept = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".tvl"));
        if (QFile::exists(kept))
            return kept;
        bench_scale_shape shape;
        shape.entities = entities;
        shape.linked = linked;
        shape.positions = positions;
        const QString file = benchMakeScaleProject(folder, QString::fromLatin1(name), shape);
        std::printf("made %s (%.1f s so far)\n", name, elapsedMs(making) / 1000.0);
        std::fflush(stdout);
        return file;
    };
    const QString small = make("small", 1000, bench_scale_shape::spread, true);
    const QString smallStacked = make("small_stacked", 1000, bench_scale_shape::spread, false);
    const QString chain = make("chain", 2000, bench_scale_shape::chain, true);
    const QString pairs = make("pairs", 2000, bench_scale_shape::pairs, true);
    const QString large = make("large", 10000, bench_scale_shape::spread, true);
    const QString largeStacked = make("large_stacked", 10000, bench_scale_shape::spread, false);

    std::printf("%-34s | %10s %10s %10s | %9s %9s %11s\n", "project", "load ms", "JSON ms", "XML ms", "added MB",
                "heap MB", "resident MB");
    const auto measured = [](const char *name, const QString &file) {
        const scale_figures figures = measuredInChild(file);
        printFigures(name, figures);
        return figures;
    };
    const scale_figures smallFigures = measured("1 000 entities, positions", small);
    const scale_figures smallStackedFigures = measured("1 000 entities, no positions", smallStacked);
    const scale_figures chainFigures = measured("2 000 entities, chain", chain);
    const scale_figures pairsFigures = measured("2 000 entities, pairs", pairs);
    const QList<double> reloads = childFigures("--reload", small, 4);
    std::printf("%-34s | resident %.1f MB after the first, %.1f MB after the tenth; heap %.1f MB, %.1f MB\n",
                "ten loads of 1 000", reloads.at(0), reloads.at(1), reloads.at(2), reloads.at(3));
    std::fflush(stdout);
    const scale_figures largeFigures = measured("10 000 entities, positions", large);
    const scale_figures largeStackedFigures = measured("10 000 entities, no positions", largeStacked);

    std::printf("\n%-58s | %10s %10s | %s\n", "ratio", "ours", "reference", "ratio");
    bool met = true;
    met &= printRatio("load 10 000 / 1 000, positions", largeFigures.loadMs, smallFigures.loadMs, 12.0);
    met &= printRatio("load 10 000 / 1 000, no positions", largeStackedFigures.loadMs, smallStackedFigures.loadMs,
                      12.0);
    met &= printRatio("load no positions / positions, 1 000", smallStackedFigures.loadMs, smallFigures.loadMs, 1.5);
    met &= printRatio("load no positions / positions, 10 000", largeStackedFigures.loadMs, largeFigures.loadMs,
                      1.5);
    met &= printRatio("resident memory added 10 000 / 1 000 (MB)", largeFigures.addedMb, smallFigures.addedMb, 12.0);
    printRatio("heap memory held 10 000 / 1 000 (MB)", largeFigures.heapMb, smallFigures.heapMb, 12.0);
    met &= printRatio("chain / pairs of 2 000: load", chainFigures.loadMs, pairsFigures.loadMs, 3.0);
    met &= printRatio("chain / pairs of 2 000: JSON export", chainFigures.jsonMs, pairsFigures.jsonMs, 3.0);
    met &= printRatio("chain / pairs of 2 000: XML export", chainFigures.xmlMs, pairsFigures.xmlMs, 3.0);
    met &= printRatio("resident after load 10 / after load 1 of 1 000 (MB)", reloads.at(1), reloads.at(0), 1.1);
    printRatio("heap after load 10 / after load 1 of 1 000 (MB)", reloads.at(3), reloads.at(2), 1.1);
    return met ? 0 : 2;
}
