#pragma once

// A project file made by the diagram tests through the model, loaded by an
// offscreen main window whose scene draws it; the file is read back through
// a second connection (context_test::file_probe on path()).

#include "context_fixtures.h"
#include "main_wnd_fixture.h"

#include <QColor>
#include <QGraphicsView>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace view {
class base_item;
class comment_item;
class entity_item;
class enumeration_item;
class relationship_item;
class scene;
} // namespace view

namespace diagram_project_test {

class diagram_project
{
public:
    // A new installation, a new project file `name`.tvl loaded by a new
    // window, and a view of the window's scene.
    explicit diagram_project(const QString &name = QStringLiteral("diagram"));
    ~diagram_project();

    diagram_project(const diagram_project &) = delete;
    diagram_project &operator=(const diagram_project &) = delete;

    // Elements saved in the project file (shown after the next load).
    // An entity has the key "id" and the plain property "label".
    model::entity_ptr saveEntity(const QString &nameSpace, const QString &name);
    // A property of `source` carrying a relationship of that kind to
    // `target`, saved with its entity; `inverse` lets the save create the
    // inverse property on the target.
    model::property_ptr saveRelation(const model::entity_ptr &source, const QString &name,
                                     const model::entity_ptr &target, bool inverse);
    model::enumeration_ptr saveEnumeration(const QString &nameSpace, const QString &name);
    model::comment_ptr saveComment(const QString &title);
    // A saved box row that places the entity's box at (x, y), sections open.
    void placeBox(const model::entity_ptr &entity, double x, double y);
    // The same for the boxes of a comment and of an enumeration.
    void placeComment(const model::comment_ptr &comment, double x, double y);
    void placeEnumeration(const model::enumeration_ptr &enumeration, double x, double y);
    // A background colour of the namespace, stored with the project's
    // colours (its frame shows from the next load).
    void setNamespaceBackground(const QString &nameSpace, const QColor &fill);
    // The old-style connectors setting of the installation.
    void setOldStyle(bool oldStyle);

    // Loads the project file in the window (the scene rebuilds).
    void load();
    // Puts the loaded project's entities in the order of these names and
    // lets the scene draw the project again.
    void drawInOrder(const QStringList &names);
    view::scene *scene() const;
    model::project_ptr project() const;
    view::entity_item *entityBox(const QString &name) const;
    view::enumeration_item *enumerationBox(const QString &name) const;
    view::comment_item *commentBox(const QString &title) const;
    // The connector between the boxes of these entities, either way.
    view::relationship_item *connector(const QString &from, const QString &to) const;
    // The project's property of that entity with that name.
    model::property_ptr property(const QString &entity, const QString &name) const;
    // Moves the box and lets the scene follow as a drag's release does.
    void moveBox(view::entity_item *box, double x, double y);

    QString path() const { return m_path; }
    main_wnd_test::installation installation;
    std::unique_ptr<view::main_wnd> window;
    std::unique_ptr<QGraphicsView> graphicsView;

private:
    // A saved box row with its section open.
    void placeOpenBox(const QString &table, const QString &expanded, long id, double x, double y);

    QTemporaryDir m_dir;
    QString m_path;
    model::project_ptr m_pSaving;
};

// Whether the box's router obstacle lies where the box is now (its
// rectangle grown by 20).
bool obstacleOnBox(const view::base_item *box);

// The box's rectangle in the scene.
QRectF placeOf(const view::base_item *box);
// The first segment of every connector whose route enters an entity box it
// should not: a box other than its two ends, its source after leaving it,
// its target before the last approach, or a connector drawn off its route;
// empty when every route is clear.
QString routeFault(const view::scene &diagram);

} // namespace diagram_project_test
