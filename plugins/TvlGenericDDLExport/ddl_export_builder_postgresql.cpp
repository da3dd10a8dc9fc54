#include "ddl_export_builder_postgresql.h"

#include "ddl_export_reserved_words.h"
#include "ddl_export_type_table.h"

#include "core/model/project/property.h"

namespace plugin {

ddl_export_builder_postgresql::ddl_export_builder_postgresql(ddl_export *plugin)
    : ddl_export_builder_default(plugin)
{
    m_bSchemaQualifiedNames = true;
}

ddl_export_builder_postgresql::~ddl_export_builder_postgresql() = default;

ddl_export_builder::type_lst_type_mapping ddl_export_builder_postgresql::getDefaultListTypeMapping() const
{
    return ddlExportDefaultTypeMapping(ddl_export_type_column::postgresql);
}

QString ddl_export_builder_postgresql::getBuilderName() const
{
    return QStringLiteral("postgresql");
}

bool ddl_export_builder_postgresql::isReservedWord(const QString &name) const
{
    return postgresqlReservedWords().contains(name.toLower());
}

QString ddl_export_builder_postgresql::createSchema(const QString &schema) const
{
    return QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + getSqlName(schema) + QLatin1Char(';');
}

QString ddl_export_builder_postgresql::getKeyColumnType(model::property_ptr key, int index) const
{
    return key->isNumber(true, -1) ? QStringLiteral("BIGSERIAL") : getSqlPropertyType(key, index);
}

QString ddl_export_builder_postgresql::getKeyAutoIncrement(model::property_ptr, const QString &, bool) const
{
    return QString();
}

QString ddl_export_builder_postgresql::getJoinColumnType(model::property_ptr key, int index) const
{
    return getKeyColumnType(key, index);
}

QString ddl_export_builder_postgresql::getCreateTableEnd() const
{
    return QStringLiteral(") WITH (OIDS = FALSE);");
}

QString ddl_export_builder_postgresql::getDropIndexTable(const QString &) const
{
    return QString();
}

} // namespace plugin
