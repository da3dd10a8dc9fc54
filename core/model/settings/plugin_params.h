#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/persistable.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace model {

// One stored setting of one plug-in: the plug-in's GUID (possibly followed by
// a suffix naming one of its dialogs), a key and a value of any variant type;
// one row of "t_plugin_params".
class plugin_params : public persistable, public std::enable_shared_from_this<plugin_params>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(plugin_params)

    friend void kz::register_class<kz::KzClass<model::plugin_params>>(
        kz::KzClass<model::plugin_params> &descriptor);

public:
    plugin_params();
    explicit plugin_params(long id);

    QString getGuid() const { return m_guid; }
    void setGuid(const QString &guid) { m_guid = guid; }
    QString getParamKey() const { return m_paramKey; }
    void setParamKey(const QString &key) { m_paramKey = key; }
    QVariant getParamValue() const { return m_paramValue; }
    void setParamValue(const QVariant &value) { m_paramValue = value; }

    void terminate() override;
    // The GUID and the key must not be blank; the value may be anything.
    void kzIsValid(kz::KzInvalidValueX &invalidValues) override;

    bool operator==(const plugin_params &other) const;

private:
    QString m_guid;
    QString m_paramKey;
    QVariant m_paramValue;
};

QDataStream &operator<<(QDataStream &stream, const plugin_params &object);
QDataStream &operator>>(QDataStream &stream, plugin_params &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::plugin_params, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::plugin_params)
