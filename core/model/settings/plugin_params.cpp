#include "core/model/settings/plugin_params.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"

template <>
void kz::register_class(kz::KzClass<model::plugin_params> &descriptor)
{
    using model::plugin_params;
    descriptor.setName(QStringLiteral("t_plugin_params"));
    kz::KzDataMemberX<plugin_params> *members = descriptor.dataMemberX();
    members->add(&plugin_params::m_guid, QStringLiteral("plugin_guid"));
    members->add(&plugin_params::m_paramKey, QStringLiteral("param_key"));
    members->add(&plugin_params::m_paramValue, QStringLiteral("param_value"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, plugin_params)

namespace model {

KZ_PERSISTABLE_CPP(plugin_params)

plugin_params::plugin_params() = default;

plugin_params::plugin_params(long id) : persistable(id) {}

void plugin_params::terminate()
{
    persistable::terminate();
}

void plugin_params::kzIsValid(kz::KzInvalidValueX &invalidValues)
{
    persistable::kzIsValid(invalidValues);
    if (m_bDisableValidation)
        return;
    if (m_guid.trimmed().isEmpty())
        invalidValues.insert(QStringLiteral("Plugin GUID is empty"));
    if (m_paramKey.trimmed().isEmpty())
        invalidValues.insert(QStringLiteral("Plugin parameter key is empty"));
}

bool plugin_params::operator==(const plugin_params &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_guid == other.m_guid
           && m_paramKey == other.m_paramKey && m_paramValue == other.m_paramValue;
}

} // namespace model
