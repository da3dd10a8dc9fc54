/*
 * Keeps a statement builder's state and shares finished statements process-wide. A builder looks
 * its key up first; on a miss it generates the text, recording a table alias per relation index,
 * and stores text and aliases under keys. The two are cached separately, so reusing a cached text
 * does not by itself bring back its aliases. Table, id and relations are read from the member
 * registry, which must be set before they give anything.
 */
#include "kzeron/dao/jz_sql_query_builder.h"

#include "kzeron/dao/kz_sql_column_plan.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace kz {
namespace {

// The process-wide statement cache: statements and the table aliases of
// their builds, by key. Entries are only added or replaced.
class StatementCache
{
public:
    static StatementCache &instance()
    {
        static StatementCache cache;
        return cache;
    }

    bool findStatement(const QString &key, QString &sql) const
    {
        // The lock covers the copy into the caller's string as well, since an insert from another
        // thread may rehash the table and invalidate the iterator.
        QMutexLocker locker(&m_mutex);
        const auto found = m_statements.constFind(key);
        if (found == m_statements.constEnd())
            return false;
        sql = found.value();
        return true;
    }

    void insertStatement(const QString &key, const QString &sql)
    {
        QMutexLocker locker(&m_mutex);
        m_statements.insert(key, sql);
    }

    bool findAlias(const QString &key, QStringList &aliases) const
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_aliases.constFind(key);
        if (found == m_aliases.constEnd())
            return false;
        aliases = found.value();
        return true;
    }

    void insertAlias(const QString &key, const QStringList &aliases)
    {
        QMutexLocker locker(&m_mutex);
        m_aliases.insert(key, aliases);
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, QString> m_statements;
    QHash<QString, QStringList> m_aliases;
};

} // namespace

JzSqlQueryBuilder::JzSqlQueryBuilder()
    : m_sqlAlias(std::make_shared<QStringList>()),
      m_columnPlans(std::make_unique<detail::KzSqlColumnPlanCache>())
{
}

JzSqlQueryBuilder::~JzSqlQueryBuilder() = default;

void JzSqlQueryBuilder::init()
{
    m_initDone = true;
}

// Column plans and the relation reader are not carried over. The alias record is shared by
// pointer, so a later reset or restore through either builder changes both.
void JzSqlQueryBuilder::clone(const JzSqlQueryBuilder &other)
{
    m_initDone = other.m_initDone;
    m_pDataMemberX = other.m_pDataMemberX;
    m_softDelete = other.m_softDelete;
    m_pDaoHelper = other.m_pDaoHelper;
    m_currentBuildingSql = other.m_currentBuildingSql;
    m_sqlQuery = other.m_sqlQuery;
    m_hashRelation = other.m_hashRelation;
    m_sqlAlias = other.m_sqlAlias;
}

QString JzSqlQueryBuilder::table() const
{
    const JzClass *descriptor = m_pDataMemberX ? m_pDataMemberX->getClass() : nullptr;
    return descriptor ? descriptor->getName() : QString();
}

JzDataMember *JzSqlQueryBuilder::getDataId() const
{
    return m_pDataMemberX ? m_pDataMemberX->getId_WithDaoStrategy() : nullptr;
}

// Leaves the index one past the member it returns, so the caller passes the same variable again to
// continue. Members without a relation are skipped.
JzSqlRelation *JzSqlQueryBuilder::nextRelation(long &index) const
{
    if (!m_pDataMemberX)
        return nullptr;
    const long count = m_pDataMemberX->count_WithDaoStrategy();
    while (index >= 0 && index < count) {
        const JzDataMember *member = m_pDataMemberX->get_WithDaoStrategy(index++);
        if (member && member->getDao() && member->getSqlRelation()) {
            JzSqlRelation *relation = member->getSqlRelation();
            relation->init();
            return relation;
        }
    }
    return nullptr;
}

void JzSqlQueryBuilder::setSqlQuery(const QString &sql, const QString &key)
{
    m_sqlQuery = sql;
    if (!key.isEmpty())
        StatementCache::instance().insertStatement(key, sql);
}

// A miss or an empty key leaves the builder's present statement untouched.
bool JzSqlQueryBuilder::findSqlQuery(const QString &key)
{
    return !key.isEmpty() && StatementCache::instance().findStatement(key, m_sqlQuery);
}

void JzSqlQueryBuilder::resetSqlAlias()
{
    *m_sqlAlias = QStringList{table()};
}

// With the record {"t_a"}, index 2 and table "t_a" give the alias "t_a_2" and the record {"t_a",
// "", "t_a_2"}. A repeated "s.t" at index 3 becomes "s_t_3".
QString JzSqlQueryBuilder::addSqlAlias(long index, const QString &tableName)
{
    QString alias = tableName;
    if (m_sqlAlias->contains(tableName)) {
        alias = tableName + QLatin1Char('_') + QString::number(index);
        alias.replace(QLatin1Char('.'), QLatin1Char('_'));
    }
    // Relations may be joined with gaps in their indexes; empty entries fill them so that each
    // alias sits at its own index.
    while (m_sqlAlias->count() <= index)
        m_sqlAlias->append(QString());
    (*m_sqlAlias)[index] = alias;
    return alias;
}

void JzSqlQueryBuilder::insertSqlAlias(const QString &key)
{
    if (!key.isEmpty())
        StatementCache::instance().insertAlias(key, *m_sqlAlias);
}

bool JzSqlQueryBuilder::findSqlAlias(const QString &key)
{
    QStringList aliases;
    if (key.isEmpty() || !StatementCache::instance().findAlias(key, aliases))
        return false;
    *m_sqlAlias = aliases;
    return true;
}

bool JzSqlQueryBuilder::verifyColumns(const QList<QString> &columns) const
{
    return detail::KzSqlColumnPlan::listed(m_pDataMemberX, columns).isValid();
}

} // namespace kz
