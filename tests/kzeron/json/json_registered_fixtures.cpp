/*
 * Maps the plain struct sample so that the registered-class JSON code has something to work on.
 * register_class creates one field_member for a field and passes it to the registry of the class
 * descriptor. Later conversions come back through that member, which finds the field by its member
 * pointer. In both JSON directions it first notes the format it was given in a table shared by the
 * whole process, then calls the overload of fieldToJson or fieldFromJson that fits the field's
 * type.
 */
#include "json_registered_fixtures.h"

#include "core/mapping/support/kz_any.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/json/kz_qt_json.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <QJsonArray>

namespace json_registered_test {

// One table serves all members and tests of the process, and a later conversion replaces the entry
// of the same key. A test must clear it first to see its own formats.
QHash<QString, QString> &receivedFormats()
{
    static QHash<QString, QString> formats;
    return formats;
}

namespace {

kz::KzBool wrongKind(const QString &key)
{
    return kz::KzBool(false, 0, key + QStringLiteral(": wrong JSON kind"));
}

// The cast picks the double constructor, since a bare long would be ambiguous among the numeric
// ones. A double holds whole numbers exactly up to 2^53.
QJsonValue fieldToJson(long value) { return double(value); }
QJsonValue fieldToJson(const QString &value) { return value; }
QJsonValue fieldToJson(const QStringList &value)
{
    return kz::cvt::detail::KzConvert_ToJson_Helper(value, QString());
}
QJsonValue fieldToJson(const QColor &value)
{
    return kz::cvt::detail::KzConvert_ToJson_Helper(value, QString());
}

// The kind is checked before out is written, so a refused value leaves the field as it was. A
// fraction is cut off: 2.9 is read as 2.
kz::KzBool fieldFromJson(const QJsonValue &json, long &out, const QString &key)
{
    if (!json.isDouble())
        return wrongKind(key);
    out = long(json.toDouble());
    return kz::KzBool(true);
}
kz::KzBool fieldFromJson(const QJsonValue &json, QString &out, const QString &key)
{
    if (!json.isString())
        return wrongKind(key);
    out = json.toString();
    return kz::KzBool(true);
}
// The key is not used here: the core converter's own message is passed on, without the name of the
// member.
kz::KzBool fieldFromJson(const QJsonValue &json, QStringList &out, const QString &)
{
    return kz::cvt::detail::KzConvert_FromJson_Helper(json, out, QString());
}
kz::KzBool fieldFromJson(const QJsonValue &json, QColor &out, const QString &)
{
    return kz::cvt::detail::KzConvert_FromJson_Helper(json, out, QString());
}

} // namespace

template <class Field>
QString field_member<Field>::getType() const
{
    return QString::fromLatin1(QMetaType::fromType<Field>().name());
}

template <class Field>
QJsonValue field_member<Field>::toJson(const void *owner, const QString &format) const
{
    receivedFormats().insert(getKey(), format);
    return fieldToJson(value(owner));
}

// The owner must not be null, as value() follows it directly. The format is noted before the
// conversion, so a member that fails to load still leaves its entry.
template <class Field>
kz::KzBool field_member<Field>::fromJson(void *owner, const QJsonValue &json, const QString &format)
{
    receivedFormats().insert(getKey(), format);
    return fieldFromJson(json, value(owner), getKey());
}

// The cast gives a null owner the same pointer type as a real one. The kz::any holds a const Field
// pointer either way, and a reader needs just one type to extract it.
template <class Field>
kz::any field_member<Field>::getDataPtr(const void *owner) const
{
    return kz::any(owner ? &value(owner) : static_cast<const Field *>(nullptr));
}

// Unlike the const overload this stores a plain Field pointer, which is a different type to
// whoever extracts it.
template <class Field>
kz::any field_member<Field>::getDataPtr(void *owner)
{
    return kz::any(owner ? &value(owner) : static_cast<Field *>(nullptr));
}

template <class Field>
void field_member<Field>::toArchive(const void *owner, boost::archive::binary_oarchive &ar) const
{
    // The name matters to the XML archives, which turn it into the tag; binary archives write the
    // value alone.
    ar << boost::serialization::make_nvp(getNamePtr(), value(owner));
}

template <class Field>
void field_member<Field>::fromArchive(void *owner, boost::archive::binary_iarchive &ar)
{
    ar >> boost::serialization::make_nvp(getNamePtr(), value(owner));
}

template <class Field>
void field_member<Field>::toArchive(const void *owner, boost::archive::xml_oarchive &ar) const
{
    ar << boost::serialization::make_nvp(getNamePtr(), value(owner));
}

template <class Field>
void field_member<Field>::fromArchive(void *owner, boost::archive::xml_iarchive &ar)
{
    ar >> boost::serialization::make_nvp(getNamePtr(), value(owner));
}

// The method bodies above are visible in this source file alone. A member over another field type
// would compile from the header but fail to link until it gets a line here.
template class field_member<long>;
template class field_member<QString>;
template class field_member<QStringList>;
template class field_member<QColor>;

} // namespace json_registered_test

using namespace json_registered_test;

template <>
void kz::register_class(kz::KzClass<sample> &descriptor)
{
    kz::KzDataMemberX<sample> *registry = descriptor.dataMemberX();
    kz::JzDataMember *id = registry->initData(new field_member<long>(QStringLiteral("id"), &sample::id), 0);
    // setId needs the member that initData returned, so the registration comes first. This is the
    // member the tests expect alone under the only-id format.
    registry->setId(id);
    registry->initData(new field_member<QString>(QStringLiteral("name"), &sample::name), 0);
    registry->initData(new field_member<QStringList>(QStringLiteral("tags"), &sample::tags), 0);
    registry->initData(new field_member<QColor>(QStringLiteral("colour"), &sample::colour), 0);
    // The last argument turns serialisation off, which keeps this key out of the JSON.
    registry->initData(new field_member<QString>(QStringLiteral("secret"), &sample::secret, false), 0);
    kz::JzDataMember *owner =
        registry->initData(new field_member<long>(QStringLiteral("owner_id"), &sample::owner_id), 0);
    // A format set on the member wins over the one the caller passes, as the format test expects.
    owner->setFormat(QStringLiteral("OWNER_FORMAT"));
}
