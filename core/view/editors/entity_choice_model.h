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

    // The empty row, then `entities` in their order. The same entities as
    // before keep the rows (a box on them keeps its state); false then.
    bool setEntities(std::vector<model::entity_ptr> entities);
    // No row at all.
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::vector<model::entity_ptr> m_entities;
    bool m_bHasRows = false;
};

} // namespace view
