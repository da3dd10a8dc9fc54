#pragma once

// The lists that many combo boxes of the editors offer, each built once and
// shared by every box that shows it. The two lists that depend on the open
// project (property types with its enumerations, and its entities) are
// refilled in place on request, so the boxes that show them follow.
// The models live as long as the process; callers must not delete them.

#include "core/model/support/model_fwd.h"

#include <QtCore/qnamespace.h>

class QStandardItemModel;

namespace tools {

class common_model
{
public:
    // The role under which a row holds its value (a decoration or collection
    // code, an enumeration, an entity).
    static constexpr int valueRole = Qt::UserRole + 1;

    static QStandardItemModel *getModelEmpty();
    static QStandardItemModel *getModelIdType();
    // `reset` refills the existing model from the current project.
    static QStandardItemModel *getModelPrimitiveType(bool reset);
    static QStandardItemModel *getModelDecoration();
    static QStandardItemModel *getModelSimpleCollection();
    static QStandardItemModel *getModelKeyValueCollection();
    static QStandardItemModel *getModelAllCollection();
    // The empty row, then the current project's entities in its order.
    // `reset` brings the existing model in line with the project row by row:
    // the rows of entities that stay are kept, so that the boxes showing the
    // list keep the entity they show through inserts, deletes and renames.
    static QStandardItemModel *getModelAllEntities(bool reset);
    // After an entity was read again: its row shows its key as it is now.
    // The other rows stay; a list that no longer matches the rows is brought
    // in line whole, as `getModelAllEntities(true)` does.
    static void refreshEntityRow(const model::entity_ptr &entity);
    static QStandardItemModel *getModelDecorationForRelationship();

private:
    static QStandardItemModel *m_pModelEmpty;
    static QStandardItemModel *m_pModelIdType;
    static QStandardItemModel *m_pModelPrimitiveType;
    static QStandardItemModel *m_pModelDecoration;
    static QStandardItemModel *m_pModelSimpleCollection;
    static QStandardItemModel *m_pModelKeyValueCollection;
    static QStandardItemModel *m_pModelAllCollection;
    static QStandardItemModel *m_pModelAllEntities;
    static QStandardItemModel *m_pModelDecorationRelation;
};

} // namespace tools
