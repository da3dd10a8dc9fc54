/*
 * Builds a small project through the model's save calls, places its boxes by writing rows straight
 * into the project file, and has a main window load that file so that tests can inspect the scene.
 * Saves use the project loaded at that moment and box rows go through a second connection, so both
 * show in the scene after the next load(). A box row is keyed by the id of a saved element, which
 * sets the order: save, place, load. The lookups then search the scene's item lists by model name,
 * and routeFault() compares drawn paths, routes and box rectangles.
 */
#include "diagram_project_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/settings/global_params.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "tests/support/main_wnd_internals.h"

#include <connector_router/conn_ref.h>
#include <connector_router/shape_ref.h>

#include <QLineF>
#include <QPainterPath>
#include <QSqlError>
#include <QtTest>

namespace diagram_project_test {

namespace {

// Whether the segment runs through the inside of the rectangle.
bool crosses(const QLineF &segment, const QRectF &box)
{
    // Shrinking by one unit per side leaves a segment that touches or follows the border outside.
    // For a box from 0 to 100 the tested range is 1 to 99, so a line along x = 0 does not cross.
    const QRectF inside = box.adjusted(1.0, 1.0, -1.0, -1.0);
    // A segment lying wholly inside cuts no side, so the side test below would miss it.
    if (inside.contains(segment.p1()) || inside.contains(segment.p2()))
        return true;
    const QLineF sides[4] = {QLineF(inside.topLeft(), inside.topRight()),
                             QLineF(inside.topRight(), inside.bottomRight()),
                             QLineF(inside.bottomRight(), inside.bottomLeft()),
                             QLineF(inside.bottomLeft(), inside.topLeft())};
    // Only a meeting point within both segments counts; lines that would meet when extended do
    // not.
    for (const QLineF &side : sides)
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Gives the first match in the collection's own order, or null. Null items are skipped before the
// matcher runs, so matchers may dereference their argument. Item cannot be deduced from the
// arguments, hence callers name it.
template <class Item, class Collection, class Match>
Item *findDiagramBox(const Collection &boxes, Match match)
{
    for (const auto &each : boxes)
        if (each.second && match(each.second))
            return each.second;
    return nullptr;
}

} // namespace

// The file has to exist before the window loads it, and the window before the view, because
// scene() reaches the scene through the window.
diagram_project::diagram_project(const QString &name)
{
    m_path = main_wnd_test::makeProjectFile(m_dir.path(), name);
    window = main_wnd_test::newWindow();
    graphicsView = std::make_unique<QGraphicsView>(scene());
    graphicsView->resize(800, 600);
    load();
}

diagram_project::~diagram_project()
{
    // The view goes before the window that leads to its scene. Both are reset here because m_dir
    // is declared after them: left to member destruction, the temporary directory would go while
    // the window still had the project loaded.
    graphicsView.reset();
    window.reset();
}

// A failed save is logged as a warning and the entity is returned all the same. placeBox() later
// needs the id this object has after the save.
model::entity_ptr diagram_project::saveEntity(const QString &nameSpace, const QString &name)
{
    const model::entity_ptr made = entity_test::makeEntity(0, nameSpace, name);
    made->setProject(project());
    entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
    entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("label"), 0, 1));
    const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

model::property_ptr diagram_project::saveRelation(const model::entity_ptr &source,
                                                  const QString &name,
                                                  const model::entity_ptr &target, bool inverse)
{
    // The count is taken before the new property is added: with two properties listed, the
    // relation gets 3 as its last argument.
    const model::property_ptr made = entity_test::addProperty(
        source, entity_test::relationProperty(name, target, 0,
                                              int(source->getListOfPropertyHelper(true)->count()) + 1));
    // The switch is static and so affects saves of other objects too. It is set around this one
    // save and then put back to false, not to an earlier value. It disables, hence the negated
    // argument.
    model::persistable::setDisableCreateInverseRelation(!inverse);
    const QSqlError error = source->kzSave(model::list_of_property_ptr(), nullptr);
    model::persistable::setDisableCreateInverseRelation(false);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

model::enumeration_ptr diagram_project::saveEnumeration(const QString &nameSpace, const QString &name)
{
    auto made = std::make_shared<model::enumeration>();
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setProject(project());
    made->addOrModifyKeyValue(QStringLiteral("RED"), QStringLiteral("0"));
    const QSqlError error = made->kzSave(nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

// Unlike entities and enumerations, a comment is given no project and is inserted through the dao
// directly. commentBox() finds it by title, so titles within a test should differ.
model::comment_ptr diagram_project::saveComment(const QString &title)
{
    auto made = std::make_shared<model::comment>();
    made->setTitle(title);
    made->setText(title + QStringLiteral(" text"));
    const QSqlError error = kz::dao::insert(*made);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(title), qPrintable(error.text()));
    return made;
}

// QVERIFY returns from this function only: a failed insert marks the test as failed, but the
// caller runs on.
void diagram_project::placeBox(const model::entity_ptr &entity, double x, double y)
{
    const context_test::file_probe probe(m_path);
    // Each arg() fills the lowest marker left, so id 7 at (300, -20) yields ('ITEM_7', 300, -20,
    // 1, 1).
    QVERIFY(probe.exec(QStringLiteral("INSERT OR REPLACE INTO t_view_entity_item (key, pos_x, pos_y, "
                                      "expand_all_properties, expand_all_relations) "
                                      "VALUES ('ITEM_%1', %2, %3, 1, 1)")
                           .arg(entity->getId())
                           .arg(x)
                           .arg(y)));
}

void diagram_project::placeComment(const model::comment_ptr &comment, double x, double y)
{
    placeOpenBox(QStringLiteral("t_view_comment_item"), QStringLiteral("expand_comment_text"),
                 comment->getId(), x, y);
}

void diagram_project::placeEnumeration(const model::enumeration_ptr &enumeration, double x, double y)
{
    placeOpenBox(QStringLiteral("t_view_enumeration_item"), QStringLiteral("expand_all_values"),
                 enumeration->getId(), x, y);
}

// Table and column names cannot be bound as SQL values, so they are put into the statement text.
// Both callers pass fixed literals.
void diagram_project::placeOpenBox(const QString &table, const QString &expanded, long id, double x,
                                   double y)
{
    const context_test::file_probe probe(m_path);
    // The two-string arg() fills %1 and %2 in one pass; the id and the coordinates then take %3 to
    // %5.
    QVERIFY(probe.exec(QStringLiteral("INSERT OR REPLACE INTO %1 (key, pos_x, pos_y, %2) "
                                      "VALUES ('ITEM_%3', %4, %5, 1)")
                           .arg(table, expanded)
                           .arg(id)
                           .arg(x)
                           .arg(y)));
}

// False for a null box, a box without obstacle data and an obstacle that does not have four
// corners.
bool obstacleOnBox(const view::base_item *box)
{
    const auto *shape = box ? box->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>() : nullptr;
    if (!shape || shape->polygon().size() != 4)
        return false;
    // The smallest x and y are searched for, so it does not matter at which corner the polygon
    // starts.
    double left = shape->polygon().at(0).x;
    double top = shape->polygon().at(0).y;
    for (const Avoid::Point &point : shape->polygon().ps) {
        left = qMin(left, point.x);
        top = qMin(top, point.y);
    }
    // A box at (300, -20) needs an obstacle whose top left corner is (280, -40). The obstacle's
    // size plays no part here.
    return qAbs(left - (box->pos().x() - 20)) < 1e-6 && qAbs(top - (box->pos().y() - 20)) < 1e-6;
}

void diagram_project::setNamespaceBackground(const QString &nameSpace, const QColor &fill)
{
    auto record = std::make_shared<view::color_settings>();
    record->setColorLevel(QStringLiteral("NAMESPACE"));
    // The namespace is part of the key: "app" is stored under NAMESPACE_BACKGROUND|app, apart from
    // other namespaces.
    record->setColorKey(QStringLiteral("NAMESPACE_BACKGROUND|") + nameSpace);
    record->setColor1(fill);
    QVERIFY(view::color_settings::insertOrUpdateColor(record));
    const QSqlError error = view::color_settings::saveAll();
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
}

// This changes the global parameters, not the project file. Call it before the load that should
// draw in that style, as bracketsWithoutRouter() does.
void diagram_project::setOldStyle(bool oldStyle)
{
    const QSqlError error = context::ctx_global::getGlobalParams()->setOldStyleToDrawRelationship(oldStyle);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
}

void diagram_project::load()
{
    window->doLoadProject(m_path);
}

// The outer loop sets the order and the inner one finds the entities. A name without entity adds
// nothing, and an entity not named is left out of the new list. The window's signal is emitted
// instead of calling load(), which would read the file again.
void diagram_project::drawInOrder(const QStringList &names)
{
    const model::project_ptr current = project();
    auto ordered = std::make_shared<model::list_of_entity>();
    for (const QString &name : names)
        for (const auto &pair : *current->getListOfAllEntities())
            if (pair.second && pair.second->getName() == name)
                ordered->insert(pair.first, pair.second);
    current->setListOfAllEntities(ordered);
    emit window->onLoadProject(current);
}

// Looked up through the window on each call, so the window must exist.
view::scene *diagram_project::scene() const
{
    return view::main_wnd_internals::of(*window)->m_pScene;
}

model::project_ptr diagram_project::project() const
{
    return context::ctx_project::getProject();
}

// The namespace is not compared: of two entities with the same name, the first in the scene's list
// is returned.
view::entity_item *diagram_project::entityBox(const QString &name) const
{
    return findDiagramBox<view::entity_item>(scene()->getListOfEntityItems(), [&](view::entity_item *box) {
        return box->getEntity() && box->getEntity()->getName() == name;
    });
}

view::enumeration_item *diagram_project::enumerationBox(const QString &name) const
{
    return findDiagramBox<view::enumeration_item>(
        scene()->getListOfEnumerationItems(), [&](view::enumeration_item *box) {
            return box->getEnumeration() && box->getEnumeration()->getName() == name;
        });
}

view::comment_item *diagram_project::commentBox(const QString &title) const
{
    return findDiagramBox<view::comment_item>(scene()->getListOfCommentItems(), [&](view::comment_item *box) {
        return box->getComment() && box->getComment()->getTitle() == title;
    });
}

// Ends are compared by box pointer. When several connectors join the pair, the first in the list
// is returned.
view::relationship_item *diagram_project::connector(const QString &from, const QString &to) const
{
    const view::entity_item *a = entityBox(from);
    const view::entity_item *b = entityBox(to);
    return findDiagramBox<view::relationship_item>(
        scene()->getListOfRelationshipItems(), [&](view::relationship_item *link) {
            return (link->getItemFrom() == a && link->getItemTo() == b)
                   || (link->getItemFrom() == b && link->getItemTo() == a);
        });
}

// The search starts from the drawn box, so an entity without a box in the scene gives null.
model::property_ptr diagram_project::property(const QString &entity, const QString &name) const
{
    const view::entity_item *box = entityBox(entity);
    if (!box)
        return nullptr;
    for (const auto &pair : *box->getEntity()->getListOfPropertyHelper(true))
        if (pair.second && pair.second->getName() == name)
            return pair.second;
    return nullptr;
}

void diagram_project::moveBox(view::entity_item *box, double x, double y)
{
    // The position is set first so that the links are handled with the box already in its new
    // place.
    box->setPos(x, y);
    box->showHideAllLinks(true);
}

// Takes pos() as the top left corner and the size from rect(), so margins of the bounding
// rectangle do not enter.
QRectF placeOf(const view::base_item *box)
{
    return QRectF(box->pos(), box->rect().size());
}

// Stops at the first fault found. Enumeration and comment boxes are not collected, so a route
// through one of them is not reported.
QString routeFault(const view::scene &diagram)
{
    QList<const view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes.append(each.second);
    for (const auto &each : diagram.getListOfRelationshipItems()) {
        const view::relationship_item *link = each.second;
        const auto *route = link->data(view::item_data::router_connector).value<Avoid::ConnRef *>();
        if (!route || route->displayRoute().size() < 2)
            return QStringLiteral("a connector without route");
        // What the user sees is the drawn path: it must be the route.
        const Avoid::PolyLine &line = route->displayRoute();
        const QPainterPath drawn = link->getPath();
        QList<QLineF> segments;
        // Elements i - 1 and i bound one segment: a path of three elements gives two.
        for (int i = 1; i < drawn.elementCount(); ++i)
            segments.append(QLineF(drawn.elementAt(i - 1).x, drawn.elementAt(i - 1).y, drawn.elementAt(i).x,
                                   drawn.elementAt(i).y));
        // Equal counts come first, since they keep line.at(i) in range below.
        bool followsRoute = drawn.elementCount() == int(line.size());
        // qFuzzyCompare is relative and fails against zero, so both sides are shifted by one.
        for (int i = 0; followsRoute && i < drawn.elementCount(); ++i)
            followsRoute = qFuzzyCompare(1.0 + drawn.elementAt(i).x, 1.0 + line.at(std::size_t(i)).x)
                           && qFuzzyCompare(1.0 + drawn.elementAt(i).y, 1.0 + line.at(std::size_t(i)).y);
        if (!followsRoute)
            return QStringLiteral("the connector of %1 is drawn off its route").arg(link->getItemFrom()->getItemName());
        for (const view::base_item *box : std::as_const(boxes)) {
            const QRectF place = placeOf(box);
            // The source is left once, the target entered once, at the ends.
            int first = 0;
            // Segments first to last are those that must stay clear of this box. For a box that is
            // neither end, that is the whole route.
            int last = int(segments.size()) - 1;
            // If segments 0 and 1 of five lie in the source, first becomes 2. Should segment 3
            // enter the source again, it is reported.
            if (box == link->getItemFrom())
                while (first <= last && crosses(segments.at(first), place))
                    ++first;
            // Not an else branch: a connector from a box to itself is trimmed at both ends. The
            // bound on first also ends the loop when nothing is left.
            if (box == link->getItemTo())
                while (last >= first && crosses(segments.at(last), place))
                    --last;
            for (int i = first; i <= last; ++i)
                if (crosses(segments.at(i), place))
                    return QStringLiteral("segment %1 of %2 runs through %3")
                        .arg(i)
                        .arg(link->getItemFrom()->getItemName())
                        .arg(box->getItemName());
        }
    }
    return QString();
}

} // namespace diagram_project_test
