#pragma once

#include "ui_wnd_project_tree.h"

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QSqlError>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <utility>

class QDataStream;
class QTreeWidgetItem;

namespace view {

// The project explorer: the open project as a tree of namespaces, entities
// with their properties and relationships, enumerations with their values and
// comments, with a combo of recent projects, filters and expand and collapse
// buttons. It only shows: what the user does goes out as signals. Its
// expanded nodes and scroll positions are the single row (id 1) of
// "t_view_project_tree" in the project file.
class project_tree : public QWidget
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::project_tree>>(
        kz::KzClass<view::project_tree> &descriptor);

public:
    typedef QHash<QString, bool> type_expanded_state;
    typedef kz::KzCollection<long, model::project_ptr> type_list_of_projects;

    // Item types of the nodes.
    enum node_type {
        node_project = 1,
        node_all_entities = 2,
        node_entity = 3,
        node_property = 4,
        node_all_enums = 5,
        node_enumeration = 6,
        node_enum_value = 7,
        node_namespace = 8,
        node_all_comments = 9,
        node_comment = 10
    };

    explicit project_tree(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~project_tree() override;

    // Second construction step, once the main window exists.
    void init();

    void setListOfProjects(std::shared_ptr<type_list_of_projects> list, model::project_ptr current);
    // Empties the tree; the filter texts stay when `keepFilter`.
    void clearTreeView(bool keepFilter = false);

    QTreeWidgetItem *insertEntityToTree(model::entity_ptr entity);
    QTreeWidgetItem *insertEnumerationToTree(model::enumeration_ptr enumeration);
    QTreeWidgetItem *insertCommentToTree(model::comment_ptr comment);
    QTreeWidgetItem *getEntityNamespaceItem(const QString &name);
    QTreeWidgetItem *getEnumNamespaceItem(const QString &name);
    QTreeWidgetItem *doInsertEntity_Impl(model::entity_ptr entity);
    QTreeWidgetItem *doUpdateEntity_Impl(model::entity_ptr entity);
    QTreeWidgetItem *doInsertEnumeration_Impl(model::enumeration_ptr enumeration);
    QTreeWidgetItem *doUpdateEnumeration_Impl(model::enumeration_ptr enumeration);
    QTreeWidgetItem *doInsertComment_Impl(model::comment_ptr comment);
    QTreeWidgetItem *doUpdateComment_Impl(model::comment_ptr comment);
    QTreeWidgetItem *doSelectEntity_Impl(model::entity_ptr entity);
    QTreeWidgetItem *doSelectEnumeration_Impl(model::enumeration_ptr enumeration);
    QTreeWidgetItem *doSelectComment_Impl(model::comment_ptr comment);
    // Recounts, relabels and sorts the groups and namespaces, and removes
    // empty namespaces.
    // `sortElements` false: the elements under each namespace and the
    // comments are in order already (an updated element was put in its place).
    void updateTreeViewCount(bool sortElements = true);
    // Moves a node that was just added last among its siblings to its place
    // in their order, as sorting them would put it.
    void moveToSortedPlace(QTreeWidgetItem *item) const;
    // The entity inserts and updates between begin and end (a plug-in run)
    // reach the tree at the end: each entity's node built once from its
    // last object, made current in the order of the entities' last
    // signals, then one recount and sort. A deletion or selection of an
    // entity in the batch, and the end, apply them first. Pairs nest.
    void beginModelBatch();
    void endModelBatch();

    QTreeWidgetItem *getEntityItemById(long id) const;
    QTreeWidgetItem *getEnumerationItemById(long id) const;
    QTreeWidgetItem *getCommentItemById(long id) const;
    model::entity_ptr getEntityById(long id) const;
    model::enumeration_ptr getEnumerationById(long id) const;
    model::comment_ptr getCommentById(long id) const;

    // The node's key in the saved state: its type, and for an entity or an
    // enumeration its id, for a namespace its group's type and its text.
    static QString getTreeWidgetItemKey(QTreeWidgetItem *item);
    // The entity node after `item` (the first one for null), namespace by
    // namespace in display order; null after the last.
    QTreeWidgetItem *getNextEntityItem(QTreeWidgetItem *item, int &index);
    // Hides the entity node unless the filter texts let it be shown.
    void applyFilter(QTreeWidgetItem *item) const;
    // Every node with children in the subtree.
    static void expandItem(QTreeWidgetItem *item);
    static void collapseItem(QTreeWidgetItem *item);

    // Writes the expanded nodes and the scroll positions in the project file;
    // a refused write is shown and returned.
    [[nodiscard]] QSqlError saveState();
    // Applies the saved state, when the project file holds one.
    [[nodiscard]] QSqlError restoreState();

    long getId() const { return id; }
    int getPosScrollX() const { return pos_scroll_x; }
    int getPosScrollY() const { return pos_scroll_y; }
    type_expanded_state getExpandedState() const { return lst_expanded_state; }

signals:
    void onNewProject();
    void onOpenProject();
    void onLoadProject(model::project_ptr project);
    void onShowCtxMnuProject(model::project_ptr project);
    void onLoading(int iCurrent, int iTotal);
    void onSelectEntity(model::entity_ptr entity);
    void onShowCtxMnuEntity(model::entity_ptr entity);
    void onSelectListOfEntities(QList<model::entity_ptr> lst);
    void onSelectProperty(model::property_ptr property);
    void onShowCtxMnuProperty(model::property_ptr property);
    void onSelectEnumeration(model::enumeration_ptr enumeration);
    void onShowCtxMnuEnumeration(model::enumeration_ptr enumeration);
    void onSelectListOfEnums(QList<model::enumeration_ptr> lst);
    void onSelectComment(model::comment_ptr comment);
    void onShowCtxMnuComment(model::comment_ptr comment);
    void onSelectListOfComments(QList<model::comment_ptr> lst);
    void onShowCtxMnuNamespace(const QString &sNamespace);

public slots:
    void doLoadProject(model::project_ptr project);
    void doCboListOfProjectsChange(int index);
    void doTvShowContextMenu(const QPoint &pt);
    void doTvItemSelectionChanged();
    void doFilterTextChanged(const QString &text);
    void doTimerFilterEntity();
    void doInsertEntity(model::entity_ptr entity);
    void doUpdateEntity(model::entity_ptr entity);
    void doDeleteEntity(model::entity_ptr entity);
    void doSelectEntity(model::entity_ptr entity);
    void doInsertProperty(model::property_ptr) {}
    void doUpdateProperty(model::property_ptr) {}
    void doDeleteProperty(model::property_ptr) {}
    void doSelectProperty(model::property_ptr property);
    void doInsertEnumeration(model::enumeration_ptr enumeration);
    void doUpdateEnumeration(model::enumeration_ptr enumeration);
    void doDeleteEnumeration(model::enumeration_ptr enumeration);
    void doSelectEnumeration(model::enumeration_ptr enumeration);
    void doInsertComment(model::comment_ptr comment);
    void doUpdateComment(model::comment_ptr comment);
    void doDeleteComment(model::comment_ptr comment);
    void doSelectComment(model::comment_ptr comment);
    void doExpandAll();
    void doExpandEntity();
    void doExpandEnum();
    void doCollapseAll();
    void doCollapseEntity();
    void doCollapseEnum();

private:
    // The group's namespace node for the text, made on first use.
    QTreeWidgetItem *namespaceItem(QTreeWidgetItem *group,
                                   kz::KzCollection<QString, QTreeWidgetItem *> &namespaces,
                                   const QString &name, const QString &kind);
    // Relabels and sorts one group of namespaces; its element count.
    int updateNamespaceGroupCount(QTreeWidgetItem *group, bool sortElements,
                                  kz::KzCollection<QString, QTreeWidgetItem *> &namespaces);
    // Takes the node out of its parent and deletes it; false when it has none.
    static bool removeTreeItem(QTreeWidgetItem *item);
    // Selects the node, clearing the selection first unless a selection of
    // the explorer's own is being dispatched; with no node only deselects
    // the nodes of these kinds (no comment takes no entity away).
    void selectTreeItem(QTreeWidgetItem *item, bool known, const QList<int> &kinds);
    void saveStateListExpanded(QTreeWidgetItem *item);
    void restoreStateListExpanded(QTreeWidgetItem *item);
    // Expands or collapses below `below` with the tree's updates off.
    void expandOrCollapse(QTreeWidgetItem *below, bool expand);
    // Applies the entity inserts and updates held by the batch so far.
    void applyModelBatch();

    Ui_wnd_project_tree m_ui;
    long id = 1;
    std::shared_ptr<type_list_of_projects> m_pListOfProjects;
    model::project_ptr m_pProject;
    QTreeWidgetItem *m_pItemProject = nullptr;
    QTreeWidgetItem *m_pItemAllEntities = nullptr;
    QTreeWidgetItem *m_pItemAllEnums = nullptr;
    QTreeWidgetItem *m_pItemAllComments = nullptr;
    kz::KzCollection<QString, QTreeWidgetItem *> m_lstEntityNamespace;
    kz::KzCollection<QString, QTreeWidgetItem *> m_lstEnumNamespace;
    bool m_bSelectInProgress = false;
    bool m_bInEvent = false;
    QTimer m_timerFilter;
    bool m_bInEventCbo = false;
    type_expanded_state lst_expanded_state;
    int pos_scroll_x = 0;
    int pos_scroll_y = 0;
    int m_iModelBatchDepth = 0;
    // The batch's entity signals in order, true for an insert.
    QList<std::pair<model::entity_ptr, bool>> m_lstModelBatchEntities;
};

QDataStream &operator<<(QDataStream &stream, const project_tree &object);
QDataStream &operator>>(QDataStream &stream, project_tree &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::project_tree, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_ARCHIVE(view::project_tree)
