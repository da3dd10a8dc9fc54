/*
 * Builds a project in memory, saves its entities through the model in one session, then opens the
 * same file over a separate SQLite connection to add the box rows. The project is the context's
 * current one while the entities are saved; it is terminated and the model's databases are cleared
 * before the second connection opens. Errors found on the way go to scaleFail(), which ends the
 * process, so the callers carry no error results.
 */
#include "bench_scale_project.h"

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char *const kScaleConnection = "bench_scale_project";
// Columns 260 apart and rows 1000 apart keep boxes of 20 properties and a few
// relationships (about 800 high) clear of each other.
constexpr int kGridColumns = 40;
constexpr int kNamespaces = 10;

[[noreturn]] void scaleFail(const QString &what)
{
    std::fprintf(stderr, "making the bench project: %s\n", qPrintable(what));
    std::exit(1);
}

// The targets of the i-th entity's relationships.
QList<int> targetsOf(int index, const bench_scale_shape &shape)
{
    const int count = shape.entities;
    switch (shape.linked) {
    case bench_scale_shape::chain:
        // The first entity has none before it, so the chain starts there with an empty list.
        return index > 0 ? QList<int>{index - 1} : QList<int>{};
    case bench_scale_shape::pairs:
        // Flipping the lowest bit makes each the other's neighbour: 4 gives 5 and 5 gives 4. With
        // an odd count the last entity has no partner: of 5 entities, number 4 would need number
        // 5, and gets an empty list.
        return (index ^ 1) < count ? QList<int>{index ^ 1} : QList<int>{};
    case bench_scale_shape::spread:
        break;
    }
    // The remainder wraps the links round the end: of 1000 entities, number 998 links to 999 and
    // to 35, and number 999 only to 0.
    QList<int> targets{(index + 1) % count};
    if (index % 2 == 0)
        targets << (index + 37) % count;
    return targets;
}

// The entities with their keys and properties, then their relationships,
// in one transaction.
void saveScaleEntities(const model::project_ptr &project, const bench_scale_shape &shape)
{
    kz::KzSession session;
    std::vector<model::entity_ptr> entities;
    for (int i = 0; i < shape.entities; ++i) {
        const model::entity_ptr made = entity_test::makeEntity(
            0, QStringLiteral("ns%1").arg(i % kNamespaces), QStringLiteral("Entity%1").arg(i));
        made->setProject(project);
        entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
        for (int p = 1; p <= shape.properties; ++p)
            entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("property_%1").arg(p), 0, p));
        // Every entity is added to the session before the first relationship, because a target may
        // have a higher index than its owner.
        session += made->kzSave(model::list_of_property_ptr(), nullptr);
        entities.push_back(made);
    }
    for (int i = 0; i < shape.entities; ++i) {
        const model::entity_ptr owner = entities.at(std::size_t(i));
        const QList<int> targets = targetsOf(i, shape);
        if (targets.isEmpty())
            continue;
        // The positions go on after the plain properties: with 20 of those at 1 to 20, link_1 gets
        // 21 and link_2 gets 22.
        for (int link = 0; link < targets.count(); ++link)
            entity_test::addProperty(owner, entity_test::relationProperty(
                                                QStringLiteral("link_%1").arg(link + 1),
                                                entities.at(std::size_t(targets.at(link))), 0,
                                                shape.properties + 1 + link));
        session += owner->kzSave(model::list_of_property_ptr(), nullptr);
    }
    if (!session.close())
        scaleFail(session.firstError().text());
    // The entities are still needed until the session has closed, so they are terminated only
    // here.
    for (const model::entity_ptr &made : entities)
        made->terminate();
}

void placeScaleBoxes(const QString &file)
{
    {
        // The database and its queries live in a block of their own: Qt wants no object using a
        // connection to be left when removeDatabase() is called after it.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kScaleConnection);
        database.setDatabaseName(file);
        if (!database.open())
            scaleFail(database.lastError().text());
        QSqlQuery ids(database);
        ids.exec(QStringLiteral("SELECT id FROM t_entity ORDER BY id"));
        QList<long> all;
        while (ids.next())
            all << ids.value(0).toLongLong();
        // Ends the SELECT, so that it is no longer active when the inserts and their commit run on
        // the same connection.
        ids.finish();
        // One transaction for all the rows spares SQLite a commit to disk for each insert.
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, "
                                      "expand_all_properties, expand_all_relations) VALUES (?, ?, ?, 1, 1)"));
        // The grid index is the entity's rank by id, not the id itself, so gaps between ids leave
        // no holes in the grid.
        for (int i = 0; i < all.count(); ++i) {
            insert.addBindValue(QStringLiteral("ITEM_%1").arg(all.at(i)));
            insert.addBindValue(benchGridX(i));
            insert.addBindValue(benchGridY(i));
            if (!insert.exec())
                scaleFail(insert.lastError().text());
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase(kScaleConnection);
}

} // namespace

double benchGridX(int index)
{
    // Index 85 falls in column 5 and so at x 1300; benchGridY() puts it in row 2, at y 2000.
    return (index % kGridColumns) * 260.0;
}

double benchGridY(int index)
{
    // The division is between integers on purpose: it drops the remainder, so that a whole row
    // shares one y.
    return (index / kGridColumns) * 1000.0;
}

QString benchMakeScaleProject(const QString &folder, const QString &name, const bench_scale_shape &shape)
{
    auto project = std::make_shared<model::project>();
    project->setLocation(folder);
    project->setName(name);
    project->setId(1);
    project->setVersion(1);
    context::ctx_project::setProject(project);
    // The path is read while the project is alive, since it is used after terminate().
    const QString file = project->getKey();
    saveScaleEntities(project, shape);
    context::ctx_project::setProject(model::project_ptr());
    project->terminate();
    kz::KzSqlDatabase::clearAllDatabases();
    if (shape.positions)
        placeScaleBoxes(file);
    return file;
}
