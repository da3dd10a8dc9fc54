#pragma once

// Small mapped classes whose statements the tests build and run on a
// temporary SQLite file.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/statements/kz_sql_query_builders.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <boost/serialization/nvp.hpp>

#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace statement_test {

// A long auto-increment id and two columns. Related objects archive their
// fields, as the relation accessors need.
struct book
{
    long m_id = 0;
    QString m_title;
    int m_pages = 0;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("title", m_title);
        ar &boost::serialization::make_nvp("pages", m_pages);
    }
};

// No id anywhere.
struct memo
{
    QString m_text;
};

// A text id.
struct label
{
    QString m_code;
    QString m_caption;
};

// Rows marked deleted through a soft-delete column.
struct archive_entry
{
    long m_id = 0;
    QString m_note;
};

// Classes that the cache tests use alone, so that the statements they cache
// are their own.
struct ledger
{
    long m_id = 0;
    QString m_owner;
};

struct journal
{
    long m_id = 0;
    QString m_topic;
    int m_year = 0;
};

// Two many-to-one relations to the same class, and one persisted member that
// is no relation.
struct shelf
{
    long m_id = 0;
    QString m_name;
    std::shared_ptr<book> m_author;
    std::shared_ptr<book> m_editor;
};

// A many-to-one relation to `book` that writes its own statement fragments:
// the foreign-key column on the owner's table, and for a join the related
// row's id and title.
class BookRelation : public kz::JzSqlRelation
{
public:
    explicit BookRelation(kz::JzDataMember *member);

    void init() override;
    void createTable(kz::KzSqlRelationParams &params) const override;
    void lazySelect(kz::KzSqlRelationParams &params) const override;
    void eagerSelect(kz::KzSqlRelationParams &params) const override;
    void eagerJoin(kz::KzSqlRelationParams &params) const override;
    void lazyFetch_ResolveOutput(kz::KzSqlRelationParams &params) const override;
    void lazyInsert(kz::KzSqlRelationParams &params) const override;
    void lazyInsert_Values(kz::KzSqlRelationParams &params) const override;
    void lazyUpdate(kz::KzSqlRelationParams &params) const override;
    void lazyInsert_ResolveInput(kz::KzSqlRelationParams &params) const override;
    void lazyUpdate_ResolveInput(kz::KzSqlRelationParams &params) const override;
};

// A fresh SQLite file as the default connection while it lives.
class SqliteScope
{
public:
    SqliteScope();
    ~SqliteScope();

    QSqlDatabase database() const;
    // Runs a statement without values; false (with a test warning) on failure.
    bool exec(const QString &sql) const;

private:
    QTemporaryDir m_dir;
};

// Sets a class's table name while it lives.
class TableNameScope
{
public:
    TableNameScope(kz::JzClass *descriptor, const QString &name);
    ~TableNameScope();

    TableNameScope(const TableNameScope &) = delete;
    TableNameScope &operator=(const TableNameScope &) = delete;

private:
    kz::JzClass *m_descriptor;
    QString m_saved;
};

template <class T>
kz::JzClass *descriptorOf()
{
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton();
}

// A new, initialised builder of one family over T.
template <template <class> class Family, class T>
std::unique_ptr<kz::JzSqlQueryBuilder> newBuilder()
{
    auto builder = std::make_unique<Family<T>>();
    builder->init();
    return builder;
}

// The statement of one build.
template <template <class> class Family, class T>
QString statementOf(const QList<QString> &columns = {},
                    kz::KzSqlRelationLinked *relation = nullptr)
{
    return newBuilder<Family, T>()->buildSql(columns, relation).getSqlQuery();
}

using BuilderFactory = std::function<std::unique_ptr<kz::JzSqlQueryBuilder>()>;

// The families by name, over T.
template <class T>
BuilderFactory familyOf(const QString &name)
{
    using namespace kz;
    if (name == QLatin1String("FetchAll"))
        return newBuilder<KzSqlQueryBuilder_FetchAll, T>;
    if (name == QLatin1String("FetchById"))
        return newBuilder<KzSqlQueryBuilder_FetchById, T>;
    if (name == QLatin1String("Exist"))
        return newBuilder<KzSqlQueryBuilder_Exist, T>;
    if (name == QLatin1String("Count"))
        return newBuilder<KzSqlQueryBuilder_Count, T>;
    if (name == QLatin1String("Count_WithRelation"))
        return newBuilder<KzSqlQueryBuilder_Count_WithRelation, T>;
    if (name == QLatin1String("FetchAll_WithRelation"))
        return newBuilder<KzSqlQueryBuilder_FetchAll_WithRelation, T>;
    if (name == QLatin1String("FetchById_WithRelation"))
        return newBuilder<KzSqlQueryBuilder_FetchById_WithRelation, T>;
    if (name == QLatin1String("Insert"))
        return newBuilder<KzSqlQueryBuilder_Insert, T>;
    if (name == QLatin1String("Update"))
        return newBuilder<KzSqlQueryBuilder_Update, T>;
    if (name == QLatin1String("DeleteAll"))
        return newBuilder<KzSqlQueryBuilder_DeleteAll, T>;
    if (name == QLatin1String("SoftDeleteAll"))
        return newBuilder<KzSqlQueryBuilder_SoftDeleteAll, T>;
    if (name == QLatin1String("DeleteById"))
        return newBuilder<KzSqlQueryBuilder_DeleteById, T>;
    if (name == QLatin1String("SoftDeleteById"))
        return newBuilder<KzSqlQueryBuilder_SoftDeleteById, T>;
    return newBuilder<KzSqlQueryBuilder_CreateTable, T>;
}

// Creates the class's table and inserts the object; false on failure.
template <class T>
bool createAndInsert(const QSqlDatabase &database, T &object)
{
    QSqlQuery create(database);
    if (!create.exec(statementOf<kz::KzSqlQueryBuilder_CreateTable, T>()))
        return false;
    auto builder = newBuilder<kz::KzSqlQueryBuilder_Insert, T>();
    QSqlQuery insert(database);
    if (!insert.prepare(builder->buildSql({}, nullptr).getSqlQuery()))
        return false;
    kz::JzSqlQueryBuilder::resolveInput_Insert(&object, insert, *builder);
    return insert.exec();
}

} // namespace statement_test

KZ_DECLARE_MAPPED_CLASS(statement_test::book, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(statement_test::memo, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(statement_test::label, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(statement_test::label, QString)
KZ_DECLARE_MAPPED_CLASS(statement_test::archive_entry, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(statement_test::ledger, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(statement_test::journal, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(statement_test::shelf, kz::trait::no_base_class_defined, 0)
