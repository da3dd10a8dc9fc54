#pragma once

// Shared pieces of the box tests: model elements built in memory, an open
// project file shown by a main window with its diagram scene, and mouse
// gestures sent to the scene.

#include "core/model/support/model_fwd.h"
#include "main_wnd_fixture.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPointF>
#include <QTemporaryDir>

#include <memory>

namespace view {
class comment_item;
class entity_item;
class enumeration_item;
class scene;
}

namespace box_test {

// An entity of that id in the namespace, table "t_" + name, no property.
model::entity_ptr makeEntity(long id, const QString &nameSpace, const QString &name);
// A property of the entity with that id and primitive type (empty: none);
// `key` makes it the entity's primary key.
model::property_ptr addProperty(const model::entity_ptr &owner, long id, const QString &name,
                                const QString &type, bool key = false);
// A property of the entity carrying a relationship of that kind to `target`.
model::property_ptr addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                const model::entity_ptr &target, int kind);
// "app::Customer" (id 7): key "id" (long), "name", "email" (QString) and
// "orders", one-to-many to "app::Order" (id 8, key only).
model::entity_ptr customer();
model::enumeration_ptr makeEnumeration(long id, const QString &name,
                                       const QList<std::pair<QString, QString>> &values);
model::comment_ptr makeComment(long id, const QString &title, const QString &text, bool html);

// A fresh installation and a project holding these elements made current
// (no file); the installation's global settings are the boxes' settings.
class elements
{
public:
    explicit elements(const QList<model::entity_ptr> &entities,
                      const QList<model::enumeration_ptr> &enums = {},
                      const QList<model::comment_ptr> &comments = {});
    ~elements();

    main_wnd_test::installation installation;
    model::project_ptr project;
};

// A fresh installation, a new project file loaded by a main window, and the
// window's diagram scene. Elements added to the project are saved in the
// file and drawn by filing them into the scene.
class diagram
{
public:
    diagram();
    ~diagram();

    view::scene *scene() const;
    QString projectFile() const { return m_sProjectFile; }
    // Puts the element into the open project and writes it, under its own
    // id, into the project file (an entity with its relationship targets).
    void addToProject(const model::entity_ptr &entity);
    void addToProject(const model::enumeration_ptr &enumeration);
    void addToProject(const model::comment_ptr &comment);
    // Puts the element into the open project and its new box into the
    // scene, filed as the scene files new boxes.
    view::entity_item *addBox(const model::entity_ptr &entity);
    view::enumeration_item *addBox(const model::enumeration_ptr &enumeration);
    view::comment_item *addBox(const model::comment_ptr &comment);

    main_wnd_test::installation installation;
    std::unique_ptr<view::main_wnd> window;

private:
    QTemporaryDir m_dir;
    QString m_sProjectFile;
};

// A mouse event of that type and button at a scene position, sent through
// the scene as a view would.
void sendMouse(QGraphicsScene *target, QEvent::Type type, const QPointF &scenePos,
               Qt::MouseButton button);
// Press and release at the same point.
void click(QGraphicsScene *target, const QPointF &scenePos, Qt::MouseButton button);
// The centre of an item in scene coordinates.
QPointF centreOf(const QGraphicsItem *item);

} // namespace box_test
