/*
 * Serves a chooser with entities held by pointer, shifted down by one row to make room for the
 * empty first row. setEntities first walks the incoming list against the rows held and resets the
 * model only on a difference. m_bHasRows tells a model that was filled with no entities (one empty
 * row) from a cleared one (no rows).
 */
#include "core/view/editors/entity_choice_model.h"

#include "core/model/project/entity.h"

namespace view {

entity_choice_model::entity_choice_model(QObject *parent) : QAbstractListModel(parent) {}

namespace {

// Calls `take` with each entity of the list in its order, but the one of id
// `leftOutId` and null ones, while it answers true.
template <class Take>
void forEachShown(const model::list_of_entity_ptr &entities, long leftOutId, Take take)
{
    for (long index = 0; entities && index < entities->count(); ++index) {
        const model::entity_ptr &entity = entities->getByPosition(index);
        if (entity && entity->getId() != leftOutId && !take(entity))
            return;
    }
}

} // namespace

bool entity_choice_model::setEntities(const model::list_of_entity_ptr &entities, long leftOutId)
{
    // Pointers are compared, so an entity read anew under the same id counts as changed. With A
    // and B held, the list A, B, C fails at C, where shown is 2, and the list A ends with shown at
    // 1 instead of 2; both lead to a refill.
    if (m_bHasRows) {
        size_t shown = 0;
        bool bSame = true;
        forEachShown(entities, leftOutId, [this, &shown, &bSame](const model::entity_ptr &entity) {
            bSame = shown < m_entities.size() && m_entities[shown] == entity;
            ++shown;
            return bSame;
        });
        if (bSame && shown == m_entities.size())
            return false;
    }
    std::vector<model::entity_ptr> rows;
    rows.reserve(entities ? static_cast<size_t>(entities->count()) : 0);
    forEachShown(entities, leftOutId, [&rows](const model::entity_ptr &entity) {
        rows.push_back(entity);
        return true;
    });
    beginResetModel();
    m_entities = std::move(rows);
    m_bHasRows = true;
    endResetModel();
    return true;
}

int entity_choice_model::rowOf(long id) const
{
    int row = -1;
    // Position 0 is row 1, after the empty row. That row is not searched, so an id without a match
    // gives -1 and not 0.
    for (size_t position = 0; m_bHasRows && position < m_entities.size(); ++position)
        if (m_entities[position]->getId() == id)
            row = static_cast<int>(position) + 1;
    return row;
}

void entity_choice_model::clear()
{
    beginResetModel();
    m_entities.clear();
    m_bHasRows = false;
    endResetModel();
}

int entity_choice_model::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent gives 0.
    return parent.isValid() || !m_bHasRows ? 0 : static_cast<int>(m_entities.size()) + 1;
}

QVariant entity_choice_model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const model::entity_ptr entity = index.row() == 0 ? nullptr : m_entities.at(static_cast<size_t>(index.row() - 1));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return entity ? entity->getKey() : QString();
    case Qt::UserRole:
        // The empty row gives a null entity_ptr inside a valid variant.
        return QVariant::fromValue(entity);
    default:
        return QVariant();
    }
}

} // namespace view
