#pragma once

#include "kzeron/registry/jz_data_member.h"
#include "kzeron/support/kzeron_export.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace kz {

// A member backed by a Qt property of a QObject class, declared by key. The
// owners it is given are objects of that class (QObject first among their
// bases, as Qt requires). A key that names no property of the class gives an
// empty type, an invalid value and failed writes; nothing is added to owners.
class KZERON_EXPORT KzDataMember_QObject : public JzDataMember
{
public:
    KzDataMember_QObject(const QMetaObject &metaObject, const QString &key);
    ~KzDataMember_QObject() override;

    using JzDataMember::fromVariant;
    using JzDataMember::toVariant;

    QString getType() const override;
    bool isEqual(const void *owner1, const void *owner2) const override;
    QVariant toVariant(const void *owner, const QString &format, int index,
                       cvt::context::ctx_type ctx) const override;
    KzBool fromVariant(void *owner, const QVariant &value, const QString &format, int index,
                       cvt::context::ctx_type ctx) override;
    QJsonValue toJson(const void *owner, const QString &format) const override;
    KzBool fromJson(void *owner, const QJsonValue &value, const QString &format) override;
    // A property has no address: the data pointers are always null.
    any getDataPtr(const void *owner) const override;
    any getDataPtr(void *owner) override;
    const void *getDataVoidPtr(const void *owner) const override;
    void *getDataVoidPtr(void *owner) override;
    // The property's value goes to an archive as a QVariant element named by the key.
    void toArchive(const void *owner, boost::archive::binary_oarchive &ar) const override;
    void fromArchive(void *owner, boost::archive::binary_iarchive &ar) override;
    void toArchive(const void *owner, boost::archive::xml_oarchive &ar) const override;
    void fromArchive(void *owner, boost::archive::xml_iarchive &ar) override;

    const QMetaObject &getMetaObject() const { return m_metaObject; }
    // The property named by the key; not valid when the class has none.
    QMetaProperty getMetaProperty() const { return m_metaProperty; }

private:
    template <class Archive>
    void saveProperty(const void *owner, Archive &ar) const;
    template <class Archive>
    void loadProperty(void *owner, Archive &ar);

    const QMetaObject &m_metaObject;
    QMetaProperty m_metaProperty;
};

} // namespace kz
