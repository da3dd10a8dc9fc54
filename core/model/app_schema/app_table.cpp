#include "core/model/app_schema/app_table.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_key_columns.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_version.h"

template <>
void kz::register_class(kz::KzClass<model::app_table> &descriptor)
{
    using model::app_table;
    descriptor.setName(QStringLiteral("t_app_table"));
    kz::KzDataMemberX<app_table> *members = descriptor.dataMemberX();
    members->add(&app_table::m_key, QStringLiteral("table_key"));
    members->add(&app_table::m_name, QStringLiteral("table_name"));
    members->add(&app_table::m_namespace, QStringLiteral("table_namespace"), 1);
    members->add(&app_table::m_description, QStringLiteral("table_desc"));
    members->add(&app_table::m_version, QStringLiteral("table_version"));
    members->add(&app_table::m_isView, QStringLiteral("table_is_view"), 1);
    members->relationManyToOne(&app_table::m_app, QStringLiteral("app_version_id"));
    members->relationManyToOne(&app_table::m_primaryKey, QStringLiteral("primary_key_id"), 1);
    members->relationOneToMany(&app_table::m_listColumns, QStringLiteral("list_columns"),
                               QStringLiteral("app_table_id"));
    members->relationOneToMany(&app_table::m_listRelations, QStringLiteral("list_relations"),
                               QStringLiteral("app_table_id"), 1);
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, app_table)

namespace model {

KZ_PERSISTABLE_CPP(app_table)

app_table::app_table() = default;

app_table::app_table(long id) : persistable(id) {}

void app_table::terminate()
{
    m_app.reset();
    if (m_primaryKey) {
        m_primaryKey->terminate();
        m_primaryKey.reset();
    }
    detail::terminateColumns(m_listColumns);
    if (m_listRelations) {
        for (long position = 0; position < m_listRelations->count(); ++position)
            if (const app_foreign_key_ptr relation = m_listRelations->getByPosition(position))
                relation->terminate();
    }
    m_listColumns.reset();
    m_listRelations.reset();
    persistable::terminate();
}

bool app_table::operator==(const app_table &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_key == other.m_key && m_name == other.m_name
           && m_namespace == other.m_namespace && m_description == other.m_description
           && m_version == other.m_version && m_isView == other.m_isView;
}

} // namespace model
