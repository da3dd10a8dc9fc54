/*
 * Maps the graph classes to their tables, creates those tables in a temporary SQLite file and
 * offers one sample in two forms, as rows and as objects in memory. Text renderings of a project
 * let the two be compared. Function-local statics hold the shared state: the hook target that must
 * fail, the journal of write triggers and the set of living nodes. A GraphDatabase resets the
 * first two when it is made; when it goes, it cuts the back links of the living nodes, so owner
 * and child do not keep each other alive.
 */
#include "core/mapping/relations/graph_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"

#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <set>
#include <vector>

using namespace graph_test;

template <>
void kz::register_class(kz::KzClass<project> &descriptor)
{
    descriptor.setName(QStringLiteral("t_project"));
    kz::KzDataMemberX<project> *registry = descriptor.dataMemberX();
    registry->id(&project::m_id, QStringLiteral("id"));
    registry->add(&project::m_name, QStringLiteral("name"));
    // The first name is the one relation paths use; the second is the column in t_entity and must
    // match the one the entity class registers for its project. t_project itself gets no column
    // from it.
    registry->relationOneToMany(&project::m_entities, QStringLiteral("list_all_entities"),
                                QStringLiteral("project_id"));
    registry->relationOneToMany(&project::m_groups, QStringLiteral("list_groups"),
                                QStringLiteral("project_id"));
}

template <>
void kz::register_class(kz::KzClass<entity> &descriptor)
{
    descriptor.setName(QStringLiteral("t_entity"));
    kz::KzDataMemberX<entity> *registry = descriptor.dataMemberX();
    registry->id(&entity::m_id, QStringLiteral("id"));
    registry->add(&entity::m_name, QStringLiteral("name"));
    registry->relationManyToOne(&entity::m_project, QStringLiteral("project_id"));
    // This column may be NULL, as for beta and gamma in the sample; the pointer then stays null
    // and describe prints "key=-".
    registry->relationManyToOne(&entity::m_keyProperty, QStringLiteral("property_id"));
    registry->relationOneToMany(&entity::m_functions, QStringLiteral("list_functions"),
                                QStringLiteral("entity_id"));
    registry->relationOneToMany(&entity::m_properties, QStringLiteral("list_properties"),
                                QStringLiteral("entity_id"));
}

template <>
void kz::register_class(kz::KzClass<attribute> &descriptor)
{
    descriptor.setName(QStringLiteral("t_property"));
    kz::KzDataMemberX<attribute> *registry = descriptor.dataMemberX();
    registry->id(&attribute::m_id, QStringLiteral("id"));
    registry->add(&attribute::m_name, QStringLiteral("name"));
    registry->relationManyToOne(&attribute::m_entity, QStringLiteral("entity_id"));
    registry->add(&attribute::m_position, QStringLiteral("position"));
}

// There is no relation back to an entity, so t_function has just the two columns that storeSample
// fills.
template <>
void kz::register_class(kz::KzClass<function> &descriptor)
{
    descriptor.setName(QStringLiteral("t_function"));
    kz::KzDataMemberX<function> *registry = descriptor.dataMemberX();
    registry->id(&function::m_id, QStringLiteral("id"));
    registry->add(&function::m_name, QStringLiteral("name"));
}

template <>
void kz::register_class(kz::KzClass<group> &descriptor)
{
    descriptor.setName(QStringLiteral("t_group"));
    kz::KzDataMemberX<group> *registry = descriptor.dataMemberX();
    registry->id(&group::m_id, QStringLiteral("id"));
    registry->add(&group::m_name, QStringLiteral("name"));
    registry->relationManyToOne(&group::m_project, QStringLiteral("project_id"));
    // No class maps the link table; it comes from this relation when the tables are created, and
    // storeSample writes to it by these column names.
    registry->relationManyToMany(&group::m_entities, QStringLiteral("list_entities"),
                                 QStringLiteral("t_group_entity"), QStringLiteral("group_id"),
                                 QStringLiteral("entity_id"));
}

namespace graph_test {
namespace {

// One target for the whole process. A default pair has an empty kind, which no class of the graph
// passes to node, so no hook fails then.
QPair<QString, long> &failing()
{
    static QPair<QString, long> target;
    return target;
}

// A failure is only warned about and the caller goes on, so a missing table shows up next as
// errors of the statements that use it.
template <class T>
void createTable()
{
    const QSqlError error = kz::dao::create_table<T>();
    if (error.isValid())
        qWarning("%s", qPrintable(error.text()));
}

QString idOf(const node *object)
{
    return object ? QString::number(object->m_id) : QStringLiteral("-");
}

// Copies the pointers in position order, so the elements stay alive while the caller walks the
// list. A null collection gives an empty list.
template <class C>
QList<typename C::type_pair::second_type> elementsOf(const std::shared_ptr<C> &collection)
{
    QList<typename C::type_pair::second_type> elements;
    for (long i = 0; collection && i < collection->count(); ++i)
        elements.append(collection->getByPosition(i));
    return elements;
}

// Adds a line only for counters other than 1 and 1: an entity 10 whose after hook ran twice gives
// "entity 10 1/2".
void hooksOf(const node &object, QStringList &out)
{
    if (object.m_beforeFetch != 1 || object.m_afterFetch != 1)
        out.append(object.kind() + QLatin1Char(' ') + QString::number(object.m_id) + QLatin1Char(' ')
                   + QString::number(object.m_beforeFetch) + QLatin1Char('/')
                   + QString::number(object.m_afterFetch));
}

// Holds plain addresses and owns nothing; it stays right because both constructors insert and the
// destructor erases.
std::set<node *> &livingNodes()
{
    static std::set<node *> nodes;
    return nodes;
}

} // namespace

// Only the pointer is kept, so the text must outlive the object; the classes of the graph pass
// string literals.
node::node(const char *kind) : m_kind(kind)
{
    livingNodes().insert(this);
}

// Written out because a defaulted copy would not enter the new address in the set, and
// releaseGraphs would then miss that object. Assignment can stay defaulted, as it makes no new
// address.
node::node(const node &other)
    : m_id(other.m_id), m_name(other.m_name), m_beforeFetch(other.m_beforeFetch),
      m_afterFetch(other.m_afterFetch), m_kind(other.m_kind)
{
    livingNodes().insert(this);
}

node::~node()
{
    livingNodes().erase(this);
}

// Needed because shared pointers in a ring never free themselves: a project holds its entities,
// and each may hold the project. It also cuts the links of objects a caller still holds, so the
// back links are gone for them too.
void releaseGraphs()
{
    // The links cut are kept until every link is cut, so that no object goes
    // while the living ones are walked.
    std::vector<std::shared_ptr<void>> links;
    // A copy, because nodes erase themselves from the set when they are destroyed.
    const std::vector<node *> nodes(livingNodes().begin(), livingNodes().end());
    for (node *each : nodes) {
        // node has no virtual functions, so the kind text given to the constructor decides the
        // cast. Another class with a back link needs its own branch here.
        const QString kind = each->kind();
        if (kind == QLatin1String("entity"))
            links.push_back(std::move(static_cast<entity *>(each)->m_project));
        else if (kind == QLatin1String("property"))
            links.push_back(std::move(static_cast<attribute *>(each)->m_entity));
        else if (kind == QLatin1String("group"))
            links.push_back(std::move(static_cast<group *>(each)->m_project));
    }
}

void node::kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *)
{
    ++m_beforeFetch;
}

void node::kzOnAfterFetch(kz::dao::detail::JzDao_Helper *helper)
{
    // Counted before the failure check, so an object that is refused has its hook run recorded
    // too.
    ++m_afterFetch;
    // The hook returns nothing; the error travels in the helper, and without a helper none can be
    // raised.
    if (helper && failing().second == m_id && failing().first == kind())
        helper->updateError(QSqlError(QStringLiteral("after fetch"),
                                      QStringLiteral("refused by the hook"),
                                      QSqlError::StatementError));
}

void node::kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *helper)
{
    write("insert", helper);
}

// The after hooks write nothing, so one write leaves one line in the journal.
void node::kzOnAfterInsert(kz::dao::detail::JzDao_Helper *) {}

void node::kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *helper)
{
    write("update", helper);
}

void node::kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *) {}

// For an entity named alpha about to be inserted the line reads "insert entity alpha". The name is
// read at that moment, so a later rename does not alter it.
void node::write(const char *trigger, kz::dao::detail::JzDao_Helper *)
{
    journal().append(QString::fromLatin1(trigger) + QLatin1Char(' ') + kind() + QLatin1Char(' ')
                     + m_name);
}

// "->" goes one level down and "*" takes every relation of that level. Three paths share the
// prefix list_all_entities, whose entities must still be loaded just once.
QStringList projectPaths()
{
    return {QStringLiteral("list_all_entities->property_id->*"),
            QStringLiteral("list_all_entities->list_properties->*"),
            QStringLiteral("list_all_entities->list_functions"),
            QStringLiteral("list_groups->list_entities")};
}

GraphDatabase::GraphDatabase()
{
    // Must come before the tables are created, since they go to the default database that this
    // call sets up.
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("graph.db"));
    // The journal and the failing target outlive a fixture, so what an earlier test left in them
    // is dropped here.
    journal().clear();
    failing() = {};
    createTable<project>();
    createTable<entity>();
    createTable<attribute>();
    createTable<function>();
    createTable<group>();
}

GraphDatabase::~GraphDatabase()
{
    releaseGraphs();
    failing() = {};
    // m_dir is destroyed after this body, so the databases are cleared before the directory with
    // their file is removed.
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase GraphDatabase::connection() const
{
    return kz::KzSqlDatabase::getDatabase();
}

// The error text goes only to the warning, so callers that ignore the result, such as storeSample,
// carry on after a failure.
bool GraphDatabase::exec(const QString &sql) const
{
    QSqlQuery query(connection());
    if (query.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

// Works through a trigger named after the kind and the table, so one database can hold one refusal
// for each such pair. The cast lets a number match its text: a stored 10 equals '10'. The value
// goes between quotes as it is and must not contain a single quote.
void GraphDatabase::refuse(const QString &kind, const QString &table, const QString &column,
                           const QString &value) const
{
    exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 "
                        "WHEN CAST(NEW.%3 AS TEXT) = '%4' "
                        "BEGIN SELECT RAISE(ABORT, 'refused %4'); END")
             .arg(kind, table, column, value));
}

// A failing statement gives an empty list, like one that finds nothing; only the warning tells
// them apart. NULL becomes an empty string, so 1, NULL, 2 reads as "1  2" with two spaces.
QStringList GraphDatabase::rows(const QString &sql) const
{
    QStringList rows;
    QSqlQuery query(connection());
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return rows;
    }
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns.append(query.value(i).toString());
        rows.append(columns.join(QLatin1Char(' ')));
    }
    return rows;
}

void GraphDatabase::storeSample() const
{
    // The entity rows name properties 101 and 200 before those exist, so this order relies on
    // foreign keys not being enforced statement by statement.
    const QStringList statements = {
        "INSERT INTO t_project (id, name) VALUES (1, 'demo'), (2, 'other')",
        "INSERT INTO t_entity (id, name, project_id, property_id) VALUES (10, 'alpha', 1, 101), "
        "(11, 'beta', 1, NULL), (12, 'gamma', 1, NULL), (20, 'delta', 2, 200)",
        "INSERT INTO t_property (id, name, entity_id, position) VALUES (100, 'a1', 10, 1), "
        "(101, 'a2', 10, 2), (102, 'a3', 10, 3), (103, 'g1', 12, 1), (104, 'g2', 12, 2), "
        "(200, 'd1', 20, 1)",
        "INSERT INTO t_function (id, name) VALUES (300, 'f1'), (301, 'f2')",
        "INSERT INTO t_group (id, name, project_id) VALUES (5, 'core', 1), (6, 'spare', 1)",
        "INSERT INTO t_group_entity (group_id, entity_id) VALUES (5, 10), (5, 12)"};
    for (const QString &sql : statements)
        exec(sql);
}

std::shared_ptr<project> sampleProject()
{
    auto owner = made<project>(1, QStringLiteral("demo"));
    owner->m_entities = std::make_shared<EntityCollection>();
    owner->m_groups = std::make_shared<GroupCollection>();
    const QList<QPair<long, QString>> entities = {{10, "alpha"}, {11, "beta"}, {12, "gamma"}};
    const QList<QPair<long, QStringList>> properties = {{10, {"a1", "a2", "a3"}},
                                                        {12, {"g1", "g2"}}};
    // Runs on across the entities: alpha takes 100 to 102 and gamma 103 and 104, the ids of the
    // stored rows. The order of both lists above therefore matters.
    long propertyId = 100;
    for (const auto &[id, name] : entities) {
        auto child = made<entity>(id, name);
        // A stand-alone project with just the id, as pointing back to `owner` would close a ring
        // of shared pointers. describe prints nothing but its id.
        child->m_project = made<project>(1, QString());
        for (const auto &[owner_id, names] : properties) {
            // Beta matches no entry, so its collection stays null instead of empty; describe shows
            // both alike.
            if (owner_id != id)
                continue;
            child->m_properties = std::make_shared<PropertyCollection>();
            for (int position = 0; position < names.count(); ++position) {
                auto item = made<attribute>(propertyId++, names.at(position));
                item->m_entity = made<entity>(id, QString());
                item->m_position = position + 1;
                child->m_properties->insert(item->m_id, item);
            }
        }
        owner->m_entities->insert(id, child);
    }
    auto alpha = owner->m_entities->getByKey(10);
    // The same object as the one in alpha's collection, not a copy. It can be looked up only now
    // that the loops have filled both collections.
    alpha->m_keyProperty = alpha->m_properties->getByKey(101);
    auto core = made<group>(5, QStringLiteral("core"));
    core->m_project = made<project>(1, QString());
    core->m_entities = std::make_shared<EntityCollection>();
    // The group shares the project's entity objects, as alpha and gamma are one object each
    // wherever they appear.
    core->m_entities->insert(10, alpha);
    core->m_entities->insert(12, owner->m_entities->getByKey(12));
    auto spare = made<group>(6, QStringLiteral("spare"));
    spare->m_project = made<project>(1, QString());
    owner->m_groups->insert(5, core);
    owner->m_groups->insert(6, spare);
    return owner;
}

QStringList describe(const project &owner)
{
    QStringList lines{QStringLiteral("project %1 %2").arg(owner.m_id).arg(owner.m_name)};
    for (const auto &child : elementsOf(owner.m_entities)) {
        // The id is filled in first and the remaining texts in one call, so a percent sign in a
        // name is not taken for a placeholder.
        lines.append(QStringLiteral("  entity %1 %2 project=%3 key=%4")
                         .arg(child->m_id)
                         .arg(child->m_name, idOf(child->m_project.get()),
                              idOf(child->m_keyProperty.get())));
        for (const auto &item : elementsOf(child->m_properties))
            lines.append(QStringLiteral("    property %1 %2 entity=%3 position=%4")
                             .arg(item->m_id)
                             .arg(item->m_name, idOf(item->m_entity.get()))
                             .arg(item->m_position));
        for (const auto &item : elementsOf(child->m_functions))
            lines.append(QStringLiteral("    function %1 %2").arg(item->m_id).arg(item->m_name));
    }
    for (const auto &item : elementsOf(owner.m_groups)) {
        // Members appear by id alone, such as "10,12", since their details already stand in the
        // entity lines.
        QStringList linked;
        for (const auto &member : elementsOf(item->m_entities))
            linked.append(idOf(member.get()));
        lines.append(QStringLiteral("  group %1 %2 project=%3 entities=%4")
                         .arg(item->m_id)
                         .arg(item->m_name, idOf(item->m_project.get()), linked.join(',')));
    }
    return lines;
}

QStringList hooksNotOnce(const project &owner)
{
    QStringList out;
    hooksOf(owner, out);
    for (const auto &child : elementsOf(owner.m_entities)) {
        hooksOf(*child, out);
        for (const auto &item : elementsOf(child->m_properties))
            hooksOf(*item, out);
        for (const auto &item : elementsOf(child->m_functions))
            hooksOf(*item, out);
        // A key property read from a foreign key alone ran no hook.
        const attribute *key = child->m_keyProperty.get();
        // Counters of 0/0 mean that only the foreign key was read and are let through; any other
        // pair has to be 1/1, so 1/0 is listed.
        if (key && (key->m_beforeFetch != 0 || key->m_afterFetch != 0))
            hooksOf(*key, out);
    }
    for (const auto &item : elementsOf(owner.m_groups)) {
        hooksOf(*item, out);
        // An entity held by both the project and a group is checked twice and can be listed twice,
        // so callers should compare with an empty list, not count lines.
        for (const auto &member : elementsOf(item->m_entities))
            hooksOf(*member, out);
    }
    return out;
}

QStringList &journal()
{
    static QStringList lines;
    return lines;
}

// Replaces the earlier target, so one object at a time can fail. Call it after the GraphDatabase
// is made, which resets it.
void failAfterFetch(const QString &kind, long id)
{
    failing() = qMakePair(kind, id);
}

} // namespace graph_test
