#include "ddl_export_builder_mysql.h"

#include "ddl_export.h"
#include "ddl_export_type_table.h"

#include "core/model/property.h"

#include <QStringList>

namespace plugin {

ddl_export_builder_mysql::ddl_export_builder_mysql(ddl_export *plugin)
    : ddl_export_builder_default(plugin)
{
    m_sNameDelimiter = QStringLiteral("`");
}

ddl_export_builder_mysql::~ddl_export_builder_mysql() = default;

ddl_export_builder::type_lst_type_mapping ddl_export_builder_mysql::getDefaultListTypeMapping() const
{
    return ddlExportDefaultTypeMapping(ddl_export_type_column::mysql);
}

QString ddl_export_builder_mysql::getBuilderName() const
{
    return QStringLiteral("mysql");
}

QString ddl_export_builder_mysql::quoteSqlIdentifier(const QString &name) const
{
    QString doubled = name;
    doubled.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + doubled + QLatin1Char('`');
}

bool ddl_export_builder_mysql::isExportRelationships() const
{
    return m_pPlugin && m_pPlugin->getExportRelationships();
}

QString ddl_export_builder_mysql::renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity)
{
    if (!oldEntity || !newEntity)
        return QString();
    return QStringLiteral("RENAME TABLE ") + getSqlTableName(oldEntity, true) + QStringLiteral(" TO ")
           + getSqlTableName(newEntity, true) + QLatin1Char(';');
}

QString ddl_export_builder_mysql::getKeyColumnType(model::property_ptr key, int index) const
{
    return getReferenceSqlType(key, index);
}

QString ddl_export_builder_mysql::getKeyAutoIncrement(model::property_ptr key, const QString &, bool) const
{
    return key->isNumber(true, -1) ? QStringLiteral(" AUTO_INCREMENT") : QString();
}

QString ddl_export_builder_mysql::getPrimaryKeyClause(model::property_ptr key) const
{
    const bool prefixed = !isExportRelationships();
    QStringList columns;
    for (int i = 0; i < key->getColumnNameCount(); ++i)
        columns << getSqlColumnName(key, i, true)
                       + (prefixed && key->isString(false, i) ? QStringLiteral("(255)") : QString());
    return QStringLiteral("PRIMARY KEY (") + columns.join(QStringLiteral(", ")) + QStringLiteral("), ");
}

QString ddl_export_builder_mysql::getReferenceSqlType(model::property_ptr key, int index) const
{
    if (key && isExportRelationships() && key->isString(false, index))
        return QStringLiteral("VARCHAR(255)");
    return getSqlPropertyType(key, index);
}

QString ddl_export_builder_mysql::getIndexedColumn(model::property_ptr property, int index) const
{
    // A many-to-one column holds the target key's values, typed as that key.
    const model::property_ptr targetKey = getManyToOneTargetKey(property);
    const bool text = targetKey ? targetKey->isString(false, index) : property->isString(false, index);
    return getSqlColumnName(property, index, true) + (text ? QStringLiteral("(255)") : QString());
}

QString ddl_export_builder_mysql::getRenameColumnStatement(const QString &table, const QString &before,
                                                           const QString &after, model::property_ptr property,
                                                           int index) const
{
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" CHANGE ") + before + QLatin1Char(' ') + after
           + QLatin1Char(' ') + getColumnSqlType(property, index)
           + (isColumnNotNull(property) ? QStringLiteral(" NOT NULL") : QString()) + QLatin1Char(';');
}

} // namespace plugin
