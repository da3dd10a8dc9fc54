#include "core/model/app_schema/app_column.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"

template <>
void kz::register_class(kz::KzClass<model::app_column> &descriptor)
{
    using model::app_column;
    descriptor.setName(QStringLiteral("t_app_column"));
    kz::KzDataMemberX<app_column> *members = descriptor.dataMemberX();
    members->add(&app_column::m_key, QStringLiteral("column_key"));
    members->add(&app_column::m_name, QStringLiteral("column_name"));
    members->add(&app_column::m_description, QStringLiteral("column_desc"));
    members->add(&app_column::m_sqlType, QStringLiteral("column_sql_type"), 1);
    members->add(&app_column::m_type, QStringLiteral("column_type"), 1);
    members->add(&app_column::m_defaultValue, QStringLiteral("column_default_value"), 1);
    members->add(&app_column::m_targetColumn, QStringLiteral("column_target_column"), 1);
    members->add(&app_column::m_version, QStringLiteral("column_version"));
    members->add(&app_column::m_notNull, QStringLiteral("column_not_null"), 1);
    members->relationManyToOne(&app_column::m_table, QStringLiteral("app_table_id"));
    members->relationManyToOne(&app_column::m_primaryKey, QStringLiteral("app_pk_id"), 1);
    members->relationManyToOne(&app_column::m_foreignKey, QStringLiteral("app_fk_id"), 1);
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, app_column)

namespace model {

KZ_PERSISTABLE_CPP(app_column)

app_column::app_column() = default;

app_column::app_column(long id) : persistable(id) {}

app_column_ptr app_column::clone() const
{
    auto copy = std::make_shared<app_column>();
    (void)copy->fromJson_(toJson_(QString()), QString()); // its own JSON reads back
    return copy;
}

void app_column::terminate()
{
    m_table.reset();
    m_primaryKey.reset();
    m_foreignKey.reset();
    persistable::terminate();
}

bool app_column::operator==(const app_column &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_key == other.m_key && m_name == other.m_name
           && m_description == other.m_description && m_sqlType == other.m_sqlType
           && m_type == other.m_type && m_defaultValue == other.m_defaultValue
           && m_targetColumn == other.m_targetColumn && m_version == other.m_version
           && m_notNull == other.m_notNull;
}

} // namespace model
