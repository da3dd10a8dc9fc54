/*
 * Supplies the MySQL wording for the statements and fragments that the default builder assembles.
 * Key definitions are split over two methods: getKeyAutoIncrement adds to the column, and
 * getPrimaryKeyClause names the key columns in a separate clause. Changing or renaming a column
 * restates its definition, because MySQL replaces the old definition with the one given.
 */
#include "ddl_export_builder_mysql.h"

#include "ddl_export.h"
#include "ddl_export_type_table.h"

#include "core/model/project/property.h"

#include <QStringList>

namespace plugin {

ddl_export_builder_mysql::ddl_export_builder_mysql(ddl_export *plugin)
    : ddl_export_builder_default(plugin)
{
    m_sNameDelimiter = QStringLiteral("`");
    // MySQL limits table, column, index and constraint names to 64 characters.
    m_iNameLengthLimit = 64;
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
    // The name a`b becomes `a``b`, so a backtick inside cannot end the identifier.
    QString doubled = name;
    doubled.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + doubled + QLatin1Char('`');
}

QString ddl_export_builder_mysql::renameTable(model::entity_ptr oldEntity, model::entity_ptr newEntity)
{
    // An empty string stands for no statement when either side of the rename is absent.
    if (!oldEntity || !newEntity)
        return QString();
    return QStringLiteral("RENAME TABLE ") + getSqlTableName(oldEntity, true) + QStringLiteral(" TO ")
           + getSqlTableName(newEntity, true) + QLatin1Char(';');
}

QString ddl_export_builder_mysql::getKeyAutoIncrement(model::property_ptr key, const QString &, bool) const
{
    // MySQL demands that an AUTO_INCREMENT column be part of a key, which the clause from
    // getPrimaryKeyClause provides. Keys that are not numbers get no addition.
    return key->isNumber(true, -1) ? QStringLiteral(" AUTO_INCREMENT") : QString();
}

QString ddl_export_builder_mysql::getPrimaryKeyClause(model::property_ptr key) const
{
    QStringList columns;
    for (int i = 0; i < key->getColumnNameCount(); ++i)
        columns << getSqlColumnName(key, i, true);
    // The clause ends with a comma and a space, so the caller has to place another definition
    // after it or remove them. Key columns a and b give "PRIMARY KEY (a, b), ".
    return QStringLiteral("PRIMARY KEY (") + columns.join(QStringLiteral(", ")) + QStringLiteral("), ");
}

QString ddl_export_builder_mysql::getIndexableType(const QString &cppType, const QString &sqlType) const
{
    static const QStringList unindexable = {
        QStringLiteral("TEXT"), QStringLiteral("TINYTEXT"), QStringLiteral("MEDIUMTEXT"), QStringLiteral("LONGTEXT"),
        QStringLiteral("BLOB"), QStringLiteral("TINYBLOB"), QStringLiteral("MEDIUMBLOB"), QStringLiteral("LONGBLOB")};
    const QString type = sqlType.trimmed().toUpper();
    // An empty result means that the type can be indexed as it is; VARCHAR(20), for one, is left
    // alone.
    if (!unindexable.contains(type))
        return QString();
    // Either side can mark the column as binary. TEXT with QByteArray becomes VARBINARY(255), as
    // does BLOB with any C++ type, while TEXT with QString becomes VARCHAR(255).
    const bool bytes = type.endsWith(QLatin1String("BLOB")) || cppType == QLatin1String("QByteArray")
                       || cppType == QLatin1String("QVariant");
    return bytes ? QStringLiteral("VARBINARY(255)") : QStringLiteral("VARCHAR(255)");
}

QString ddl_export_builder_mysql::getChangeColumnTypeStatement(const QString &table, const QString &column,
                                                               const QString &sqlType, bool notNull) const
{
    // MODIFY drops attributes that are not repeated, so leaving out NOT NULL here would make the
    // column nullable.
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" MODIFY ") + column + QLatin1Char(' ') + sqlType
           + (notNull ? QStringLiteral(" NOT NULL") : QString()) + QLatin1Char(';');
}

QString ddl_export_builder_mysql::getRenameColumnStatement(const QString &table, const QString &before,
                                                           const QString &after, model::property_ptr property,
                                                           int index) const
{
    // CHANGE takes the full column definition after the new name, even for a mere rename. The type
    // and nullability therefore come from the property, and the statement also applies them if
    // they differ from those in the database.
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" CHANGE ") + before + QLatin1Char(' ') + after
           + QLatin1Char(' ') + getColumnSqlType(property, index)
           + (isColumnNotNull(property) ? QStringLiteral(" NOT NULL") : QString()) + QLatin1Char(';');
}

} // namespace plugin
