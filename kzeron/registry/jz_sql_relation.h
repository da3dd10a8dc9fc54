#pragma once

#include "core/mapping/support/kz_property_bag.h"
#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QMutex>
#include <QSqlError>
#include <QString>
#include <QVariant>

namespace kz {

class JzClass;
class JzDataMember;
class KzSqlRelationParams;

// A relation between mapped classes, attached to the member that holds it.
// Its property bag carries what a generated registration states about it.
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
//
// The eager select list of a relation, which its eager row reader reads in
// the same order (O = the step's first column):
// - many-to-one: the owner's foreign key, the related id, the related members;
// - one-to-many: the child's id, the child's foreign key, the child's members
//   but the foreign-key member;
// - many-to-many and one-to-one: the related id, the related members;
// then, for each, the foreign keys of the related class's many-to-one
// relations that the step admits (addLazyRelation). A relation whose reader
// cannot read (a member it needs is not mapped) selects and joins nothing,
// so that the steps after it keep their columns.
class KZERON_EXPORT JzSqlRelation : public KzPropertyBag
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
    [[nodiscard]] virtual QSqlError onBeforeSave(KzSqlRelationParams &params) const;
    [[nodiscard]] virtual QSqlError onAfterSave(KzSqlRelationParams &params) const;

    JzDataMember *getDataMember() const { return m_pDataMember; }
    // The id member of the related class, of the owner class, or null.
    JzDataMember *getDataId() const { return m_pDataId; }
    JzDataMember *getDataIdOwner() const { return m_pDataIdOwner; }
    // A member of the related class by key, or null.
    JzDataMember *getDataByKey(const QString &key) const;
    // The related class's persisted members that are neither its id nor a
    // relation, in column order, one per call from position 0; null at the end.
    JzDataMember *nextData(long &position) const;
    // The related class's relations in order, one per call; null at the end.
    JzSqlRelation *nextRelation(long &position) const;
    // Whether the statements trace their text.
    bool traceSqlQuery() const;

    // Row reading. False: nothing to read at the params' offset (no row).
    bool verifyOffset(KzSqlRelationParams &params, bool eager) const;
    // Move the params' offset past the relation's columns: the eager group
    // described above, or (lazy) the foreign key on the owner's table.
    void updateOffset_ManyToOne(bool eager, KzSqlRelationParams &params) const;
    void updateOffset_OneToMany(bool eager, KzSqlRelationParams &params) const;
    void updateOffset_ManyToMany(bool eager, KzSqlRelationParams &params) const;
    // The value of column `column` of the current row.
    QVariant getIdFromQuery_ManyToOne(bool eager, KzSqlRelationParams &params, int column,
                                      int nameIndex) const;
    QVariant getIdFromQuery_OneToMany(bool eager, KzSqlRelationParams &params, int column,
                                      int nameIndex) const;
    QVariant getIdFromQuery_ManyToMany(bool eager, KzSqlRelationParams &params, int column,
                                       int nameIndex) const;
    // Whether the eager step reads the foreign key of `relation` (a relation
    // of the related class) from its row: a many-to-one relation that is not
    // requested below the step and does not hold this one-to-many's foreign key.
    bool addLazyRelation(KzSqlRelationParams &params, const JzSqlRelation *relation) const;
    // Whether the eager reader of this kind can read: the members it needs
    // are mapped.
    bool isReadable() const;
    // The foreign-key member of a one-to-many relation in the related class.
    JzDataMember *getDataForeignKey() const { return m_pForeignKeyMember; }
    // Column counts: the relation member (the foreign key on the owner's
    // table), the related id, a related member by its nextData position.
    int getMemberColumns() const;
    int getIdColumns() const { return m_idColumns; }
    int getForeignKeyColumns() const { return m_foreignKeyColumns; }
    int getDataColumns(long position) const { return m_dataCounts.value(position); }

    // Fragment builders, by the conventions above.
    void createTable_ManyToOne(KzSqlRelationParams &params) const;
    void lazySelect_ManyToOne(KzSqlRelationParams &params) const;
    void eagerSelect_ManyToOne(KzSqlRelationParams &params) const;
    void eagerSelect_OneToMany(KzSqlRelationParams &params) const;
    void eagerSelect_ManyToMany(KzSqlRelationParams &params) const;
    void eagerJoin_ManyToOne(KzSqlRelationParams &params) const;
    void eagerJoin_OneToMany(KzSqlRelationParams &params) const;
    void eagerJoin_ManyToMany(KzSqlRelationParams &params) const;
    // One-to-one: the related row of the owner's id.
    void eagerJoin_OneToOne(KzSqlRelationParams &params) const;
    void lazyInsert_ManyToOne(KzSqlRelationParams &params) const;
    void lazyInsert_Values_ManyToOne(KzSqlRelationParams &params) const;
    void lazyUpdate_ManyToOne(KzSqlRelationParams &params) const;
    // The link table of a many-to-many relation: its creation text, the
    // insert of one link row (placeholders named after the key columns), and
    // the removal of the params' owner's rows on the params' database.
    QString createExtraTable_ManyToMany() const;
    QString insertExtraTable_ManyToMany() const;
    [[nodiscard]] QSqlError deleteFromExtraTable_ManyToMany(KzSqlRelationParams &params) const;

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

protected:
    // True until the relation is set up; the set-up holds initMutex().
    bool canInit() const { return !m_initDone; }
    QMutex &initMutex() const { return m_initMutex; }

private:
    // The number of columns of the eager group; `ownKeys` counts the key
    // columns that come before the related members (a one-to-many's
    // foreign-key member is not among them).
    long eagerColumns(KzSqlRelationParams &params, long ownKeys) const;
    long lazyColumns(KzSqlRelationParams &params) const;
    static long keys(const KzSqlRelationParams &params, long columns);
    // The related members and the admitted foreign keys of the eager group.
    void selectRelated(KzSqlRelationParams &params) const;
    // The join of the related table on its id equal to the owner's columns
    // of that member.
    QString joinOnRelatedId(KzSqlRelationParams &params, const JzDataMember *ownerColumns) const;
    static QVariant valueAt(KzSqlRelationParams &params, int column);

    JzDataMember *m_pDataMember;
    JzDataMember *m_pDataId = nullptr;
    JzDataMember *m_pDataIdOwner = nullptr;
    JzDataMember *m_pForeignKeyMember = nullptr;
    QList<JzDataMember *> m_dataMembers;
    QList<int> m_dataCounts;
    QList<JzSqlRelation *> m_relations;
    QList<int> m_relationCounts;
    int m_memberColumns = 0;
    int m_idColumns = 0;
    int m_ownerIdColumns = 0;
    int m_foreignKeyColumns = 0;
    int m_dataColumns = 0;
    bool m_foreignKeyInData = false;
    bool m_initDone = false;
    mutable QMutex m_initMutex;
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
