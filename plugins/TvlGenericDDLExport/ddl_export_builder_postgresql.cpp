/*
 * Supplies PostgreSQL's answers to the hooks of the default builder: which names need quoting,
 * which type a key column gets and how a dropped index is named. The key's type and its
 * auto-increment text belong together: the serial type already counts, so the keyword hook returns
 * nothing. The name of a dropped index is the default builder's, with a schema in front when there
 * is one.
 */
#include "ddl_export_builder_postgresql.h"

#include "ddl_export_reserved_words.h"
#include "ddl_export_type_table.h"

#include "core/model/project/property.h"

namespace plugin {

ddl_export_builder_postgresql::ddl_export_builder_postgresql(ddl_export *plugin)
    : ddl_export_builder_default(plugin)
{
    m_bSchemaQualifiedNames = true;
    // PostgreSQL truncates identifiers longer than 63 bytes, so longer names with the same
    // beginning would collide.
    m_iNameLengthLimit = 63;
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

bool ddl_export_builder_postgresql::foldsCaseOf(const QString &name) const
{
    // "Customer" differs from "customer" and gives true; a name already in lower case gives false.
    return name != name.toLower();
}

QString ddl_export_builder_postgresql::createSchema(const QString &schema) const
{
    return QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + getSqlName(schema) + QLatin1Char(';');
}

QString ddl_export_builder_postgresql::getKeyColumnType(model::property_ptr key, int index) const
{
    // A numeric key counts up by itself in the serial type of its width; a
    // type no serial holds (NUMERIC(20)) stays as it is.
    const QString type = getSqlPropertyType(key, index);
    if (!key->isNumber(true, -1))
        return type;
    // The trimmed upper-case copy serves the comparison only: "integer" becomes SERIAL, while
    // NUMERIC(20) is returned in its own spelling.
    const QString upper = type.trimmed().toUpper();
    if (upper == QLatin1String("SMALLINT"))
        return QStringLiteral("SMALLSERIAL");
    if (upper == QLatin1String("INTEGER"))
        return QStringLiteral("SERIAL");
    return upper == QLatin1String("BIGINT") ? QStringLiteral("BIGSERIAL") : type;
}

QString ddl_export_builder_postgresql::getKeyAutoIncrement(model::property_ptr, const QString &, bool) const
{
    return QString();
}

QString ddl_export_builder_postgresql::getCreateTableEnd() const
{
    return QStringLiteral(") WITH (OIDS = FALSE);");
}

QString ddl_export_builder_postgresql::getDropIndexTable(const QString &) const
{
    return QString();
}

QString ddl_export_builder_postgresql::getDroppedIndexName(model::property_ptr property, int index) const
{
    // An index lives in its table's schema, and a bare name is looked up in
    // the search path only.
    const model::entity_ptr owner = property ? getCurrentEntityById(property->getEntityId()) : nullptr;
    const QString schema = getSqlSchemaName(owner);
    const QString name = ddl_export_builder_default::getDroppedIndexName(property, index);
    // Schema sales and index ix_a give sales.ix_a; without a schema the default name stands alone.
    return schema.isEmpty() ? name : getSqlName(schema) + QLatin1Char('.') + name;
}

} // namespace plugin
