/*
 * Shared base of the SQL dialects: it derives table, column, constraint and type names from the
 * model and drives the writing of the scripts. The build method copies the type mapping and user
 * script from the plug-in, refuses names that are too long, then writes the full and the evolution
 * scripts and commits them together. The naming methods depend on the dialect's delimiter, length
 * limit and schema flag, and on the current and previous project pointers. A name must come out
 * the same on each call, since a later script refers to objects by the names an earlier one gave
 * them.
 */
#include "ddl_export_builder.h"

#include "ddl_export.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/export_output_stage.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_sql_database.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>

namespace plugin {

namespace {

// Key of the fallback row in a type mapping, used when a primitive type has no SQL type of its
// own. The text must match the key in the mapping tables exactly.
const QString &defaultTypeKey()
{
    static const QString key = QStringLiteral("<default type>");
    return key;
}

// ASCII letters, digits, "_" and "$", no leading digit, with at most one
// "schema." prefix of the same form.
bool isPlainSqlIdentifier(const QString &name)
{
    // Static, so the pattern is compiled once. "app.user" and "user_id" match; "2nd", "order-line"
    // and "a.b.c" do not.
    static const QRegularExpression plain(
        QStringLiteral("^([A-Za-z_$][A-Za-z0-9_$]*\\.)?[A-Za-z_$][A-Za-z0-9_$]*$"));
    return plain.match(name).hasMatch();
}

// The mapped value of the key, or empty when it is missing or empty.
QString mappedSqlType(const kz::KzCollection<QString, QString> &mapping, const QString &key)
{
    return mapping.contains(key) ? mapping.getByKey(key) : QString();
}

} // namespace

// Has no QObject parent because the plug-in holds builders in shared pointers, and a parent would
// delete the object a second time. The plug-in pointer is borrowed.
ddl_export_builder::ddl_export_builder(ddl_export *plugin) : QObject(nullptr), m_pPlugin(plugin) {}

ddl_export_builder::~ddl_export_builder() = default;

// Doubling the inner quotes keeps a quote in the name from ending the identifier early: a"b
// becomes "a""b".
QString ddl_export_builder::quoteSqlIdentifier(const QString &name) const
{
    QString doubled = name;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// With no reserved words here, only the form of a name decides whether it gets quoted. A dialect's
// own list adds names that look plain but clash with its keywords.
bool ddl_export_builder::isReservedWord(const QString &) const
{
    return false;
}

// A true answer makes getSqlName quote a plain name, so that the database keeps its letter case.
// getSqlIdentifier does not ask this.
bool ddl_export_builder::foldsCaseOf(const QString &) const
{
    return false;
}

// Plain, unreserved names come back bare, without the dialect's delimiter, which is the difference
// from getSqlName. An empty name stays empty instead of becoming a pair of quotes.
QString ddl_export_builder::getSqlIdentifier(const QString &name) const
{
    return name.isEmpty() || (isPlainSqlIdentifier(name) && !isReservedWord(name)) ? name : quoteSqlIdentifier(name);
}

bool ddl_export_builder::canCreateTable(model::entity_ptr entity) const
{
    if (!entity)
        return false;
    // Only "0" and "false", in any letter case, switch the table off. A missing value reads as an
    // empty string, so the table is created by default.
    const QString value =
        entity->getMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE")).toString().toUpper();
    return value != QLatin1String("0") && value != QLatin1String("FALSE");
}

// A name that needs quoting gets real quotes; any other is wrapped in the delimiter, which changes
// nothing when that is empty. Callers test for an empty name first, as it would come back as two
// bare delimiters.
QString ddl_export_builder::getSqlName(const QString &name) const
{
    if (!name.isEmpty() && (!isPlainSqlIdentifier(name) || isReservedWord(name) || foldsCaseOf(name)))
        return quoteSqlIdentifier(name);
    return m_sNameDelimiter + name + m_sNameDelimiter;
}

// The entity's own name stands in when no table name is set. The undelimited form is meant for
// building other names, for length checks and for messages, where quotes would get in the way.
QString ddl_export_builder::getSqlTableName(model::entity_ptr entity, bool delimited) const
{
    if (!entity)
        return QString();
    QString name = entity->getTableName();
    if (name.isEmpty())
        name = entity->getName();
    if (!delimited || name.isEmpty())
        return name;
    // In a schema-qualified dialect the parts are delimited one by one, since quoting "app.user"
    // as a whole would name a single object with a dot in it. A dot in first place does not count
    // as a schema separator.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (m_bSchemaQualifiedNames && dot > 0)
        return getSqlName(name.left(dot)) + QLatin1Char('.') + getSqlName(name.mid(dot + 1));
    return getSqlName(name);
}

QString ddl_export_builder::getSqlColumnName(model::property_ptr property, int index,
                                             bool delimited) const
{
    if (!property)
        return QString();
    // The index matters only when a column name is set; otherwise the property's name is used for
    // any index.
    const QString name =
        property->getColumnName().isEmpty() ? property->getName() : property->getColumnName(index);
    return delimited && !name.isEmpty() ? getSqlName(name) : name;
}

QString ddl_export_builder::getSqlConstraintName(const QString &prefix, const QString &table,
                                                 const QString &column,
                                                 const QString &replaced) const
{
    // Each character listed in replaced becomes an underscore: prefix "idx_", table "app.user" and
    // column "name" with "." replaced give "idx_app_user_name".
    QString name = prefix + table + QLatin1Char('_') + column;
    for (const QChar each : replaced)
        name.replace(each, QLatin1Char('_'));
    // A name longer than the dialect allows keeps its start and ends with a
    // hash of the whole name: the same in every script, and two long names
    // that share their start stay apart.
    if (m_iNameLengthLimit > 0 && name.length() > m_iNameLengthLimit) {
        // Eight hex digits and an underscore take 9 characters, so a limit of 30 keeps the first
        // 21. The sum needs a limit of at least 9. Changing the hash or its length would rename
        // constraints that existing databases already have.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
        name = name.left(m_iNameLengthLimit - hash.length() - 1) + QLatin1Char('_') + hash;
    }
    return name;
}

// Builds a base name from table and column, then adds a number if an earlier relationship of the
// same owner gives the same one. One-to-many has no key of its own and yields an empty name.
QString ddl_export_builder::getSqlForeignKeyName(model::relationship_ptr relation) const
{
    if (!relation || relation->getType() == model::relationship::one_to_many)
        return QString();
    const model::property_ptr property = relation->getProperty();
    const model::entity_ptr owner = property ? property->getEntity() : model::entity_ptr();
    if (!owner)
        return QString();
    // A one-to-one's key lies on its target's table, whose key columns it
    // holds: it is named after them.
    const auto baseName = [this, &owner](const model::relationship_ptr &each) {
        const model::entity_ptr target = each->getEntityTarget();
        const model::property_ptr targetKey = target ? target->getPropertyId(true) : nullptr;
        if (each->getType() == model::relationship::one_to_one && targetKey)
            return getSqlConstraintName(QStringLiteral("fk_"), getSqlTableName(target, false),
                                        getSqlColumnName(targetKey, -1, false), QStringLiteral(".|"));
        // Other kinds, and a one-to-one whose target has no key, are named after the owner's table
        // and the relationship's own column.
        return getSqlConstraintName(QStringLiteral("fk_"), getSqlTableName(owner, false),
                                    getSqlColumnName(each->getProperty(), -1, false), QStringLiteral(".|"));
    };
    const QString name = baseName(relation);
    // Relationships of the table that give the same name (two on one column)
    // are numbered in the order of their ids, so that each script names every
    // constraint once, and a drop finds the name its creation gave.
    int earlier = 0;
    // A missing list counts as empty. The names compared below are already shortened to the
    // dialect's limit, so a clash that the shortening causes is counted too.
    const model::list_of_relationship_ptr relations = owner->getListOfRelation();
    for (const auto &pair : relations ? *relations : model::list_of_relationship()) {
        const model::relationship_ptr other = pair.second;
        if (other && other != relation && other->getId() < relation->getId() && other->getProperty()
            && other->getType() != model::relationship::one_to_many && baseName(other) == name)
            ++earlier;
    }
    if (earlier == 0)
        return name;
    // With ids 4 and 9 on one column, 4 keeps the base name and 9, having one earlier match, gets
    // "_2".
    const QString suffix = QLatin1Char('_') + QString::number(earlier + 1);
    // The suffix must fit inside the limit as well: with 30 allowed, "_2" leaves room for 28
    // characters. Without a limit, room is -1 and the name stays whole.
    const int room = m_iNameLengthLimit > 0 ? m_iNameLengthLimit - static_cast<int>(suffix.length()) : -1;
    return (room >= 0 ? name.left(room) : name) + suffix;
}

model::entity_ptr ddl_export_builder::getEntityForName(model::property_ptr property,
                                                       bool currentProject) const
{
    // Looks the owner up by id in the chosen project, so a name can be formed as it was in the
    // previous model. If the current project is asked for but not set, the previous one is used;
    // with neither there is no entity and the callers return an empty name.
    const model::project *project =
        currentProject && m_pCurrentProject ? m_pCurrentProject : m_pPreviousProject;
    return project && property ? project->getEntityById(property->getEntityId())
                               : model::entity_ptr();
}

QString ddl_export_builder::getSqlIndexName(model::property_ptr property, bool currentProject,
                                            int index) const
{
    if (!property || !property->isIndex())
        return QString();
    const model::entity_ptr owner = getEntityForName(property, currentProject);
    if (!owner)
        return QString();
    // Only the dot is replaced here, while key names also replace the bar that separates several
    // columns.
    return getSqlConstraintName(QStringLiteral("idx_"), getSqlTableName(owner, false),
                                getSqlColumnName(property, index, false), QStringLiteral("."));
}

// Table "app.user" with column text "a|b" gives "pk_app_user_a_b", one name for the whole key.
QString ddl_export_builder::getSqlPrimaryKeyName(model::property_ptr property,
                                                 bool currentProject) const
{
    const model::entity_ptr owner = getEntityForName(property, currentProject);
    if (!owner)
        return QString();
    return getSqlConstraintName(QStringLiteral("pk_"), getSqlTableName(owner, false),
                                getSqlColumnName(property, -1, false), QStringLiteral(".|"));
}

QString ddl_export_builder::getKeptSqlType(model::property_ptr property, int index) const
{
    if (!property)
        return QString();
    // A forced type wins for every index. A negative index asks for that type alone and never
    // reaches the imported list.
    if (!property->getForceSqlType().isEmpty() || index < 0)
        return property->getForceSqlType();
    // The imported types are a bar-separated list, one for each column: "INT|TEXT" gives TEXT for
    // index 1, and an empty string for index 2, which is out of range.
    return property->getMetaData(QStringLiteral("TVL_IMPORTED_SQL_TYPES"))
        .toString()
        .split(QLatin1Char('|'))
        .value(index);
}

// Tries the sources from most to least specific: kept type, mapping of the primitive type,
// fallback row of the mapping, dialect default. An empty answer at one step passes on to the next.
QString ddl_export_builder::getSqlPropertyType(model::property_ptr property, int index) const
{
    const model::property_type_ptr type = property ? property->getType() : nullptr;
    if (!type)
        return QString();
    const QString forced = getKeptSqlType(property, index);
    const QString primitive = type->getPrimitiveType(index);
    if (type->getEnumeration()) {
        // An enumeration takes the dialect's enumeration type ahead of the user's mapping. If the
        // dialect gives none, it is handled below like its primitive type.
        const QString enumeration = forced.isEmpty() ? getDefaultSqlPropertyType(true) : forced;
        if (!enumeration.isEmpty())
            return enumeration;
    }
    if (!forced.isEmpty())
        return forced;
    QString mapped = mappedSqlType(m_lstTypeMapping, primitive);
    if (mapped.isEmpty())
        mapped = mappedSqlType(m_lstTypeMapping, defaultTypeKey());
    return mapped.isEmpty() ? getDefaultSqlPropertyType(false) : mapped;
}

// Gives the key property that a many-to-one column refers to, or null for other kinds, for a
// missing target and for a target without a key.
model::property_ptr ddl_export_builder::getManyToOneTargetKey(model::property_ptr property) const
{
    const model::relationship_ptr relation =
        property && property->hasRelationship() ? property->getRelation() : nullptr;
    if (!relation || relation->getType() != model::relationship::many_to_one)
        return nullptr;
    const model::entity_ptr target = relation->getEntityTarget();
    return target ? target->getPropertyId(true) : nullptr;
}

// A transient or untyped property has no column. Among relationships only a many-to-one with a
// known target has one in the entity's own table; the other kinds are stored elsewhere.
bool ddl_export_builder::hasSqlColumn(model::property_ptr property) const
{
    if (!property || !property->getType() || property->isTransient())
        return false;
    if (!property->hasRelationship())
        return true;
    const model::relationship_ptr relation = property->getRelation();
    return relation && relation->getType() == model::relationship::many_to_one
           && relation->getEntityTarget();
}

// Decides whether this side of a relationship writes the constraint, so that a link known from
// both sides is not written twice. ownerId is the id of the entity that holds the relationship.
bool ddl_export_builder::writesForeignKey(model::relationship_ptr relation, long ownerId) const
{
    const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
    if (!relation || !relation->getProperty() || !target)
        return false;
    switch (relation->getType()) {
    case model::relationship::many_to_one:
        return true;
    case model::relationship::many_to_many:
        return target->getId() != ownerId;
    case model::relationship::one_to_many:
        return false;
    case model::relationship::one_to_one:
        break;
    }
    if (target->getId() == ownerId)
        return false;
    const model::property_ptr inverse = relation->getInverse();
    // Without an inverse the list is null and the loop has no turn, so inverse is not read inside
    // it.
    const model::list_of_relationship_ptr targetRelations = inverse ? target->getListOfRelation() : nullptr;
    for (const auto &pair : targetRelations ? *targetRelations : model::list_of_relationship()) {
        const model::relationship_ptr other = pair.second;
        const model::property_ptr carrier = other ? other->getProperty() : nullptr;
        if (carrier && carrier->getId() == inverse->getId())
            return other->getType() != model::relationship::one_to_one || other->getId() == 0
                   || relation->getId() < other->getId();
    }
    return true;
}

QString ddl_export_builder::getSqlSchemaName(model::entity_ptr entity) const
{
    // Works on the undelimited name, as quotes would otherwise become part of the schema:
    // "app.user" gives "app", while "user" and ".user" give an empty string.
    const QString name = getSqlTableName(entity, false);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : QString();
}

// An empty string means that there is no statement to write for the schema.
QString ddl_export_builder::createSchema(const QString &) const
{
    return QString();
}

bool ddl_export_builder::dropsColumns() const
{
    return true;
}

QString ddl_export_builder::keptColumnNote(model::property_ptr property, const QString &table) const
{
    // A line break inside a name would end the comment and leave the rest as SQL.
    QString line = QStringLiteral("-- Column '") + getSqlColumnName(property, -1, false) + QStringLiteral("' of table '")
                   + table + QStringLiteral("' is there already: it was kept when it was dropped");
    // Replaces the whole line's breaks, so those in the table name are covered as well as those in
    // the column name.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// Unlike getEntityForName this does not fall back to the previous project, so an entity that
// exists only there is not found.
model::entity_ptr ddl_export_builder::getCurrentEntityById(long id) const
{
    return m_pCurrentProject ? m_pCurrentProject->getEntityById(id) : model::entity_ptr();
}

// Returns a message for the first table or column name over the limit, or an empty string when all
// fit. Constraint names are not checked, because getSqlConstraintName shortens them; table and
// column names are the user's and are refused instead of being changed. A limit of 0 or less means
// none.
QString ddl_export_builder::tooLongName(model::project &project) const
{
    if (m_iNameLengthLimit <= 0 || !project.getListOfAllEntities())
        return QString();
    const auto tooLong = [this](const QString &name) {
        // The limit holds for each part of a dotted name: "app.customer" counts as 3 and 8, not
        // 12.
        for (const QString &part : name.split(QLatin1Char('.')))
            if (part.length() > m_iNameLengthLimit)
                return true;
        return false;
    };
    const QString limit = QStringLiteral(" is longer than the %1 characters that the %2 dialect allows")
                              .arg(m_iNameLengthLimit)
                              .arg(getBuilderName());
    for (const auto &entry : *project.getListOfAllEntities()) {
        const model::entity_ptr entity = entry.second;
        // Entities that get no table are skipped, so their long names do not block the export.
        if (!entity || !canCreateTable(entity))
            continue;
        const QString table = getSqlTableName(entity, false);
        if (tooLong(table))
            return QStringLiteral("Table name '") + table + QStringLiteral("' of entity '") + entity->getKey()
                   + QLatin1Char('\'') + limit;
        const model::list_of_property_ptr properties = entity->getListOfTableProperty();
        for (long i = 0; properties && i < properties->count(); ++i) {
            const model::property_ptr property = properties->getByPosition(i);
            if (!hasSqlColumn(property))
                continue;
            // A property can span several columns, and each of their names is measured.
            for (int index = 0; index < property->getColumnNameCount(); ++index) {
                const QString column = getSqlColumnName(property, index, false);
                if (column.length() > m_iNameLengthLimit)
                    return QStringLiteral("Column name '") + column + QStringLiteral("' of property '")
                           + entity->getKey() + QStringLiteral("::") + property->getName() + QLatin1Char('\'')
                           + limit;
            }
        }
    }
    return QString();
}

// Checks and prepares everything before the output stage opens, so a refused project leaves the
// folder untouched. The project must be owned by a shared pointer, because shared_from_this is
// called on it at the end.
kz_bool ddl_export_builder::build(model::project &project)
{
    const tools::wait_cursor waiting;
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the DDL builder class"));
    const QString path = m_pPlugin->getDDLExportPath(true);
    if (!QFileInfo::exists(path))
        return kz_bool(false, 0, QStringLiteral("Directory to create DDL SQL script doesn't exist : ") + path);

    // Taken before any script is written, since getSqlPropertyType reads this copy and not the
    // plug-in's table.
    m_lstTypeMapping = m_pPlugin->getListTypeMappingByDb(m_pPlugin->getDatabaseType());
    m_pCustomScript = m_pPlugin->getCustomScript();
    m_pCurrentProject = &project;
    m_pPreviousProject = nullptr;
    if (const QString refused = tooLongName(project); !refused.isEmpty()) {
        // The early exit also lets go of the user script, as the normal end does.
        m_pCustomScript.reset();
        return kz_bool(false, 0, refused);
    }

    // The scripts reach the folder together, when every one is written.
    output_stage stage({path});
    // Evolution runs only after the full step succeeds, and the commit only after both, so a
    // failure in either never publishes half of the scripts.
    kz_bool result = buildSchemaFull(project, false);
    if (result)
        result = buildSchemaEvolution(project);
    if (result)
        result = stage.commit();

    // These last steps run after a failure too: the databases are cleared and the exported project
    // is made the current one again whatever the result.
    kz::KzSqlDatabase::clearAllDatabases();
    context::ctx_project::setProject(project.shared_from_this());
    m_pCustomScript.reset();
    return result;
}

} // namespace plugin
