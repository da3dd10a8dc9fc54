/*
 * Turns the project model into SQLite DDL by overriding hooks of the default builder. Foreign keys
 * are gathered as text clauses while a table is being created, and both ordinary tables and join
 * tables get them through foreignKeyClause. Later requests to add or drop a foreign key therefore
 * yield a warning comment and no statement, as do requests to drop or rename a column. The column
 * warnings look up the table by the property's entity id and are empty when it is not found.
 */
#include "ddl_export_builder_sqlite.h"

#include "ddl_export_reserved_words.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"

namespace plugin {

ddl_export_builder_sqlite::ddl_export_builder_sqlite(ddl_export *plugin)
    : ddl_export_builder_default(plugin)
{
    // SQLite has no ALTER TABLE form that adds a foreign key, so the clauses have to come from
    // addConstraintFKInCreateTable and getJoinTableForeignKeys.
    m_bAddForeignKeyByAlter = false;
}

ddl_export_builder_sqlite::~ddl_export_builder_sqlite() = default;

QString ddl_export_builder_sqlite::exportBegin() const
{
    return QStringLiteral("BEGIN TRANSACTION;\nPRAGMA foreign_keys = OFF;");
}

QString ddl_export_builder_sqlite::exportEnd() const
{
    return QStringLiteral("END TRANSACTION;");
}

QString ddl_export_builder_sqlite::getBuilderName() const
{
    return QStringLiteral("sqlite");
}

bool ddl_export_builder_sqlite::isReservedWord(const QString &name) const
{
    return sqliteReservedWords().contains(name.toLower());
}

QString ddl_export_builder_sqlite::getKeyAutoIncrement(model::property_ptr, const QString &sqlType,
                                                       bool composite) const
{
    // A one-column key typed "integer" gets the keyword; INT or BIGINT gets nothing, because
    // SQLite wants the exact type name INTEGER here. The leading space parts the keyword from the
    // type before it.
    return !composite && sqlType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
               ? QStringLiteral(" AUTOINCREMENT")
               : QString();
}

QString ddl_export_builder_sqlite::getAddedColumnUnique(model::property_ptr property, int index,
                                                        const QString &table) const
{
    // The name is built from undelimited parts and delimited once as a whole, since quotes around
    // the parts would end up inside it: table customer and column email give unq_customer_email.
    const model::entity_ptr owner = getCurrentEntityById(property->getEntityId());
    const QString name = QStringLiteral("unq_") + getSqlTableName(owner, false) + QLatin1Char('_')
                         + getSqlColumnName(property, index, false);
    // The leading semicolon ends the ALTER TABLE statement that this text follows, so that the
    // index becomes a statement of its own.
    return QStringLiteral(";\nCREATE UNIQUE INDEX ") + getSqlIdentifier(name) + QStringLiteral(" ON ") + table
           + QStringLiteral(" (") + getSqlColumnName(property, index, true) + QStringLiteral(");");
}

model::property_ptr ddl_export_builder_sqlite::getOneToOneSourceKey(model::property_ptr carrier) const
{
    const model::entity_ptr owner = carrier->getEntity();
    if (!owner)
        return model::property_ptr();
    model::property_ptr key = owner->getPropertyId(true);
    // A key without an id or a name cannot be used as it stands, so the entity is looked up again
    // by its id. The key found there is tested for its id only, and id 0 gives null.
    if (!key || key->getId() == 0 || key->getName().isEmpty()) {
        const model::entity_ptr known = getCurrentEntityById(owner->getId());
        key = known ? known->getPropertyId(true) : model::property_ptr();
    }
    return key && key->getId() != 0 ? key : model::property_ptr();
}

QString ddl_export_builder_sqlite::foreignKeyClause(model::property_ptr referring, model::entity_ptr referred) const
{
    if (!referring)
        return QString();
    QStringList own;
    for (int n = 0; n < referring->getColumnNameCount(); ++n)
        own << getSqlColumnName(referring, n, true);
    return foreignKeyClause(own, referred);
}

QString ddl_export_builder_sqlite::foreignKeyClause(const QStringList &columns, model::entity_ptr referred) const
{
    const model::property_ptr referredKey = referred ? referred->getPropertyId(true) : nullptr;
    if (!referredKey)
        return QString();
    // Columns pair by position: two referring columns take the key's columns 0 and 1, so the list
    // must have the key's order and length.
    QStringList referenced;
    for (int n = 0; n < columns.count(); ++n)
        referenced << getSqlColumnName(referredKey, n, true);
    // The closing comma and space let callers append clause after clause; in a CREATE TABLE
    // another item must follow the last one.
    return QStringLiteral("FOREIGN KEY (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") REFERENCES ")
           + getSqlTableName(referred, true) + QStringLiteral(" (") + referenced.join(QStringLiteral(", "))
           + QStringLiteral("), ");
}

QString ddl_export_builder_sqlite::getJoinTableForeignKeys(model::relationship_ptr relation, model::entity_ptr owner,
                                                           model::entity_ptr target) const
{
    if (!writesForeignKey(relation, owner->getId()))
        return QString();
    // The names come in one string parted by "|" and are split before they are delimited:
    // a_id|b_id becomes two identifiers, not one with a bar inside.
    const auto delimited = [this](const QString &columns) {
        QStringList names;
        for (const QString &name : columns.split(QLatin1Char('|')))
            names << getSqlIdentifier(name);
        return names;
    };
    // The columns in getForeignKey() refer to the owner's key and those in getForeignKeyOwner() to
    // the target's; exchanging them would point each column at the wrong table.
    return foreignKeyClause(delimited(relation->getForeignKey()), owner)
           + foreignKeyClause(delimited(relation->getForeignKeyOwner()), target);
}

QString ddl_export_builder_sqlite::addConstraintFKInCreateTable(model::entity_ptr entity)
{
    if (!entity)
        return QString();
    QString clauses;
    // The table's many-to-one columns refer to their targets.
    if (const model::list_of_relationship_ptr relations = entity->getListOfRelation()) {
        for (const auto &pair : *relations) {
            const model::relationship_ptr relation = pair.second;
            if (relation && relation->getType() == model::relationship::many_to_one
                && writesForeignKey(relation, entity->getId()))
                clauses += foreignKeyClause(relation->getProperty(), relation->getEntityTarget());
        }
    }
    // Its key refers to the owner of each one-to-one drawn to it: its row
    // takes the owner's id.
    const model::list_of_entity_ptr entities = m_pCurrentProject ? m_pCurrentProject->getListOfAllEntities() : nullptr;
    // A one-to-one is listed with its owner, not with the table that gets the clause, so the whole
    // project has to be searched. A null list is replaced by an empty one, and the loop then does
    // nothing.
    for (const auto &each : entities ? *entities : model::list_of_entity()) {
        const model::entity_ptr owner = each.second;
        const model::list_of_relationship_ptr relations = owner ? owner->getListOfRelation() : nullptr;
        for (const auto &pair : relations ? *relations : model::list_of_relationship()) {
            const model::relationship_ptr relation = pair.second;
            const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
            // Ids are compared, not pointers, so another object for the same entity still matches.
            // For a one-to-one from A to B the clause appears when B is created: B's key columns
            // refer to A.
            if (!relation || relation->getType() != model::relationship::one_to_one || !target
                || target->getId() != entity->getId() || !writesForeignKey(relation, owner->getId()))
                continue;
            if (!getOneToOneSourceKey(relation->getProperty()))
                return QString();
            clauses += foreignKeyClause(entity->getPropertyId(true), owner);
        }
    }
    return clauses;
}

QString ddl_export_builder_sqlite::getWarning(const QString &statement, const QString &detail)
{
    // A line break inside a name would end the comment and leave the rest as SQL.
    QString line = detail;
    // CR and LF are replaced separately, so a CRLF pair leaves two spaces. Only the detail is
    // treated this way; the statement goes in as given and must be fixed text without line breaks.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("--\n-- WARNING : SQLite database doesn't support ") + statement
           + QStringLiteral(" DDL script ! --\n--           ") + line + QStringLiteral("\n--");
}

QString ddl_export_builder_sqlite::dropColumn(model::property_ptr property)
{
    const model::entity_ptr owner =
        property ? getCurrentEntityById(property->getEntityId()) : model::entity_ptr();
    if (!owner)
        return QString();
    return getWarning(QStringLiteral("DROP COLUMN"),
                      QStringLiteral("Cannot DROP COLUMN '") + getSqlColumnName(property, -1, false)
                          + QStringLiteral("' for table '") + getSqlTableName(owner, true)
                          + QLatin1Char('\''));
}

bool ddl_export_builder_sqlite::dropsColumns() const
{
    return false;
}

QString ddl_export_builder_sqlite::renameColumn(model::property_ptr oldProperty,
                                                model::property_ptr newProperty)
{
    // The table is looked up through the new property; the old one supplies just the former column
    // name.
    const model::entity_ptr owner = oldProperty && newProperty
                                        ? getCurrentEntityById(newProperty->getEntityId())
                                        : model::entity_ptr();
    if (!owner)
        return QString();
    return getWarning(QStringLiteral("RENAME COLUMN"),
                      QStringLiteral("Cannot RENAME COLUMN from '") + getSqlColumnName(oldProperty, -1, false)
                          + QStringLiteral("' to '") + getSqlColumnName(newProperty, -1, false)
                          + QStringLiteral("' for table '") + getSqlTableName(owner, true)
                          + QLatin1Char('\''));
}

QString ddl_export_builder_sqlite::getForeignKeyWarning(model::relationship_ptr relation,
                                                        const QString &statement,
                                                        const QString &action) const
{
    if (!relation || relation->getType() == model::relationship::one_to_many || !relation->getProperty()
        || !relation->getProperty()->getEntity() || !relation->getEntityTarget())
        return QString();
    return getWarning(QStringLiteral("ALTER TABLE my_table ") + statement,
                      QStringLiteral("Cannot ") + action + QStringLiteral(" FOREIGN KEY '")
                          + getSqlForeignKeyName(relation) + QStringLiteral("' for table '")
                          + getSqlTableName(relation->getProperty()->getEntity(), true)
                          + QLatin1Char('\''));
}

QString ddl_export_builder_sqlite::addForeignKey(model::relationship_ptr relation)
{
    return getForeignKeyWarning(relation, QStringLiteral("ADD CONSTRAINT"), QStringLiteral("ADD"));
}

QString ddl_export_builder_sqlite::dropForeignKey(model::relationship_ptr relation)
{
    return getForeignKeyWarning(relation, QStringLiteral("DROP CONSTRAINT"), QStringLiteral("DROP"));
}

QString ddl_export_builder_sqlite::getDropIndexTable(const QString &) const
{
    return QString();
}

} // namespace plugin
