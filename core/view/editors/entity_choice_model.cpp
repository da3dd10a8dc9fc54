#include "core/view/editors/entity_choice_model.h"

#include "core/model/project/entity.h"

namespace view {

entity_choice_model::entity_choice_model(QObject *parent) : QAbstractListModel(parent) {}

bool entity_choice_model::setEntities(std::vector<model::entity_ptr> entities)
{
    if (m_bHasRows && entities == m_entities)
        return false;
    beginResetModel();
    m_entities = std::move(entities);
    m_bHasRows = true;
    endResetModel();
    return true;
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
        return QVariant::fromValue(entity);
    default:
        return QVariant();
    }
}

} // namespace view
