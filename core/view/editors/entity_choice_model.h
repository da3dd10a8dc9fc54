#pragma once

// The rows of a box that chooses an entity: an empty first row for none,
// then the given entities. A row's text is the entity's key, made only when
// the box asks for it (the shown row, the open list, a search), so that
// filling the box with every entity of a large project costs one pointer a
// row. Qt::UserRole holds the row's entity (null for the empty row).

#include "core/model/support/model_fwd.h"

#include <QAbstractListModel>

#include <vector>

namespace view {

class entity_choice_model : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit entity_choice_model(QObject *parent = nullptr);

    // The empty row, then `entities` in their order, leaving out the one of
    // id `leftOutId`. Rows that show those entities already stay (a box on
    // them keeps its state), and no list of them is made; false then.
    bool setEntities(const model::list_of_entity_ptr &entities, long leftOutId);
    // The row of the entity of that id; -1 when no row shows one.
    int rowOf(long id) const;
    // No row at all.
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<model::entity_ptr> m_entities;
    bool m_bHasRows = false;
};

} // namespace view
