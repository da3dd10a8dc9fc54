// The explorer's saved state: node keys, and the expanded nodes and scroll
// positions written to and read from the project file.
#include "core/view/project_tree/project_tree.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/tools/prompter.h"
#include "core/view/project_tree/project_tree_nodes.h"

#include <QScrollBar>

namespace view {

// Builds the key under which a node's expanded state is stored. With T as the type number, entity
// 12 gives "T|12", and a namespace gives "T|parent type|text". Ids are used because they survive a
// rename and a rebuild of the tree.
QString project_tree::getTreeWidgetItemKey(QTreeWidgetItem *item)
{
    if (!item)
        return QString();
    const QString type = QString::number(item->type());
    if (item->type() == node_entity) {
        const model::entity_ptr entity = tree_node::object<model::entity>(item);
        return entity ? type + QStringLiteral("|") + QString::number(entity->getId()) : type;
    }
    if (item->type() == node_enumeration) {
        const model::enumeration_ptr enumeration = tree_node::object<model::enumeration>(item);
        return enumeration ? type + QStringLiteral("|") + QString::number(enumeration->getId()) : type;
    }
    // The parent's type keeps apart two namespaces of the same name below different groups.
    if (item->type() == node_namespace && item->parent())
        return type + QStringLiteral("|") + QString::number(item->parent()->type())
               + QStringLiteral("|") + item->data(0, tree_node::object_role).toString();
    // Other kinds are known by their type alone, so nodes of one such type share a single entry
    // and the last one saved counts.
    return type;
}

// Nodes without children are left out, as they have nothing to expand.
void project_tree::saveStateListExpanded(QTreeWidgetItem *item)
{
    if (!item || item->childCount() == 0)
        return;
    lst_expanded_state.insert(getTreeWidgetItemKey(item), item->isExpanded());
    for (int i = 0; i < item->childCount(); ++i)
        saveStateListExpanded(item->child(i));
}

void project_tree::restoreStateListExpanded(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // A node without a saved entry, for example one added since, keeps its present state.
    const auto found = lst_expanded_state.constFind(getTreeWidgetItemKey(item));
    if (found != lst_expanded_state.cend())
        item->setExpanded(found.value());
    for (int i = 0; i < item->childCount(); ++i)
        restoreStateListExpanded(item->child(i));
}

QSqlError project_tree::saveState()
{
    if (!m_pItemProject)
        return QSqlError();
    // Drops entries of nodes that have since left the tree, which would otherwise be saved again.
    lst_expanded_state.clear();
    saveStateListExpanded(m_pItemProject);
    const QScrollBar *horizontal = m_ui.m_tvProject->horizontalScrollBar();
    const QScrollBar *vertical = m_ui.m_tvProject->verticalScrollBar();
    pos_scroll_x = horizontal ? horizontal->value() : 0;
    pos_scroll_y = vertical ? vertical->value() : 0;
    // The explorer itself is the stored record, so the expanded states and scroll positions must
    // be filled in before this call.
    const QSqlError error = kz::dao::save(*this);
    if (error.isValid())
        tools::prompter::current().critical(
            this, QStringLiteral("Tavrelo"),
            tr("An error occurred saving the treeview state :\n") + error.text());
    return error;
}

QSqlError project_tree::restoreState()
{
    // A project without a saved state is no error; the tree stays as it is.
    if (!kz::dao::exist(*this).getValue())
        return QSqlError();
    const QSqlError error = kz::dao::fetch_by_id(*this);
    if (error.isValid()) {
        tools::prompter::current().critical(
            this, QStringLiteral("Tavrelo"),
            tr("An error occurred loading the treeview state :\n") + error.text());
        return error;
    }
    QTreeWidget *tree = m_ui.m_tvProject;
    tree->setUpdatesEnabled(false);
    // Expanding comes before scrolling: a scroll bar cuts a value down to its current range, and
    // that range depends on which nodes are open.
    restoreStateListExpanded(m_pItemProject);
    if (QScrollBar *horizontal = tree->horizontalScrollBar())
        horizontal->setValue(pos_scroll_x);
    if (QScrollBar *vertical = tree->verticalScrollBar())
        vertical->setValue(pos_scroll_y);
    tree->setUpdatesEnabled(true);
    return QSqlError();
}

} // namespace view
