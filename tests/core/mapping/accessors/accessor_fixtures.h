#pragma once

// Small owner classes with one member of each kind the accessors serve, and
// two mapped classes with a long identifier that relations point to.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/members/kz_data_member.h"
#include "core/mapping/support/kz_date_time_neutral.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <boost/serialization/nvp.hpp>

#include <memory>

namespace accessor_test {

enum class Shade : qint32 { light = 0, medium = 1, dark = 2 };

// Members of every plain value kind.
struct PlainOwner
{
    long number = 0;
    int small = 0;
    bool flag = false;
    double real = 0.0;
    QString text;
    QByteArray bytes;
    QVariant variant;
    QColor colour;
    QFont font;
    kz::KzDateTimeNeutral stamp;
    QStringList strings;
    kz::KzCollection<QString, QStringList> stringLists;
    QHash<QString, bool> flags;
    kz::KzCollection<QString, QString> textMap;
    Shade shade = Shade::light;
    std::shared_ptr<QHash<QString, QVariant>> metaHash;
    std::shared_ptr<kz::KzCollection<QString, QVariant>> metaList;
};

// A related class whose collections keep their keys in JSON.
struct Related
{
    long id = 0;
    QString name;
};

// A related class whose collections are plain JSON arrays keyed back by id.
struct Listed
{
    long id = 0;
    QString name;
};

using RelatedList = kz::KzCollection<long, std::shared_ptr<Related>>;
using ListedList = kz::KzCollection<long, std::shared_ptr<Listed>>;

struct RelationOwner
{
    std::shared_ptr<Related> parent;
    std::shared_ptr<Related> other;
    std::shared_ptr<RelatedList> children;
    std::shared_ptr<ListedList> listed;
};

// The accessors of the owners, built once, by member key.
kz::JzDataMember *plainMember(const QString &key);
kz::JzDataMember *relationMember(const QString &key);

// Every key of plainMember, in declaration order.
QStringList plainMemberKeys();

// An owner whose members all hold non-default values.
PlainOwner filledPlainOwner();

// Whether the member holds the same value in both owners: shared containers
// by content, everything else by the accessor's own equality.
bool sameValue(kz::JzDataMember *member, const void *first, const void *second);

// The JSON value written as text, scalars included.
QJsonValue parse(const char *json);

// The related object's stream form, for its byte array: its id and name.
inline QDataStream &operator<<(QDataStream &stream, const Related &object)
{
    return stream << qint64(object.id) << object.name;
}

inline QDataStream &operator>>(QDataStream &stream, Related &object)
{
    qint64 id = 0;
    stream >> id >> object.name;
    object.id = static_cast<long>(id);
    return stream;
}

template <class Archive, class Object>
void serializeRelated(Archive &ar, Object &object)
{
    ar &boost::serialization::make_nvp("id", object.id);
    ar &boost::serialization::make_nvp("name", object.name);
}

} // namespace accessor_test

KZ_DECLARE_MAPPED_CLASS(accessor_test::Related, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(accessor_test::Listed, kz::trait::no_base_class_defined, 0)

namespace kz::trait {
template <>
struct json_collection_as_list<accessor_test::Listed> : std::true_type
{
};
} // namespace kz::trait

namespace boost::serialization {

template <class Archive>
void serialize(Archive &ar, accessor_test::Related &object, const unsigned int)
{
    accessor_test::serializeRelated(ar, object);
}

template <class Archive>
void serialize(Archive &ar, accessor_test::Listed &object, const unsigned int)
{
    accessor_test::serializeRelated(ar, object);
}

} // namespace boost::serialization
