#pragma once

#include "kzeron/kzeron_export.h"

#include <QSqlError>
#include <QString>
#include <QVariant>

namespace kz {

class JzClass;
class JzDataMember;
class KzSqlRelationParams;

// A relation between mapped classes, attached to the member that holds it.
//
// The statement generators and row readers of the core call the virtual slots
// below; each relation kind overrides the ones it takes part in, and the
// defaults take part in nothing. Fragment conventions, so that the pieces of
// all relations join into one statement:
// - select-list, insert-column, insert-value, update-assignment and
//   create-table slots append their entries to the statement text, each
//   entry followed by ", ";
// - join slots append complete join clauses, each beginning with a blank;
// - soft-delete condition slots append conditions, each followed by " AND ".
// The table alias of the step is the params' table alias, the one of the
// owner the params' owner table alias.
class KZERON_EXPORT JzSqlRelation
{
public:
    // Kinds of relation as stored in the relation type.
    enum relation_type {
        no_relation = 0,
        one_to_one = 1,
        one_to_many = 2,
        many_to_one = 3,
        many_to_many = 4
    };

    explicit JzSqlRelation(JzDataMember *member);
    virtual ~JzSqlRelation();

    JzSqlRelation(const JzSqlRelation &) = delete;
    JzSqlRelation &operator=(const JzSqlRelation &) = delete;

    virtual void init();
    virtual QString getDescription() const;
    // The creation text of a table that the relation needs besides the owner's.
    virtual QString createExtraTable() const;
    // Whether joining the relation repeats the owner's row per related object.
    virtual bool getCartesianProduct() const;
    virtual QVariant getIdFromQuery(bool eager, KzSqlRelationParams &params, int offset,
                                    int nameIndex) const;
    virtual void updateOffset(bool eager, KzSqlRelationParams &params) const;
    virtual void createTable(KzSqlRelationParams &params) const;
    virtual void lazySelect(KzSqlRelationParams &params) const;
    virtual void eagerSelect(KzSqlRelationParams &params) const;
    virtual void lazyFrom(KzSqlRelationParams &params) const;
    virtual void eagerFrom(KzSqlRelationParams &params) const;
    virtual void lazyJoin(KzSqlRelationParams &params) const;
    virtual void eagerJoin(KzSqlRelationParams &params) const;
    virtual void lazyWhere(KzSqlRelationParams &params) const;
    virtual void eagerWhere(KzSqlRelationParams &params) const;
    virtual void lazyWhereSoftDelete(KzSqlRelationParams &params) const;
    virtual void eagerWhereSoftDelete(KzSqlRelationParams &params) const;
    virtual void lazyFetch_ResolveInput(KzSqlRelationParams &params) const;
    virtual void eagerFetch_ResolveInput(KzSqlRelationParams &params) const;
    virtual void lazyFetch_ResolveOutput(KzSqlRelationParams &params) const;
    // The related object that the row filled, or null.
    virtual void *eagerFetch_ResolveOutput(KzSqlRelationParams &params) const;
    virtual void lazyInsert(KzSqlRelationParams &params) const;
    virtual void lazyInsert_Values(KzSqlRelationParams &params) const;
    virtual void lazyUpdate(KzSqlRelationParams &params) const;
    virtual void lazyInsert_ResolveInput(KzSqlRelationParams &params) const;
    virtual void lazyUpdate_ResolveInput(KzSqlRelationParams &params) const;
    // Save steps around the owner's statement; an invalid error means success.
    virtual QSqlError onBeforeSave(KzSqlRelationParams &params) const;
    virtual QSqlError onAfterSave(KzSqlRelationParams &params) const;

    JzDataMember *getDataMember() const { return m_pDataMember; }

    // The related class and the owner class, once the relation is set up.
    JzClass *getClass() const { return m_pClass; }
    JzClass *getClassOwner() const { return m_pClassOwner; }
    void setClass(JzClass *related, JzClass *owner);

    int getIsSameDataOwner() const { return m_isSameDataOwner; }
    void setIsSameDataOwner(int same) { m_isSameDataOwner = same; }
    int getRelationType() const { return m_relationType; }
    void setRelationType(int type) { m_relationType = type; }
    QString getForeignKey() const { return m_foreignKey; }
    void setForeignKey(const QString &key) { m_foreignKey = key; }
    QString getExtraTable() const { return m_extraTable; }
    void setExtraTable(const QString &table) { m_extraTable = table; }
    QString getForeignKeyOwner() const { return m_foreignKeyOwner; }
    void setForeignKeyOwner(const QString &key) { m_foreignKeyOwner = key; }
    QString getForeignKeyDataType() const { return m_foreignKeyDataType; }
    void setForeignKeyDataType(const QString &key) { m_foreignKeyDataType = key; }

private:
    JzDataMember *m_pDataMember;
    JzClass *m_pClass = nullptr;
    JzClass *m_pClassOwner = nullptr;
    int m_isSameDataOwner = 0;
    int m_relationType = no_relation;
    QString m_foreignKey;
    QString m_extraTable;
    QString m_foreignKeyOwner;
    QString m_foreignKeyDataType;
};

} // namespace kz
