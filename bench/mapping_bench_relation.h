#pragma once

// The relation round trip of the mapping benchmark: owners with their
// children saved, fetched back in one joined statement and deleted, once
// through the mapping layer's relation calls and once through hand-written
// statements doing the same work.

#include "core/mapping/registration/kz_class.h"

#include <boost/serialization/nvp.hpp>

#include <QList>
#include <QString>

#include <memory>

namespace mapping_bench {

struct bench_owner;

// "t_bench_kid": an id numbered by the database, a name, a position and its
// owner ("owner_id").
struct bench_kid
{
    long m_id = 0;
    QString m_name;
    int m_position = 0;
    std::shared_ptr<bench_owner> m_owner;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

using BenchKids = QList<std::shared_ptr<bench_kid>>;

// "t_bench_owner": an id numbered by the database, a name, a description and
// its children ("kids", by "owner_id").
struct bench_owner
{
    long m_id = 0;
    QString m_name;
    QString m_description;
    BenchKids m_kids;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

// Milliseconds of each step of the round trip.
struct RelationTimes
{
    double save = 0.0;
    double fetch = 0.0;
    double remove = 0.0;

    double total() const { return save + fetch + remove; }
};

// Each runs on a fresh SQLite file: saves `owners` new owners with `kids`
// new children each, fetches every owner with its children, and deletes
// every child and owner by id. A wrong result ends the program.
RelationTimes timeMappedRelation(int owners, int kids);
RelationTimes timeHandWrittenRelation(int owners, int kids);

} // namespace mapping_bench

KZ_DECLARE_MAPPED_CLASS(mapping_bench::bench_kid, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(mapping_bench::bench_owner, kz::trait::no_base_class_defined, 0)
