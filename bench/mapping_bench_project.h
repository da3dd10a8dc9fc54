#pragma once

// The project load of the mapping benchmark: a project with its entities and
// their properties read in one statement through the relation paths, once
// through the mapping layer and once through hand-written code doing the
// same work.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"

#include <boost/serialization/nvp.hpp>

#include <QString>

#include <memory>

namespace mapping_bench {

// What every class of the project has: an id, a name and the archive form
// that the mapping layer asks of a related class.
struct bench_node
{
    long m_id = 0;
    QString m_name;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

struct bench_project;
struct bench_entity;
struct bench_property;

using BenchEntities = kz::KzCollection<long, std::shared_ptr<bench_entity>>;
using BenchProperties = kz::KzCollection<long, std::shared_ptr<bench_property>>;

// "t_bench_project": "list_all_entities" (its entities by "project_id").
struct bench_project : bench_node
{
    QString m_description;
    std::shared_ptr<BenchEntities> m_entities;
};

// "t_bench_entity": "project_id" (its project) and "list_properties" (its
// properties by "entity_id").
struct bench_entity : bench_node
{
    QString m_description;
    int m_position = 0;
    std::shared_ptr<bench_project> m_project;
    std::shared_ptr<BenchProperties> m_properties;
};

// "t_bench_property": "entity_id" (its entity).
struct bench_property : bench_node
{
    QString m_typeName;
    QString m_description;
    int m_position = 0;
    bool m_nullable = false;
    std::shared_ptr<bench_entity> m_entity;
};

// Each stores one project with `entities` entities of `properties` properties
// each on a fresh SQLite file, then loads the project by its id with its
// entities and their properties, and answers the milliseconds of the load. A
// wrong graph ends the program.
double timeMappedProject(int entities, int properties);
double timeHandWrittenProject(int entities, int properties);

} // namespace mapping_bench

KZ_DECLARE_MAPPED_CLASS(mapping_bench::bench_project, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(mapping_bench::bench_entity, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(mapping_bench::bench_property, kz::trait::no_base_class_defined, 0)
