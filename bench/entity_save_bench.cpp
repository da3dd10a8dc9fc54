// Times the entity editor's Save of a large entity against the same rows
// updated with plain prepared QSqlQuery statements in one transaction, on the
// same project file, and prints the medians and their ratios.
//
// The project, written under the working directory: one entity of 50
// properties among 20 entities of 10 (`--entities N` for N others). Each round renames one property, then
// times, once the property grid's pools of row widgets are full again,
// (1) the editor's Save, from the click until its undo step is pushed
// and the page is refilled, (2) the entity's write alone, and (3) the plain
// update of the entity's row, its 50 property rows and their 50 type rows.
// The plain updates go to a copy of the project file, so that the window
// does not take them for another program's change of its file. Each ratio is
// the median of the rounds' own ratios: the three measures of a round meet
// the same load of the machine and of its disk.

#include "bench_prompter.h"
#include "bench_median.h"
#include "bench_paired_figure.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/database/kz_sql_database.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRounds = 10;
constexpr int kBigProperties = 50;
constexpr int kOtherEntities = 20;
constexpr int kMostOtherEntities = 100000;
constexpr int kOtherProperties = 10;
constexpr double kWriteGoal = 2.0;
constexpr double kSaveGoal = 5.0;
// The refill timer rests once the property grid's pools hold this many rows.
constexpr int kPooledRows = 150;
constexpr qint64 kLongestIdle = 20000;
const char *const kPlainConnection = "entity_save_bench_plain";

[[noreturn]] void benchFail(const QString &what)
{
    std::fprintf(stderr, "entity_save_bench: %s\n", qPrintable(what));
    std::exit(1);
}

QStringList benchNames(const QString &prefix, int count)
{
    QStringList names;
    for (int index = 0; index < count; ++index)
        names << prefix + QString::number(index);
    return names;
}

// The project file with its entities; answers its path and the big entity's id.
QString benchMakeProject(const QString &location, int otherEntities, long &bigId)
{
    auto project = std::make_shared<model::project>();
    project->setLocation(location);
    project->setName(QStringLiteral("bench_project"));
    context::ctx_project::setProject(project);
    auto entities = std::make_shared<model::list_of_entity>();
    QList<model::entity_ptr> made;
    made << entity_test::savedEntity(QStringLiteral("bench"), QStringLiteral("Big"),
                                     benchNames(QStringLiteral("field_"), kBigProperties));
    for (int index = 0; index < otherEntities; ++index)
        made << entity_test::savedEntity(QStringLiteral("bench"), QStringLiteral("Other%1").arg(index),
                                         benchNames(QStringLiteral("member_"), kOtherProperties));
    for (const model::entity_ptr &each : made) {
        each->setProject(project);
        if (each->kzSave(model::list_of_property_ptr(), nullptr).isValid())
            benchFail(QStringLiteral("cannot write the project"));
        entities->insert(each->getId(), each);
    }
    bigId = made.first()->getId();
    project->setListOfAllEntities(entities);
    const QString path = project->getKey();
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return path;
}

// One prepared UPDATE of every column of a table's row by id, with the
// row's present values.
struct bench_row_update
{
    QString sql;
    QVariantList values;
};

QList<bench_row_update> benchRowUpdates(QSqlDatabase &database, const QString &table, const QString &where)
{
    QList<bench_row_update> updates;
    QSqlQuery read(database);
    if (!read.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + where))
        benchFail(read.lastError().text());
    while (read.next()) {
        const QSqlRecord record = read.record();
        QStringList columns;
        bench_row_update update;
        for (int column = 0; column < record.count(); ++column) {
            if (record.fieldName(column) == QStringLiteral("id"))
                continue;
            columns << record.fieldName(column) + QStringLiteral(" = ?");
            update.values << record.value(column);
        }
        update.values << record.value(QStringLiteral("id"));
        update.sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + columns.join(QStringLiteral(", "))
                     + QStringLiteral(" WHERE id = ?");
        updates << update;
    }
    return updates;
}

// Milliseconds of the plain update of the entity, its properties and their types.
double benchPlainUpdate(const QString &path, long entityId)
{
    double elapsed = 0.0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(kPlainConnection));
        database.setDatabaseName(path);
        if (!database.open())
            benchFail(database.lastError().text());
        QList<bench_row_update> updates = benchRowUpdates(database, QStringLiteral("t_entity"),
                                                          QStringLiteral("id = %1").arg(entityId));
        updates += benchRowUpdates(database, QStringLiteral("t_property"), QStringLiteral("entity_id = %1").arg(entityId));
        updates += benchRowUpdates(database, QStringLiteral("t_property_type"),
                                   QStringLiteral("property_id IN (SELECT id FROM t_property WHERE entity_id = %1)")
                                       .arg(entityId));
        QElapsedTimer timer;
        timer.start();
        database.transaction();
        QSqlQuery query(database);
        QString prepared;
        for (const bench_row_update &update : std::as_const(updates)) {
            if (update.sql != prepared && !query.prepare(update.sql))
                benchFail(query.lastError().text());
            prepared = update.sql;
            for (int index = 0; index < update.values.size(); ++index)
                query.bindValue(index, update.values.at(index));
            if (!query.exec())
                benchFail(query.lastError().text());
        }
        database.commit();
        elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kPlainConnection));
    return elapsed;
}

// Milliseconds of the entity's own write of a fresh copy with one renamed property.
double benchWriteAlone(long entityId, int round)
{
    auto copy = std::make_shared<model::entity>(entityId);
    if (copy->kzFetchById(false, nullptr).isValid())
        benchFail(QStringLiteral("cannot read the entity"));
    const model::list_of_property_ptr properties = copy->getListOfProperty(false, true, false);
    properties->getByPosition(properties->count() - 1)->setName(QStringLiteral("alone_%1").arg(round));
    QElapsedTimer timer;
    timer.start();
    const QSqlError error = copy->kzSave(model::list_of_property_ptr(), nullptr);
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (error.isValid())
        benchFail(error.text());
    copy->terminate();
    return elapsed;
}

// The property grid's pool: the hidden, editable type combos waiting in its table.
int benchPooledTypeCombos(const QTableWidget *grid)
{
    int count = 0;
    for (const QComboBox *combo : grid->viewport()->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly))
        count += combo->isHidden() && combo->isEditable() ? 1 : 0;
    return count;
}

// Milliseconds of CPU time used by the calling thread so far.
double benchThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void benchPrintRow(const char *name, const paired_figure &figure, double goal)
{
    const double ratio = figure.ratio();
    std::printf("%-44s | %9.2fms | %6.2f | goal <= %.0f %s\n", name, figure.oursMs(), ratio, goal,
                ratio <= goal ? "ok" : "over");
}

// The number of other entities: `--entities N`, else the default.
int benchOtherEntities(const QStringList &arguments)
{
    const qsizetype option = arguments.indexOf(QStringLiteral("--entities"));
    if (option < 0)
        return kOtherEntities;
    bool number = false;
    const int count = option + 1 < arguments.size() ? arguments.at(option + 1).toInt(&number) : 0;
    if (!number || count < 0 || count > kMostOtherEntities)
        benchFail(QStringLiteral("--entities takes a number from 0 to %1").arg(kMostOtherEntities));
    return count;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bench_prompter unattended;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("entity_save_bench"));
    QTemporaryDir files(QDir::current().filePath(QStringLiteral("entity_save_bench-XXXXXX")));
    if (!files.isValid())
        benchFail(QStringLiteral("cannot make a folder under the working directory"));
    context::ctx_global::loadContext();
    const int otherEntities = benchOtherEntities(QCoreApplication::arguments());

    long bigId = 0;
    const QString path = benchMakeProject(files.path(), otherEntities, bigId);
    const QString referencePath = files.filePath(QStringLiteral("reference.tvl"));
    if (!QFile::copy(path, referencePath))
        benchFail(QStringLiteral("cannot copy the project file"));
    view::main_wnd window;
    window.init();
    window.doLoadProject(path);
    view::entity_params *panel = view::main_wnd_internals::of(window)->m_pEntityParams;
    const model::project_ptr project = context::ctx_project::getProject();
    if (!panel || !project)
        benchFail(QStringLiteral("cannot load the project"));
    window.doSelectEntity(project->getEntityById(bigId));
    auto *grid = panel->findChild<QTableWidget *>(QStringLiteral("m_lstProperties"));

    paired_figure saves;
    paired_figure writes;
    std::vector<double> saveCpu;
    for (int round = 0; round <= kRounds; ++round) {
        // As in the running program, pending events are handled between
        // two clicks, and the grid's timer has made its pools full again
        // (the user takes longer than that to edit a row).
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 500
               || (benchPooledTypeCombos(grid) < kPooledRows && idle.elapsed() < kLongestIdle)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (benchPooledTypeCombos(grid) < kPooledRows)
            benchFail(QStringLiteral("the property grid's pools were not refilled"));
        auto *name = qobject_cast<QLineEdit *>(grid->cellWidget(0, 3));
        name->setText(QStringLiteral("renamed_%1").arg(round));
        const int stepsBefore = window.getUndoStack()->count();
        const double cpuBefore = benchThreadCpuMs();
        QElapsedTimer timer;
        timer.start();
        panel->doSaveEntity();
        const double save = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const double cpu = benchThreadCpuMs() - cpuBefore;
        if (window.getUndoStack()->count() != stepsBefore + 1)
            benchFail(QStringLiteral("the save pushed no undo step"));
        const double write = benchWriteAlone(bigId, round);
        const double reference = benchPlainUpdate(referencePath, bigId);
        // Round 0 warms up.
        if (round == 0)
            continue;
        saves.add(save, reference);
        writes.add(write, reference);
        saveCpu.push_back(cpu);
    }

    const double reference = saves.referenceMs();
    std::printf("medians of %d rounds, ratios paired by round; entity of %d properties among %d entities of %d\n",
                kRounds, kBigProperties, otherEntities, kOtherProperties);
    std::printf("%-44s | %11s | %6s |\n", "operation", "time", "ratio");
    std::printf("%-44s | %9.2fms | %6.2f |\n", "plain QSqlQuery update (reference)", reference, 1.0);
    benchPrintRow("write alone (entity, properties, types)", writes, kWriteGoal);
    benchPrintRow("Save with its undo step and refill", saves, kSaveGoal);
    // On a busy machine the Save waits for a processor, the plain update
    // mostly for the disk: the Save's own processor time tells them apart.
    std::printf("%-44s | %9.2fms |\n", "Save, processor time of its thread", benchMedian(saveCpu));
    window.close();
    return 0;
}
