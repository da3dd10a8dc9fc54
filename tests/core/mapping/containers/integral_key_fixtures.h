#pragma once

// Crates holding bottles in keyed collections, the id of both classes of one
// integral type K, mapped to a temporary SQLite file: a crate's bottles by
// "crate_id" (one-to-many, key "bottles"), the bottles a crate was tasted
// with through the link table "t_crate_tasted" ("crate_id", "bottle_id"; key
// "tasted").

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"

#include <boost/serialization/nvp.hpp>

#include <QSqlError>
#include <QStringList>

#include <memory>

namespace integral_key_test {

template <class K>
class crate;

// "t_bottle": an id, a label and its crate ("crate_id").
template <class K>
class bottle
{
public:
    K m_id = 0;
    QString m_label;
    std::shared_ptr<crate<K>> m_crate;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("label", m_label);
    }
};

template <class K>
using bottle_ptr = std::shared_ptr<bottle<K>>;

template <class K>
using bottles = kz::KzCollection<K, bottle_ptr<K>>;

// "t_crate": an id, a name, its bottles and the bottles it was tasted with.
template <class K>
class crate
{
public:
    K m_id = 0;
    QString m_name;
    bottles<K> m_bottles;
    bottles<K> m_tasted;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

// The names of the key types, one test row each.
QStringList keyTypeNames();

// A value of the key type that name gives, for visit to take its type from;
// false for an unknown name.
template <class Visit>
bool withKeyType(const QString &name, Visit visit)
{
    if (name == QLatin1String("short"))
        visit(short{});
    else if (name == QLatin1String("unsigned short"))
        visit(static_cast<unsigned short>(0));
    else if (name == QLatin1String("int"))
        visit(int{});
    else if (name == QLatin1String("unsigned int"))
        visit(0U);
    else if (name == QLatin1String("long"))
        visit(0L);
    else if (name == QLatin1String("unsigned long"))
        visit(0UL);
    else if (name == QLatin1String("long long"))
        visit(0LL);
    else if (name == QLatin1String("unsigned long long"))
        visit(0ULL);
    else
        return false;
    return true;
}

// A new bottle of that id and label in the crate (none for null).
template <class K>
bottle_ptr<K> newBottle(K id, const QString &label, const std::shared_ptr<crate<K>> &in = nullptr)
{
    auto made = std::make_shared<bottle<K>>();
    made->m_id = id;
    made->m_label = label;
    made->m_crate = in;
    return made;
}

} // namespace integral_key_test

#define INTEGRAL_KEY_TEST_CLASSES(K)                                                          \
    KZ_REGISTER_PRIMARY_KEY(integral_key_test::bottle<K>, K)                                  \
    KZ_REGISTER_PRIMARY_KEY(integral_key_test::crate<K>, K)                                   \
    KZ_DECLARE_MAPPED_CLASS(integral_key_test::bottle<K>, kz::trait::no_base_class_defined, 0) \
    KZ_DECLARE_MAPPED_CLASS(integral_key_test::crate<K>, kz::trait::no_base_class_defined, 0)

INTEGRAL_KEY_TEST_CLASSES(short)
INTEGRAL_KEY_TEST_CLASSES(unsigned short)
INTEGRAL_KEY_TEST_CLASSES(int)
INTEGRAL_KEY_TEST_CLASSES(unsigned int)
INTEGRAL_KEY_TEST_CLASSES(long)
INTEGRAL_KEY_TEST_CLASSES(unsigned long)
INTEGRAL_KEY_TEST_CLASSES(long long)
INTEGRAL_KEY_TEST_CLASSES(unsigned long long)

#include "core/mapping/data_access/kz_dao.h"

namespace integral_key_test {

// Creates the tables of crates and bottles keyed by K, the link table with
// them, in the default database; the errors' texts.
template <class K>
QStringList createTables()
{
    QStringList errors;
    for (const QSqlError &error : {kz::dao::create_table<bottle<K>>(), kz::dao::create_table<crate<K>>()}) {
        if (error.isValid())
            errors << error.text();
    }
    return errors;
}

} // namespace integral_key_test
