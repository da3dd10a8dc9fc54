#include "core/model/app_schema/app_foreign_key.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_key_columns.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"

template <>
void kz::register_class(kz::KzClass<model::app_foreign_key> &descriptor)
{
    using model::app_foreign_key;
    descriptor.setName(QStringLiteral("t_app_foreign_key"));
    kz::KzDataMemberX<app_foreign_key> *members = descriptor.dataMemberX();
    members->add(&app_foreign_key::m_version, QStringLiteral("fk_version"));
    members->add(&app_foreign_key::m_targetTable, QStringLiteral("fk_target_table"));
    members->add(&app_foreign_key::m_targetTableNamespace,
                 QStringLiteral("fk_target_table_namespace"));
    members->add(&app_foreign_key::m_constraintName, QStringLiteral("fk_constraint_name"));
    members->relationManyToOne(&app_foreign_key::m_table, QStringLiteral("app_table_id"));
    members->relationOneToMany(&app_foreign_key::m_listColumns, QStringLiteral("list_columns"),
                               QStringLiteral("app_fk_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, app_foreign_key)

namespace model {

KZ_PERSISTABLE_CPP(app_foreign_key)

app_foreign_key::app_foreign_key() : m_listColumns(std::make_shared<list_of_app_column>()) {}

app_foreign_key::app_foreign_key(long id)
    : persistable(id), m_listColumns(std::make_shared<list_of_app_column>())
{
}

QString app_foreign_key::getName() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("|"),
                               [](const app_column &column) { return column.getName(); });
}

QString app_foreign_key::getDescription() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("\n"),
                               [](const app_column &column) { return column.getDescription(); });
}

QString app_foreign_key::getType() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("|"), [](const app_column &column) {
        return column.getType().toString();
    });
}

QString app_foreign_key::getTargetColumnName() const
{
    return detail::joinColumns(m_listColumns, QStringLiteral("|"),
                               [](const app_column &column) { return column.getTargetColumn(); });
}

bool app_foreign_key::isCompositeForeignKey() const
{
    return detail::hasSeveralColumns(m_listColumns);
}

QString app_foreign_key::getRelationType() const
{
    const QString oneToOne = QStringLiteral("1-1");
    const QString manyToOne = QStringLiteral("n-1");
    if (!m_listColumns || m_listColumns->count() == 0)
        return manyToOne;
    app_primary_key_ptr primaryKey;
    for (long position = 0; position < m_listColumns->count(); ++position) {
        const app_column_ptr column = m_listColumns->getByPosition(position);
        if (!column)
            continue;
        if (!column->getPrimaryKey())
            return manyToOne;
        if (!primaryKey)
            primaryKey = column->getPrimaryKey();
    }
    if (!primaryKey || !primaryKey->getListColumns())
        return oneToOne;
    return primaryKey->getListColumns()->count() == m_listColumns->count() ? oneToOne : manyToOne;
}

void app_foreign_key::terminate()
{
    m_table.reset();
    detail::terminateColumns(m_listColumns);
    m_listColumns.reset();
    persistable::terminate();
}

bool app_foreign_key::operator==(const app_foreign_key &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_version == other.m_version
           && m_targetTable == other.m_targetTable
           && m_targetTableNamespace == other.m_targetTableNamespace
           && m_constraintName == other.m_constraintName;
}

} // namespace model
