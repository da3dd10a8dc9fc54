#pragma once

#include "kzeron/kzeron_export.h"

#include <QString>

namespace kz {

class JzDataMember;

// A relation between mapped classes, attached to the member that holds it.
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

    JzDataMember *getDataMember() const { return m_pDataMember; }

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
    int m_isSameDataOwner = 0;
    int m_relationType = no_relation;
    QString m_foreignKey;
    QString m_extraTable;
    QString m_foreignKeyOwner;
    QString m_foreignKeyDataType;
};

} // namespace kz
