#pragma once

// Owners with kids and pets, the id of all three classes of one type K, for
// every id type that the editor offers, mapped to a temporary SQLite file:
// an owner's kids by their "owner_id" in a list ("kids") and in a keyed
// collection ("kid_collection"), its pets by their "owner_id" ("pets"), and
// the pets it tasted through the link table "t_id_owner_tasted" ("owner_id",
// "pet_id"; "tasted").

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"

#include <boost/serialization/nvp.hpp>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <memory>
#include <vector>

namespace id_type_test {

template <class K>
class id_owner;

// "t_id_kid" and "t_id_pet": an id, a name and their owner ("owner_id").
template <class K, int Kind>
class id_child
{
public:
    K m_id{};
    QString m_name;
    std::shared_ptr<id_owner<K>> m_owner;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

template <class K>
using id_kid = id_child<K, 0>;
template <class K>
using id_pet = id_child<K, 1>;
template <class K>
using kid_ptr = std::shared_ptr<id_kid<K>>;
template <class K>
using pet_ptr = std::shared_ptr<id_pet<K>>;
template <class K>
using kid_collection = kz::KzCollection<K, kid_ptr<K>>;
template <class K>
using pet_collection = kz::KzCollection<K, pet_ptr<K>>;

// "t_id_owner": an id, a name, its kids and its pets.
template <class K>
class id_owner
{
public:
    K m_id{};
    QString m_name;
    std::vector<kid_ptr<K>> m_kids;
    std::vector<pet_ptr<K>> m_pets;
    kid_collection<K> m_kidCollection;
    pet_collection<K> m_tasted;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

template <class K>
using owner_ptr = std::shared_ptr<id_owner<K>>;

// The names of the id types, one test row each.
QStringList idTypeNames();

// A value of the id type that name gives, for visit to take its type from;
// false for an unknown name.
template <class Visit>
bool withIdType(const QString &name, Visit visit)
{
    if (name == QLatin1String("qint8"))
        visit(qint8{});
    else if (name == QLatin1String("quint8"))
        visit(quint8{});
    else if (name == QLatin1String("short"))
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
    else if (name == QLatin1String("qint64"))
        visit(qint64{});
    else if (name == QLatin1String("quint64"))
        visit(quint64{});
    else if (name == QLatin1String("double"))
        visit(double{});
    else if (name == QLatin1String("QString"))
        visit(QString());
    else if (name == QLatin1String("QByteArray"))
        visit(QByteArray());
    else if (name == QLatin1String("QUuid"))
        visit(QUuid());
    else if (name == QLatin1String("QDate"))
        visit(QDate());
    else if (name == QLatin1String("QDateTime"))
        visit(QDateTime());
    else if (name == QLatin1String("QVariant"))
        visit(QVariant());
    else
        return false;
    return true;
}

// The n-th (0 to 3) of four distinct ids of type K that an inexact key
// would mix up: the largest integer among them, doubles that round alike,
// texts and bytes that differ past a separator or in bytes that are no text.
template <class K>
K sampleId(int n);

// The id of a value as a test shows it: the exact digits of a number, the
// hexadecimal bytes of a byte array, the ISO text of a date.
QString idText(const QVariant &id);

template <class K>
QString idText(const K &id)
{
    return idText(QVariant::fromValue(id));
}

// Creates the three tables in the default database; the errors' texts.
template <class K>
QStringList createIdTables();

} // namespace id_type_test

#define ID_TYPE_TEST_CLASSES(K)                                                                   \
    KZ_REGISTER_PRIMARY_KEY(id_type_test::id_kid<K>, K)                                           \
    KZ_REGISTER_PRIMARY_KEY(id_type_test::id_pet<K>, K)                                           \
    KZ_REGISTER_PRIMARY_KEY(id_type_test::id_owner<K>, K)                                         \
    KZ_DECLARE_MAPPED_CLASS(id_type_test::id_kid<K>, kz::trait::no_base_class_defined, 0)         \
    KZ_DECLARE_MAPPED_CLASS(id_type_test::id_pet<K>, kz::trait::no_base_class_defined, 0)         \
    KZ_DECLARE_MAPPED_CLASS(id_type_test::id_owner<K>, kz::trait::no_base_class_defined, 0)

ID_TYPE_TEST_CLASSES(qint8)
ID_TYPE_TEST_CLASSES(quint8)
ID_TYPE_TEST_CLASSES(short)
ID_TYPE_TEST_CLASSES(unsigned short)
ID_TYPE_TEST_CLASSES(int)
ID_TYPE_TEST_CLASSES(unsigned int)
ID_TYPE_TEST_CLASSES(long)
ID_TYPE_TEST_CLASSES(unsigned long)
ID_TYPE_TEST_CLASSES(qint64)
ID_TYPE_TEST_CLASSES(quint64)
ID_TYPE_TEST_CLASSES(double)
ID_TYPE_TEST_CLASSES(QString)
ID_TYPE_TEST_CLASSES(QByteArray)
ID_TYPE_TEST_CLASSES(QUuid)
ID_TYPE_TEST_CLASSES(QDate)
ID_TYPE_TEST_CLASSES(QDateTime)
ID_TYPE_TEST_CLASSES(QVariant)

#include "core/mapping/data_access/kz_dao.h"

template <class K>
QStringList id_type_test::createIdTables()
{
    QStringList errors;
    for (const QSqlError &error : {kz::dao::create_table<id_kid<K>>(), kz::dao::create_table<id_pet<K>>(),
                                   kz::dao::create_table<id_owner<K>>()}) {
        if (error.isValid())
            errors << error.text();
    }
    return errors;
}
