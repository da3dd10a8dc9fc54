// Times the diagram's load of a large project and the refresh after one
// entity save, and prints the medians and their ratios:
// - the window's doLoadProject(path) until it returns (project read, boxes,
//   frames, routed connectors), against plain QSqlQuery code reading the
//   same rows and an empty QGraphicsScene given one QGraphicsRectItem per
//   box holding one QGraphicsTextItem per line with the boxes' own HTML and
//   one QGraphicsLineItem per connector (goal 3 at most); the load with
//   old-style connectors (no routing) is printed beside it;
// - one entity save with its refresh (a property renamed, saved with
//   tools::model_helper::saveEntity and relayed by the window's
//   doUpdateEntity: re-read, linked entities, box rebuilt, connectors
//   re-routed), against the full load (goal 0.05 at most);
// - the resident memory that the routed load adds to the window on an empty
//   project, against what the plain reference holds: its rows read into
//   plain rows of values and its items (goal 1.5 at most);
// - the load of a project whose one comment is an unbroken line of 1 MB,
//   against one of 256 KB (goal 5 at most: linear in the text).
//
// The project file, made through the model in a temporary folder: 1000
// entities of 20 properties in 10 namespaces, about 1.5 relationships per
// entity with their inverses, and a saved box row per entity on a grid.

#include "bench_long_comment.h"
#include "bench_gui_application.h"
#include "bench_median.h"
#include "bench_plain_boxes.h"
#include "bench_project_window.h"
#include "bench_resident.h"
#include "bench_scale_project.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/settings/global_params.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/model_helper.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kEntities = 1000;
constexpr int kProperties = 20;
constexpr int kLoadRuns = 3;
constexpr int kSaveRuns = 5;
constexpr double kLoadGoal = 3.0;
constexpr double kSaveGoal = 0.05;
constexpr double kMemoryGoal = 1.5;
const char *const kLoadBenchConnection = "diagram_load_bench_plain";

[[noreturn]] void loadBenchFail(const QString &what)
{
    std::fprintf(stderr, "diagram_load_bench: %s\n", qPrintable(what));
    std::exit(1);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The same rows read by hand into plain rows of values, then plain items for
// the boxes and one line per connector; `addedMb` is the resident memory
// they hold.
double timePlainLoad(const QString &file, const std::vector<QStringList> &lines, long connectors, double &addedMb)
{
    double elapsed = 0.0;
    {
        const double before = benchResidentMb();
        QElapsedTimer timer;
        timer.start();
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kLoadBenchConnection);
        database.setDatabaseName(file);
        database.open();
        std::vector<std::vector<QVariant>> rows;
        for (const char *table : {"t_project", "t_entity", "t_property", "t_property_type", "t_relationship",
                                  "t_enumeration", "t_comment", "t_view_entity_item", "t_view_enumeration_item",
                                  "t_view_comment_item"}) {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
            while (query.next()) {
                std::vector<QVariant> &row = rows.emplace_back();
                for (int column = 0; column < query.record().count(); ++column)
                    row.push_back(query.value(column));
            }
        }
        QGraphicsScene scene;
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        std::vector<QGraphicsRectItem *> boxes;
        int index = 0;
        for (const QStringList &box : lines) {
            QGraphicsRectItem *rect = addBenchPlainBox(scene, box);
            rect->setPos(benchGridX(index), benchGridY(index));
            ++index;
            boxes.push_back(rect);
        }
        for (long i = 0; i < connectors; ++i) {
            const QGraphicsRectItem *from = boxes.at(std::size_t(i % long(boxes.size())));
            const QGraphicsRectItem *to = boxes.at(std::size_t((i + 1) % long(boxes.size())));
            scene.addItem(new QGraphicsLineItem(QLineF(from->sceneBoundingRect().center(),
                                                       to->sceneBoundingRect().center())));
        }
        elapsed = elapsedMs(timer);
        addedMb = benchResidentMb() - before;
        if (rows.empty())
            loadBenchFail(QStringLiteral("no rows read"));
    }
    QSqlDatabase::removeDatabase(kLoadBenchConnection);
    return elapsed;
}

double timeWindowLoad(view::main_wnd &window, const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    window.doLoadProject(file);
    const double elapsed = elapsedMs(timer);
    QApplication::processEvents();
    return elapsed;
}

// Renames a property of the entity, saves it and lets the window relay it.
double timeEntitySave(view::main_wnd &window, const model::entity_ptr &entity, int round)
{
    model::property_ptr renamed;
    for (const auto &pair : *entity->getListOfPropertyHelper(true)) {
        if (pair.second && pair.second->getName().startsWith(QStringLiteral("property_1")))
            renamed = pair.second;
        // A relationship read from the file links a property without type;
        // the editor saves relationships linked to their live property.
        if (pair.second && pair.second->getRelation())
            pair.second->getRelation()->setProperty(pair.second);
    }
    if (!renamed)
        loadBenchFail(QStringLiteral("no property to rename"));
    renamed->setName(QStringLiteral("property_1_%1").arg(round));
    QElapsedTimer timer;
    timer.start();
    model::list_of_property_ptr none;
    const QSqlError error = tools::model_helper::saveEntity(entity.get(), &none, nullptr);
    if (error.isValid())
        loadBenchFail(error.text());
    window.doUpdateEntity(entity);
    const double elapsed = elapsedMs(timer);
    QApplication::processEvents();
    return elapsed;
}

void printLoadBenchRow(const char *name, double ours, double reference, double goal)
{
    const double ratio = ours / reference;
    if (goal > 0.0)
        std::printf("%-52s | %10.1fms %10.1fms | %6.3f (goal %.2f) %s\n", name, ours, reference, ratio, goal,
                    ratio <= goal ? "ok" : "over");
    else
        std::printf("%-52s | %10.1fms %10.1fms | %6.3f\n", name, ours, reference, ratio);
}

} // namespace

int main(int argc, char *argv[])
{
    const bench_gui_application application(argc, argv, QStringLiteral("diagram_load_bench"));

    QTemporaryDir dir;
    QString emptyFile;
    auto window = openBenchWindowBesideProjects(dir.path(), emptyFile);
    QElapsedTimer making;
    making.start();
    bench_scale_shape shape;
    shape.entities = kEntities;
    shape.properties = kProperties;
    const QString file = benchMakeScaleProject(dir.path(), QStringLiteral("load"), shape);
    std::printf("project file made in %.1f s\n", elapsedMs(making) / 1000.0);

    view::scene *scene = view::main_wnd_internals::of(*window)->m_pScene;
    std::vector<double> loads;
    for (int run = 0; run <= kLoadRuns; ++run) {
        const double elapsed = timeWindowLoad(*window, file);
        if (run > 0)
            loads.push_back(elapsed);
    }
    const long connectors = scene->getListOfRelationshipItems().count();
    std::vector<QStringList> lines;
    for (const auto &each : scene->getListOfEntityItems())
        lines.push_back(benchBoxLines(*each.second));
    timeWindowLoad(*window, emptyFile);
    const double emptyMb = benchResidentMb();
    timeWindowLoad(*window, file);
    const double loadMb = benchResidentMb() - emptyMb;
    std::vector<double> plain;
    double plainMb = 0.0;
    for (int run = 0; run <= kLoadRuns; ++run) {
        const double elapsed = timePlainLoad(file, lines, connectors, plainMb);
        if (run > 0)
            plain.push_back(elapsed);
    }

    const model::entity_ptr saved =
        context::ctx_project::getProject()->getListOfAllEntities()->getByPosition(kEntities / 2);
    std::vector<double> saves;
    for (int run = 0; run <= kSaveRuns; ++run) {
        const double elapsed = timeEntitySave(*window, saved, run);
        if (run > 0)
            saves.push_back(elapsed);
    }

    (void)context::ctx_global::getGlobalParams()->setOldStyleToDrawRelationship(true);
    std::vector<double> oldStyle;
    for (int run = 0; run <= kLoadRuns; ++run) {
        const double elapsed = timeWindowLoad(*window, file);
        if (run > 0)
            oldStyle.push_back(elapsed);
    }
    (void)context::ctx_global::getGlobalParams()->setOldStyleToDrawRelationship(false);

    std::printf("%ld boxes, %ld connectors\n", long(lines.size()), connectors);
    std::printf("%-52s | %12s %12s | %s\n", "operation", "ours", "reference", "ratio");
    const double load = benchMedian(loads);
    printLoadBenchRow("doLoadProject (routed) vs plain read + plain items", load, benchMedian(plain), kLoadGoal);
    printLoadBenchRow("doLoadProject (old-style) vs plain read + plain items", benchMedian(oldStyle),
                      benchMedian(plain), 0.0);
    printLoadBenchRow("entity save + doUpdateEntity vs routed load", benchMedian(saves), load, kSaveGoal);
    std::printf("%-52s | %10.1fMB %10.1fMB | %6.3f (goal %.2f) %s\n", "resident memory added: routed load vs plain",
                loadMb, plainMb, loadMb / plainMb, kMemoryGoal, loadMb <= kMemoryGoal * plainMb ? "ok" : "over");
    printLongCommentLoad(*window, dir.path());
    window.reset();
    return 0;
}
