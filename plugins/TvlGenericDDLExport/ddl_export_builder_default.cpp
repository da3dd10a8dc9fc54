/*
 * Builds the generic dialect's SQL text for creating, altering and dropping tables, columns,
 * foreign keys, indexes and join tables. The larger statements are assembled from small steps,
 * such as the type of a key column or the end of CREATE TABLE, some of which return empty text
 * here and so add nothing. createTable also gathers the indexes and join tables it meets into
 * m_lstIndex and m_lstExtraTable, which are complete only once the tables have been written.
 * Column changes go through getStatementPerColumn, which takes the table's name from the current
 * project. createIndex records the names it gives, and dropIndex looks them up again through
 * getCreatedIndexName.
 */
#include "ddl_export_builder_default.h"

#include "ddl_export.h"
#include "ddl_export_reserved_words.h"
#include "ddl_export_type_table.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

#include <QSet>
#include <QStringList>

namespace plugin {

ddl_export_builder_default::ddl_export_builder_default(ddl_export *plugin)
    : ddl_export_builder(plugin)
{
}

ddl_export_builder_default::~ddl_export_builder_default() = default;

ddl_export_builder::type_lst_type_mapping ddl_export_builder_default::getDefaultListTypeMapping() const
{
    // There is no separate column for the generic dialect in the shared type table; it reads the
    // SQLite one, so a change there changes this dialect's types too.
    return ddlExportDefaultTypeMapping(ddl_export_type_column::sqlite);
}

QString ddl_export_builder_default::exportBegin() const
{
    return QString();
}

QString ddl_export_builder_default::exportEnd() const
{
    return QString();
}

QString ddl_export_builder_default::getBuilderName() const
{
    return QStringLiteral("default");
}

QString ddl_export_builder_default::getDefaultSqlPropertyType(bool enumeration) const
{
    return enumeration ? QStringLiteral("INTEGER") : QStringLiteral("TEXT");
}

bool ddl_export_builder_default::isReservedWord(const QString &name) const
{
    // Only the name is lowered, not the set, so the words in the set have to be lower case for
    // "Order" or "ORDER" to be found.
    return sqlStandardReservedWords().contains(name.toLower());
}

// Writes the columns in a fixed order: key, plain properties, soft-delete column, many-to-one
// columns, then the key clause and any inline foreign keys. Each part ends with ", " and the last
// separator is cut at the end. A null entity gives empty text.
QString ddl_export_builder_default::createTable(model::entity_ptr entity)
{
    if (!entity)
        return QString();
    QString sql = QStringLiteral("CREATE TABLE ") + getSqlTableName(entity, true) + QStringLiteral(" (");
    // Holds the column names as written into the statement. The first writer of a name wins: if a
    // key column customer_id is also the column of a many-to-one, it appears once, with the key's
    // type and NOT NULL.
    QSet<QString> written;

    // A transient key (the importer's stand-in for a table without one) has
    // no column.
    const model::property_ptr key = entity->getPropertyId(true);
    const bool hasKey = key && key->getType() && !key->isTransient();
    // Without a usable key the count is 0 and the clause below is empty, so neither the loop nor
    // the clause writes anything.
    const int keyCount = hasKey ? key->getColumnNameCount() : 0;
    const bool composite = keyCount > 1;
    const QString keyClause = hasKey ? getPrimaryKeyClause(key) : QString();
    for (int i = 0; i < keyCount; ++i) {
        const QString column = getSqlColumnName(key, i, true);
        if (written.contains(column))
            continue;
        written.insert(column);
        const QString type = getKeyColumnType(key, i);
        sql += column + QLatin1Char(' ') + type + QStringLiteral(" NOT NULL");
        // An empty clause means a single-column key, marked on the column itself. With key columns
        // code and lang the columns carry only NOT NULL, and PRIMARY KEY (code, lang) follows
        // after the other columns, since a table can declare just one primary key.
        if (keyClause.isEmpty())
            sql += QStringLiteral(" PRIMARY KEY");
        sql += getKeyAutoIncrement(key, type, composite) + QStringLiteral(", ");
    }

    // Relationship properties wait here until the plain columns are written, so their columns come
    // last and a plain column of the same name takes precedence.
    QList<model::property_ptr> relations;
    const model::list_of_property_ptr properties = entity->getListOfTableProperty();
    // Stands in for a missing property list, so that the loop runs zero times instead of
    // dereferencing null.
    const model::list_of_property noProperties;
    for (const auto &pair : properties ? *properties : noProperties) {
        const model::property_ptr property = pair.second;
        if (!property || !property->getType() || property->isTransient()
            || (key && property->getId() == key->getId()))
            continue;
        if (property->hasRelationship()) {
            relations.append(property);
            continue;
        }
        const QString column = getSqlColumnName(property, -1, true);
        if (written.contains(column))
            continue;
        written.insert(column);
        sql += column + QLatin1Char(' ') + getPlainColumnType(property, -1)
               + (property->getAllowNull() ? QString() : QStringLiteral(" NOT NULL"))
               + (property->getUnique() ? QStringLiteral(" UNIQUE") : QString())
               + QStringLiteral(", ");
        // The index cannot be written inside CREATE TABLE here, so the property is only noted.
        // Keying by property id keeps one entry even if the table is built more than once.
        if (property->isIndex() && !m_lstIndex.contains(property->getId()))
            m_lstIndex.insert(property->getId(), property);
    }

    // Written without NOT NULL, so a row may leave this column NULL; its type is the dialect's
    // default for non-enumerations, not one mapped from a property.
    if (!entity->getSoftDeleteColumn().isEmpty())
        sql += getSqlIdentifier(entity->getSoftDeleteColumn()) + QLatin1Char(' ')
               + getDefaultSqlPropertyType(false) + QStringLiteral(", ");

    for (const model::property_ptr &property : relations) {
        const model::relationship_ptr relation = property->getRelation();
        const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
        if (!relation || !target)
            continue;
        if (relation->getType() == model::relationship::many_to_one) {
            const model::property_ptr targetKey = target->getPropertyId(true);
            // Column i of the relationship takes the type of column i of the target's key, so the
            // two lists must be in the same order: with two names, the second is typed by the
            // key's second column.
            for (int i = 0; i < relation->getColumnNameCount(); ++i) {
                const QString column = getSqlName(relation->getColumnName(i));
                if (written.contains(column))
                    continue;
                written.insert(column);
                sql += column + QLatin1Char(' ') + getReferenceSqlType(targetKey, i)
                       + (isColumnNotNull(property) ? QStringLiteral(" NOT NULL") : QString())
                       + QStringLiteral(", ");
            }
        } else if (relation->getType() == model::relationship::many_to_many) {
            // A many-to-many has no column in this table. Its join table is noted by name, so two
            // relationships that share one yield a single entry, and the first one met is the one
            // kept.
            const QString extraTable = relation->getExtraTable();
            if (!extraTable.isEmpty() && !m_lstExtraTable.contains(extraTable))
                m_lstExtraTable.insert(extraTable, relation);
        }
        // Of the relationship kinds only many-to-one has columns in this table, so only that kind
        // can have an index on it.
        if (relation->getType() == model::relationship::many_to_one && property->isIndex()
            && !m_lstIndex.contains(property->getId()))
            m_lstIndex.insert(property->getId(), property);
    }

    sql += keyClause;
    if (m_pPlugin && m_pPlugin->getExportRelationships() && !m_bAddForeignKeyByAlter)
        sql += addConstraintFKInCreateTable(entity);
    // Turns "CREATE TABLE t (a TEXT, " into "CREATE TABLE t (a TEXT" before the closing text. The
    // check leaves the opening bracket alone when no column was written.
    if (sql.endsWith(QLatin1String(", ")))
        sql.chop(2);
    return sql + getCreateTableEnd();
}

QString ddl_export_builder_default::getKeyColumnType(model::property_ptr key, int index) const
{
    // A primary key is indexed by nature, so its columns take the indexable type even when the
    // property is not flagged as an index.
    return getIndexedColumnType(key, index);
}

// The column type and the composite flag do not matter here: a numeric key gets the word, any
// other key gets nothing. The text follows PRIMARY KEY directly, hence the leading space.
QString ddl_export_builder_default::getKeyAutoIncrement(model::property_ptr key, const QString &,
                                                        bool) const
{
    return key->isNumber(true, -1) ? QStringLiteral(" AUTOINCREMENT") : QString();
}

// Empty for a key of fewer than two columns, which tells createTable to mark the column itself.
// Otherwise the text ends with ", " like the other parts, because createTable cuts one trailing
// separator.
QString ddl_export_builder_default::getPrimaryKeyClause(model::property_ptr key) const
{
    if (key->getColumnNameCount() < 2)
        return QString();
    QStringList columns;
    for (int i = 0; i < key->getColumnNameCount(); ++i)
        columns << getSqlColumnName(key, i, true);
    return QStringLiteral("PRIMARY KEY (") + columns.join(QStringLiteral(", ")) + QStringLiteral("), ");
}

// Takes the same route as getKeyColumnType, so a referring column gets the type that the key
// column was created with. If the two part ways, foreign keys may join columns of different types.
QString ddl_export_builder_default::getReferenceSqlType(model::property_ptr key, int index) const
{
    return getIndexedColumnType(key, index);
}

QString ddl_export_builder_default::getJoinColumnType(model::property_ptr key, int index) const
{
    return getReferenceSqlType(key, index);
}

QString ddl_export_builder_default::getCreateTableEnd() const
{
    return QStringLiteral(");");
}

// Gives an added column the type that createTable would have given it: from the target's key for a
// many-to-one, from the property itself otherwise.
QString ddl_export_builder_default::getColumnSqlType(model::property_ptr property, int index) const
{
    const model::property_ptr targetKey = getManyToOneTargetKey(property);
    return targetKey ? getReferenceSqlType(targetKey, index) : getPlainColumnType(property, index);
}

// An index or a UNIQUE constraint both need a type the database can index, so either flag selects
// the indexable type.
QString ddl_export_builder_default::getPlainColumnType(model::property_ptr property, int index) const
{
    return property && (property->isIndex() || property->getUnique()) ? getIndexedColumnType(property, index)
                                                                      : getSqlPropertyType(property, index);
}

// Receives the primitive type and the mapped SQL type. Empty text means that the mapped type can
// be indexed as it is.
QString ddl_export_builder_default::getIndexableType(const QString &, const QString &) const
{
    return QString();
}

QString ddl_export_builder_default::getIndexedColumnType(model::property_ptr property, int index) const
{
    const QString sqlType = getSqlPropertyType(property, index);
    // A type kept by the property outranks any replacement, and an enumeration keeps its mapped
    // type as well. Only the remaining properties ask getIndexableType: if it answered
    // VARCHAR(255) for TEXT, an indexed column would get VARCHAR(255) and an unindexed one would
    // stay TEXT.
    if (!property || !property->getType() || !getKeptSqlType(property, index).isEmpty()
        || property->getType()->getEnumeration())
        return sqlType;
    const QString indexable = getIndexableType(property->getType()->getPrimitiveType(index), sqlType);
    return indexable.isEmpty() ? sqlType : indexable;
}

QString ddl_export_builder_default::getConstraintPrimaryKeyClause(model::property_ptr key) const
{
    // The qualified call uses this class's clause whatever a derived class does, so an override of
    // getPrimaryKeyClause can call this method without recursing. The result keeps the trailing ",
    // " that createTable expects.
    const QString clause = ddl_export_builder_default::getPrimaryKeyClause(key);
    return clause.isEmpty() ? clause
                            : QStringLiteral("CONSTRAINT ") + getSqlIdentifier(getSqlPrimaryKeyName(key, true))
                                  + QLatin1Char(' ') + clause;
}

QString ddl_export_builder_default::getAddColumnWords() const
{
    // Carries its own spaces on both sides, because addColumn puts the table and column names
    // right against it.
    return QStringLiteral(" ADD COLUMN ");
}

bool ddl_export_builder_default::isColumnNotNull(model::property_ptr property) const
{
    // A null property counts as nullable, which lets addColumn ask before the property has been
    // checked.
    return property && !property->getAllowNull();
}

QString ddl_export_builder_default::addConstraintFKInCreateTable(model::entity_ptr)
{
    return QString();
}

QString ddl_export_builder_default::dropTable(model::entity_ptr entity)
{
    return entity ? QStringLiteral("DROP TABLE ") + getSqlTableName(entity, true) + QLatin1Char(';')
                  : QString();
}

QString ddl_export_builder_default::renameTable(model::entity_ptr oldEntity,
                                                model::entity_ptr newEntity)
{
    if (!oldEntity || !newEntity)
        return QString();
    return QStringLiteral("ALTER TABLE ") + getSqlTableName(oldEntity, true) + QStringLiteral(" RENAME TO ")
           + getSqlTableName(newEntity, true) + QLatin1Char(';');
}

// Calls the callback once for each column and joins the results with line breaks, without one at
// the end. The owner is looked up by id in the current project, so a property of an older state is
// paired with the table's present name. Empty when the property is null or its entity no longer
// exists there.
QString ddl_export_builder_default::getStatementPerColumn(
    model::property_ptr property, const std::function<QString(const QString &, int)> &statement) const
{
    const model::entity_ptr owner =
        property ? getCurrentEntityById(property->getEntityId()) : model::entity_ptr();
    if (!owner)
        return QString();
    const QString table = getSqlTableName(owner, true);
    QStringList statements;
    for (int i = 0; i < property->getColumnNameCount(); ++i)
        statements << statement(table, i);
    return statements.join(QLatin1Char('\n'));
}

QString ddl_export_builder_default::addColumn(model::property_ptr property)
{
    // A many-to-one column is typed by the target's key and is never unique,
    // as its table creation writes it.
    const bool notNull = isColumnNotNull(property);
    // The null check comes first because this runs before getStatementPerColumn turns a null
    // property away.
    const bool unique = property && !getManyToOneTargetKey(property) && property->getUnique();
    return getStatementPerColumn(property, [&](const QString &table, int i) {
        const QString column = getSqlColumnName(property, i, true);
        return QStringLiteral("ALTER TABLE ") + table + getAddColumnWords() + column
               + QLatin1Char(' ') + getColumnSqlType(property, i)
               + (notNull ? QStringLiteral(" NOT NULL") : QString())
               + (unique ? getAddedColumnUnique(property, i, table) : QStringLiteral(";"));
    });
}

// Has to end the ADD COLUMN statement, semicolon included: addColumn writes its own semicolon only
// when the column is not unique.
QString ddl_export_builder_default::getAddedColumnUnique(model::property_ptr, int, const QString &) const
{
    return QStringLiteral(" UNIQUE;");
}

QString ddl_export_builder_default::dropColumn(model::property_ptr property)
{
    return getStatementPerColumn(property, [&](const QString &table, int i) {
        return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP COLUMN ")
               + getSqlColumnName(property, i, true) + QLatin1Char(';');
    });
}

QString ddl_export_builder_default::renameColumn(model::property_ptr oldProperty,
                                                 model::property_ptr newProperty)
{
    if (!oldProperty || !newProperty || !m_pCurrentProject)
        return QString();
    // Columns are matched by position, which is impossible when their number differs. The old ones
    // are then dropped and the new ones added, so their data is not carried over.
    if (newProperty->getColumnNameCount() != oldProperty->getColumnNameCount())
        return dropColumn(oldProperty) + QLatin1Char('\n') + addColumn(newProperty);
    const model::entity_ptr owner = getCurrentEntityById(newProperty->getEntityId());
    if (!owner)
        return QString();
    QString sql;
    for (int i = 0; i < newProperty->getColumnNameCount(); ++i) {
        const QString before = getSqlColumnName(oldProperty, i, true);
        const QString after = getSqlColumnName(newProperty, i, true);
        // Compares the names as they would be written. Going from columns (a, b) to (c, b) renames
        // only a.
        if (before == after)
            continue;
        if (i > 0)
            sql += QLatin1Char('\n');
        sql += getRenameColumnStatement(getSqlTableName(owner, true), before, after, newProperty, i);
    }
    return sql;
}

// Empty text means no statement for a type change, so changeColumnType yields nothing with this
// version.
QString ddl_export_builder_default::getChangeColumnTypeStatement(const QString &, const QString &,
                                                                 const QString &, bool) const
{
    return QString();
}

QString ddl_export_builder_default::changeColumnType(model::property_ptr before, model::property_ptr property)
{
    // A many-to-one column follows the type of the target's key, not of its own property, so it is
    // left out. Differing column counts leave no pairs to compare.
    if (!before || !property || getManyToOneTargetKey(property)
        || before->getColumnNameCount() != property->getColumnNameCount())
        return QString();
    const bool notNull = isColumnNotNull(property);
    QStringList statements;
    const QString all = getStatementPerColumn(property, [&](const QString &table, int i) {
        const QString type = getPlainColumnType(property, i);
        // Compares the final SQL types, index and uniqueness included. A property that merely
        // gains an index therefore counts as changed only if its type is replaced by an indexable
        // one.
        if (type == getPlainColumnType(before, i))
            return QString();
        return getChangeColumnTypeStatement(table, getSqlColumnName(property, i, true), type, notNull);
    });
    // An unchanged column still contributes an empty line to the joined text. With three columns
    // of which only the second changed, splitting and skipping empty parts leaves just that one
    // statement.
    for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        statements << line;
    return statements.join(QLatin1Char('\n'));
}

QString ddl_export_builder_default::getRenameColumnStatement(const QString &table, const QString &before,
                                                             const QString &after, model::property_ptr,
                                                             int) const
{
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" RENAME COLUMN ") + before
           + QStringLiteral(" TO ") + after + QLatin1Char(';');
}

// Chooses the table by kind: a many-to-one constrains the owner's table, a one-to-one the
// target's, a many-to-many the join table. A one-to-many gives nothing, as its columns lie on the
// other side. dropForeignKey has to make the same choice.
QString ddl_export_builder_default::addForeignKey(model::relationship_ptr relation)
{
    if (!relation || relation->getType() == model::relationship::one_to_many)
        return QString();
    model::property_ptr property = relation->getProperty();
    const model::entity_ptr target = relation->getEntityTarget();
    model::entity_ptr owner = property ? property->getEntity() : nullptr;
    if (!property || !target || !owner)
        return QString();

    const model::relationship::type_relation kind = relation->getType();
    model::property_ptr key;
    if (kind == model::relationship::one_to_one || kind == model::relationship::many_to_many) {
        key = owner->getPropertyId(true);
        // The owner reached through the property may lack a usable key; the entity with the same
        // id in the current project is then used instead, both for the key and for the table name.
        // No key there either means no constraint.
        if (!key || key->getId() == 0 || key->getName().isEmpty()) {
            if (m_pCurrentProject) {
                owner = m_pCurrentProject->getEntityById(owner->getId());
                if (!owner)
                    return QString();
            }
            key = owner->getPropertyId(true);
            if (!key || key->getId() == 0)
                return QString();
        }
    }

    if (kind == model::relationship::many_to_many) {
        // The join columns are stored in one string separated by "|" and pair by position with the
        // owner's key: "order_id|line_no" refers to the key's first and second column. This
        // constraint covers the owner's side only, not the columns of getForeignKeyOwner. value()
        // gives an empty name instead of failing when the string has fewer parts than the key.
        const QStringList foreignKey = relation->getForeignKey().split(QLatin1Char('|'));
        QStringList columns;
        QStringList referenced;
        for (int i = 0; i < key->getColumnNameCount(); ++i) {
            columns << getSqlIdentifier(foreignKey.value(i));
            referenced << getSqlColumnName(key, i, true);
        }
        return QStringLiteral("ALTER TABLE ") + getSqlIdentifier(relation->getExtraTable())
               + QStringLiteral(" ADD CONSTRAINT ") + getSqlIdentifier(getSqlForeignKeyName(relation))
               + QStringLiteral(" FOREIGN KEY (") + columns.join(QStringLiteral(", "))
               + QStringLiteral(") REFERENCES ") + getSqlTableName(owner, true) + QStringLiteral(" (")
               + referenced.join(QStringLiteral(", ")) + QStringLiteral(");");
    }
    // A one-to-one's key lies on the target's table: the mapping gives the
    // related row the owner's id, so the target's key refers to the owner's.
    const model::property_ptr targetKey = target->getPropertyId(true);
    const bool oneToOne = kind == model::relationship::one_to_one;
    // For a many-to-one from orders to customer, the orders column refers to customer's key. For a
    // one-to-one owned by person with target passport, passport's key refers to person's key, so
    // both the columns and the tables below swap roles.
    const model::property_ptr referring = oneToOne ? targetKey : property;
    const model::property_ptr referred = oneToOne ? key : targetKey;
    if (!referring || !referred)
        return QString();
    QStringList columns;
    QStringList referenced;
    for (int i = 0; i < referring->getColumnNameCount(); ++i) {
        columns << getSqlColumnName(referring, i, true);
        referenced << getSqlColumnName(referred, i, true);
    }
    return QStringLiteral("ALTER TABLE ") + getSqlTableName(oneToOne ? target : owner, true)
           + QStringLiteral(" ADD CONSTRAINT ") + getSqlIdentifier(getSqlForeignKeyName(relation))
           + QStringLiteral(" FOREIGN KEY (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") REFERENCES ")
           + getSqlTableName(oneToOne ? owner : target, true) + QStringLiteral(" (")
           + referenced.join(QStringLiteral(", ")) + QStringLiteral(");");
}

QString ddl_export_builder_default::dropForeignKey(model::relationship_ptr relation)
{
    if (!relation || relation->getType() == model::relationship::one_to_many)
        return QString();
    const model::property_ptr property = relation->getProperty();
    const model::entity_ptr owner = property ? property->getEntity() : nullptr;
    if (!property || !relation->getEntityTarget() || !owner)
        return QString();
    // Has to name the table that addForeignKey altered, and the constraint name comes from the
    // same getSqlForeignKeyName call; otherwise DROP CONSTRAINT would look for a constraint that
    // is not there.
    QString table = getSqlTableName(owner, true);
    if (relation->getType() == model::relationship::many_to_many)
        table = getSqlIdentifier(relation->getExtraTable());
    else if (relation->getType() == model::relationship::one_to_one)
        table = getSqlTableName(relation->getEntityTarget(), true);
    return QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" DROP CONSTRAINT ")
           + getSqlIdentifier(getSqlForeignKeyName(relation)) + QLatin1Char(';');
}

QString ddl_export_builder_default::createIndex(model::property_ptr property)
{
    if (getSqlColumnName(property, -1, true).isEmpty())
        return QString();
    // Filled by the callback in column order, so position i is the name of the index on column i.
    // The names are stored before quoting; getDroppedIndexName quotes them again when needed.
    QStringList names;
    const QString statements = getStatementPerColumn(property, [&](const QString &table, int i) {
        names << getSqlIndexName(property, true, i);
        return QStringLiteral("CREATE INDEX ") + getSqlIdentifier(names.last()) + QStringLiteral(" ON ") + table
               + QStringLiteral(" (") + getIndexedColumn(property, i) + QStringLiteral(");");
    });
    // Without an owner no callback runs and the list stays empty, so names recorded earlier for
    // this property are not overwritten.
    if (property && !names.isEmpty())
        m_hIndexNames.insert(property->getId(), names);
    return statements;
}

// Prefers the name given when this run created the index, since a name worked out afresh could
// differ from it. Otherwise the name is derived from the previous project if there is one, else
// from the current one. A negative index stands for the first column.
QString ddl_export_builder_default::getCreatedIndexName(model::property_ptr property, int index) const
{
    const QStringList created = property ? m_hIndexNames.value(property->getId()) : QStringList();
    const int position = index < 0 ? 0 : index;
    if (position < created.count())
        return created.at(position);
    return getSqlIndexName(property, !m_pPreviousProject, index);
}

QString ddl_export_builder_default::getIndexedColumn(model::property_ptr property, int index) const
{
    return getSqlColumnName(property, index, true);
}

QString ddl_export_builder_default::dropIndex(model::property_ptr property)
{
    return getStatementPerColumn(property, [&](const QString &table, int i) {
        return QStringLiteral("DROP INDEX ") + getDroppedIndexName(property, i) + getDropIndexTable(table)
               + QLatin1Char(';');
    });
}

QString ddl_export_builder_default::getDroppedIndexName(model::property_ptr property, int index) const
{
    return getSqlIdentifier(getCreatedIndexName(property, index));
}

// Starts with a space because dropIndex appends it directly to the index name.
QString ddl_export_builder_default::getDropIndexTable(const QString &table) const
{
    return QStringLiteral(" ON ") + table;
}

// Needs both ends of the many-to-many: the inverse property must carry a relationship of its own,
// and both entities must have a key, as the join columns take their types from those keys. If
// anything is missing the result is empty.
QString ddl_export_builder_default::createExtraTable(model::relationship_ptr relation)
{
    if (!relation || relation->getExtraTable().isEmpty()
        || relation->getType() != model::relationship::many_to_many)
        return QString();
    const model::property_ptr property = relation->getProperty();
    const model::property_ptr inverse = relation->getInverse();
    if (!property || !inverse || !inverse->hasRelationship() || !inverse->getRelation())
        return QString();
    const model::entity_ptr owner = getCurrentEntityById(property->getEntityId());
    const model::entity_ptr target = relation->getEntityTarget();
    const model::property_ptr ownerKey = owner ? owner->getPropertyId(true) : nullptr;
    const model::property_ptr targetKey = target ? target->getPropertyId(true) : nullptr;
    if (!ownerKey || !targetKey)
        return QString();

    QString sql = QStringLiteral("CREATE TABLE ") + getSqlIdentifier(relation->getExtraTable())
                  + QStringLiteral(" (");
    // The columns of getForeignKey point to the owner and take the types of the owner's key.
    const QStringList foreignKey = relation->getForeignKey().split(QLatin1Char('|'));
    for (int i = 0; i < foreignKey.count(); ++i)
        sql += getSqlIdentifier(foreignKey.at(i)) + QLatin1Char(' ') + getJoinColumnType(ownerKey, i)
               + QStringLiteral(", ");
    // Despite the name, these columns point to the target and are typed by the target's key.
    // Swapping the two keys would give the join columns the wrong types whenever the keys differ.
    const QStringList foreignKeyOwner = relation->getForeignKeyOwner().split(QLatin1Char('|'));
    for (int j = 0; j < foreignKeyOwner.count(); ++j)
        sql += getSqlIdentifier(foreignKeyOwner.at(j)) + QLatin1Char(' ') + getJoinColumnType(targetKey, j)
               + QStringLiteral(", ");
    if (m_pPlugin && m_pPlugin->getExportRelationships() && !m_bAddForeignKeyByAlter)
        sql += getJoinTableForeignKeys(relation, owner, target);
    // No check is needed before cutting: split returns at least one part, so a column and its ", "
    // have been written. Text from getJoinTableForeignKeys has to end with the same two
    // characters, or the cut would damage it.
    sql.chop(2);
    return sql + getCreateTableEnd();
}

QString ddl_export_builder_default::getJoinTableForeignKeys(model::relationship_ptr, model::entity_ptr,
                                                            model::entity_ptr) const
{
    return QString();
}

} // namespace plugin
