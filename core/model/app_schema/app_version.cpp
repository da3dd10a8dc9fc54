#include "core/model/app_schema/app_version.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/app_schema/app_table.h"

template <>
void kz::register_class(kz::KzClass<model::app_version> &descriptor)
{
    using model::app_version;
    descriptor.setName(QStringLiteral("t_app_version"));
    kz::KzDataMemberX<app_version> *members = descriptor.dataMemberX();
    members->add(&app_version::m_name, QStringLiteral("app_name"));
    members->add(&app_version::m_description, QStringLiteral("app_desc"));
    members->add(&app_version::m_versionStr, QStringLiteral("version_str"));
    members->add(&app_version::m_versionNum, QStringLiteral("version_num"));
    members->relationOneToMany(&app_version::m_listTables, QStringLiteral("list_tables"),
                               QStringLiteral("app_version_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, app_version)

namespace model {

KZ_PERSISTABLE_CPP(app_version)

app_version::app_version() : persistable(1) {}

app_version::app_version(long id) : persistable(id) {}

void app_version::setVersion(long version, const QString &versionStr)
{
    m_versionNum = version;
    m_versionStr = versionStr;
}

void app_version::terminate()
{
    if (m_listTables) {
        for (long position = 0; position < m_listTables->count(); ++position)
            if (const app_table_ptr table = m_listTables->getByPosition(position))
                table->terminate();
    }
    m_listTables.reset();
    persistable::terminate();
}

bool app_version::operator==(const app_version &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_name == other.m_name
           && m_description == other.m_description && m_versionStr == other.m_versionStr
           && m_versionNum == other.m_versionNum;
}

} // namespace model
