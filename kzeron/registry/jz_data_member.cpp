/*
 * Builds a mapped member and keeps what is derived from its name text in step with it. The name
 * starts out as the key; its columns and their placeholders are computed at construction and again
 * in setName, so binding a row splits nothing. The setters of name, format and relation also
 * report a layout change.
 */
#include "kzeron/registry/jz_data_member.h"

#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"
#include "kzeron/registry/kz_sql_name.h"

namespace kz {
namespace {

// Keeps one placeholder per column at the same index; getSqlPlaceHolder and listSqlValues index by
// that pairing.
QList<QString> placeholdersOf(const QList<QString> &columns)
{
    QList<QString> placeholders;
    placeholders.reserve(columns.size());
    for (const QString &column : columns)
        placeholders.append(KzSqlName::placeholder(column));
    return placeholders;
}

} // namespace

QMutex JzDataMember::m_mutex;

// The placeholders are made from m_columnNames, so that field must stay declared before
// m_columnPlaceholders.
JzDataMember::JzDataMember(const QString &key, long version, bool serialize, bool dao,
                           JzDataMember *parentMember)
    : m_key(key),
      m_keyUtf8(key.toUtf8()),
      m_name(key),
      m_columnNames(key.split(QLatin1Char('|'), Qt::SkipEmptyParts)),
      m_columnPlaceholders(placeholdersOf(m_columnNames)),
      m_version(version),
      m_serialize(serialize),
      m_dao(dao),
      m_pParentMember(parentMember)
{
}

JzDataMember::~JzDataMember() = default;

QVariant JzDataMember::toVariant(const void *owner, int index, cvt::context::ctx_type ctx) const
{
    return toVariant(owner, m_format, index, ctx);
}

KzBool JzDataMember::fromVariant(void *owner, const QVariant &value, int index,
                                 cvt::context::ctx_type ctx)
{
    return fromVariant(owner, value, m_format, index, ctx);
}

void JzDataMember::setName(const QString &name)
{
    m_name = name;
    // Empty parts are dropped: "a||b" gives a and b, and an empty name leaves no columns.
    m_columnNames = name.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    m_columnPlaceholders = placeholdersOf(m_columnNames);
    JzDataMemberX::noteLayoutChange();
}

void JzDataMember::setFormat(const QString &format)
{
    m_format = format;
    JzDataMemberX::noteLayoutChange();
}

void JzDataMember::setNotNull(bool notNull, const QString &message)
{
    m_notNull = notNull;
    m_notNullMessage = message;
}

void JzDataMember::setSqlRelation(JzSqlRelation *relation)
{
    // Deletes the relation held before, so pointers obtained earlier from getSqlRelation dangle.
    m_sqlRelation.reset(relation);
    JzDataMemberX::noteLayoutChange();
}

} // namespace kz
