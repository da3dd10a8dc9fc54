// The explorer's nodes: filling from a loaded project, the element nodes,
// namespaces and counts, the insert, update and delete slots and the lookups.
#include "core/view/project_tree/project_tree.h"

#include "core/context/ctx_project.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/project_tree/project_tree_nodes.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidgetItem>

namespace view {

namespace {

// The picture of a resource path, decoded once: decoding it is most of the
// cost of a node.
const QIcon &nodeIcon(const char *path)
{
    // Keyed by a QByteArray made from the path, so equal paths share one icon even when their char
    // pointers differ. The hash has no lock and belongs to the GUI thread, as the tree does.
    static QHash<QByteArray, QIcon> icons;
    const QByteArray key(path);
    auto found = icons.find(key);
    if (found == icons.end())
        found = icons.insert(key, QIcon(QString::fromLatin1(path)));
    // The reference points into the hash, and a later insert may rehash and invalidate it. Callers
    // must use it at once, as newTreeNode does by handing it straight to setIcon, and not keep it
    // across another call.
    return found.value();
}

// With a parent, the node is appended as its last child and the parent owns it. With a null parent
// it belongs to the caller until it is added to another node.
QTreeWidgetItem *newTreeNode(QTreeWidgetItem *parent, int type, const QString &text,
                             const char *icon, const QVariant &object)
{
    auto *item = new QTreeWidgetItem(parent, type);
    item->setText(0, text);
    item->setIcon(0, nodeIcon(icon));
    // Group nodes pass an invalid QVariant and so hold no object. Reading one through
    // tree_node::object gives a null pointer, not a wrong match.
    if (object.isValid())
        item->setData(0, tree_node::object_role, object);
    return item;
}

// A property node whose tool tip is its text.
void newPropertyNode(QTreeWidgetItem *parent, const QString &text, const char *icon,
                     const model::property_ptr &property)
{
    QTreeWidgetItem *item =
        newTreeNode(parent, project_tree::node_property, text, icon, QVariant::fromValue(property));
    item->setToolTip(0, text);
}

// Builds "name (type to key)". A property named author, with type text T and target key K, reads
// "author (T to K)". Without a project or a target entity the key is left empty and the rest still
// shows.
QString relationshipNodeText(const model::property_ptr &property,
                             const model::relationship_ptr &relation)
{
    const model::project_ptr project = context::ctx_project::getProject();
    const model::entity_ptr target =
        project ? project->getEntityById(relation->getEntityTargetId()) : nullptr;
    return property->getName() + QStringLiteral(" (") + relation->getTypeDesc()
           + QStringLiteral(" to ") + (target ? target->getKey() : QString()) + QStringLiteral(")");
}

// The node of the element with that id among the group's children and, under
// namespace nodes, their children.
template <class T>
QTreeWidgetItem *findTreeItemById(QTreeWidgetItem *group, long id, bool inNamespaces)
{
    // A group that has not been made counts as empty, so the lookups can be called while no
    // project is loaded into the nodes.
    if (!group)
        return nullptr;
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem *child = group->child(i);
        if (inNamespaces && child->type() == project_tree::node_namespace) {
            for (int j = 0; j < child->childCount(); ++j) {
                // The typed read gives null for a node whose stored object is of another type,
                // hence the null test before getId. The first match in tree order is returned. The
                // search goes no deeper than this level, so property and enumeration value nodes
                // are never compared.
                const std::shared_ptr<T> object = tree_node::object<T>(child->child(j));
                if (object && object->getId() == id)
                    return child->child(j);
            }
            continue;
        }
        const std::shared_ptr<T> object = tree_node::object<T>(child);
        if (object && object->getId() == id)
            return child;
    }
    return nullptr;
}

} // namespace

// Rebuilds the whole tree: project node, then the three groups with their elements, then the
// counts. A null project leaves the tree cleared and m_pProject null.
void project_tree::doLoadProject(model::project_ptr project)
{
    // Signals still held by a batch belong to the project left.
    m_lstModelBatchEntities.clear();
    // The same file read again (an undo, a redo, a reload) keeps the filter.
    clearTreeView(m_pProject && project && m_pProject->getKey() == project->getKey());
    // Assigned only after clearTreeView, because the test above compares the key of the project
    // being left with that of the new one.
    m_pProject = project;
    if (!project)
        return;
    QTreeWidget *tree = m_ui.m_tvProject;
    tree->setIndentation(15);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Stops repainting while the nodes are added. The call that turns it on again is at the very
    // end, so a return added in between would leave the tree frozen.
    tree->setUpdatesEnabled(false);

    m_pItemProject = new QTreeWidgetItem(tree, node_project);
    m_pItemProject->setText(0, project->getName());
    m_pItemProject->setIcon(0, QIcon(QStringLiteral(":/images/project.png")));
    m_pItemProject->setData(0, tree_node::object_role, QVariant::fromValue(project));
    m_pItemProject->setExpanded(true);

    // Each list may be null. It then counts as 0, and its loop never touches the pointer.
    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    const model::list_of_enumeration_ptr enums = project->getListOfAllEnums();
    const model::list_of_comment_ptr comments = project->getListOfAllComments();
    const int entityCount = entities ? static_cast<int>(entities->count()) : 0;
    const int enumCount = enums ? static_cast<int>(enums->count()) : 0;
    const int commentCount = comments ? static_cast<int>(comments->count()) : 0;
    // The total is twice the number of elements, so the signals sent from here end at half of it.
    // With 3 entities, 2 enumerations and 1 comment the total is 12 and the last signal is 6 of
    // 12.
    const int total = 2 * (entityCount + enumCount + commentCount);

    // Each group node must be in its member before its elements are inserted, since the insert
    // methods return null without it.
    m_pItemAllEntities = newTreeNode(m_pItemProject, node_all_entities, tr("All entities"),
                                     ":/images/entities_viewer.png", QVariant());
    m_pItemAllEntities->setExpanded(true);
    for (int k = 0; k < entityCount; ++k) {
        insertEntityToTree(entities->getByPosition(k));
        emit onLoading(k + 1, total);
    }
    m_pItemAllEnums = newTreeNode(m_pItemProject, node_all_enums, tr("All enumerations"),
                                  ":/images/all_enums.png", QVariant());
    m_pItemAllEnums->setExpanded(true);
    for (int j = 0; j < enumCount; ++j) {
        insertEnumerationToTree(enums->getByPosition(j));
        emit onLoading(entityCount + j + 1, total);
    }
    m_pItemAllComments = newTreeNode(m_pItemProject, node_all_comments, tr("All comments"),
                                     ":/images/all_comments.png", QVariant());
    m_pItemAllComments->setExpanded(true);
    for (int m = 0; m < commentCount; ++m) {
        insertCommentToTree(comments->getByPosition(m));
        emit onLoading(entityCount + enumCount + m + 1, total);
    }
    // The insert methods only append nodes and leave the group texts alone, so the counts are
    // worked out once here instead of after each element.
    updateTreeViewCount();
    tree->setUpdatesEnabled(true);
}

// Makes the node and its property children but neither sorts nor recounts: callers follow it with
// updateTreeViewCount. The namespace node is made on demand, so the entity's place depends only on
// its current namespace.
QTreeWidgetItem *project_tree::insertEntityToTree(model::entity_ptr entity)
{
    if (!entity || !m_pItemAllEntities)
        return nullptr;
    QTreeWidgetItem *parent = getEntityNamespaceItem(entity->getNamespace());
    // The node gets its children before it joins the tree, which then hears
    // of one new row instead of one per child and per text or picture.
    QTreeWidgetItem *item = newTreeNode(nullptr, node_entity, entity->getName(),
                                        ":/images/entity.png", QVariant::fromValue(entity));
    item->setToolTip(0, entity_item::buildToolTip(entity));

    const model::property_ptr key = entity->getPropertyId(true);
    if (key)
        newPropertyNode(item, key->getName() + QStringLiteral(" : ") + key->getTypeDesc(),
                        ":/images/property_id.png", key);
    // Properties with a relationship wait here so that their nodes come after the plain ones. The
    // children end up as key first, then plain properties, then relationships, and later sorting
    // does not reach down to this level.
    QList<model::property_ptr> withRelationship;
    const model::list_of_property_ptr properties = entity->getListOfProperty(true, true, false);
    for (long i = 0; properties && i < properties->count(); ++i) {
        // The key already has its node above, so it is skipped here by id, as are null entries and
        // properties whose TVL_DUMMY_COLUMN metadata is true.
        const model::property_ptr property = properties->getByPosition(i);
        if (!property || property->getMetaData(QStringLiteral("TVL_DUMMY_COLUMN")).toBool()
            || (key && property->getId() == key->getId()))
            continue;
        if (property->hasRelationship())
            withRelationship.append(property);
        else
            newPropertyNode(item,
                            property->getName() + QStringLiteral(" : ") + property->getTypeDesc(),
                            ":/images/property.png", property);
    }
    for (const model::property_ptr &property : withRelationship)
        if (const model::relationship_ptr relation = property->getRelation())
            newPropertyNode(item, relationshipNodeText(property, relation),
                            ":/images/relationship.png", property);
    if (parent)
        parent->addChild(item);
    applyFilter(item);
    return item;
}

QTreeWidgetItem *project_tree::insertEnumerationToTree(model::enumeration_ptr enumeration)
{
    if (!enumeration || !m_pItemAllEnums)
        return nullptr;
    QTreeWidgetItem *parent = getEnumNamespaceItem(enumeration->getNamespace());
    // The value nodes below carry this same enumeration, so reading the object of a value node
    // leads to the enumeration it belongs to.
    const QVariant object = QVariant::fromValue(enumeration);
    QTreeWidgetItem *item =
        newTreeNode(parent, node_enumeration, enumeration->getName(), ":/images/enum.png", object);
    item->setToolTip(0, enumeration_item::buildToolTip(enumeration));
    for (long i = 0; i < enumeration->getKeyValueCount(); ++i) {
        // The pair (1, Open) gives a node reading "1 (Open)".
        const std::pair<QString, QString> value = enumeration->getKeyValue(i);
        newTreeNode(item, node_enum_value,
                    value.first + QStringLiteral(" (") + value.second + QStringLiteral(")"),
                    ":/images/enum_value.png", object);
    }
    return item;
}

QTreeWidgetItem *project_tree::insertCommentToTree(model::comment_ptr comment)
{
    if (!comment || !m_pItemAllComments)
        return nullptr;
    QTreeWidgetItem *item = newTreeNode(m_pItemAllComments, node_comment, comment->getTitle(),
                                        ":/images/comment.png", QVariant::fromValue(comment));
    item->setToolTip(0, comment_item::buildToolTip(comment));
    return item;
}

// Finds or makes the namespace node of one group. Entities and enumerations each pass their own
// collection, so a name used by both has one node in each group. A collection must hold only live
// nodes, because its pointers are returned without a check; updateNamespaceGroupCount drops the
// entry when it deletes a node.
QTreeWidgetItem *project_tree::namespaceItem(QTreeWidgetItem *group,
                                             kz::KzCollection<QString, QTreeWidgetItem *> &namespaces,
                                             const QString &name, const QString &kind)
{
    if (!group)
        return nullptr;
    if (namespaces.contains(name))
        return namespaces.getByKey(name);
    // The bare name is stored as the node's object because the visible text later gains a count,
    // as in "sales (3)", and could not be used as the collection's key.
    QTreeWidgetItem *item =
        newTreeNode(group, node_namespace, name, ":/images/namespace.png", QVariant(name));
    item->setData(0, tree_node::namespace_kind_role, kind);
    // Expansion is kept by the view, not by the item, so this works only once the node is in the
    // tree.
    item->setExpanded(true);
    namespaces.insert(name, item);
    return item;
}

QTreeWidgetItem *project_tree::getEntityNamespaceItem(const QString &name)
{
    return namespaceItem(m_pItemAllEntities, m_lstEntityNamespace, name,
                         QStringLiteral("ns_entity"));
}

QTreeWidgetItem *project_tree::getEnumNamespaceItem(const QString &name)
{
    return namespaceItem(m_pItemAllEnums, m_lstEnumNamespace, name,
                         QStringLiteral("ns_enumeration"));
}

// Brings the namespace nodes of a group up to date and returns the number of elements, not
// counting the namespaces themselves. Namespaces with 3, 4 and 0 elements give 7, and the last one
// is removed.
int project_tree::updateNamespaceGroupCount(QTreeWidgetItem *group, bool sortElements,
                                            kz::KzCollection<QString, QTreeWidgetItem *> &namespaces)
{
    int total = 0;
    // Runs from the last child to the first, since taking out child i shifts only the children
    // after it, which have been handled already.
    for (int i = group->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *child = group->child(i);
        if (child->type() != node_namespace) {
            ++total;
            continue;
        }
        const QString name = child->data(0, tree_node::object_role).toString();
        child->setText(0, name + QStringLiteral(" (") + QString::number(child->childCount())
                              + QStringLiteral(")"));
        if (sortElements)
            child->sortChildren(0, Qt::AscendingOrder);
        total += child->childCount();
        // The node and its collection entry must go together. A leftover entry would make
        // namespaceItem hand out a deleted node for the next element of that name.
        if (child->childCount() == 0) {
            delete group->takeChild(i);
            namespaces.removeByKey(name);
        }
    }
    // Sorted even when sortElements is false: a namespace node made by an insert or an update is
    // appended last and has no other step that puts it in order.
    group->sortChildren(0, Qt::AscendingOrder);
    return total;
}

// Pass false for sortElements when the elements are already in order; namespace nodes are still
// sorted and emptied ones removed. Since that can delete namespace nodes, don't keep pointers to
// them across this call.
void project_tree::updateTreeViewCount(bool sortElements)
{
    const tools::wait_cursor waiting;
    if (m_pItemAllEntities)
        m_pItemAllEntities->setText(
            0, tr("All entities") + QStringLiteral(" (")
                   + QString::number(updateNamespaceGroupCount(m_pItemAllEntities, sortElements, m_lstEntityNamespace))
                   + QStringLiteral(")"));
    if (m_pItemAllEnums)
        m_pItemAllEnums->setText(
            0, tr("All enumerations") + QStringLiteral(" (")
                   + QString::number(updateNamespaceGroupCount(m_pItemAllEnums, sortElements, m_lstEnumNamespace))
                   + QStringLiteral(")"));
    if (m_pItemAllComments) {
        if (sortElements)
            m_pItemAllComments->sortChildren(0, Qt::AscendingOrder);
        m_pItemAllComments->setText(0, tr("All comments") + QStringLiteral(" (")
                                           + QString::number(m_pItemAllComments->childCount())
                                           + QStringLiteral(")"));
    }
}

// Moves a node just appended to its place among its siblings, which must already be in order for
// the binary search to hold. A null node, one without a parent or one that is not the last child
// is left where it is.
void project_tree::moveToSortedPlace(QTreeWidgetItem *item) const
{
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    const int last = parent ? parent->childCount() - 1 : -1;
    if (last < 0 || parent->child(last) != item)
        return;
    // After every sibling that does not sort after it, as a stable sort
    // of the siblings in order with the new node last would leave it.
    int low = 0;
    int high = last;
    // Finds the first sibling that sorts after the item. With a, c, e and a new c at index 3,
    // middle 1 is not greater, so low becomes 2; middle 2 is e, so high becomes 2. The result is
    // a, c, c, e with the new node second among equals.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (*item < *parent->child(middle))
            high = middle;
        else
            low = middle + 1;
    }
    if (low == last)
        return;
    // The view forgets the hidden state of a row that is taken out, so it is read before the move
    // and set again after it. Expansion is lost in the same way and is left to the caller.
    const bool hidden = item->isHidden();
    // Taking the last child shifts no sibling, so the index found above still holds for the
    // insert.
    parent->insertChild(low, parent->takeChild(last));
    item->setHidden(hidden);
}

// Deletes the node with its children, so pointers to any of them are dead afterwards. Null and
// top-level nodes are refused. The result tells the caller whether counts need updating, which is
// not done here.
bool project_tree::removeTreeItem(QTreeWidgetItem *item)
{
    if (!item || !item->parent())
        return false;
    delete item->parent()->takeChild(item->parent()->indexOfChild(item));
    return true;
}

namespace {

// The insert, update and delete work shared by the three element kinds.
template <class T>
QTreeWidgetItem *insertTreeElement(project_tree &tree, const std::shared_ptr<T> &object,
                                   QTreeWidgetItem *(project_tree::*insert)(std::shared_ptr<T>),
                                   QTreeWidget *widget)
{
    // An id of 0 is turned away here as in the update, delete and object lookup methods, so it
    // never names an element in the tree.
    if (!object || object->getId() == 0)
        return nullptr;
    QTreeWidgetItem *item = (tree.*insert)(object);
    if (item)
        widget->setCurrentItem(item);
    tree.updateTreeViewCount();
    return item;
}

// The updated element's node is made again and put in its place among the
// others, which stay in order: only the counts are brought up to date.
template <class T>
QTreeWidgetItem *updateTreeElement(project_tree &tree, const std::shared_ptr<T> &object,
                                   QTreeWidgetItem *(project_tree::*lookup)(long) const,
                                   QTreeWidgetItem *(project_tree::*insert)(std::shared_ptr<T>),
                                   QTreeWidget *widget)
{
    if (!object || object->getId() == 0)
        return nullptr;
    // Looked up by id, not by pointer, so the signal may bring another object for the same
    // element. An element without a node is not inserted by an update.
    QTreeWidgetItem *old = (tree.*lookup)(object->getId());
    if (!old || !old->parent())
        return nullptr;
    const bool expanded = old->isExpanded();
    // The old node goes first, but its namespace node stays even if now empty, because nothing is
    // recounted until the end. An only element updated in the same namespace thus returns to the
    // same namespace node, and one that changed namespace leaves an empty node for
    // updateTreeViewCount to remove.
    delete old->parent()->takeChild(old->parent()->indexOfChild(old));
    QTreeWidgetItem *item = (tree.*insert)(object);
    // Must come before setCurrentItem, since moving the node takes it out of the tree for a moment
    // and would lose it as the current item.
    tree.moveToSortedPlace(item);
    if (item)
        widget->setCurrentItem(item);
    tree.updateTreeViewCount(false);
    // Done last, as the move above would drop the expansion again.
    if (item)
        item->setExpanded(expanded);
    return item;
}

} // namespace

// The _Impl methods do the work and return the new node, or null when nothing was made. They
// neither look at the batch nor set m_bInEvent; the slots do that before calling them.
QTreeWidgetItem *project_tree::doInsertEntity_Impl(model::entity_ptr entity)
{
    return insertTreeElement(*this, entity, &project_tree::insertEntityToTree, m_ui.m_tvProject);
}

QTreeWidgetItem *project_tree::doUpdateEntity_Impl(model::entity_ptr entity)
{
    return updateTreeElement(*this, entity, &project_tree::getEntityItemById, &project_tree::insertEntityToTree,
                             m_ui.m_tvProject);
}

QTreeWidgetItem *project_tree::doInsertEnumeration_Impl(model::enumeration_ptr enumeration)
{
    return insertTreeElement(*this, enumeration, &project_tree::insertEnumerationToTree,
                             m_ui.m_tvProject);
}

QTreeWidgetItem *project_tree::doUpdateEnumeration_Impl(model::enumeration_ptr enumeration)
{
    return updateTreeElement(*this, enumeration, &project_tree::getEnumerationItemById, &project_tree::insertEnumerationToTree,
                             m_ui.m_tvProject);
}

QTreeWidgetItem *project_tree::doInsertComment_Impl(model::comment_ptr comment)
{
    return insertTreeElement(*this, comment, &project_tree::insertCommentToTree, m_ui.m_tvProject);
}

QTreeWidgetItem *project_tree::doUpdateComment_Impl(model::comment_ptr comment)
{
    return updateTreeElement(*this, comment, &project_tree::getCommentItemById, &project_tree::insertCommentToTree,
                             m_ui.m_tvProject);
}

void project_tree::doInsertEntity(model::entity_ptr entity)
{
    // In a batch the signal is only stored, with true for an insert. applyModelBatch builds from
    // the last object stored for an id, and the flag lets it make a node where there was none. An
    // insert and then an update of one new entity give a single node from the update's object.
    if (m_iModelBatchDepth > 0) {
        if (entity && entity->getId() != 0)
            m_lstModelBatchEntities.append(std::make_pair(entity, true));
        return;
    }
    // The guard needs a name to live until the slot returns, so that it spans the selection change
    // made by setCurrentItem.
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    doInsertEntity_Impl(entity);
}

void project_tree::doUpdateEntity(model::entity_ptr entity)
{
    if (m_iModelBatchDepth > 0) {
        // Stored with false: if no insert of the same id is in the batch and the entity has no
        // node, applyModelBatch skips it.
        if (entity && entity->getId() != 0)
            m_lstModelBatchEntities.append(std::make_pair(entity, false));
        return;
    }
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    doUpdateEntity_Impl(entity);
}

void project_tree::doDeleteEntity(model::entity_ptr entity)
{
    // Held signals are applied first, even inside a batch. Otherwise an insert stored before this
    // delete would bring the entity's node back when the batch ends. The depth is unchanged, so
    // later signals are held again.
    applyModelBatch();
    if (entity && entity->getId() != 0 && removeTreeItem(getEntityItemById(entity->getId())))
        updateTreeViewCount();
}

void project_tree::doInsertEnumeration(model::enumeration_ptr enumeration)
{
    // Enumeration signals are not held by a batch and change the tree at once; the same goes for
    // comments.
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    doInsertEnumeration_Impl(enumeration);
}

void project_tree::doUpdateEnumeration(model::enumeration_ptr enumeration)
{
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    doUpdateEnumeration_Impl(enumeration);
}

void project_tree::doDeleteEnumeration(model::enumeration_ptr enumeration)
{
    // The recount runs only if a node was really removed. The lookup may return null, which
    // removeTreeItem answers with false.
    if (enumeration && enumeration->getId() != 0
        && removeTreeItem(getEnumerationItemById(enumeration->getId())))
        updateTreeViewCount();
}

void project_tree::doInsertComment(model::comment_ptr comment)
{
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    doInsertComment_Impl(comment);
}

void project_tree::doUpdateComment(model::comment_ptr comment)
{
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    doUpdateComment_Impl(comment);
}

void project_tree::doDeleteComment(model::comment_ptr comment)
{
    if (comment && comment->getId() != 0 && removeTreeItem(getCommentItemById(comment->getId())))
        updateTreeViewCount();
}

QTreeWidgetItem *project_tree::getEntityItemById(long id) const
{
    // Walks the nodes on each call, so the cost grows with the size of the project. Callers with
    // many ids do better with one map, as applyModelBatch does.
    return findTreeItemById<model::entity>(m_pItemAllEntities, id, true);
}

QTreeWidgetItem *project_tree::getEnumerationItemById(long id) const
{
    return findTreeItemById<model::enumeration>(m_pItemAllEnums, id, true);
}

QTreeWidgetItem *project_tree::getCommentItemById(long id) const
{
    // Comment nodes sit directly under their group, with no namespace level to search.
    return findTreeItemById<model::comment>(m_pItemAllComments, id, false);
}

model::entity_ptr project_tree::getEntityById(long id) const
{
    // Returns the object held by the node, which is the one from the last insert or update applied
    // to the tree. An entity whose signal is still held by a batch is not found yet, or is found
    // with its earlier object.
    return id == 0 ? nullptr : tree_node::object<model::entity>(getEntityItemById(id));
}

model::enumeration_ptr project_tree::getEnumerationById(long id) const
{
    return id == 0 ? nullptr : tree_node::object<model::enumeration>(getEnumerationItemById(id));
}

model::comment_ptr project_tree::getCommentById(long id) const
{
    return id == 0 ? nullptr : tree_node::object<model::comment>(getCommentItemById(id));
}

} // namespace view
