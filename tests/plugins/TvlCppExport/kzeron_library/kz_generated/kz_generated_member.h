#pragma once

// What a generated registration body holds of a declared member or relation
// ("pData", "pRelation") and sets on it. The column name, the column type
// and the format go to the mapping layer's member; the description, the
// property bag, the SQL alias and the index, unique and serialize flags have
// no place in the mapping layer: they are kept here, for reading back, and
// change no statement. A handle of a member that was not declared (its key
// taken, or a private-implementation member) holds no member and forwards
// nothing.

#include "kzeron/jz_data_member.h"
#include "kzeron/jz_sql_relation.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

namespace kz {

class JzDataMember_Generated
{
public:
    explicit JzDataMember_Generated(JzDataMember *member) : m_member(member) {}

    JzDataMember *getMember() const { return m_member; }

    void setName(const QString &name)
    {
        if (m_member)
            m_member->setName(name);
    }
    void setSqlType(const QString &sqlType)
    {
        if (m_member)
            m_member->setSqlType(sqlType);
    }
    void setFormat(const QString &format)
    {
        if (m_member)
            m_member->setFormat(format);
    }

    const QString &getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    const QMap<QString, QVariant> &getPropertyBag() const { return m_propertyBag; }
    void setPropertyBag(const QString &key, const QVariant &value) { m_propertyBag.insert(key, value); }
    const QString &getSqlAlias() const { return m_sqlAlias; }
    void setSqlAlias(const QString &alias) { m_sqlAlias = alias; }
    bool getIsIndex() const { return m_isIndex; }
    void setIsIndex(bool isIndex) { m_isIndex = isIndex; }
    bool getIsUnique() const { return m_isUnique; }
    void setIsUnique(bool isUnique) { m_isUnique = isUnique; }
    bool getSerialize() const { return m_serialize; }
    void setSerialize(bool serialize) { m_serialize = serialize; }

private:
    JzDataMember *m_member;
    QString m_description;
    QMap<QString, QVariant> m_propertyBag;
    QString m_sqlAlias;
    bool m_isIndex = false;
    bool m_isUnique = false;
    bool m_serialize = true;
};

class JzSqlRelation_Generated
{
public:
    explicit JzSqlRelation_Generated(JzSqlRelation *relation)
        : m_relation(relation), m_member(relation ? relation->getDataMember() : nullptr)
    {
    }

    JzSqlRelation *getRelation() const { return m_relation; }
    JzDataMember_Generated *getDataMember() { return &m_member; }

    const QMap<QString, QVariant> &getPropertyBag() const { return m_propertyBag; }
    void setPropertyBag(const QString &key, const QVariant &value) { m_propertyBag.insert(key, value); }

private:
    JzSqlRelation *m_relation;
    JzDataMember_Generated m_member;
    QMap<QString, QVariant> m_propertyBag;
};

} // namespace kz
