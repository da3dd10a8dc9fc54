/*
 * Maps the test classes to SQLite tables and supplies the database they are stored in. Both
 * container owners register through one helper and differ only in the relation call they pass to
 * it, so a container is described once for both. A ContainerDatabase has to exist before the data
 * access calls of a test, since its constructor opens the file and makes the tables and its
 * destructor drops the connections again. A container's key is plain text repeated in the
 * registration, the key list and withContainer, and the three spellings must agree.
 */
#include "core/mapping/containers/container_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace container_test;

template <>
void kz::register_class(kz::KzClass<book> &descriptor)
{
    descriptor.setName(QStringLiteral("t_book"));
    kz::KzDataMemberX<book> *registry = descriptor.dataMemberX();
    registry->id(&book::m_id, QStringLiteral("id"));
    registry->add(&book::m_title, QStringLiteral("title"));
    // The shelf's one-to-many relations look for their books by this same column, so the two names
    // must change together.
    registry->relationManyToOne(&book::m_shelf, QStringLiteral("shelf_id"));
}

namespace {

// The id, the name, and one relation per container of the owner, declared
// by `relate(member, key)`.
template <class Owner, class Relate>
void registerHolder(kz::KzClass<Owner> &descriptor, const QString &table, Relate relate)
{
    descriptor.setName(table);
    kz::KzDataMemberX<Owner> *registry = descriptor.dataMemberX();
    registry->id(&Owner::m_id, QStringLiteral("id"));
    registry->add(&Owner::m_name, QStringLiteral("name"));
    // Each call passes a member pointer of another type, which is why `relate` has to be a generic
    // callable.
    relate(registry, &Owner::m_q_set, "q_set");
    relate(registry, &Owner::m_std_set, "std_set");
    relate(registry, &Owner::m_q_map, "q_map");
    relate(registry, &Owner::m_q_multi_hash, "q_multi_hash");
    relate(registry, &Owner::m_q_multi_map, "q_multi_map");
    relate(registry, &Owner::m_std_map, "std_map");
    relate(registry, &Owner::m_std_unordered_map, "std_unordered_map");
    relate(registry, &Owner::m_boost_unordered_set, "boost_unordered_set");
    relate(registry, &Owner::m_std_unordered_set, "std_unordered_set");
    relate(registry, &Owner::m_boost_unordered_map, "boost_unordered_map");
}

} // namespace

template <>
void kz::register_class(kz::KzClass<shelf> &descriptor)
{
    registerHolder(descriptor, QStringLiteral("t_shelf"), [](auto *registry, auto member, const char *key) {
        // The ten relations share one foreign key: a book row does not record which container held
        // it, and the key named in a fetch decides where it lands.
        registry->relationOneToMany(member, QString::fromLatin1(key), QStringLiteral("shelf_id"));
    });
}

template <>
void kz::register_class(kz::KzClass<reader> &descriptor)
{
    registerHolder(descriptor, QStringLiteral("t_reader"), [](auto *registry, auto member, const char *key) {
        registry->relationManyToMany(member, QString::fromLatin1(key), QStringLiteral("t_reader_book"),
                                     QStringLiteral("reader_id"), QStringLiteral("book_id"));
    });
}

namespace container_test {

QStringList containerKeys()
{
    // A container left out here gets no test row, and withContainer does nothing for a key it does
    // not know, so neither omission raises an error.
    return {QStringLiteral("q_set"),
            QStringLiteral("std_set"),
            QStringLiteral("q_map"),
            QStringLiteral("q_multi_hash"),
            QStringLiteral("q_multi_map"),
            QStringLiteral("std_map"),
            QStringLiteral("std_unordered_map"),
            QStringLiteral("boost_unordered_set"),
            QStringLiteral("std_unordered_set"),
            QStringLiteral("boost_unordered_map")};
}

book_ptr newBook(long id, const QString &title, const std::shared_ptr<shelf> &on)
{
    auto made = std::make_shared<book>();
    made->m_id = id;
    made->m_title = title;
    made->m_shelf = on;
    return made;
}

ContainerDatabase::ContainerDatabase()
{
    // This comes first because the table statements below run on the default connection.
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("containers.db"));
    for (const QSqlError &error : {kz::dao::create_table<book>(), kz::dao::create_table<shelf>()}) {
        if (error.isValid())
            qWarning("%s", qPrintable(error.text()));
    }
    // Every relation of the reader shares one link table, which create table
    // would make once per relation.
    QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
    for (const char *sql : {"CREATE TABLE t_reader (id INTEGER PRIMARY KEY, name TEXT)",
                            "CREATE TABLE t_reader_book (reader_id INTEGER, book_id INTEGER)"}) {
        // A failure is only logged and construction goes on, so look for this warning when a later
        // statement finds no table.
        if (!statement.exec(QString::fromLatin1(sql)))
            qWarning("%s", qPrintable(statement.lastError().text()));
    }
}

ContainerDatabase::~ContainerDatabase()
{
    // The body of a destructor runs before the members are destroyed, so the connections are gone
    // before m_dir removes the directory with the file.
    kz::KzSqlDatabase::clearAllDatabases();
}

QStringList ContainerDatabase::rows(const QString &sql) const
{
    QStringList found;
    QSqlQuery query(kz::KzSqlDatabase::getDatabase());
    // A failed statement yields its error text as the only row, so a comparison in a test fails
    // showing the reason.
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next()) {
        QStringList columns;
        // A NULL column becomes empty text: a book 3 without a shelf reads as "3|elsewhere|" when
        // id, title and shelf_id are selected.
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        found << columns.join(QLatin1Char('|'));
    }
    return found;
}

} // namespace container_test
