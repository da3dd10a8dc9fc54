#pragma once

// Shelves and readers holding their books in each keyed, hashed and ordered
// container that a relationship can use, mapped to a temporary SQLite file:
// a shelf's books by "shelf_id" (one-to-many), a reader's books through the
// link table "t_reader_book" ("reader_id", "book_id"). Each container member
// is a relation of the same key on both owners.

#include "core/mapping/registration/kz_class.h"

#include <boost/serialization/nvp.hpp>
#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>

#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QMultiMap>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace container_test {

template <int Kind>
class book_holders;
// "t_shelf": its books by their "shelf_id".
using shelf = book_holders<0>;
// "t_reader": its books through "t_reader_book".
using reader = book_holders<1>;

// "t_book": an id, a title and its shelf ("shelf_id").
class book
{
public:
    long m_id = 0;
    QString m_title;
    std::shared_ptr<shelf> m_shelf;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("title", m_title);
    }
};

using book_ptr = std::shared_ptr<book>;

// An owner of books, one member per container kind.
template <int Kind>
class book_holders
{
public:
    long m_id = 0;
    QString m_name;
    QSet<book_ptr> m_q_set;
    std::set<book_ptr> m_std_set;
    QMap<long, book_ptr> m_q_map;
    QMultiHash<long, book_ptr> m_q_multi_hash;
    QMultiMap<long, book_ptr> m_q_multi_map;
    std::map<long, book_ptr> m_std_map;
    std::unordered_map<long, book_ptr> m_std_unordered_map;
    boost::unordered_set<book_ptr> m_boost_unordered_set;
    std::unordered_set<book_ptr> m_std_unordered_set;
    boost::unordered_map<long, book_ptr> m_boost_unordered_map;

    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }
};

// The relation keys of the container members, in declaration order.
QStringList containerKeys();

// Calls visit(container) with the owner's container member of that key.
template <class Owner, class Visit>
void withContainer(Owner &owner, const QString &key, Visit visit)
{
    if (key == QLatin1String("q_set"))
        visit(owner.m_q_set);
    else if (key == QLatin1String("std_set"))
        visit(owner.m_std_set);
    else if (key == QLatin1String("q_map"))
        visit(owner.m_q_map);
    else if (key == QLatin1String("q_multi_hash"))
        visit(owner.m_q_multi_hash);
    else if (key == QLatin1String("q_multi_map"))
        visit(owner.m_q_multi_map);
    else if (key == QLatin1String("std_map"))
        visit(owner.m_std_map);
    else if (key == QLatin1String("std_unordered_map"))
        visit(owner.m_std_unordered_map);
    else if (key == QLatin1String("boost_unordered_set"))
        visit(owner.m_boost_unordered_set);
    else if (key == QLatin1String("std_unordered_set"))
        visit(owner.m_std_unordered_set);
    else if (key == QLatin1String("boost_unordered_map"))
        visit(owner.m_boost_unordered_map);
}

// A new book of that id and title on the shelf (none for null).
book_ptr newBook(long id, const QString &title, const std::shared_ptr<shelf> &on = nullptr);

// A fresh database file, the default connection while it lives, holding the
// tables of the three classes and the link table.
class ContainerDatabase
{
public:
    ContainerDatabase();
    ~ContainerDatabase();

    ContainerDatabase(const ContainerDatabase &) = delete;
    ContainerDatabase &operator=(const ContainerDatabase &) = delete;

    // Every row of the statement, its columns joined by "|".
    QStringList rows(const QString &sql) const;

private:
    QTemporaryDir m_dir;
};

} // namespace container_test

KZ_DECLARE_MAPPED_CLASS(container_test::book, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(container_test::book_holders<0>, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(container_test::book_holders<1>, kz::trait::no_base_class_defined, 0)
