#pragma once

// A mapped class whose members are plain struct fields, each reached through
// a small member accessor of this file, for the registered-class JSON.

#include "core/mapping/registration/kz_class.h"
#include "kzeron/registry/jz_data_member.h"

#include <QColor>
#include <QJsonValue>
#include <QStringList>

namespace json_registered_test {

struct sample
{
    long id = 0;
    QString name;
    QStringList tags;
    QColor colour;
    QString secret;
    long owner_id = 0;
};

// Formats that the members received in their last conversions, by key.
QHash<QString, QString> &receivedFormats();

// One member over a field of `sample`. Names are JSON strings, ids JSON
// numbers; string lists and colours use the core's converters. A value of the
// wrong JSON kind fails with "<key>: wrong JSON kind".
template <class Field>
class field_member : public kz::JzDataMember
{
public:
    field_member(const QString &key, Field sample::*field, bool serialize = true)
        : kz::JzDataMember(key, 0, serialize, true, nullptr), m_field(field)
    {
    }

    QString getType() const override;
    bool isEqual(const void *owner1, const void *owner2) const override
    {
        return value(owner1) == value(owner2);
    }
    QVariant toVariant(const void *owner, const QString &, int, kz::cvt::context::ctx_type) const override
    {
        return QVariant::fromValue(value(owner));
    }
    kz::KzBool fromVariant(void *owner, const QVariant &variant, const QString &, int,
                           kz::cvt::context::ctx_type) override
    {
        value(owner) = variant.value<Field>();
        return kz::KzBool(true);
    }
    QJsonValue toJson(const void *owner, const QString &format) const override;
    kz::KzBool fromJson(void *owner, const QJsonValue &json, const QString &format) override;
    kz::any getDataPtr(const void *owner) const override;
    kz::any getDataPtr(void *owner) override;
    const void *getDataVoidPtr(const void *owner) const override { return owner ? &value(owner) : nullptr; }
    void *getDataVoidPtr(void *owner) override { return owner ? &value(owner) : nullptr; }
    void toArchive(const void *owner, boost::archive::binary_oarchive &ar) const override;
    void fromArchive(void *owner, boost::archive::binary_iarchive &ar) override;
    void toArchive(const void *owner, boost::archive::xml_oarchive &ar) const override;
    void fromArchive(void *owner, boost::archive::xml_iarchive &ar) override;

private:
    const Field &value(const void *owner) const { return static_cast<const sample *>(owner)->*m_field; }
    Field &value(void *owner) { return static_cast<sample *>(owner)->*m_field; }

    Field sample::*m_field;
};

} // namespace json_registered_test

KZ_DECLARE_MAPPED_CLASS(json_registered_test::sample, kz::trait::no_base_class_defined, 0)
