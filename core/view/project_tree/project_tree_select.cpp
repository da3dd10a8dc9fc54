// The explorer towards the user: selections made in the tree or elsewhere,
// the entity and property filter, expand and collapse, context-menu requests.
#include "core/view/project_tree/project_tree.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/project_tree/project_tree_nodes.h"

namespace view {

namespace {

// An empty prefix matches every text, so a caller has to rule out an empty filter before asking.
bool startsWithIgnoringCase(const QString &text, const QString &prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// Whether the filter lets the entity's node be shown.
bool entityPassesTreeFilter(const model::entity_ptr &entity, const QString &entityFilter,
                            const QString &propertyFilter)
{
    // With both filters empty every entity is shown. Otherwise the two filters are joined by "or":
    // with "cust" and "id", an entity named "Customer" passes on its name alone, and "Order"
    // passes only if one of its properties starts with "id".
    if (entityFilter.isEmpty() && propertyFilter.isEmpty())
        return true;
    if (!entityFilter.isEmpty()
        && (startsWithIgnoringCase(entity->getKey(), entityFilter)
            || startsWithIgnoringCase(entity->getName(), entityFilter)))
        return true;
    // Without this return, an empty property filter would match the first named property and let
    // through an entity that the entity filter has just turned down.
    if (propertyFilter.isEmpty())
        return false;
    // The list itself and its single entries may be null; the loop condition and the test inside
    // it cover both.
    const model::list_of_property_ptr properties = entity->getListOfProperty(true, true, false);
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr property = properties->getByPosition(i);
        if (property && startsWithIgnoringCase(property->getName(), propertyFilter))
            return true;
    }
    return false;
}

} // namespace

// Works in two stages: the selected nodes are first reported as three lists, then a selection of
// exactly one node is also announced as the current object. Two entities and one property selected
// give lists of 2, 0 and 0, and the method ends there.
void project_tree::doTvItemSelectionChanged()
{
    // The doSelect methods called below change the selection themselves. The flag stops such a
    // change from entering this handler again.
    if (m_bInEvent || m_bSelectInProgress)
        return;
    const QList<QTreeWidgetItem *> selected = m_ui.m_tvProject->selectedItems();
    QList<model::entity_ptr> entities;
    QList<model::enumeration_ptr> enums;
    QList<model::comment_ptr> comments;
    for (const QTreeWidgetItem *item : selected) {
        if (item->type() == node_entity) {
            if (const model::entity_ptr entity = tree_node::object<model::entity>(item))
                entities.append(entity);
        } else if (item->type() == node_enumeration) {
            if (const model::enumeration_ptr enumeration = tree_node::object<model::enumeration>(item))
                enums.append(enumeration);
        } else if (item->type() == node_comment) {
            if (const model::comment_ptr comment = tree_node::object<model::comment>(item))
                comments.append(comment);
        }
    }
    // The lists are sent even when empty, so that receivers learn that a former multiple selection
    // is gone.
    emit onSelectListOfEntities(entities);
    emit onSelectListOfEnums(enums);
    emit onSelectListOfComments(comments);
    if (selected.size() != 1)
        return;

    // While this flag is set, selectTreeItem() only adds nodes and clears nothing, which keeps the
    // user's own selection in place during the calls below.
    const tools::scoped_in_event inSelect(m_bSelectInProgress, true, -1);
    const QTreeWidgetItem *item = selected.first();
    // Each case reads its object from the node before it selects anything. No case touches the
    // node again after doSelectEntity(), which runs applyModelBatch().
    switch (item->type()) {
    case node_entity:
        if (const model::entity_ptr entity = tree_node::object<model::entity>(item)) {
            // The other kinds are set to null first and the chosen object is announced last, so
            // receivers end on the object that was picked.
            doSelectEnumeration(nullptr);
            doSelectProperty(nullptr);
            doSelectComment(nullptr);
            doSelectEntity(entity);
        }
        break;
    case node_property:
        if (const model::property_ptr property = tree_node::object<model::property>(item)) {
            doSelectEnumeration(nullptr);
            doSelectComment(nullptr);
            // The owning entity goes out before the property, so a receiver already has the entity
            // when the property arrives. The entity's node is selected in addition to the
            // property's.
            doSelectEntity(tree_node::object<model::entity>(item->parent()));
            doSelectProperty(property);
        }
        break;
    case node_enumeration:
    // A value node yields its enumeration, so picking a value announces the enumeration it belongs
    // to.
    case node_enum_value:
        if (const model::enumeration_ptr enumeration = tree_node::object<model::enumeration>(item)) {
            doSelectEntity(nullptr);
            doSelectComment(nullptr);
            doSelectProperty(nullptr);
            doSelectEnumeration(enumeration);
        }
        break;
    case node_comment:
        if (const model::comment_ptr comment = tree_node::object<model::comment>(item)) {
            doSelectEntity(nullptr);
            doSelectProperty(nullptr);
            doSelectEnumeration(nullptr);
            doSelectComment(comment);
        }
        break;
    // Nodes of other types, such as the project or a namespace, leave no current object of any of
    // the four kinds.
    default:
        doSelectEntity(nullptr);
        doSelectProperty(nullptr);
        doSelectEnumeration(nullptr);
        doSelectComment(nullptr);
        break;
    }
    // Receivers of the signals may have moved the keyboard focus; this gives it back to the tree,
    // so that the user can go on with the arrow keys.
    m_ui.m_tvProject->setFocus(Qt::OtherFocusReason);
}

// Common end of the three _Impl methods. `known` means that the object has an id, `item` is its
// node or null, and `kinds` are the node types to deselect when there is no object. Outside the
// selection handler a found node replaces the whole selection; inside it the node is only added.
void project_tree::selectTreeItem(QTreeWidgetItem *item, bool known, const QList<int> &kinds)
{
    // The object exists but has no node in the tree: the selection stays as it is instead of being
    // cleared.
    if (known && !item)
        return;
    if (!m_bSelectInProgress && item) {
        m_ui.m_tvProject->clearSelection();
    } else if (!m_bSelectInProgress) {
        // Only nodes of the given kinds are deselected: a null entity clears entity and property
        // nodes but leaves a selected comment alone. selectedItems() returns a list of its own, so
        // deselecting does not disturb the loop.
        for (QTreeWidgetItem *selected : m_ui.m_tvProject->selectedItems())
            if (kinds.contains(selected->type()))
                selected->setSelected(false);
    }
    if (item)
        item->setSelected(true);
}

QTreeWidgetItem *project_tree::doSelectEntity_Impl(model::entity_ptr entity)
{
    // A null entity and one whose id is still 0 are treated alike, as no object, and so lead to
    // deselection.
    const bool known = entity && entity->getId() != 0;
    QTreeWidgetItem *item = known ? getEntityItemById(entity->getId()) : nullptr;
    // Property nodes are included because they hang below an entity and lose their meaning when no
    // entity is selected.
    selectTreeItem(item, known, {node_entity, node_property});
    return item;
}

QTreeWidgetItem *project_tree::doSelectEnumeration_Impl(model::enumeration_ptr enumeration)
{
    const bool known = enumeration && enumeration->getId() != 0;
    QTreeWidgetItem *item = known ? getEnumerationItemById(enumeration->getId()) : nullptr;
    selectTreeItem(item, known, {node_enumeration, node_enum_value});
    return item;
}

QTreeWidgetItem *project_tree::doSelectComment_Impl(model::comment_ptr comment)
{
    const bool known = comment && comment->getId() != 0;
    QTreeWidgetItem *item = known ? getCommentItemById(comment->getId()) : nullptr;
    selectTreeItem(item, known, {node_comment});
    return item;
}

// Entry point for the tree and for other views alike: selects the node, then tells the receivers.
// A receiver that answers the signal by calling this method again would loop without end, so the
// nested call is dropped, not queued.
void project_tree::doSelectEntity(model::entity_ptr entity)
{
    // Being static, the flag is shared by all instances of the class. Each doSelect method has its
    // own, so a receiver of onSelectEntity can still call doSelectProperty().
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    // Has to come before the node is looked up, so that getEntityItemById() searches the tree as
    // this call leaves it.
    applyModelBatch();
    doSelectEntity_Impl(entity);
    emit onSelectEntity(entity);
}

// Unlike its three siblings it only sends the signal and does not select a node: a property chosen
// elsewhere leaves the tree's selection unchanged.
void project_tree::doSelectProperty(model::property_ptr property)
{
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    emit onSelectProperty(property);
}

void project_tree::doSelectEnumeration(model::enumeration_ptr enumeration)
{
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    doSelectEnumeration_Impl(enumeration);
    emit onSelectEnumeration(enumeration);
}

void project_tree::doSelectComment(model::comment_ptr comment)
{
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    doSelectComment_Impl(comment);
    emit onSelectComment(comment);
}

// Restarts the wait on each change, so that the tree is filtered once after typing pauses. Changes
// at 0, 100 and 200 ms let the timer run out once, at about 500 ms.
void project_tree::doFilterTextChanged(const QString &)
{
    m_timerFilter.stop();
    m_timerFilter.setInterval(300);
    m_timerFilter.start();
}

void project_tree::doTimerFilterEntity()
{
    const tools::wait_cursor waiting;
    // A repeating timer would otherwise fire again every 300 ms without any new input.
    m_timerFilter.stop();
    // Carries the walk's position from one call to the next; getNextEntityItem() both reads and
    // updates it.
    int index = 0;
    for (QTreeWidgetItem *item = getNextEntityItem(nullptr, index); item;
         item = getNextEntityItem(item, index))
        applyFilter(item);
}

void project_tree::applyFilter(QTreeWidgetItem *item) const
{
    // The filter texts are read here and not passed in, so a single node can be brought in line
    // with the current filter at any time. A node without an entity keeps its visibility.
    if (const model::entity_ptr entity = item ? tree_node::object<model::entity>(item) : nullptr)
        item->setHidden(
            !entityPassesTreeFilter(entity, m_ui.m_txtSearchEntity->text(), m_ui.m_txtSearchProperty->text()));
}

// Steps through the entity nodes, whether they hang directly below m_pItemAllEntities or one level
// deeper in namespace nodes. Start with a null item, then pass back the last result and the
// untouched `index`, which is that item's position below its parent. Null ends the walk. With
// namespaces A (two entities) and B (one), the results are A's child 0, A's child 1, B's child 0,
// then null.
QTreeWidgetItem *project_tree::getNextEntityItem(QTreeWidgetItem *item, int &index)
{
    if (!m_pItemAllEntities)
        return nullptr;
    // Accepts a node that is an entity itself, or else goes down to its first child if that is an
    // entity, and sets `index` to match the node returned.
    const auto entityOrFirstEntityChild = [&index](QTreeWidgetItem *node, int position) {
        if (!node)
            return static_cast<QTreeWidgetItem *>(nullptr);
        if (node->type() == node_entity) {
            index = position;
            return node;
        }
        QTreeWidgetItem *first = node->child(0);
        if (first && first->type() == node_entity) {
            index = 0;
            return first;
        }
        // The cast gives this return the same type as the others; a bare nullptr would keep the
        // lambda's return type from being deduced.
        return static_cast<QTreeWidgetItem *>(nullptr);
    };
    if (!item) {
        index = 0;
        return entityOrFirstEntityChild(m_pItemAllEntities->child(0), 0);
    }
    QTreeWidgetItem *parent = item->parent();
    if (!parent)
        return nullptr;
    if (index + 1 < parent->childCount()) {
        ++index;
        return parent->child(index);
    }
    QTreeWidgetItem *grandParent = parent->parent();
    if (!grandParent)
        return nullptr;
    // Last child reached, so the walk moves to the parent's next sibling. Past the last namespace
    // child() gives null. Where the entities hang directly below m_pItemAllEntities, the step
    // leaves that group, and the type tests in the lambda end the walk.
    const int next = grandParent->indexOfChild(parent) + 1;
    return entityOrFirstEntityChild(grandParent->child(next), next);
}

// Opens every node below and including `item` that has children; leaves are skipped.
void project_tree::expandItem(QTreeWidgetItem *item)
{
    if (!item || item->childCount() == 0)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        expandItem(item->child(i));
    item->setExpanded(true);
}

void project_tree::collapseItem(QTreeWidgetItem *item)
{
    if (!item || item->childCount() == 0)
        return;
    item->setExpanded(false);
    for (int i = 0; i < item->childCount(); ++i)
        collapseItem(item->child(i));
}

// Shared by the six expand and collapse slots. `below` is null as long as its part of the tree
// does not exist, and then nothing happens.
void project_tree::expandOrCollapse(QTreeWidgetItem *below, bool expand)
{
    if (!below)
        return;
    const tools::wait_cursor waiting;
    // Keeps the view from repainting for every single node. Nothing may return between here and
    // the matching call at the end, or the tree would stay frozen.
    m_ui.m_tvProject->setUpdatesEnabled(false);
    if (expand)
        expandItem(below);
    else
        collapseItem(below);
    // What stays open: the node and the project; after collapsing everything,
    // the two element groups and the project.
    const QList<QTreeWidgetItem *> open =
        !expand && below == m_pItemProject
            ? QList<QTreeWidgetItem *>{m_pItemAllEntities, m_pItemAllEnums, m_pItemProject}
            : QList<QTreeWidgetItem *>{below, m_pItemProject};
    // collapseItem() has closed `below` as well, so it is opened again here. Collapsing the
    // entities thus leaves their group open, with its namespaces listed but closed. The group
    // nodes may be null.
    for (QTreeWidgetItem *item : open)
        if (item)
            item->setExpanded(true);
    m_ui.m_tvProject->setUpdatesEnabled(true);
}

void project_tree::doExpandAll()
{
    expandOrCollapse(m_pItemProject, true);
}

void project_tree::doExpandEntity()
{
    expandOrCollapse(m_pItemAllEntities, true);
}

void project_tree::doExpandEnum()
{
    expandOrCollapse(m_pItemAllEnums, true);
}

void project_tree::doCollapseAll()
{
    expandOrCollapse(m_pItemProject, false);
}

void project_tree::doCollapseEntity()
{
    expandOrCollapse(m_pItemAllEntities, false);
}

void project_tree::doCollapseEnum()
{
    expandOrCollapse(m_pItemAllEnums, false);
}

// Acts on the node under the pointer, whatever is selected, and only sends a request that carries
// the object; the menu itself is up to the receiver. A click on empty space asks for nothing.
void project_tree::doTvShowContextMenu(const QPoint &pt)
{
    const QTreeWidgetItem *item = m_ui.m_tvProject->itemAt(pt);
    if (!item)
        return;
    switch (item->type()) {
    case node_project:
        if (const model::project_ptr project = tree_node::object<model::project>(item))
            emit onShowCtxMnuProject(project);
        break;
    case node_entity:
        if (const model::entity_ptr entity = tree_node::object<model::entity>(item))
            emit onShowCtxMnuEntity(entity);
        break;
    case node_property:
        if (const model::property_ptr property = tree_node::object<model::property>(item))
            emit onShowCtxMnuProperty(property);
        break;
    case node_enumeration:
    case node_enum_value:
        if (const model::enumeration_ptr enumeration = tree_node::object<model::enumeration>(item))
            emit onShowCtxMnuEnumeration(enumeration);
        break;
    case node_namespace:
        // Only namespaces marked as holding entities have a menu. For a namespace node object_role
        // holds text, which is sent in place of an object.
        if (item->data(0, tree_node::namespace_kind_role).toString() == QLatin1String("ns_entity"))
            emit onShowCtxMnuNamespace(item->data(0, tree_node::object_role).toString());
        break;
    case node_comment:
        if (const model::comment_ptr comment = tree_node::object<model::comment>(item))
            emit onShowCtxMnuComment(comment);
        break;
    default:
        break;
    }
}

} // namespace view
