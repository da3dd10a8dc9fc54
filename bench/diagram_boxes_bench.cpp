// Times the diagram's entity boxes against plain Qt graphics items and
// hand-written SQL doing the same work, and prints the ratios:
// - 1000 entities of 20 properties, a key and a relationship drawn as boxes
//   in the diagram scene, against an empty QGraphicsScene given one
//   QGraphicsRectItem per entity holding a QGraphicsTextItem per line with
//   the boxes' own HTML;
// - the release of a drag of all 1000 selected boxes (the move step and the
//   save of every box row), against QSqlQuery code doing the same existence
//   test and insert or update per row in one transaction. The boxes stand on
//   a grid first, untimed, as a load places the boxes of a saved diagram: a
//   pile of 1000 boxes under the cursor would time Qt's hit test of the
//   release's hover event instead.
// Each case runs once to warm up, then the median of several runs counts.
// The entities are stored in the project file first, untimed.

#include "bench_gui_application.h"
#include "bench_plain_boxes.h"
#include "bench_project_window.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kEntities = 1000;
constexpr int kProperties = 20;
constexpr int kRuns = 5;
constexpr double kBuildGoal = 1.5;
constexpr double kDragGoal = 2.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void printRow(const char *name, const std::vector<double> &boxes, const std::vector<double> &reference,
              double goal)
{
    const double ours = median(boxes);
    const double theirs = median(reference);
    const double ratio = ours / theirs;
    std::printf("%-44s | %9.1fms %9.1fms | %6.2f (goal %.1f) %s\n", name, ours, theirs, ratio, goal,
                ratio <= goal ? "ok" : "over");
}

model::property_ptr benchProperty(const model::entity_ptr &owner, long id, const QString &name,
                                  const QString &type, bool key)
{
    auto made = std::make_shared<model::property>(id, key);
    made->setName(name);
    made->getType()->setPrimitiveType(type);
    made->setEntity(owner);
    owner->getListOfPropertyHelper(true)->insert(id, made);
    if (key)
        owner->setPropertyId(made);
    return made;
}

// Entity i: a key, 20 properties and a one-to-many relationship to the
// next entity.
QList<model::entity_ptr> benchEntities(const model::project_ptr &project)
{
    QList<model::entity_ptr> entities;
    auto all = std::make_shared<model::list_of_entity>();
    for (long i = 1; i <= kEntities; ++i) {
        auto made = std::make_shared<model::entity>(i);
        made->setNamespace(QStringLiteral("ns%1").arg(i % 10));
        made->setName(QStringLiteral("Entity%1").arg(i));
        made->setTableName(QStringLiteral("t_entity_%1").arg(i));
        made->setVersion(1);
        made->setProject(project);
        made->setListOfProperty(std::make_shared<model::list_of_property>());
        benchProperty(made, i * 100, QStringLiteral("id"), QStringLiteral("long"), true);
        for (long p = 1; p <= kProperties; ++p)
            benchProperty(made, i * 100 + p, QStringLiteral("property_%1").arg(p), QStringLiteral("QString"),
                          false);
        entities << made;
        all->insert(i, made);
    }
    for (long i = 0; i < kEntities; ++i) {
        const model::entity_ptr owner = entities.at(i);
        model::property_ptr link = benchProperty(owner, (i + 1) * 100 + 99, QStringLiteral("children"),
                                                 QString(), false);
        link->getType()->setEntity(entities.at((i + 1) % kEntities));
        link->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
        link->getType()->setCollection(model::property_type::collection_kz_collection);
        auto relation = std::make_shared<model::relationship>((i + 1) * 100 + 99);
        relation->setType(model::relationship::one_to_many);
        relation->setForeignKey(QStringLiteral("parent"));
        relation->setProperty(link);
        link->setRelation(relation);
    }
    project->setListOfAllEntities(all);
    return entities;
}

// The entities stored in the project file, as the window expects of every
// entity it shows: selecting a box reads its entity back. Untimed.
bool storeEntities(const QList<model::entity_ptr> &entities)
{
    const kz::KzSession session(kz::KzSqlDatabase::getDatabase());
    for (const model::entity_ptr &entity : entities) {
        const QSqlError error = entity->kzSave(model::list_of_property_ptr(), nullptr);
        if (error.isValid()) {
            std::fprintf(stderr, "storing %s: %s\n", qPrintable(entity->getKey()), qPrintable(error.text()));
            return false;
        }
    }
    return true;
}

// The boxes, filed into the scene as a load files them.
double timeBoxes(view::scene &scene, const QList<model::entity_ptr> &entities,
                 QList<view::entity_item *> &boxes)
{
    scene.clearCurrentScene();
    boxes.clear();
    QElapsedTimer timer;
    timer.start();
    for (const model::entity_ptr &entity : entities)
        boxes << scene.fileEntityItem(entity);
    return timer.nsecsElapsed() / 1e6;
}

double timePlainScene(const std::vector<QStringList> &lines)
{
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QElapsedTimer timer;
    timer.start();
    for (const QStringList &box : lines)
        addBenchPlainBox(scene, box);
    return timer.nsecsElapsed() / 1e6;
}

void sendBenchMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &at, const QPointF &from)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setLastScenePos(from);
    event.setButtonDownScenePos(Qt::LeftButton, from);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(&scene, &event);
}

// The boxes on a grid of 40 columns whose cells are wider and higher than a
// box, each place becoming the box's old position.
void placeOnGrid(const QList<view::entity_item *> &boxes)
{
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        boxes.at(i)->setPos(double(i % 40) * 260.0, double(i / 40) * 1000.0);
        boxes.at(i)->updateOldPosition();
    }
}

// Selects every box as Ctrl+A does, drags the first by (10, 10) and times
// the release.
double timeDragRelease(view::scene &scene, const QList<view::entity_item *> &boxes)
{
    view::entity_item *first = boxes.first();
    scene.doSelectAllEntities();
    const QPointF start = first->mapToScene(QPointF(40.0, 5.0));
    const QPointF end = start + QPointF(10.0, 10.0);
    sendBenchMouse(scene, QEvent::GraphicsSceneMousePress, start, start);
    sendBenchMouse(scene, QEvent::GraphicsSceneMouseMove, end, start);
    QElapsedTimer timer;
    timer.start();
    sendBenchMouse(scene, QEvent::GraphicsSceneMouseRelease, end, start);
    return timer.nsecsElapsed() / 1e6;
}

// The same rows written by hand: one transaction, an existence test and an
// insert or an update per box.
double timeHandWrittenSave(const QString &file, const QList<view::entity_item *> &boxes, double shift)
{
    double elapsed = 0.0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_rows"));
        database.setDatabaseName(file);
        database.open();
        QSqlQuery exists(database);
        exists.prepare(QStringLiteral("SELECT count(*) FROM t_view_entity_item WHERE key = ?"));
        QSqlQuery update(database);
        update.prepare(QStringLiteral("UPDATE t_view_entity_item SET pos_x = ?, pos_y = ?, "
                                      "expand_all_properties = ?, expand_all_relations = ? WHERE key = ?"));
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, "
                                      "expand_all_properties, expand_all_relations) VALUES (?, ?, ?, ?, ?)"));
        QElapsedTimer timer;
        timer.start();
        database.transaction();
        for (const view::entity_item *box : boxes) {
            const QString key = box->getKey();
            exists.addBindValue(key);
            exists.exec();
            const bool stored = exists.next() && exists.value(0).toInt() > 0;
            exists.finish();
            QSqlQuery &write = stored ? update : insert;
            if (!stored)
                write.addBindValue(key);
            write.addBindValue(box->pos().x() + shift);
            write.addBindValue(box->pos().y() + shift);
            write.addBindValue(box->getExpandHeaderAllProperties());
            write.addBindValue(box->getExpandHeaderAllRelations());
            if (stored)
                write.addBindValue(key);
            write.exec();
        }
        database.commit();
        elapsed = timer.nsecsElapsed() / 1e6;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_rows"));
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench_gui_application application(argc, argv, QStringLiteral("diagram_boxes_bench"));

    QTemporaryDir dir;
    QString file;
    auto window = openBenchProjectWindow(dir.path(), file);
    view::scene *scene = view::main_wnd_internals::of(*window)->m_pScene;
    const model::project_ptr project = context::ctx_project::getProject();
    if (!scene || !project) {
        std::fprintf(stderr, "no diagram scene or no project\n");
        return 1;
    }
    const QList<model::entity_ptr> entities = benchEntities(project);
    if (!storeEntities(entities))
        return 1;

    std::vector<QStringList> lines;
    for (const model::entity_ptr &entity : entities) {
        view::entity_item box(entity);
        lines.push_back(benchBoxLines(box));
    }

    std::vector<double> boxes, plain, release, handWritten;
    QList<view::entity_item *> built;
    for (int run = 0; run <= kRuns; ++run) {
        double ours = 0.0;
        double theirs = 0.0;
        if (run % 2) {
            theirs = timePlainScene(lines);
            ours = timeBoxes(*scene, entities, built);
        } else {
            ours = timeBoxes(*scene, entities, built);
            theirs = timePlainScene(lines);
        }
        placeOnGrid(built);
        const double drag = timeDragRelease(*scene, built);
        const double rows = timeHandWrittenSave(file, built, 10.0);
        QApplication::processEvents();
        if (run == 0)
            continue;
        boxes.push_back(ours);
        plain.push_back(theirs);
        release.push_back(drag);
        handWritten.push_back(rows);
    }

    std::printf("%-44s | %11s %11s | %s\n", "operation (1000 entities x 20 properties)", "boxes", "reference",
                "ratio");
    printRow("build the boxes into the scene", boxes, plain, kBuildGoal);
    printRow("release a drag of all boxes (save, move step)", release, handWritten, kDragGoal);
    window.reset();
    return 0;
}
