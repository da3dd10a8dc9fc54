// What a plug-in sends the window during its run reaches the diagram and the
// explorer at the run's end, built once: the boxes land where, one signal at
// a time, each insert of the entities as they stand then places them, with
// the same saved rows, connectors and explorer. A run that asks for a reload
// costs that one load: the views show what opening the file shows.
#include "diagram_project_fixture.h"
#include "main_wnd_fixture.h"

#include "context_fixtures.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/tools/common_model.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/project_tree/project_tree.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QAction>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using diagram_project_test::diagram_project;
using view::main_wnd_test_access;

namespace {

const QString batchImportGuid = QString::fromLatin1(plugin::guid::spare_2);

// An entity of the project file with its key and `columns` more
// properties whose names grow, so that boxes differ in size.
model::entity_ptr batchSizedEntity(diagram_project &diagram, const QString &nameSpace, const QString &name,
                                  int columns)
{
    const model::entity_ptr made = entity_test::makeEntity(0, nameSpace, name);
    made->setProject(diagram.project());
    entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
    for (int column = 0; column < columns; ++column)
        entity_test::addProperty(made, entity_test::plainProperty(
                                           QStringLiteral("c%1_").arg(column) + QString(column * 3, QLatin1Char('x')),
                                           0, column + 1));
    const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

// What an import plug-in sends: new entities one after the other (or,
// `insertsLast`, once the relationships are saved), then the entities that
// got relationships, then perhaps a reload.
void batchSendImport(diagram_project &diagram, plugin::base_interface *plugin, const model::entity_ptr &existing,
                bool reload, bool insertsLast)
{
    QList<model::entity_ptr> made;
    const QList<std::pair<QString, int>> shapes{{QStringLiteral("app"), 3}, {QStringLiteral("app"), 8},
                                                {QString(), 2},           {QStringLiteral("app"), 1},
                                                {QStringLiteral("sales"), 5}, {QString(), 6}};
    for (const auto &shape : shapes) {
        made << batchSizedEntity(diagram, shape.first, QStringLiteral("t%1").arg(made.count()), shape.second);
        if (!insertsLast)
            emit plugin->onInsertEntity(made.last());
    }
    diagram.saveRelation(made.at(1), QStringLiteral("customer"), made.at(0), true);
    diagram.saveRelation(made.at(4), QStringLiteral("owner"), existing, true);
    diagram.saveRelation(made.at(5), QStringLiteral("parent"), made.at(1), true);
    for (int index = 0; insertsLast && index < made.count(); ++index)
        emit plugin->onInsertEntity(made.at(index));
    for (const int owner : {1, 4, 5})
        emit plugin->onUpdateEntity(made.at(owner));
    if (reload)
        emit plugin->onReloadProject();
}

QStringList batchBoxLines(const diagram_project &diagram)
{
    QStringList lines;
    for (const auto &each : diagram.scene()->getListOfEntityItems()) {
        const QRectF place = each.second->sceneBoundingRect();
        lines << QStringLiteral("%1 at %2,%3 size %4x%5")
                     .arg(each.second->getEntity()->getKey())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height());
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

QStringList batchConnectorLines(const diagram_project &diagram)
{
    QStringList lines;
    for (const auto &each : diagram.scene()->getListOfRelationshipItems()) {
        const QPainterPath path = each.second->getPath();
        QString line = each.first.first + QStringLiteral(" - ") + each.first.second + QLatin1Char(':');
        for (int i = 0; i < path.elementCount(); ++i)
            line += QStringLiteral(" %1,%2").arg(path.elementAt(i).x).arg(path.elementAt(i).y);
        lines << line;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

void batchAddTreeLines(const QTreeWidgetItem *item, const QString &indent, QStringList &lines)
{
    lines << indent + item->text(0) + (item->isExpanded() ? QStringLiteral(" [open]") : QString());
    for (int i = 0; i < item->childCount(); ++i)
        batchAddTreeLines(item->child(i), indent + QStringLiteral("  "), lines);
}

QStringList batchTreeLines(const diagram_project &diagram)
{
    QStringList lines;
    const auto *tree = view::main_wnd_internals::of(*diagram.window)->m_pProjectTree->findChild<QTreeWidget *>();
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        batchAddTreeLines(tree->topLevelItem(i), QString(), lines);
    return lines;
}

// The rows the views write and those of the model, as text.
QStringList batchFileLines(const diagram_project &diagram)
{
    const context_test::file_probe probe(diagram.path());
    QStringList lines;
    for (const QString &sql :
         {QStringLiteral("SELECT group_concat(key || ' ' || pos_x || ' ' || pos_y || ' ' || "
                         "expand_all_properties || ' ' || expand_all_relations, ' | ') FROM "
                         "(SELECT * FROM t_view_entity_item ORDER BY key)"),
          QStringLiteral("SELECT group_concat(entity_id || ' ' || name || ' ' || ifnull(relation_id, '-'), ' | ') "
                         "FROM (SELECT * FROM t_property ORDER BY id)"),
          QStringLiteral("SELECT count(*) FROM t_relationship")})
        lines << probe.value(sql).toString();
    lines << probe.row(QStringLiteral("t_view_project_tree"), 1) << probe.row(QStringLiteral("t_view_main_view"), 1);
    return lines;
}

// The explorer lines without the targets of one-to-many relationships.
QStringList batchWithoutTargets(QStringList lines)
{
    static const QRegularExpression target(QStringLiteral("\\(1-n to [^)]*\\)"));
    for (QString &line : lines)
        line.replace(target, QStringLiteral("(1-n)"));
    return lines;
}

struct batch_views_seen
{
    QStringList boxesAfterRun;
    QStringList treeAfterRun;
    QStringList boxes;
    QStringList connectors;
    QStringList tree;
    QStringList rows;
};

// The import sent inside a run of the test import plug-in, or one signal
// at a time while the window's running flag is set without a run (no
// batch), its inserts then sent as the run's end relays them; what the
// views show after it, and after the project is opened again.
batch_views_seen batchImportSeen(bool insideRun, bool reload)
{
    diagram_project diagram;
    diagram.setNamespaceBackground(QStringLiteral("app"), QColor(200, 220, 240));
    const model::entity_ptr existing = batchSizedEntity(diagram, QStringLiteral("app"), QStringLiteral("known"), 4);
    diagram.placeBox(existing, 260.0, 0.0);
    diagram.load();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*diagram.window, batchImportGuid);
    if (!plugin)
        return batch_views_seen();
    if (insideRun) {
        bool sent = false;
        const QMetaObject::Connection running =
            QObject::connect(plugin, &plugin::base_interface::onMessage, plugin, [&]() {
                if (!std::exchange(sent, true))
                    batchSendImport(diagram, plugin, existing, reload, false);
            });
        main_wnd_test::pluginRunAction(*diagram.window, batchImportGuid)->trigger();
        QObject::disconnect(running);
    } else {
        main_wnd_test_access::setExecutingPlugin(*diagram.window, true);
        batchSendImport(diagram, plugin, existing, reload, true);
        main_wnd_test_access::setExecutingPlugin(*diagram.window, false);
    }
    batch_views_seen seen;
    seen.boxesAfterRun = batchBoxLines(diagram);
    seen.treeAfterRun = batchTreeLines(diagram);
    diagram.load();
    seen.boxes = batchBoxLines(diagram);
    seen.connectors = batchConnectorLines(diagram);
    seen.tree = batchTreeLines(diagram);
    seen.rows = batchFileLines(diagram);
    return seen;
}

// Runs the test import plug-in, which calls `send` once, at its first message.
void batchRunSending(diagram_project &diagram, plugin::base_interface *plugin, const std::function<void()> &send)
{
    bool sent = false;
    const QMetaObject::Connection running =
        QObject::connect(plugin, &plugin::base_interface::onMessage, plugin, [&]() {
            if (!std::exchange(sent, true))
                send();
        });
    main_wnd_test::pluginRunAction(*diagram.window, batchImportGuid)->trigger();
    QObject::disconnect(running);
}

// Objects watched while the reload reads the project file back: how many
// were still alive when the first statement that reads the project's
// entities with their properties was traced, -1 before it.
struct batch_read_back_watch
{
    std::vector<std::weak_ptr<void>> objects;
    int aliveAtRead = -1;
    QtMessageHandler previous = nullptr;
};

batch_read_back_watch *batchWatch = nullptr;

void batchWatchStatement(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!batchWatch || type != QtDebugMsg || batchWatch->aliveAtRead >= 0
        || !message.startsWith(QStringLiteral("[Kzeron]")) || !message.contains(QStringLiteral("t_project"))
        || !message.contains(QStringLiteral("t_property")))
        return;
    batchWatch->aliveAtRead = 0;
    for (const std::weak_ptr<void> &object : batchWatch->objects)
        batchWatch->aliveAtRead += object.expired() ? 0 : 1;
}

// An entity and its property objects.
void batchWatchEntity(batch_read_back_watch &watch, const model::entity_ptr &entity)
{
    watch.objects.push_back(entity);
    QSet<const void *> seen;
    const auto add = [&watch, &seen](const model::property_ptr &property) {
        if (!property || seen.contains(property.get()))
            return;
        seen.insert(property.get());
        watch.objects.push_back(property);
    };
    if (const model::list_of_property_ptr properties = entity->getListOfPropertyHelper(true))
        for (const auto &each : *properties)
            add(each.second);
    add(entity->getPropertyId(false));
}

} // namespace

class MainWndPluginBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void sameAsOneByOne_data();
    void sameAsOneByOne();
    void reloadAloneBuildsTheViews();
    void reloadBuildsTheEntityListOnce();
    void reloadReadsBackAfterTheRunsObjectsAreReleased();
    void runThatReloadsReadsAsOneReload();
    void heldUpdatesRelayedOnceInTheOrderOfTheLast();
    void boxesBuiltAtTheEnd_data();
    void boxesBuiltAtTheEnd();
};

void MainWndPluginBatchTest::sameAsOneByOne_data()
{
    QTest::addColumn<bool>("reload");

    QTest::newRow("run without reload: same boxes, rows and explorer") << false;
}

void MainWndPluginBatchTest::sameAsOneByOne()
{
    QFETCH(bool, reload);

    const batch_views_seen oneByOne = batchImportSeen(false, reload);
    const batch_views_seen batched = batchImportSeen(true, reload);

    QCOMPARE(oneByOne.boxes.count(), 7);
    QCOMPARE(batched.rows, oneByOne.rows);
    QCOMPARE(batched.boxes, oneByOne.boxes);
    QCOMPARE(batched.connectors, oneByOne.connectors);
    QCOMPARE(batched.tree, oneByOne.tree);
    QCOMPARE(batched.boxesAfterRun, oneByOne.boxesAfterRun);
    // One signal at a time, an entity told before the targets of its
    // one-to-many relationships shows them without a name; the run's end
    // builds the explorer once the entities are all there.
    QCOMPARE(batchWithoutTargets(batched.treeAfterRun), batchWithoutTargets(oneByOne.treeAfterRun));
    QVERIFY(!batched.treeAfterRun.join(QLatin1Char('\n')).contains(QStringLiteral("(1-n to )")));
}

// The reload reads every entity: the run builds no box of its own, and
// stores no place for the new ones.
void MainWndPluginBatchTest::reloadAloneBuildsTheViews()
{
    const batch_views_seen oneByOne = batchImportSeen(false, true);
    const batch_views_seen batched = batchImportSeen(true, true);

    QCOMPARE(batched.boxes.count(), 7);
    QCOMPARE(batched.boxesAfterRun, batched.boxes);
    QCOMPARE(batched.treeAfterRun, batched.tree);
    QCOMPARE(batched.connectors.count(), oneByOne.connectors.count());
    QCOMPARE(batched.rows.at(0), QStringLiteral("ITEM_1 260.0 0.0 1 1"));
    QCOMPARE(batched.rows.mid(1, 2), oneByOne.rows.mid(1, 2));
}

// The reload brings the list of all entities that the editors' boxes show
// in line; the run's end finds nothing left to change in it.
void MainWndPluginBatchTest::reloadBuildsTheEntityListOnce()
{
    diagram_project diagram;
    const model::entity_ptr existing = batchSizedEntity(diagram, QStringLiteral("app"), QStringLiteral("known"), 4);
    diagram.load();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*diagram.window, batchImportGuid);
    QVERIFY(plugin);
    QStandardItemModel *entities = tools::common_model::getModelAllEntities(false);
    QVERIFY(entities);
    // Each entity's row comes in once; none goes and comes back.
    const int rowsBefore = entities->rowCount();
    int inserted = 0;
    int removed = 0;
    const QMetaObject::Connection in = QObject::connect(
        entities, &QAbstractItemModel::rowsInserted, entities,
        [&inserted](const QModelIndex &, int first, int last) { inserted += last - first + 1; });
    const QMetaObject::Connection out = QObject::connect(
        entities, &QAbstractItemModel::rowsRemoved, entities,
        [&removed](const QModelIndex &, int first, int last) { removed += last - first + 1; });
    batchRunSending(diagram, plugin, [&]() { batchSendImport(diagram, plugin, existing, true, false); });
    QObject::disconnect(in);
    QObject::disconnect(out);

    QCOMPARE(removed, 0);
    QCOMPARE(inserted, entities->rowCount() - rowsBefore);
    QStringList keys;
    for (int row = 1; row < entities->rowCount(); ++row)
        keys << entities->item(row)->text();
    QCOMPARE(keys.count(), 7);
    for (const auto &each : *main_wnd_test_access::project(*diagram.window)->getListOfAllEntities())
        QVERIFY2(keys.contains(each.second->getKey()), qPrintable(each.second->getKey()));
}

// The reload reads the project file back once the objects of the run are
// gone: the entities an importer made, added to the project and announced,
// with their properties. A large import then reads its result into the
// memory that its own objects took, rather than beside them.
void MainWndPluginBatchTest::reloadReadsBackAfterTheRunsObjectsAreReleased()
{
    diagram_project diagram;
    diagram.saveEntity(QStringLiteral("app"), QStringLiteral("known"));
    diagram.load();
    batch_read_back_watch watch;
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*diagram.window, batchImportGuid);
    QVERIFY(plugin);
    batchRunSending(diagram, plugin, [&]() {
        for (int index = 0; index < 3; ++index) {
            const model::entity_ptr made =
                batchSizedEntity(diagram, QStringLiteral("app"), QStringLiteral("made%1").arg(index), 3);
            diagram.project()->getListOfAllEntities()->insert(made->getId(), made);
            batchWatchEntity(watch, made);
            emit plugin->onInsertEntity(made);
            emit plugin->onUpdateEntity(made);
        }
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        batchWatch = &watch;
        watch.previous = qInstallMessageHandler(batchWatchStatement);
        emit plugin->onReloadProject();
        qInstallMessageHandler(watch.previous);
        batchWatch = nullptr;
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    });

    // The 3 made entities, each with its key and 3 columns.
    QCOMPARE(long(watch.objects.size()), 3L * 5);
    QCOMPARE(watch.aliveAtRead, 0);
    QCOMPARE(main_wnd_test_access::project(*diagram.window)->getListOfAllEntities()->count(), 4L);
}

// The window's part of a run that reloads is that one reload: it reads
// nothing for each entity the run announces, and after the reload the run
// ends without a statement of its own. The run reads the file with the
// statements of one reload of the same file.
void MainWndPluginBatchTest::runThatReloadsReadsAsOneReload()
{
    diagram_project diagram;
    diagram.saveEntity(QStringLiteral("app"), QStringLiteral("known"));
    diagram.load();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*diagram.window, batchImportGuid);
    QVERIFY(plugin);
    const auto statements = [](const tvltest::DebugCapture &capture) {
        return capture.count(QStringLiteral("[Kzeron]"));
    };
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
    int announcing = -1;
    int reloading = -1;
    int run = -1;
    {
        const tvltest::DebugCapture capture;
        int before = 0;
        batchRunSending(diagram, plugin, [&]() {
            QList<model::entity_ptr> made;
            for (int index = 0; index < 5; ++index) {
                made << batchSizedEntity(diagram, QStringLiteral("app"), QStringLiteral("made%1").arg(index), 3);
                diagram.project()->getListOfAllEntities()->insert(made.last()->getId(), made.last());
            }
            before = statements(capture);
            for (const model::entity_ptr &each : std::as_const(made))
                emit plugin->onInsertEntity(each);
            for (const model::entity_ptr &each : std::as_const(made))
                emit plugin->onUpdateEntity(each);
            announcing = statements(capture) - before;
            before = statements(capture);
            made.clear();
            emit plugin->onReloadProject();
            reloading = statements(capture) - before;
            // A load sets the trace as the settings say.
            kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
            before = statements(capture);
        });
        run = statements(capture) - before;
    }
    int reload = -1;
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
    {
        const tvltest::DebugCapture capture;
        diagram.window->doReloadProject();
        reload = statements(capture);
    }
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);

    QCOMPARE(announcing, 0);
    QVERIFY(reload > 0);
    QCOMPARE(reloading, reload);
    QCOMPARE(run, 0);
    QCOMPARE(main_wnd_test_access::project(*diagram.window)->getListOfAllEntities()->count(), 6L);
}

// A run without reload relays each updated entity once, at its end, in
// the order of the entities' last updates.
void MainWndPluginBatchTest::heldUpdatesRelayedOnceInTheOrderOfTheLast()
{
    diagram_project diagram;
    const model::entity_ptr first = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("first"));
    const model::entity_ptr second = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("second"));
    const model::entity_ptr third = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("third"));
    diagram.load();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*diagram.window, batchImportGuid);
    QVERIFY(plugin);
    QStringList relayed;
    QStringList duringRun;
    const QMetaObject::Connection updated = QObject::connect(
        diagram.window.get(), &view::main_wnd::onUpdateEntity, diagram.window.get(),
        [&relayed](const model::entity_ptr &entity) { relayed << (entity ? entity->getName() : QString()); });
    batchRunSending(diagram, plugin, [&]() {
        for (const model::entity_ptr &each : {first, second, first, third, second, first})
            emit plugin->onUpdateEntity(each);
        duringRun = relayed;
    });
    QObject::disconnect(updated);

    QVERIFY(duringRun.isEmpty());
    QCOMPARE(relayed, (QStringList{QStringLiteral("third"), QStringLiteral("second"), QStringLiteral("first")}));
}

void MainWndPluginBatchTest::boxesBuiltAtTheEnd_data()
{
    QTest::addColumn<QString>("thrown");

    QTest::newRow("run that succeeds") << QString();
    QTest::newRow("run left by an exception: the boxes all the same") << QStringLiteral("std");
}

// Inside the run the scene and the explorer hold the new entities back;
// the boxes and nodes appear when the run ends.
void MainWndPluginBatchTest::boxesBuiltAtTheEnd()
{
    QFETCH(QString, thrown);

    diagram_project diagram;
    const model::entity_ptr existing = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("known"));
    diagram.load();
    plugin::base_interface *plugin = main_wnd_test_access::plugin(*diagram.window, batchImportGuid);
    QVERIFY(plugin);
    QList<long> boxesDuringRun;
    QStringList treeDuringRun;
    bool sent = false;
    const QMetaObject::Connection running =
        QObject::connect(plugin, &plugin::base_interface::onMessage, plugin, [&]() {
            if (std::exchange(sent, true))
                return;
            const model::entity_ptr added = batchSizedEntity(diagram, QStringLiteral("app"), QStringLiteral("added"), 2);
            emit plugin->onInsertEntity(added);
            boxesDuringRun << diagram.scene()->getListOfEntityItems().count();
            treeDuringRun = batchTreeLines(diagram);
        });
    plugin->setProperty("tvl_test_throw", thrown);
    main_wnd_test::pluginRunAction(*diagram.window, batchImportGuid)->trigger();
    plugin->setProperty("tvl_test_throw", QVariant());
    QObject::disconnect(running);

    QCOMPARE(diagram.installation.prompter.texts(QStringLiteral("critical")).count(), thrown.isEmpty() ? 0 : 1);
    QCOMPARE(boxesDuringRun, QList<long>{1});
    QVERIFY(!treeDuringRun.join(QLatin1Char('\n')).contains(QStringLiteral("added")));
    QCOMPARE(diagram.scene()->getListOfEntityItems().count(), 2L);
    QVERIFY(batchTreeLines(diagram).join(QLatin1Char('\n')).contains(QStringLiteral("added")));
    QVERIFY(diagram.entityBox(QStringLiteral("added"))->isSelected());
    QVERIFY(!diagram.window->isExecutingPlugin());
    QVERIFY(existing);
}

TVL_TEST_CLASS(MainWndPluginBatchTest);

#include "main_wnd_plugin_batch_test.moc"
