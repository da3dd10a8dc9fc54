/*
 * Supplies the Oracle wording for the statements and fragments that the default builder assembles.
 * Numeric keys are numbered outside the column definition: getKeyAutoIncrement stays empty, and
 * createTable appends a sequence with a trigger that draws from it. Large object types need care
 * in two places: getIndexableType replaces them where an index or key is wanted, and
 * getChangeColumnTypeStatement converts columns by copying their values.
 */
#include "ddl_export_builder_oracle.h"

#include "ddl_export_reserved_words.h"
#include "ddl_export_type_table.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

#include <QStringList>

namespace plugin {

ddl_export_builder_oracle::ddl_export_builder_oracle(ddl_export *plugin) : ddl_export_builder_default(plugin)
{
    m_iNameLengthLimit = 30;
}

ddl_export_builder_oracle::~ddl_export_builder_oracle() = default;

ddl_export_builder::type_lst_type_mapping ddl_export_builder_oracle::getDefaultListTypeMapping() const
{
    return ddlExportDefaultTypeMapping(ddl_export_type_column::oracle);
}

QString ddl_export_builder_oracle::getBuilderName() const
{
    return QStringLiteral("oracle");
}

bool ddl_export_builder_oracle::isReservedWord(const QString &name) const
{
    // The lookup uses the lowered name, so the entries of the list have to be in lower case.
    return oracleReservedWords().contains(name.toLower());
}

QString ddl_export_builder_oracle::getDefaultSqlPropertyType(bool enumeration) const
{
    return enumeration ? QStringLiteral("INTEGER") : QStringLiteral("CLOB");
}

QString ddl_export_builder_oracle::createTable(model::entity_ptr entity)
{
    // The default text comes first because the trigger refers to the table. Without a key, or with
    // one that is not a number, that text is returned unchanged.
    QString sql = ddl_export_builder_default::createTable(entity);
    const model::property_ptr key = entity ? entity->getPropertyId(true) : nullptr;
    if (!key || !key->isNumber(true, -1))
        return sql;
    // The unquoted name is taken so that prefix and table form one identifier, which
    // getSqlIdentifier then treats as a whole.
    const QString table = getSqlTableName(entity, false);
    const QString sequence = getSqlIdentifier(QStringLiteral("seq_inc_") + table);
    const QString column = getSqlColumnName(key, -1, true);
    // The sequence precedes the trigger that reads it. A key of 0 or NULL is replaced by the next
    // number, while an explicit 42 is kept and does not advance the sequence. The same happens
    // when an update sets the key to 0 or NULL. The closing slash ends the PL/SQL block for script
    // tools, as the semicolons inside it cannot.
    sql += QStringLiteral("\nCREATE SEQUENCE ") + sequence + QStringLiteral(" START WITH 1 INCREMENT BY 1;")
           + QStringLiteral("\nCREATE OR REPLACE TRIGGER ") + getSqlIdentifier(QStringLiteral("trigger_inc_") + table)
           + QStringLiteral("\n\tBEFORE INSERT OR UPDATE OF ") + column + QStringLiteral(" ON ")
           + getSqlTableName(entity, true) + QStringLiteral("\n\tFOR EACH ROW") + QStringLiteral("\n\tBEGIN")
           + QStringLiteral("\n\t\tIF ( :NEW.") + column + QStringLiteral(" = 0 OR :NEW.") + column
           + QStringLiteral(" IS NULL ) THEN") + QStringLiteral("\n\t\t\tSELECT ") + sequence
           + QStringLiteral(".NEXTVAL INTO :NEW.") + column + QStringLiteral(" FROM DUAL;")
           + QStringLiteral("\n\t\tEND IF;") + QStringLiteral("\n\tEND;\n\t/\n");
    return sql;
}

QString ddl_export_builder_oracle::getKeyAutoIncrement(model::property_ptr, const QString &, bool) const
{
    // Numbering is left to the sequence and trigger from createTable.
    return QString();
}

QString ddl_export_builder_oracle::getPrimaryKeyClause(model::property_ptr key) const
{
    return getConstraintPrimaryKeyClause(key);
}

QString ddl_export_builder_oracle::getIndexableType(const QString &, const QString &sqlType) const
{
    // 4000 bytes is the standard maximum of a VARCHAR2 column.
    static const QStringList unindexable = {QStringLiteral("CLOB"), QStringLiteral("NCLOB"), QStringLiteral("BLOB")};
    return unindexable.contains(sqlType.trimmed().toUpper()) ? QStringLiteral("VARCHAR2(4000)") : QString();
}

QString ddl_export_builder_oracle::getChangeColumnTypeStatement(const QString &table, const QString &column,
                                                                const QString &sqlType, bool notNull) const
{
    // The temporary name is the same for each column. It is free again after the final rename, so
    // several columns of one table can be converted one after another, but not interleaved.
    const QString moved = getSqlName(QStringLiteral("tvl_moved_column"));
    // The order matters: the values are copied before the old column is dropped, and its name is
    // free for the rename only after that. A VARCHAR2 target receives the first 4000 characters
    // and loses the rest; other targets go through TO_CLOB. NOT NULL is set last, because the
    // added column holds NULL in existing rows until the UPDATE has run.
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD ") + moved + QLatin1Char(' ') + sqlType
           + QStringLiteral(";\nUPDATE ") + table + QStringLiteral(" SET ") + moved + QStringLiteral(" = ")
           + (sqlType.startsWith(QLatin1String("VARCHAR2")) ? QStringLiteral("DBMS_LOB.SUBSTR(") + column
                                                                  + QStringLiteral(", 4000, 1)")
                                                            : QStringLiteral("TO_CLOB(") + column + QLatin1Char(')'))
           + QStringLiteral(";\nALTER TABLE ") + table
           + QStringLiteral(" DROP COLUMN ") + column + QStringLiteral(";\nALTER TABLE ") + table
           + QStringLiteral(" RENAME COLUMN ") + moved + QStringLiteral(" TO ") + column + QLatin1Char(';')
           + (notNull ? QStringLiteral("\nALTER TABLE ") + table + QStringLiteral(" MODIFY ") + column
                            + QStringLiteral(" NOT NULL;")
                      : QString());
}

QString ddl_export_builder_oracle::getAddColumnWords() const
{
    // Oracle's ADD takes the column definition directly, without the word COLUMN.
    return QStringLiteral(" ADD ");
}

QString ddl_export_builder_oracle::getDropIndexTable(const QString &) const
{
    return QString();
}

} // namespace plugin
