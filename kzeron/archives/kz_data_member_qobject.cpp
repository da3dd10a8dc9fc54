/*
 * Reads and writes one Qt property of an owner by its name, with the value carried in a QVariant.
 * JSON, archives and comparison all go through toVariant and fromVariant, so the checks for a null
 * owner and an undeclared property sit in those two. The constructor looks the property up once,
 * and the result decides the reported type, the SQL type and whether a read or write reaches the
 * owner at all.
 */
#include "kzeron/archives/kz_data_member_qobject.h"

#include "core/mapping/support/kz_any.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/registry/kz_sql_type_table.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <QJsonValue>
#include <QObject>

namespace kz {

namespace {

// A cast from a void pointer does not adjust the address, so the owner must be passed as the
// address of its QObject part.
const QObject *asObject(const void *owner)
{
    return static_cast<const QObject *>(owner);
}

QObject *asObject(void *owner)
{
    return static_cast<QObject *>(owner);
}

// Archives keep integers as qlonglong and reals as double; the property
// converts the value back to its own type when it is read.
QVariant archivableValue(QVariant value)
{
    // A ushort 7 goes out as qlonglong 7 and a float as a double; int, qlonglong, bool, text and
    // the other types pass unchanged.
    switch (value.metaType().id()) {
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        value.convert(QMetaType::fromType<qlonglong>());
        break;
    case QMetaType::Float:
        value.convert(QMetaType::fromType<double>());
        break;
    default:
        break;
    }
    return value;
}

} // namespace

// The class description is held by reference, so it must outlive this member. A key that names no
// property gives index -1, for which Qt returns an invalid QMetaProperty, and the SQL type is then
// not set here.
KzDataMember_QObject::KzDataMember_QObject(const QMetaObject &metaObject, const QString &key)
    : JzDataMember(key, 0, true, true, nullptr)
    , m_metaObject(metaObject)
    , m_metaProperty(metaObject.property(metaObject.indexOfProperty(getNamePtr())))
{
    if (m_metaProperty.isValid()) {
        const char *sqlType =
            trait::detail::get_sql_type_by_class_name(m_metaProperty.typeName(), nullptr);
        setSqlType(sqlType ? QString::fromUtf8(sqlType) : QString());
    }
}

KzDataMember_QObject::~KzDataMember_QObject() = default;

QString KzDataMember_QObject::getType() const
{
    return m_metaProperty.isValid() ? QString::fromLatin1(m_metaProperty.typeName()) : QString();
}

bool KzDataMember_QObject::isEqual(const void *owner1, const void *owner2) const
{
    // A null owner equals nothing, not even another null, so this test has to come before the one
    // for the same address.
    if (!owner1 || !owner2)
        return false;
    if (owner1 == owner2)
        return true;
    return toVariant(owner1, QString(), -1, cvt::context::e_ctx_none)
           == toVariant(owner2, QString(), -1, cvt::context::e_ctx_none);
}

// The format, index and ctx have no effect here: the value is returned as the property gives it,
// and an invalid QVariant stands for no value.
QVariant KzDataMember_QObject::toVariant(const void *owner, const QString &format, int index,
                                         cvt::context::ctx_type ctx) const
{
    if (!owner || !m_metaProperty.isValid())
        return QVariant();
    return asObject(owner)->property(getNamePtr());
}

KzBool KzDataMember_QObject::fromVariant(void *owner, const QVariant &value, const QString &format,
                                         int index, cvt::context::ctx_type ctx)
{
    if (!owner)
        return KzBool(false, 0,
                      QStringLiteral("no object to write the property '%1' into").arg(getKey()));
    // For an undeclared name setProperty would add a dynamic property to the object, so this check
    // must come before the write.
    if (!m_metaProperty.isValid())
        return KzBool(false, 0,
                      QStringLiteral("the class '%1' has no Qt property '%2'")
                          .arg(QString::fromLatin1(m_metaObject.className()), getKey()));
    if (!asObject(owner)->setProperty(getNamePtr(), value))
        return KzBool(false, 0,
                      QStringLiteral("the Qt property '%1' could not be written").arg(getKey()));
    return KzBool(true, 0, QString());
}

QJsonValue KzDataMember_QObject::toJson(const void *owner, const QString &format) const
{
    return QJsonValue::fromVariant(toVariant(owner, format, -1, cvt::context::e_ctx_none));
}

KzBool KzDataMember_QObject::fromJson(void *owner, const QJsonValue &value, const QString &format)
{
    // The JSON value need not have the property's type, since setProperty converts it where Qt
    // can; a refusal comes back in the KzBool.
    return fromVariant(owner, value.toVariant(), format, -1, cvt::context::e_ctx_none);
}

any KzDataMember_QObject::getDataPtr(const void *) const
{
    return any();
}

any KzDataMember_QObject::getDataPtr(void *)
{
    return any();
}

const void *KzDataMember_QObject::getDataVoidPtr(const void *) const
{
    return nullptr;
}

void *KzDataMember_QObject::getDataVoidPtr(void *)
{
    return nullptr;
}

template <class Archive>
void KzDataMember_QObject::saveProperty(const void *owner, Archive &ar) const
{
    const QVariant value =
        archivableValue(toVariant(owner, QString(), -1, cvt::context::e_ctx_none));
    ar << boost::serialization::make_nvp(getNamePtr(), value);
}

// A value the property refuses leaves the owner as it was; the archive read
// itself has succeeded, so the following elements stay in step.
template <class Archive>
void KzDataMember_QObject::loadProperty(void *owner, Archive &ar)
{
    QVariant value;
    // The element is read whole into a local value before the property is touched, under the same
    // name that saveProperty wrote.
    serialization::loadElement(ar, getNamePtr(), value);
    (void)fromVariant(owner, value, QString(), -1, cvt::context::e_ctx_none); // refused: kept as it was
}

void KzDataMember_QObject::toArchive(const void *owner, boost::archive::binary_oarchive &ar) const
{
    saveProperty(owner, ar);
}

void KzDataMember_QObject::fromArchive(void *owner, boost::archive::binary_iarchive &ar)
{
    loadProperty(owner, ar);
}

void KzDataMember_QObject::toArchive(const void *owner, boost::archive::xml_oarchive &ar) const
{
    saveProperty(owner, ar);
}

void KzDataMember_QObject::fromArchive(void *owner, boost::archive::xml_iarchive &ar)
{
    loadProperty(owner, ar);
}

} // namespace kz
