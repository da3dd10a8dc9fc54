/*
 * Times the saving, fetching and deleting of owners with their kids, once through kz::dao and once
 * through QSqlQuery statements. Both variants build their objects with newOwners before any timed
 * step and run the same checks between the steps. The steps depend on each other: the save gives
 * the rows their ids, the fetch reads them back, and the delete finds its rows by them. The
 * register_class specializations at the end supply the table, column and relation names that the
 * SQL text here repeats, so a rename has to reach both.
 */
#include "mapping_bench_relation.h"

#include "mapping_bench_database.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_session.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace mapping_bench {
namespace {

using BenchOwners = QList<std::shared_ptr<bench_owner>>;

// Has to match the relation name registered for bench_owner::m_kids below; the mapped save and
// fetch both select the relation by it.
const QList<QString> kKids{QStringLiteral("kids")};

// Builds the graph in memory only, so every id is still 0. With owners = 2 and kids = 3 it returns
// "owner 0" and "owner 1" holding six kids in all, the last being "kid 2 of 1" at position 2.
BenchOwners newOwners(int owners, int kids)
{
    BenchOwners made;
    made.reserve(owners);
    for (int o = 0; o < owners; ++o) {
        auto owner = std::make_shared<bench_owner>();
        owner->m_name = QStringLiteral("owner %1").arg(o);
        owner->m_description = QStringLiteral("an owner of the benchmark, number %1").arg(o);
        for (int k = 0; k < kids; ++k) {
            auto kid = std::make_shared<bench_kid>();
            kid->m_name = QStringLiteral("kid %1 of %2").arg(k).arg(o);
            kid->m_position = k;
            // Both directions are set, matching the many-to-one and one-to-many relations
            // registered below; the hand-written save follows only m_kids.
            kid->m_owner = owner;
            owner->m_kids.append(kid);
        }
        made.append(owner);
    }
    return made;
}

void createTables(const BenchDatabase &database)
{
    // A valid result here means an error, so the check passes only when neither call returns one.
    check(!kz::dao::create_table<bench_owner>().isValid() && !kz::dao::create_table<bench_kid>().isValid(),
          "create tables");
    // Both tables must exist by now. The fetch joins on owner_id, and since both variants come
    // through here, both have the index for that join.
    database.exec(QStringLiteral("CREATE INDEX i_bench_kid_owner ON t_bench_kid (owner_id)"));
}

// Every owner came back once with all its children, their owner and values.
void checkFetched(const BenchOwners &written, const BenchOwners &fetched, int kids)
{
    check(fetched.size() == written.size(), "every owner fetched");
    QHash<long, std::shared_ptr<bench_owner>> byId;
    for (const std::shared_ptr<bench_owner> &owner : fetched)
        byId.insert(owner->m_id, owner);
    // Equal ids collapse into one key, so a repeated owner shows up here: fetched ids 1, 2, 2 pass
    // the size check for three owners but leave two keys.
    check(byId.size() == written.size(), "owners told apart");
    // Values are compared for the last owner and its last kid only; the other owners are covered
    // by the count and the distinct ids. Both last() calls need an element, so owners and kids
    // must be at least 1. Owners may come back in any order because of the lookup by id, but the
    // last kid written must also be the last in the fetched list.
    const std::shared_ptr<bench_owner> &last = written.last();
    const std::shared_ptr<bench_owner> read = byId.value(last->m_id);
    check(read && read->m_name == last->m_name && read->m_kids.size() == kids, "children fetched");
    const std::shared_ptr<bench_kid> &kid = read->m_kids.last();
    check(kid->m_owner && kid->m_owner->m_id == last->m_id && kid->m_position == kids - 1
              && kid->m_name == last->m_kids.last()->m_name,
          "children's values and owner");
}

void checkEmpty(const BenchDatabase &database)
{
    check(database.scalar(QStringLiteral("SELECT COUNT(*) FROM t_bench_kid")) == 0
              && database.scalar(QStringLiteral("SELECT COUNT(*) FROM t_bench_owner")) == 0,
          "every row deleted");
}

// Flattens the kids owner by owner into one list that shares the kid objects rather than copying
// them; 2 owners of 3 kids give 6 entries.
BenchKids kidsOf(const BenchOwners &owners)
{
    BenchKids kids;
    for (const std::shared_ptr<bench_owner> &owner : owners)
        kids.append(owner->m_kids);
    return kids;
}

} // namespace

RelationTimes timeMappedRelation(int owners, int kids)
{
    BenchDatabase database;
    createTables(database);
    RelationTimes times;
    BenchOwners written = newOwners(owners, kids);
    // checkFetched looks the last owner up by its id in written, so it can pass only if this call
    // has stored the new ids in the objects.
    times.save = timeMappedCall("mapped save with relation",
                                [&written] { return kz::dao::save_with_relation(kKids, written); });
    BenchOwners fetched;
    times.fetch = timeMappedCall("mapped fetch with relation",
                                 [&fetched] { return kz::dao::fetch_all_with_relation(kKids, fetched); });
    checkFetched(written, fetched, kids);
    // Both deletes in one session: one transaction, as the hand-written ones run.
    times.remove = timeMappedCall("mapped delete by id", [&fetched] {
        kz::KzSession session;
        // Collected inside the timed call, as the hand-written delete also does, so both figures
        // include the flattening.
        BenchKids children = kidsOf(fetched);
        session += kz::dao::delete_by_id(children);
        // Kids go first because their rows refer to the owners; if that delete failed, the owners
        // are left alone and the first error is returned.
        if (session.isValid())
            session += kz::dao::delete_by_id(fetched);
        session.close();
        return session.firstError();
    });
    checkEmpty(database);
    return times;
}

RelationTimes timeHandWrittenRelation(int owners, int kids)
{
    BenchDatabase database;
    createTables(database);
    QSqlDatabase connection = database.connection();
    RelationTimes times;
    BenchOwners written = newOwners(owners, kids);
    times.save = timeTransaction(connection, [&connection, &written] {
        // Each statement is prepared once and run again with new values for every row; the
        // preparation counts towards the measured time.
        QSqlQuery owner = prepared(
            connection, QStringLiteral("INSERT INTO t_bench_owner (id, name, description) VALUES (?, ?, ?)"));
        QSqlQuery kid = prepared(
            connection, QStringLiteral("INSERT INTO t_bench_kid (id, name, position, owner_id) VALUES (?, ?, ?, ?)"));
        for (const std::shared_ptr<bench_owner> &each : written) {
            // A null id lets SQLite number the row itself.
            owner.addBindValue(QVariant());
            owner.addBindValue(each->m_name);
            owner.addBindValue(each->m_description);
            check(owner.exec(), "insert owner");
            // Must be read before the kids are inserted, because each of them binds it as
            // owner_id.
            each->m_id = static_cast<long>(owner.lastInsertId().toLongLong());
            for (const std::shared_ptr<bench_kid> &child : each->m_kids) {
                kid.addBindValue(QVariant());
                kid.addBindValue(child->m_name);
                kid.addBindValue(child->m_position);
                // QVariant has no constructor for long, so the ids are widened to qlonglong before
                // binding.
                kid.addBindValue(static_cast<qlonglong>(each->m_id));
                check(kid.exec(), "insert kid");
                child->m_id = static_cast<long>(kid.lastInsertId().toLongLong());
            }
        }
    });
    BenchOwners fetched;
    times.fetch = timeTransaction(connection, [&connection, &fetched] {
        // The outer join keeps an owner without kids as one row whose kid columns are null; an
        // inner join would drop that owner. The value() indexes below follow this column list.
        QSqlQuery select = prepared(
            connection,
            QStringLiteral("SELECT t_bench_owner.id, t_bench_owner.name, t_bench_owner.description, "
                           "t_bench_kid.id, t_bench_kid.name, t_bench_kid.position, t_bench_kid.owner_id "
                           "FROM t_bench_owner LEFT OUTER JOIN t_bench_kid ON t_bench_kid.owner_id = "
                           "t_bench_owner.id"));
        check(select.exec(), "select owners with kids");
        // An owner's rows repeat it once per child: it is made at its first.
        QHash<qlonglong, std::shared_ptr<bench_owner>> ownerById;
        while (select.next()) {
            // operator[] adds a null pointer for an id not seen before, and the reference lets the
            // block below fill that entry in place. With 2 owners of 3 kids, six rows arrive but
            // only two owners are made. Nothing else is inserted into the hash while the reference
            // is in use.
            std::shared_ptr<bench_owner> &owner = ownerById[select.value(0).toLongLong()];
            if (!owner) {
                owner = std::make_shared<bench_owner>();
                owner->m_id = static_cast<long>(select.value(0).toLongLong());
                owner->m_name = select.value(1).toString();
                owner->m_description = select.value(2).toString();
                fetched.append(owner);
            }
            // Column 3 is the kid's id, null only on the single row of an owner without kids.
            if (select.isNull(3))
                continue;
            auto kid = std::make_shared<bench_kid>();
            kid->m_id = static_cast<long>(select.value(3).toLongLong());
            kid->m_name = select.value(4).toString();
            kid->m_position = select.value(5).toInt();
            kid->m_owner = owner;
            owner->m_kids.append(kid);
        }
    });
    checkFetched(written, fetched, kids);
    times.remove = timeTransaction(connection, [&connection, &fetched] {
        QSqlQuery kid = prepared(connection, QStringLiteral("DELETE FROM t_bench_kid WHERE id = ?"));
        QSqlQuery owner = prepared(connection, QStringLiteral("DELETE FROM t_bench_owner WHERE id = ?"));
        // The list returned by kidsOf lives until the loop ends. A DELETE that matches no row
        // still executes without error, so it is checkEmpty that shows the rows are really gone.
        for (const std::shared_ptr<bench_kid> &child : kidsOf(fetched)) {
            kid.addBindValue(static_cast<qlonglong>(child->m_id));
            check(kid.exec(), "delete kid");
        }
        for (const std::shared_ptr<bench_owner> &each : fetched) {
            owner.addBindValue(static_cast<qlonglong>(each->m_id));
            check(owner.exec(), "delete owner");
        }
    });
    checkEmpty(database);
    return times;
}

} // namespace mapping_bench

using namespace mapping_bench;

// The column names must agree with the index and the SQL above. The auto-increment id leaves the
// numbering to the database, and "owner_id" stores the link to the owner.
template <>
void kz::register_class(kz::KzClass<bench_kid> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bench_kid"));
    kz::KzDataMemberX<bench_kid> *registry = descriptor.dataMemberX();
    registry->id(&bench_kid::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&bench_kid::m_name, QStringLiteral("name"));
    registry->add(&bench_kid::m_position, QStringLiteral("position"));
    registry->relationManyToOne(&bench_kid::m_owner, QStringLiteral("owner_id"));
}

template <>
void kz::register_class(kz::KzClass<bench_owner> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bench_owner"));
    kz::KzDataMemberX<bench_owner> *registry = descriptor.dataMemberX();
    registry->id(&bench_owner::m_id, QStringLiteral("id"))->setAutoIncrement(true);
    registry->add(&bench_owner::m_name, QStringLiteral("name"));
    registry->add(&bench_owner::m_description, QStringLiteral("description"));
    // "kids" is the name kKids passes, and "owner_id" has to be the same column that bench_kid
    // registers for its many-to-one relation.
    registry->relationOneToMany(&bench_owner::m_kids, QStringLiteral("kids"), QStringLiteral("owner_id"));
}
