// How the work of the program grows with the project: projects of two sizes
// (1 000 and 4 000 entities, `--sizes A,B` for others) of 8 properties per
// entity in 10 namespaces, about 1.5 relationships per entity, made through
// the model. For each size, every figure is measured in a child process of
// its own, so that its processor time (user and system, every thread) and
// its peak resident memory hold nothing of another figure:
// - the window's load, with a saved box row per entity and without;
// - the batch XML, DDL and C++ exports: the program itself run with
//   --no_gui, the whole run counted, the median of three runs;
// - one Save of an entity in the entity editor, with its undo step, and the
//   undo of that step;
// - the batch SQLite import of a database of as many tables (8 columns and
//   a key each, every second table pointing at the one before) into an
//   empty project, the median of three runs (each into a new copy);
// - as outside references: the mapping layer's read of the project (the
//   model that every batch run reads, the median of three), and a plain
//   QSqlQuery read of the same rows (the median of five).
// The Save and the undo are the medians of five edit children (of one when
// the Save makes no undo step).
// Each line gives both sizes and their ratio against the goal: processor
// time at most 1.2 times the ratio of the sizes (4.80 for 4 000 / 1 000),
// peak memory at most the ratio of the sizes. Then, per size, the batch DDL
// export against the mapping layer's read of the same project (goal 3), and
// the undo of the Save against the window's load of the same project in the
// same child, before the Save (goal 1.2): the median of the children's
// ratios.
// A project whose copy is over the undo copy's limit gets no undo step: its
// Save and undo lines say "no undo step" and count for no goal.
// The load, the Save and the undo are timed inside their child (its own
// processor time around the step); the batch runs and the import whole.
// Before the Save and before the undo the child lets the window do its
// pending work for a second, as a user's pause between two clicks does.
// The run's folder, which holds the projects, the outputs and the children's
// temporary folders, goes when the run ends, whichever way it ends.

#include "bench_child_run.h"
#include "bench_folder_guard.h"
#include "bench_gui_application.h"
#include "bench_median.h"
#include "bench_paired_figure.h"
#include "bench_project_window.h"
#include "bench_scale_project.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/undo_redo/undo_project.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/kz_class_x.h"
#include "tests/support/main_wnd_internals.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr int kProperties = 8;
constexpr double kTimeGoalPerSizeRatio = 1.2;
constexpr double kDdlReadGoal = 3.0;
constexpr double kUndoLoadGoal = 1.2;
const char *const kTablesConnection = "scale_bench_tables";
const char *const kReadConnection = "scale_bench_read";
constexpr int kPlainReads = 5;
// The mapping layer's reads per read child, and the program's runs per
// batch figure: one sample of a whole run on a busy machine moves a growth
// by a fifth either way, so each figure is the median of a few.
constexpr int kMappingReads = 3;
constexpr int kBatchRuns = 3;
// The figure of a Save that made no undo step, and of its undo.
constexpr double kNoUndoStep = -1.0;
// Edit children per size whose Save makes an undo step.
constexpr int kEditRuns = 5;

[[noreturn]] void scaleBenchFail(const QString &what)
{
    stopBenchWithWindow("scale_bench", what);
}

// A child's figures: its last line, "figures" and numbers.
void printChildFigures(const QList<double> &figures)
{
    QStringList line{QStringLiteral("figures")};
    for (const double figure : figures)
        line << QString::number(figure, 'f', 4);
    std::printf("%s\n", qPrintable(line.join(QLatin1Char(' '))));
    std::fflush(stdout);
}

QList<double> childFiguresOf(const bench_child_usage &run, int count, const QString &what)
{
    const qsizetype at = run.output.lastIndexOf("figures ");
    QList<double> figures;
    if (run.status == 0 && at >= 0)
        for (const QByteArray &field : run.output.mid(at + 8).trimmed().split(' '))
            figures << field.toDouble();
    if (figures.count() != count)
        scaleBenchFail(QStringLiteral("%1 failed (status %2):\n%3")
                      .arg(what)
                      .arg(run.status)
                      .arg(QString::fromLocal8Bit(run.output.right(2000))));
    return figures;
}

// The child: a window beside an empty project, the project's load timed.
int runLoadChild(const QString &file)
{
    QTemporaryDir dir;
    QString emptyFile;
    auto window = openBenchWindowBesideProjects(dir.path(), emptyFile);
    const double before = benchProcessCpuSeconds();
    window->doLoadProject(file);
    const double load = benchProcessCpuSeconds() - before;
    if (!context::ctx_project::getProject())
        scaleBenchFail(QStringLiteral("cannot load ") + file);
    printChildFigures({load});
    std::_Exit(0);
}

// Waits for the background writes of the latest undo step's copies; false
// when the Save made no undo step.
bool settleLatestStep(const view::main_wnd &window)
{
    QUndoStack *stack = window.getUndoStack();
    const auto *step = stack && stack->count() > 0
                           ? dynamic_cast<const undo_redo::undo_project *>(stack->command(stack->count() - 1))
                           : nullptr;
    return step && !step->getRedoFilePath().isEmpty();
}

// As between two clicks of a user: pending work of the window is done.
void waitAsBetweenClicks()
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The child: the project loaded in a window, then one Save of the entity in
// the middle of the project through its editor (a property renamed), and the
// undo of that step, each timed.
int runEditChild(const QString &file)
{
    QTemporaryDir dir;
    QString emptyFile;
    auto window = openBenchWindowBesideProjects(dir.path(), emptyFile);
    const double beforeLoad = benchProcessCpuSeconds();
    window->doLoadProject(file);
    const double load = benchProcessCpuSeconds() - beforeLoad;
    const model::project_ptr project = context::ctx_project::getProject();
    if (!project || project->getListOfAllEntities()->count() == 0)
        scaleBenchFail(QStringLiteral("cannot load ") + file);
    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    window->doSelectEntity(entities->getByPosition(entities->count() / 2));
    view::entity_params *panel = view::main_wnd_internals::of(*window)->m_pEntityParams;
    auto *grid = panel ? panel->findChild<QTableWidget *>(QStringLiteral("m_lstProperties")) : nullptr;
    auto *name = grid ? qobject_cast<QLineEdit *>(grid->cellWidget(0, 3)) : nullptr;
    if (!name)
        scaleBenchFail(QStringLiteral("no property grid in the entity editor"));
    waitAsBetweenClicks();
    name->setText(QStringLiteral("renamed"));
    const double beforeSave = benchProcessCpuSeconds();
    panel->doSaveEntity();
    const bool stepMade = settleLatestStep(*window);
    const double save = benchProcessCpuSeconds() - beforeSave;
    // A project whose copy is over the undo copy's limit gets no undo step.
    if (!stepMade) {
        printChildFigures({load, kNoUndoStep, kNoUndoStep});
        std::_Exit(0);
    }
    // The editor's rows that the Save used are made again before the undo.
    waitAsBetweenClicks();
    const int steps = window->getUndoStack()->index();
    const double beforeUndo = benchProcessCpuSeconds();
    window->getUndoStack()->undo();
    const double undo = benchProcessCpuSeconds() - beforeUndo;
    if (window->getUndoStack()->index() != steps - 1)
        scaleBenchFail(QStringLiteral("the undo did not run"));
    printChildFigures({load, save, undo});
    std::_Exit(0);
}

// Reads every value of the project's tables with plain queries; the count of
// values that are not null.
qsizetype plainReadOfRows(const QSqlDatabase &database)
{
    qsizetype values = 0;
    for (const char *table : {"t_project", "t_entity", "t_property", "t_property_type", "t_relationship",
                              "t_enumeration", "t_comment", "t_view_entity_item"}) {
        QSqlQuery rows(database);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table)))
            scaleBenchFail(rows.lastError().text());
        // The columns are known once the statement runs; each row's values are read
        // straight from the query, as a plain read does, not copied into a record.
        const int columns = rows.record().count();
        while (rows.next())
            for (int column = 0; column < columns; ++column)
                values += rows.value(column).isNull() ? 0 : 1;
    }
    return values;
}

// The child: the mapping layer's read of the project, then plain QSqlQuery
// reads of every row of the same tables, each timed.
int runReadChild(const QString &file)
{
    context::ctx_global::loadContext();
    const QFileInfo located(file);
    std::vector<double> mappingReads;
    for (int read = 0; read < kMappingReads; ++read) {
        auto project = std::make_shared<model::project>();
        project->setLocation(located.absolutePath());
        project->setName(located.completeBaseName());
        context::ctx_project::setProject(project);
        const double before = benchProcessCpuSeconds();
        const QSqlError error = project->kzFetchById(nullptr);
        mappingReads.push_back(benchProcessCpuSeconds() - before);
        if (error.isValid() || project->getListOfAllEntities()->count() == 0)
            scaleBenchFail(QStringLiteral("cannot read ") + file + QStringLiteral(": ") + error.text());
        project->terminate();
        context::ctx_project::setProject(model::project_ptr());
        kz::KzSqlDatabase::clearAllDatabases();
    }
    const double mapping = benchMedian(mappingReads);

    double plain = 0.0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kReadConnection));
        database.setDatabaseName(file);
        if (!database.open())
            scaleBenchFail(database.lastError().text());
        // A read of a few tenths of a second: the median of several, so that one slowed
        // by the machine's other work does not make the growth.
        std::vector<double> reads;
        for (int read = 0; read < kPlainReads; ++read) {
            const double before = benchProcessCpuSeconds();
            if (plainReadOfRows(database) == 0)
                scaleBenchFail(QStringLiteral("no rows read from ") + file);
            reads.push_back(benchProcessCpuSeconds() - before);
        }
        plain = benchMedian(reads);
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kReadConnection));
    printChildFigures({mapping, plain});
    std::_Exit(0);
}

// A SQLite database of `count` tables, each of a key and 8 columns, every
// second one with a foreign key to the one before.
QString makeSqliteTables(const QString &folder, int count)
{
    const QString file = QDir(folder).filePath(QStringLiteral("tables_%1.db").arg(count));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kTablesConnection));
        database.setDatabaseName(file);
        if (!database.open() || !database.transaction())
            scaleBenchFail(database.lastError().text());
        QSqlQuery create(database);
        for (int table = 0; table < count; ++table) {
            QStringList columns{QStringLiteral("id INTEGER PRIMARY KEY")};
            for (int column = 1; column < kProperties; ++column)
                columns << QStringLiteral("column_%1 %2").arg(column).arg(column % 2 ? QStringLiteral("TEXT")
                                                                                      : QStringLiteral("INTEGER"));
            columns << (table % 2 == 1 ? QStringLiteral("previous_id INTEGER REFERENCES table_%1 (id)").arg(table - 1)
                                       : QStringLiteral("amount REAL"));
            if (!create.exec(QStringLiteral("CREATE TABLE table_%1 (%2)").arg(table).arg(columns.join(QStringLiteral(", ")))))
                scaleBenchFail(create.lastError().text());
        }
        if (!database.commit())
            scaleBenchFail(database.lastError().text());
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kTablesConnection));
    return file;
}

// An empty project file `name`.tvl in `folder`.
QString makeEmptyProject(const QString &folder, const QString &name)
{
    auto created = std::make_shared<model::project>();
    created->setLocation(folder);
    created->setName(name);
    context::ctx_project::setProject(created);
    const QString file = created->getKey();
    context::ctx_project::setProject(model::project_ptr());
    created->terminate();
    kz::KzSqlDatabase::clearAllDatabases();
    return file;
}

struct scale_usage
{
    double cpuSeconds = 0.0;
    double peakMb = 0.0;
};

// The project and the plug-in's options of one batch run.
struct batch_start
{
    QString project;
    QStringList options;
};

struct size_files
{
    QString positions;
    QString stacked;
    QString tables;
    QString emptyProject;
};

class scale_runs
{
public:
    scale_runs(const QString &folder, const QString &bench, const QString &program)
        : m_folder(folder), m_bench(bench), m_program(program)
    {
        const QString home = QDir(folder).filePath(QStringLiteral("home"));
        const QString temporary = QDir(folder).filePath(QStringLiteral("tmp"));
        QDir().mkpath(home);
        QDir().mkpath(temporary);
        // The program's runs keep their settings and global database there,
        // and their temporary folders (undo copies among them) in the bench's
        // folder, which goes with the bench.
        m_environment = {QStringLiteral("HOME=") + home, QStringLiteral("TMPDIR=") + temporary,
                         QStringLiteral("XDG_DATA_HOME=") + home + QStringLiteral("/data"),
                         QStringLiteral("XDG_CONFIG_HOME=") + home + QStringLiteral("/config"),
                         QStringLiteral("XDG_CACHE_HOME=") + home + QStringLiteral("/cache"),
                         QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("TZ=UTC")};
    }

    // A child of this bench in `mode` on `file`: its figures, its peak memory.
    QList<double> benchChild(const char *mode, const QString &file, int count, double &peakMb) const
    {
        const bench_child_usage run = benchRunChild(m_bench, {QString::fromLatin1(mode), file}, m_environment);
        peakMb = run.peakMb;
        return childFiguresOf(run, count, QString::fromLatin1(mode) + QLatin1Char(' ') + file);
    }

    // The program run with --no_gui on the project with one plug-in; the
    // whole run counted.
    scale_usage batch(const QString &project, const QString &plugin, const QStringList &options) const
    {
        QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                              QStringLiteral("--plugin=") + plugin};
        arguments << options;
        const bench_child_usage run = benchRunChild(m_program, arguments, m_environment);
        if (run.status != 0)
            scaleBenchFail(QStringLiteral("%1 on %2 failed (status %3):\n%4")
                          .arg(plugin, project)
                          .arg(run.status)
                          .arg(QString::fromLocal8Bit(run.output.right(2000))));
        return {run.cpuSeconds, run.peakMb};
    }

    // The median of kBatchRuns runs of batch(); `fresh` gives each run its
    // start (a new output folder, a new copy of a project to import into).
    scale_usage batchMedian(const QString &plugin, const std::function<batch_start()> &fresh) const
    {
        std::vector<double> cpu;
        std::vector<double> peaks;
        for (int run = 0; run < kBatchRuns; ++run) {
            const batch_start start = fresh();
            const scale_usage usage = batch(start.project, plugin, start.options);
            cpu.push_back(usage.cpuSeconds);
            peaks.push_back(usage.peakMb);
        }
        return {benchMedian(cpu), benchMedian(peaks)};
    }

    // A new copy of the project file `file`, beside it.
    static QString freshCopy(const QString &file)
    {
        const QFileInfo source(file);
        const QString copy = source.dir().filePath(source.completeBaseName() + QStringLiteral("_run.tvl"));
        QFile::remove(copy);
        if (!QFile::copy(file, copy))
            scaleBenchFail(QStringLiteral("cannot copy ") + file);
        return copy;
    }

    // A new, empty output folder for one export.
    QString outputFolder(const QString &name) const
    {
        QDir folder(QDir(m_folder).filePath(QStringLiteral("out_") + name));
        folder.removeRecursively();
        QDir().mkpath(folder.path());
        return folder.path();
    }

private:
    QString m_folder;
    QString m_bench;
    QString m_program;
    QStringList m_environment;
};

using size_figures = std::map<QString, scale_usage>;

// The figure names, in the order of the table.
const QStringList &figureNames()
{
    static const QStringList names{
        QStringLiteral("window load, positions"), QStringLiteral("window load, no positions"),
        QStringLiteral("batch XML export"),       QStringLiteral("batch DDL export"),
        QStringLiteral("batch C++ export"),       QStringLiteral("entity Save with its undo step"),
        QStringLiteral("undo of the Save"),       QStringLiteral("batch SQLite import"),
        QStringLiteral("mapping layer's read (reference)"), QStringLiteral("plain QSqlQuery read (reference)")};
    return names;
}

// The undo against the load of the same project, paired in each edit child.
struct size_measure
{
    size_figures figures;
    paired_figure undoAndLoad;
};

size_measure measureSize(const scale_runs &runs, const size_files &files, int size)
{
    size_measure measured;
    size_figures &figures = measured.figures;
    const QStringList &names = figureNames();
    double peak = 0.0;
    double cpu = runs.benchChild("--child-load", files.positions, 1, peak).at(0);
    figures[names.at(0)] = {cpu, peak};
    cpu = runs.benchChild("--child-load", files.stacked, 1, peak).at(0);
    figures[names.at(1)] = {cpu, peak};
    const auto exportOf = [&](const QString &plugin, const QString &folder) {
        return runs.batchMedian(plugin, [&]() -> batch_start {
            return {files.positions, {QStringLiteral("--%1_path=").arg(plugin) + runs.outputFolder(folder)}};
        });
    };
    figures[names.at(2)] = exportOf(QStringLiteral("TvlXmlExport"), QStringLiteral("xml"));
    figures[names.at(3)] = exportOf(QStringLiteral("TvlGenericDDLExport"), QStringLiteral("ddl"));
    figures[names.at(4)] = exportOf(QStringLiteral("TvlCppExport"), QStringLiteral("cpp"));
    // Each edit child loads, saves and undoes: the medians of a few children
    // (one when the Save makes no undo step), and each undo against its own
    // child's load, so that a machine busy for a while slows both alike.
    std::vector<double> saves;
    std::vector<double> undos;
    std::vector<double> peaks;
    for (int run = 0; run < kEditRuns; ++run) {
        const QList<double> edit = runs.benchChild("--child-edit", files.positions, 3, peak);
        saves.push_back(edit.at(1));
        undos.push_back(edit.at(2));
        peaks.push_back(peak);
        if (edit.at(2) == kNoUndoStep)
            break;
        measured.undoAndLoad.add(edit.at(2), edit.at(0));
    }
    figures[names.at(5)] = {benchMedian(saves), benchMedian(peaks)};
    figures[names.at(6)] = {benchMedian(undos), benchMedian(peaks)};
    figures[names.at(7)] = runs.batchMedian(QStringLiteral("TvlSQLiteImport"), [&]() -> batch_start {
        return {scale_runs::freshCopy(files.emptyProject), {QStringLiteral("--TvlSQLiteImport_db_path=") + files.tables}};
    });
    const QList<double> read = runs.benchChild("--child-read", files.positions, 2, peak);
    figures[names.at(8)] = {read.at(0), peak};
    figures[names.at(9)] = {read.at(1), peak};
    std::printf("measured %d entities\n", size);
    std::fflush(stdout);
    return measured;
}

// A figure one of the sizes could not give: the Save there made no undo step.
void printNoUndoStep(const QString &figure, double small, double large, int decimals)
{
    const auto shown = [decimals](double value) {
        return value == kNoUndoStep ? QStringLiteral("-") : QString::number(value, 'f', decimals);
    };
    std::printf("%-48s | %10s %10s | no undo step\n", qPrintable(figure), qPrintable(shown(small)),
                qPrintable(shown(large)));
}

bool printGrowth(const QString &figure, double small, double large, double goal, int decimals)
{
    const double ratio = small > 0.0 ? large / small : 0.0;
    const bool met = ratio <= goal;
    std::printf("%-48s | %10.*f %10.*f | %6.2f (goal %.2f) %s\n", qPrintable(figure), decimals, small, decimals,
                large, ratio, goal, met ? "ok" : "over");
    return met;
}

QList<int> parseSizes(const QStringList &arguments)
{
    const qsizetype option = arguments.indexOf(QStringLiteral("--sizes"));
    const QString text = option >= 0 ? arguments.value(option + 1) : QStringLiteral("1000,4000");
    QList<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool number = false;
        const int size = part.toInt(&number);
        if (number && size > 0)
            sizes << size;
    }
    if (sizes.count() != 2 || sizes.at(0) >= sizes.at(1))
        scaleBenchFail(QStringLiteral("--sizes takes two sizes, the smaller first (for example 4000,8000)"));
    return sizes;
}

QString sizeText(int size)
{
    QString digits = QString::number(size);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

void printUsage()
{
    std::printf("usage: scale_bench [--sizes A,B]\n"
                "  Times the window's load, the batch XML, DDL and C++ exports, one entity Save, its undo\n"
                "  and a batch SQLite import at A and B entities (default 1000,4000, the smaller first),\n"
                "  each in a child process, and prints their growth B / A against the goal.\n"
                "  --help  prints this text and ends.\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> removed = benchRunFolderRemover(argc, argv))
        return *removed;
    const bench_gui_application application(argc, argv, QStringLiteral("scale_bench"));
    const QStringList &arguments = application.arguments();
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        printUsage();
        return 0;
    }
    kz::KzClassX::registerAllClasses(true, true);
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("--child-load"))
        return runLoadChild(arguments.value(2));
    if (mode == QLatin1String("--child-edit"))
        return runEditChild(arguments.value(2));
    if (mode == QLatin1String("--child-read"))
        return runReadChild(arguments.value(2));

    const QList<int> sizes = parseSizes(arguments);
    QElapsedTimer whole;
    whole.start();
    QTemporaryDir made(QDir::temp().filePath(QStringLiteral("scale_bench-XXXXXX")));
    if (!made.isValid())
        scaleBenchFail(QStringLiteral("cannot make a temporary folder"));
    // The projects and outputs take gigabytes at large sizes: the folder goes
    // whichever way the run ends, the early stops included.
    benchRemoveFolderAtEnd(made.path());
    context::ctx_global::loadContext();
    std::map<int, size_files> files;
    for (const int size : sizes) {
        bench_scale_shape shape;
        shape.entities = size;
        shape.properties = kProperties;
        size_files &each = files[size];
        each.positions = benchMakeScaleProject(made.path(), QStringLiteral("positions_%1").arg(size), shape);
        shape.positions = false;
        each.stacked = benchMakeScaleProject(made.path(), QStringLiteral("stacked_%1").arg(size), shape);
        each.tables = makeSqliteTables(made.path(), size);
        each.emptyProject = makeEmptyProject(made.path(), QStringLiteral("import_%1").arg(size));
        std::printf("made the projects of %d entities (%.1f s so far)\n", size, whole.elapsed() / 1000.0);
        std::fflush(stdout);
    }

    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tavrelo"));
    const scale_runs runs(made.path(), QCoreApplication::applicationFilePath(), program);
    // The first run of the program makes its global database: not counted.
    (void)runs.batch(files[sizes.at(0)].positions, QStringLiteral("TvlXmlExport"),
                     {QStringLiteral("--TvlXmlExport_path=") + runs.outputFolder(QStringLiteral("warm"))});
    const size_measure smallMeasure = measureSize(runs, files[sizes.at(0)], sizes.at(0));
    const size_measure largeMeasure = measureSize(runs, files[sizes.at(1)], sizes.at(1));
    const size_figures &small = smallMeasure.figures;
    const size_figures &large = largeMeasure.figures;

    const double sizeRatio = double(sizes.at(1)) / double(sizes.at(0));
    const double timeGoal = kTimeGoalPerSizeRatio * sizeRatio;
    std::printf("\n%-48s | %10s %10s | ratio\n", "figure (processor s, peak MB)", qPrintable(sizeText(sizes.at(0))),
                qPrintable(sizeText(sizes.at(1))));
    bool met = true;
    for (const QString &name : figureNames()) {
        const bool reference = name.endsWith(QLatin1String("(reference)"));
        if (small.at(name).cpuSeconds == kNoUndoStep || large.at(name).cpuSeconds == kNoUndoStep) {
            printNoUndoStep(name + QStringLiteral(", CPU s"), small.at(name).cpuSeconds, large.at(name).cpuSeconds, 3);
            printNoUndoStep(name + QStringLiteral(", peak MB"), small.at(name).peakMb, large.at(name).peakMb, 1);
            continue;
        }
        const bool timeMet = printGrowth(name + QStringLiteral(", CPU s"), small.at(name).cpuSeconds,
                                         large.at(name).cpuSeconds, timeGoal, 3);
        const bool memoryMet = printGrowth(name + QStringLiteral(", peak MB"), small.at(name).peakMb,
                                           large.at(name).peakMb, sizeRatio, 1);
        if (!reference)
            met = met && timeMet && memoryMet;
    }
    std::printf("\n%-48s | %10s %10s | ratio\n", "batch DDL export / mapping layer's read", "DDL s", "read s");
    for (const int size : sizes) {
        const size_figures &figures = size == sizes.at(0) ? small : large;
        const double ddl = figures.at(figureNames().at(3)).cpuSeconds;
        const double read = figures.at(figureNames().at(8)).cpuSeconds;
        const double ratio = ddl / read;
        met = met && ratio <= kDdlReadGoal;
        std::printf("%-48s | %10.3f %10.3f | %6.2f (goal %.2f) %s\n",
                    qPrintable(QStringLiteral("batch DDL export, ") + sizeText(size) + QStringLiteral(" entities")),
                    ddl, read, ratio, kDdlReadGoal, ratio <= kDdlReadGoal ? "ok" : "over");
    }
    std::printf("\n%-48s | %10s %10s | ratio\n", "undo of the Save / window load, positions", "undo s", "load s");
    for (const int size : sizes) {
        const paired_figure &pairs = (size == sizes.at(0) ? smallMeasure : largeMeasure).undoAndLoad;
        const QString figure = QStringLiteral("undo of the Save, ") + sizeText(size) + QStringLiteral(" entities");
        if (pairs.ratios.empty()) {
            std::printf("%-48s | %10s %10s | no undo step\n", qPrintable(figure), "-", "-");
            continue;
        }
        const double ratio = pairs.ratio();
        met = met && ratio <= kUndoLoadGoal;
        QStringList each;
        for (std::size_t child = 0; child < pairs.ratios.size(); ++child)
            each << QStringLiteral("%1/%2").arg(pairs.ours[child], 0, 'f', 2).arg(pairs.reference[child], 0, 'f', 2);
        std::printf("%-48s | %10.3f %10.3f | %6.2f (goal %.2f) %s, median of %s\n", qPrintable(figure),
                    pairs.oursMs(), pairs.referenceMs(), ratio, kUndoLoadGoal,
                    ratio <= kUndoLoadGoal ? "ok" : "over", qPrintable(each.join(QLatin1Char(' '))));
    }
    std::printf("\nwhole run %.1f s\n", whole.elapsed() / 1000.0);
    std::fflush(stdout);
    std::_Exit(met ? 0 : 2);
}
