/*
 * Builds small model objects with fixed ids and puts them either into a project in memory or into
 * a project file opened in a window, so that boxes can be drawn and clicked. Elements made by the
 * free functions go through boxTestAdd, which links them to a project, and for a diagram also
 * through boxTestSave, which writes them to the file, before the scene is asked for a box. The
 * current project in context::ctx_project is shared state: elements sets and clears it, while
 * diagram uses the one in place after its load. The mouse helpers work on a scene alone, without a
 * view.
 */
#include "box_fixture.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/scene.h"
#include "support/end_of_class.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QSqlError>
#include <QtTest>

namespace box_test {

// The table name follows from the name, so "Order" gets "t_order". The property list starts empty,
// and addProperty fills it.
model::entity_ptr makeEntity(long id, const QString &nameSpace, const QString &name)
{
    auto made = std::make_shared<model::entity>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setTableName(QStringLiteral("t_") + name.toLower());
    made->setVersion(1);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    return made;
}

// Links both ways: the property knows its owner, and the owner's list holds it under the given id.
// A key property is in that list as well as being set as the owner's id property.
model::property_ptr addProperty(const model::entity_ptr &owner, long id, const QString &name,
                                const QString &type, bool key)
{
    auto item = std::make_shared<model::property>(id, key);
    tvltest::terminateAtEndOfClass(item);
    item->setName(name);
    item->getType()->setPrimitiveType(type);
    item->setEntity(owner);
    owner->getListOfPropertyHelper(true)->insert(id, item);
    if (key)
        owner->setPropertyId(item);
    return item;
}

// The property starts with an empty primitive type because its type is the target entity. The
// relationship shares the property's id, and the target gets no property in return. The kind is
// cast unchecked, so it must be a value of type_relation.
model::property_ptr addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                const model::entity_ptr &target, int kind)
{
    model::property_ptr item = addProperty(owner, id, name, QString());
    item->getType()->setEntity(target);
    auto relation = std::make_shared<model::relationship>(id);
    relation->setType(static_cast<model::relationship::type_relation>(kind));
    relation->setProperty(item);
    item->setRelation(relation);
    return item;
}

// The key, 70, is added after the name, 71, so insertion order differs from id order. Order is
// reachable from the result only through the "orders" relationship; boxTestAdd follows that link
// to bring it into the project.
model::entity_ptr customer()
{
    const model::entity_ptr order = makeEntity(8, QStringLiteral("app"), QStringLiteral("Order"));
    addProperty(order, 80, QStringLiteral("id"), QStringLiteral("long"), true);
    const model::entity_ptr made = makeEntity(7, QStringLiteral("app"), QStringLiteral("Customer"));
    addProperty(made, 71, QStringLiteral("name"), QStringLiteral("QString"));
    addProperty(made, 70, QStringLiteral("id"), QStringLiteral("long"), true);
    addProperty(made, 72, QStringLiteral("email"), QStringLiteral("QString"));
    addRelation(made, 73, QStringLiteral("orders"), order, model::relationship::one_to_many);
    return made;
}

model::enumeration_ptr makeEnumeration(long id, const QString &name,
                                       const QList<std::pair<QString, QString>> &values)
{
    auto made = std::make_shared<model::enumeration>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setNamespace(QStringLiteral("app"));
    made->setName(name);
    made->setVersion(1);
    for (const auto &pair : values)
        made->addOrModifyKeyValue(pair.first, pair.second);
    return made;
}

model::comment_ptr makeComment(long id, const QString &title, const QString &text, bool html)
{
    auto made = std::make_shared<model::comment>(id);
    tvltest::terminateAtEndOfClass(made);
    made->setTitle(title);
    made->setText(text);
    made->setTextHtml(html);
    return made;
}

namespace {

// The project's lists, created when the project has none yet.
template <class List, class Getter, class Setter>
std::shared_ptr<List> boxTestListOf(const model::project_ptr &project, Getter get, Setter set)
{
    // A shared_ptr has no ->* operator, so the project is dereferenced before the member pointer
    // is applied.
    std::shared_ptr<List> list = ((*project).*get)();
    if (!list) {
        list = std::make_shared<List>();
        ((*project).*set)(list);
    }
    return list;
}

void boxTestAdd(const model::project_ptr &project, const model::entity_ptr &entity)
{
    entity->setProject(project);
    // The entity goes into the list before its relationships are followed, which is what ends the
    // recursion on a cycle. If Customer (7) points to Order (8) and Order points back, adding
    // Order finds id 7 present and stops.
    boxTestListOf<model::list_of_entity>(project, &model::project::getListOfAllEntities,
                                         &model::project::setListOfAllEntities)
        ->insert(entity->getId(), entity);
    // The target of a relationship belongs to the project too.
    const model::list_of_relationship_ptr relations = entity->getListOfRelation();
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
        if (target && target != entity && !project->getEntityById(target->getId()))
            boxTestAdd(project, target);
    }
}

void boxTestAdd(const model::project_ptr &project, const model::enumeration_ptr &enumeration)
{
    enumeration->setProject(project);
    boxTestListOf<model::list_of_enumeration>(project, &model::project::getListOfAllEnums,
                                              &model::project::setListOfAllEnums)
        ->insert(enumeration->getId(), enumeration);
}

// Unlike the other two overloads, this one sets no project on the element.
void boxTestAdd(const model::project_ptr &project, const model::comment_ptr &comment)
{
    boxTestListOf<model::list_of_comment>(project, &model::project::getListOfAllComments,
                                          &model::project::setListOfAllComments)
        ->insert(comment->getId(), comment);
}

// Writes the element into the open project file under its own id, as it is
// drawn: boxes of entities without properties, names the editors refuse, and
// no inverse relationship added to a target.
class box_test_plain_save
{
public:
    // The switches are static, so they affect all persistable objects while the guard lives, not
    // just the one being saved.
    box_test_plain_save()
    {
        model::persistable::setDisableValidation(true);
        model::persistable::setDisableCreateInverseRelation(true);
    }
    // Sets both switches to false whatever they were before, so guards must not be nested: the
    // inner one would end the effect of the outer one.
    ~box_test_plain_save()
    {
        model::persistable::setDisableValidation(false);
        model::persistable::setDisableCreateInverseRelation(false);
    }
    // A copy would turn the switches back at its own destruction, while the first guard is still
    // in use.
    box_test_plain_save(const box_test_plain_save &) = delete;
    box_test_plain_save &operator=(const box_test_plain_save &) = delete;
};

void boxTestReportSave(const QString &what, const QSqlError &error)
{
    // QFAIL records the failure and returns from this function alone, so the caller goes on with
    // its next save.
    if (error.isValid())
        QFAIL(qPrintable(QStringLiteral("saving ") + what + QStringLiteral(": ") + error.text()));
}

void boxTestSave(const model::entity_ptr &entity)
{
    const box_test_plain_save plain;
    // Relationship targets first, so that every entity drawn is in the file.
    const model::list_of_relationship_ptr relations = entity->getListOfRelation();
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
        // An entity that points to itself is skipped here, since the last call saves it.
        if (target && target != entity)
            boxTestReportSave(target->getKey(),
                              target->kzSave(model::list_of_property_ptr(), nullptr));
    }
    boxTestReportSave(entity->getKey(), entity->kzSave(model::list_of_property_ptr(), nullptr));
}

void boxTestSave(const model::enumeration_ptr &enumeration)
{
    const box_test_plain_save plain;
    boxTestReportSave(enumeration->getKey(), enumeration->kzSave(nullptr));
}

void boxTestSave(const model::comment_ptr &comment)
{
    const box_test_plain_save plain;
    boxTestReportSave(comment->getTitle(), kz::dao::save(*comment));
}

} // namespace

elements::elements(const QList<model::entity_ptr> &entities,
                   const QList<model::enumeration_ptr> &enums,
                   const QList<model::comment_ptr> &comments)
    : project(std::make_shared<model::project>(1))
{
    tvltest::terminateAtEndOfClass(project);
    project->setVersion(1);
    for (const model::entity_ptr &each : entities)
        boxTestAdd(project, each);
    for (const model::enumeration_ptr &each : enums)
        boxTestAdd(project, each);
    for (const model::comment_ptr &each : comments)
        boxTestAdd(project, each);
    // Made current once it is filled. Nothing is written to a file here.
    context::ctx_project::setProject(project);
}

elements::~elements()
{
    // Clears the context whichever project is current, so two of these objects should not overlap
    // in time.
    context::ctx_project::setProject(model::project_ptr());
}

diagram::diagram()
{
    m_sProjectFile = main_wnd_test::makeProjectFile(m_dir.path(), QStringLiteral("boxes"));
    window = main_wnd_test::newWindow();
    window->doLoadProject(m_sProjectFile);
}

diagram::~diagram()
{
    // The destructor body runs before members are destroyed, so the window is gone while m_dir
    // still exists, whatever the order of declaration.
    window.reset();
}

// Read from the window at each call; the window must still exist.
view::scene *diagram::scene() const
{
    return view::main_wnd_internals::of(*window)->m_pScene;
}

// Needs a current project, as boxTestAdd dereferences it. The entity is given its project before
// it is saved.
void diagram::addToProject(const model::entity_ptr &entity)
{
    boxTestAdd(context::ctx_project::getProject(), entity);
    boxTestSave(entity);
}

void diagram::addToProject(const model::enumeration_ptr &enumeration)
{
    boxTestAdd(context::ctx_project::getProject(), enumeration);
    boxTestSave(enumeration);
}

void diagram::addToProject(const model::comment_ptr &comment)
{
    boxTestAdd(context::ctx_project::getProject(), comment);
    boxTestSave(comment);
}

// By the time the scene is asked for the box, the entity is in both the project and the file.
view::entity_item *diagram::addBox(const model::entity_ptr &entity)
{
    addToProject(entity);
    return scene()->fileEntityItem(entity);
}

view::enumeration_item *diagram::addBox(const model::enumeration_ptr &enumeration)
{
    addToProject(enumeration);
    return scene()->fileEnumerationItem(enumeration);
}

view::comment_item *diagram::addBox(const model::comment_ptr &comment)
{
    addToProject(comment);
    return scene()->fileCommentItem(comment);
}

// Delivered synchronously, so its effects are in place on return. The last position equals the
// current one, so the event carries no movement.
void sendMouse(QGraphicsScene *target, QEvent::Type type, const QPointF &scenePos,
               Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setButtonDownScenePos(button, scenePos);
    event.setLastScenePos(scenePos);
    event.setButton(button);
    // Qt's buttons() gives the state after the event: a left press reports the left button held,
    // its release reports none.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    QApplication::sendEvent(target, &event);
}

void click(QGraphicsScene *target, const QPointF &scenePos, Qt::MouseButton button)
{
    sendMouse(target, QEvent::GraphicsSceneMousePress, scenePos, button);
    sendMouse(target, QEvent::GraphicsSceneMouseRelease, scenePos, button);
}

// Mapping through the item takes in its position and its parents' transforms. An untransformed
// top-level item at (100, 50) with bounds (0, 0, 200, 80) gives (200, 90), a point that click can
// take.
QPointF centreOf(const QGraphicsItem *item)
{
    return item->mapToScene(item->boundingRect().center());
}

} // namespace box_test
