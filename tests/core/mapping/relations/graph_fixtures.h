#pragma once

// A small object graph shaped like a project file, mapped to a temporary
// SQLite file: a project owns entities (each with a back link to its project)
// and groups; an entity owns properties (each with a back link to its entity)
// and functions, and points to one of its properties; a group is linked to
// entities through the link table "t_group_entity". The function class maps
// no foreign key to its entity, as the project's functions do not.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <boost/serialization/nvp.hpp>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

namespace kz::dao::detail {
class JzDao_Helper;
} // namespace kz::dao::detail

namespace graph_test {

// What every class of the graph has: an id, a name, counters of its fetch
// hooks, and hooks that write the write triggers to the journal and can be
// made to fail.
class node
{
public:
    explicit node(const char *kind);
    node(const node &other);
    node &operator=(const node &other) = default;
    ~node();

    void kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterFetch(kz::dao::detail::JzDao_Helper *helper);
    void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterInsert(kz::dao::detail::JzDao_Helper *helper);
    void kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *helper);
    void kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *helper);

    QString kind() const { return QString::fromLatin1(m_kind); }

    long m_id = 0;
    QString m_name;
    int m_beforeFetch = 0;
    int m_afterFetch = 0;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }

private:
    void write(const char *trigger, kz::dao::detail::JzDao_Helper *helper);

    const char *m_kind;
};

class project;
class entity;
class attribute;
class function;
class group;

using EntityCollection = kz::KzCollection<long, std::shared_ptr<entity>>;
using PropertyCollection = kz::KzCollection<long, std::shared_ptr<attribute>>;
using FunctionCollection = kz::KzCollection<long, std::shared_ptr<function>>;
using GroupCollection = kz::KzCollection<long, std::shared_ptr<group>>;

// "t_project": "list_all_entities" (entities by "project_id") and
// "list_groups" (groups by "project_id").
class project : public node
{
public:
    project() : node("project") {}

    std::shared_ptr<EntityCollection> m_entities;
    std::shared_ptr<GroupCollection> m_groups;
};

// "t_entity": "project_id" (its project), "property_id" (one of its
// properties), "list_functions" (by "entity_id", which the function class
// does not map) and "list_properties" (properties by "entity_id").
class entity : public node
{
public:
    entity() : node("entity") {}

    std::shared_ptr<project> m_project;
    std::shared_ptr<attribute> m_keyProperty;
    std::shared_ptr<FunctionCollection> m_functions;
    std::shared_ptr<PropertyCollection> m_properties;
};

// A property of an entity ("property" itself would be hidden by
// QObject::property in test classes), table "t_property": "entity_id" (its
// entity) and a position.
class attribute : public node
{
public:
    attribute() : node("property") {}

    std::shared_ptr<entity> m_entity;
    int m_position = 0;
};

// "t_function": an id and a name only.
class function : public node
{
public:
    function() : node("function") {}
};

// "t_group": "project_id" (its project) and "list_entities", linked through
// "t_group_entity" ("group_id", "entity_id").
class group : public node
{
public:
    group() : node("group") {}

    std::shared_ptr<project> m_project;
    std::shared_ptr<EntityCollection> m_entities;
};

// A new object of the graph with that id and name.
template <class T>
std::shared_ptr<T> made(long id, const QString &name)
{
    auto object = std::make_shared<T>();
    object->m_id = id;
    object->m_name = name;
    return object;
}

// The relation of T's member `key`, set up.
template <class T>
kz::JzSqlRelation *relationOf(const QString &key)
{
    kz::JzSqlRelation *relation = kz::KzSingleton<kz::KzClass<T>>::getSingleton()
                                      ->getDataMemberX()
                                      ->get_WithDaoStrategy(key)
                                      ->getSqlRelation();
    relation->init();
    return relation;
}

// Cuts the links back to an owner (an entity's project, a property's entity,
// a group's project) of every object of the graph alive, so that the graphs
// a test let go of are freed; each database fixture does it as it goes.
void releaseGraphs();

// The relation paths that load a whole project in one statement.
QStringList projectPaths();

// A fresh database file, the default connection while it lives, holding the
// tables of the graph (and the link table), an empty journal and no failing
// hook.
class GraphDatabase
{
public:
    GraphDatabase();
    ~GraphDatabase();

    GraphDatabase(const GraphDatabase &) = delete;
    GraphDatabase &operator=(const GraphDatabase &) = delete;

    QSqlDatabase connection() const;
    // Runs a statement without values; false (with a test warning) on failure.
    bool exec(const QString &sql) const;
    // The rows of a statement, each row's columns joined with ' '.
    QStringList rows(const QString &sql) const;
    // Makes the statement of that kind ("INSERT" or "UPDATE") on the table
    // fail for the row whose column holds that value, with the error text
    // "refused <value>".
    void refuse(const QString &kind, const QString &table, const QString &column,
                const QString &value) const;

    // Stores the sample graph as plain rows: project 1 "demo" with entities
    // 10 "alpha" (properties 100 "a1", 101 "a2", 102 "a3"; key property
    // 101), 11 "beta" (no property) and 12 "gamma" (properties 103 "g1", 104
    // "g2"), functions 300 "f1" and 301 "f2" (no entity can hold them: their
    // table has no entity column), group 5 "core" linked to
    // entities 10 and 12, group 6 "spare" linked to none; project 2 "other"
    // with entity 20 "delta" and its property 200 "d1".
    void storeSample() const;

private:
    QTemporaryDir m_dir;
};

// The sample of project 1 in memory, as storeSample() stores it (entities,
// properties and groups in id order).
std::shared_ptr<project> sampleProject();

// The graph below a project, one line per object in collection order:
// "project 1 demo", "  entity 10 alpha project=1 key=101",
// "    property 100 a1 entity=10 position=1", "    function 300 f1",
// "  group 5 core project=1 entities=10,12". A missing collection and an
// empty one read alike.
QStringList describe(const project &owner);

// The project, the objects of the collections below it and the entities' key
// properties (unless read from the foreign key alone, which runs no hook)
// whose fetch hooks did not run exactly once each, as "kind id before/after".
QStringList hooksNotOnce(const project &owner);

// The write triggers that ran, as "insert entity alpha", in order.
QStringList &journal();
// Makes the after-fetch hook of the object of that kind and id record an
// error in the running operation's helper; an empty kind fails none.
void failAfterFetch(const QString &kind, long id);

} // namespace graph_test

KZ_DECLARE_MAPPED_CLASS(graph_test::project, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(graph_test::entity, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(graph_test::attribute, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(graph_test::function, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(graph_test::group, kz::trait::no_base_class_defined, 0)
