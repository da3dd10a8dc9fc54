#pragma once

// The lists that many combo boxes of the editors offer, each built once and
// shared by every box that shows it. The two lists that depend on the open
// project (property types with its enumerations, and its entities) are
// refilled in place on request, so the boxes that show them follow.
// The models live as long as the process; callers must not delete them.

class QStandardItemModel;

namespace tools {

class common_model
{
public:
    static QStandardItemModel *getModelEmpty();
    static QStandardItemModel *getModelIdType();
    // `reset` refills the existing model from the current project.
    static QStandardItemModel *getModelPrimitiveType(bool reset);
    static QStandardItemModel *getModelDecoration();
    static QStandardItemModel *getModelSimpleCollection();
    static QStandardItemModel *getModelKeyValueCollection();
    static QStandardItemModel *getModelAllCollection();
    static QStandardItemModel *getModelAllEntities(bool reset);
    // Brings the entity list in line with the project as a rebuild would,
    // but when its rows already hold the project's entities in order, only
    // the texts of the rows whose key changed are set: the boxes that show
    // the list keep their selection.
    static void refreshModelAllEntities();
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
