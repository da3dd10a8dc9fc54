#include "core/model/app_schema/app_primary_key.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_key_columns.h"
#include "core/model/app_schema/app_table.h"

template <>
void kz::register_class(kz::KzClass<model::app_primary_key> &descriptor)
{
    using model::app_primary_key;
    descriptor.setName(QStringLiteral("t_app_primary_key"));
    kz::KzDataMemberX<app_primary_key> *members = descriptor.dataMemberX();
    members->add(&app_primary_key::m_version, QStringLiteral("pk_version"));
    members->relationManyToOne(&app_primary_key::m_table, QStringLiteral("app_table_id"));
    members->relationOneToMany(&app_primary_key::m_listColumns, QStringLiteral("list_columns"),
                               QStringLiteral("app_pk_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, app_primary_key)

namespace model {

KZ_PERSISTABLE_CPP(app_primary_key)

app_primary_key::app_primary_key() : m_listColumns(std::make_shared<list_of_app_column>()) {}

app_primary_key::app_primary_key(long id)
    : persistable(id), m_listColumns(std::make_shared<list_of_app_column>())
{
}

QString app_primary_key::getName() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("|"),
                               [](const app_column &column) { return column.getName(); });
}

QString app_primary_key::getDescription() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("\n"),
                               [](const app_column &column) { return column.getDescription(); });
}

QString app_primary_key::getType() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("|"), [](const app_column &column) {
        return column.getType().toString();
    });
}

bool app_primary_key::isCompositeKey() const
{
    return detail::hasSeveralColumns(m_listColumns);
}

void app_primary_key::terminate()
{
    m_table.reset();
    detail::terminateColumns(m_listColumns);
    m_listColumns.reset();
    persistable::terminate();
}

bool app_primary_key::operator==(const app_primary_key &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_version == other.m_version;
}

} // namespace model
