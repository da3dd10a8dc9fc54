// The explorer's batch of entity signals (a plug-in run): one node per
// entity from its last object, then one recount and sort.
#include "core/view/project_tree/project_tree.h"

#include "core/model/project/entity.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/project_tree/project_tree_nodes.h"

#include <QSet>

namespace view {

namespace {

// The entity nodes under the group and its namespace nodes, by id; the
// first node of an id, as a search by id finds it.
QHash<long, QTreeWidgetItem *> entityNodesById(QTreeWidgetItem *group)
{
    QHash<long, QTreeWidgetItem *> nodes;
    const auto add = [&nodes](QTreeWidgetItem *node) {
        const model::entity_ptr entity = tree_node::object<model::entity>(node);
        if (entity && !nodes.contains(entity->getId()))
            nodes.insert(entity->getId(), node);
    };
    for (int i = 0; group && i < group->childCount(); ++i) {
        QTreeWidgetItem *child = group->child(i);
        if (child->type() != project_tree::node_namespace) {
            add(child);
            continue;
        }
        for (int j = 0; j < child->childCount(); ++j)
            add(child->child(j));
    }
    return nodes;
}

} // namespace

void project_tree::beginModelBatch()
{
    ++m_iModelBatchDepth;
}

void project_tree::endModelBatch()
{
    if (m_iModelBatchDepth > 0 && --m_iModelBatchDepth == 0)
        applyModelBatch();
}

void project_tree::applyModelBatch()
{
    if (m_lstModelBatchEntities.isEmpty())
        return;
    const auto held = std::exchange(m_lstModelBatchEntities, {});
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    QHash<long, qsizetype> lastSignal;
    QSet<long> inserted;
    for (qsizetype i = 0; i < held.count(); ++i) {
        lastSignal.insert(held.at(i).first->getId(), i);
        if (held.at(i).second)
            inserted.insert(held.at(i).first->getId());
    }
    QHash<long, QTreeWidgetItem *> nodes = entityNodesById(m_pItemAllEntities);
    QList<QTreeWidgetItem *> made;
    for (qsizetype i = 0; i < held.count(); ++i) {
        const model::entity_ptr &entity = held.at(i).first;
        const long id = entity->getId();
        QTreeWidgetItem *old = nodes.value(id);
        // An update of an entity without a node changes nothing.
        if (lastSignal.value(id) != i || (!old && !inserted.contains(id)))
            continue;
        const bool expanded = old && old->isExpanded();
        if (old)
            removeTreeItem(old);
        QTreeWidgetItem *item = insertEntityToTree(entity);
        if (!item)
            continue;
        if (old)
            item->setExpanded(expanded);
        nodes.insert(id, item);
        made.append(item);
    }
    for (QTreeWidgetItem *item : std::as_const(made))
        m_ui.m_tvProject->setCurrentItem(item);
    updateTreeViewCount();
}

} // namespace view
