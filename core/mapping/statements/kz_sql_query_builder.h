#pragma once

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/dao/jz_sql_query_builder.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QList>
#include <QString>
#include <QtDebug>

namespace kz {

class KzSqlRelationLinked;

// The statement builder of mapped class T: takes T's member registry and
// soft-delete description from T's class descriptor, and runs the build frame
// that every operation family shares. The families derive from it, add no
// data and override buildSql only.
template <class T>
class KzSqlQueryBuilder : public JzSqlQueryBuilder
{
public:
    void init() override
    {
        if (isInitDone())
            return;
        setDataMemberX(KzSingleton<KzClass<T>>::getSingleton()->getDataMemberX());
        setSoftDelete(KzSingleton<KzClass<T>>::getSingleton()->getSoftDelete());
        JzSqlQueryBuilder::init();
    }

protected:
    KzSqlQueryBuilder() = default;

    // Whether the relation hash belongs to the cache key.
    enum class key_form { plain, with_relation };

    // Runs the helper's build timer for its lifetime.
    class BuildTimer
    {
    public:
        explicit BuildTimer(const JzSqlQueryBuilder &builder) : m_builder(builder)
        {
            m_builder.timerStartBuild();
        }
        ~BuildTimer() { m_builder.timerStopBuild(); }

        BuildTimer(const BuildTimer &) = delete;
        BuildTimer &operator=(const BuildTimer &) = delete;

    private:
        const JzSqlQueryBuilder &m_builder;
    };

    // The build frame: names are quoted as the helper's connection quotes
    // them; the key is that quoting, the class key, the join hash, the relation
    // hash (relation forms), the ignore-soft-delete hash and the suffix. With
    // no join hash a cached statement serves; otherwise `build` fills the
    // emptied building statement, and what it builds (it returns true) is
    // stored under the key. The relation forms record and restore the table
    // aliases of the build under the same key.
    template <class Build>
    void buildCached(const QString &suffix, key_form form, Build build)
    {
        const BuildTimer timer(*this);
        const KzSqlNameScope names(sqlDriver());
        const bool withRelation = form == key_form::with_relation;
        const QString joinHash = getJoinQueryHash();
        const QString key = KzSqlName::quotingKey() + KzSingleton<KzClass<T>>::getSingleton()->getKey() + joinHash
                            + (withRelation ? getHashRelation() : QString())
                            + getIgnoreSoftDeleteHash() + suffix;
        if (joinHash.isEmpty() && findSqlQuery(key)) {
            if (withRelation)
                findSqlAlias(key);
            return;
        }
        QString &sql = getCurrentBuildingSql();
        sql.clear();
        if (!build(sql))
            return;
        setSqlQuery(sql, key);
        if (withRelation)
            insertSqlAlias(key);
    }

    // The explicit-column path: a refused list builds nothing; an accepted
    // one is generated afresh and never cached.
    template <class Generate>
    void buildForColumns(const QList<QString> &columns, Generate generate)
    {
        if (!verifyColumns(columns))
            return;
        const KzSqlNameScope names(sqlDriver());
        QString sql;
        generate(sql);
        setSqlQuery(sql, QString());
    }

    // Written by the families whose statement needs the class's id member.
    static void logNoIdRegistered()
    {
        qDebug("[Kzeron] %s", "'KzSqlQueryBuilder<T>' error : no id registered");
    }
};

} // namespace kz
