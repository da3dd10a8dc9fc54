/*
 * Supplies the SQL Server wording for the statements and fragments that the default builder
 * assembles. The overrides fall into three groups: whole statements such as the renames and DROP
 * INDEX, fragments placed inside a column or key definition, and answers about names and types. An
 * empty string from a fragment method means that there is nothing to add or replace. Names pass
 * through quoteSqlIdentifier for use as identifiers, whereas sp_rename takes them as string
 * literals, which mssqlLiteral builds.
 */
#include "ddl_export_builder_mssqlserver.h"

#include "ddl_export_reserved_words.h"
#include "ddl_export_type_table.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include <QStringList>

namespace plugin {

namespace {

// The text between single quotes in a statement, each quote inside doubled.
QString mssqlLiteral(const QString &text)
{
    // A name such as [it's] becomes '[it''s]'; without the doubling its quote would end the
    // literal early.
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

} // namespace

ddl_export_builder_mssqlserver::ddl_export_builder_mssqlserver(ddl_export *plugin)
    : ddl_export_builder_default(plugin)
{
    // SQL Server accepts identifiers of up to 128 characters.
    m_iNameLengthLimit = 128;
}

ddl_export_builder_mssqlserver::~ddl_export_builder_mssqlserver() = default;

ddl_export_builder::type_lst_type_mapping ddl_export_builder_mssqlserver::getDefaultListTypeMapping() const
{
    return ddlExportDefaultTypeMapping(ddl_export_type_column::mssqlserver);
}

QString ddl_export_builder_mssqlserver::getBuilderName() const
{
    return QStringLiteral("mssqlserver");
}

bool ddl_export_builder_mssqlserver::isReservedWord(const QString &name) const
{
    // The name is lowered before the lookup, so the entries of the list have to be in lower case.
    return sqlServerReservedWords().contains(name.toLower());
}

QString ddl_export_builder_mssqlserver::getDefaultSqlPropertyType(bool enumeration) const
{
    return enumeration ? QStringLiteral("INT") : QStringLiteral("TEXT");
}

QString ddl_export_builder_mssqlserver::quoteSqlIdentifier(const QString &name) const
{
    // The name a]b becomes [a]]b]. An opening bracket inside needs no doubling, since just the
    // closing one can end the identifier.
    QString doubled = name;
    doubled.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + doubled + QLatin1Char(']');
}

// sp_rename reads its first argument as a (quoted) object name and takes its
// second as the new name exactly, so only the first is quoted.
QString ddl_export_builder_mssqlserver::renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity)
{
    if (!oldEntity || !newEntity)
        return QString();
    // Brackets in the second argument would become part of the new table name.
    return QStringLiteral("EXEC sp_rename ") + mssqlLiteral(getSqlTableName(oldEntity, true)) + QStringLiteral(", ")
           + mssqlLiteral(getSqlTableName(newEntity, false)) + QLatin1Char(';');
}

QString ddl_export_builder_mssqlserver::getRenameColumnStatement(const QString &table, const QString &before,
                                                                 const QString &, model::property_ptr property,
                                                                 int index) const
{
    // The table and the old column name are joined as they arrive, so the caller provides them
    // ready for SQL. The prepared new name is ignored and read again from the property without
    // quotes. Renaming [a] in [t] to b gives EXEC sp_rename '[t].[a]', 'b', 'COLUMN';
    return QStringLiteral("EXEC sp_rename ") + mssqlLiteral(table + QLatin1Char('.') + before)
           + QStringLiteral(", ") + mssqlLiteral(getSqlColumnName(property, index, false))
           + QStringLiteral(", 'COLUMN';");
}

QString ddl_export_builder_mssqlserver::dropIndex(model::property_ptr property)
{
    return getStatementPerColumn(property, [&](const QString &table, int i) {
        return QStringLiteral("DROP INDEX ") + table + QLatin1Char('.')
               + getSqlIdentifier(getCreatedIndexName(property, i)) + QLatin1Char(';');
    });
}

QString ddl_export_builder_mssqlserver::getKeyAutoIncrement(model::property_ptr key, const QString &,
                                                            bool composite) const
{
    // SQL Server allows one IDENTITY column per table, so the columns of a composite key get none
    // and their values must be provided on insert.
    return !composite && key->isNumber(true, -1) ? QStringLiteral(" IDENTITY(1,1)") : QString();
}

QString ddl_export_builder_mssqlserver::getPrimaryKeyClause(model::property_ptr key) const
{
    return getConstraintPrimaryKeyClause(key);
}

QString ddl_export_builder_mssqlserver::getIndexableType(const QString &, const QString &sqlType) const
{
    // The comparison ignores case and outer spaces, so " text " is replaced too, while INT gives
    // an empty string. An index key in SQL Server was traditionally limited to 900 bytes, which
    // the replacement length respects.
    static const QStringList unindexable = {QStringLiteral("TEXT"), QStringLiteral("NTEXT"), QStringLiteral("IMAGE")};
    return unindexable.contains(sqlType.trimmed().toUpper()) ? QStringLiteral("VARCHAR(900)") : QString();
}

QString ddl_export_builder_mssqlserver::getChangeColumnTypeStatement(const QString &table, const QString &column,
                                                                     const QString &sqlType, bool notNull) const
{
    // ALTER COLUMN makes the column nullable unless NOT NULL is repeated, so an unchanged
    // constraint must still be passed in through notNull.
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ALTER COLUMN ") + column + QLatin1Char(' ')
           + sqlType + (notNull ? QStringLiteral(" NOT NULL") : QString()) + QLatin1Char(';');
}

QString ddl_export_builder_mssqlserver::getAddColumnWords() const
{
    // SQL Server rejects the word COLUMN after ADD.
    return QStringLiteral(" ADD ");
}

} // namespace plugin
