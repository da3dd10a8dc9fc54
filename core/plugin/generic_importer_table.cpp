// The table pass: one entity with its identifier and column properties per
// imported table, validated, saved in the project file and announced.

#include "core/plugin/generic_importer.h"

#include "core/mapping/support/kz_validation.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/support/qualified_name.h"
#include "core/model/support/temporary_key.h"
#include "core/plugin/generated_code_names.h"
#include "core/tools/cpp_reserved_words.h"
#include "core/tools/entity_row_writer.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <algorithm>

namespace plugin {

// Brackets and double quotes are dropped before dots become underscores, so [dbo].[Order] gives
// dbo_Order. Spaces and reserved words stay as they are; cppScopeName deals with them.
QString generic_importer::cleanTableName(const QString &name)
{
    QString clean = name;
    clean.remove(QLatin1Char('['));
    clean.remove(QLatin1Char(']'));
    clean.remove(QLatin1Char('"'));
    clean.replace(QLatin1Char('.'), QLatin1Char('_'));
    return clean;
}

// Accepts ASCII only, unlike QChar::isLetterOrNumber(), so an accented letter is not plain and
// cppName turns it into an underscore.
static bool importerPlainCharacter(QChar each)
{
    const char16_t code = each.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z')
           || (code >= u'0' && code <= u'9') || code == u'_';
}

// Different names can end up the same: "unit price" and "unit-price" both give unit_price. For
// columns, importTable settles this with importerUnusedName. An empty name comes back empty.
QString generic_importer::cppName(const QString &name)
{
    // Most names are identifiers already: they are returned as they are,
    // without a copy of their own.
    if (std::all_of(name.cbegin(), name.cend(), importerPlainCharacter)
        && (name.isEmpty() || !name.at(0).isDigit()))
        return tools::isCppReservedWord(name) ? name + QLatin1Char('_') : name;
    // Reached when some character is not plain or the first one is a digit. Each bad character is
    // replaced one for one, then a leading digit gets an underscore in front: "2nd item" gives
    // _2nd_item.
    QString made = name;
    for (QChar &each : made) {
        if (!importerPlainCharacter(each))
            each = QLatin1Char('_');
    }
    if (!made.isEmpty() && made.at(0).isDigit())
        made.prepend(QLatin1Char('_'));
    return made;
}

// Used for entity and namespace names, which must also stay clear of the names isGeneratedCodeName
// knows. The test runs on cppName's result, since that is the name the code would carry; property
// names go through cppName alone.
QString generic_importer::cppScopeName(const QString &name)
{
    const QString made = cppName(name);
    return isGeneratedCodeName(made) ? made + QLatin1Char('_') : made;
}

// Takes the same two steps as importTable does for the entity's name, so both give one result for
// one table. Change them together.
QString generic_importer::entityName(const QString &tableName)
{
    return cppScopeName(cleanTableName(tableName));
}

// The root is used as it stands and may itself hold "::", while the schema is made an identifier:
// root app and schema sales give app::sales. With both empty the result is empty.
QString generic_importer::entityNamespace(const QString &schema, const QString &root)
{
    if (schema.isEmpty())
        return root;
    if (root.isEmpty())
        return cppScopeName(schema);
    return root + QStringLiteral("::") + cppScopeName(schema);
}

// Gives one heading line and then one "- " line per failure. The prefix, key and reason go in
// unchanged, so the caller words them to read as a sentence.
QString generic_importer::invalidEntityMessage(const QString &prefix, const QString &key,
                                               const QString &reason,
                                               const kz::KzInvalidValueX &failures)
{
    QString message = prefix + QStringLiteral(" '") + key + QStringLiteral("' ") + reason
                      + QStringLiteral(" :");
    for (const kz::KzInvalidValue &failure : failures.getList())
        message += QStringLiteral("\n- ") + failure.getMessage();
    return message;
}

// The mark is built once here so that markAsImported can give the same pairs to many objects. An
// empty name leaves it empty and turns marking off.
void generic_importer::setProcessName(const QString &name)
{
    m_sProcessName = name;
    m_importedMark = kz::KzCollection<QString, QVariant>();
    if (!name.isEmpty())
        m_importedMark.insert(name, QStringLiteral("1"));
}

void generic_importer::markAsImported(model::persistable &object) const
{
    if (m_sProcessName.isEmpty())
        return;
    // An object without meta data takes the mark's pairs as they are, shared
    // until either side changes.
    if (object.countMetaData() == 0) {
        object.initMetaData();
        object.getAllMetaData()->cloneCollection(m_importedMark);
        return;
    }
    object.setMetaData(m_sProcessName, QStringLiteral("1"));
}

// An unknown key gives a null pointer, and an enumeration whose id is 0 counts as not found too,
// so callers link only to one that has an id.
model::enumeration_ptr generic_importer::findEnumeration(const QString &key) const
{
    const model::enumeration_ptr found = m_hEnumerationIndex.value(key);
    return found && found->getId() != 0 ? found : model::enumeration_ptr();
}

// Appends one past the current count: -1, -2, -3 ...
static void importerAppendProperty(const model::list_of_property_ptr &properties,
                                   const model::property_ptr &item)
{
    // The key follows from the count, which works for a list that only grows: after a removal,
    // count + 1 could repeat a key still in use.
    properties->insert(model::temporaryKey(properties->count() + 1), item);
}

// The first of name, name_2, name_3 ... that is not used yet, now used.
static QString importerUnusedName(const QString &name, QSet<QString> &used)
{
    QString candidate = name;
    // With user_id in the set, another user_id becomes user_id_2 and the next one user_id_3. Each
    // result joins the set at once, so later calls see it.
    for (int counter = 2; used.contains(candidate); ++counter)
        candidate = name + QLatin1Char('_') + QString::number(counter);
    used.insert(candidate);
    return candidate;
}

// Supplies the key or column that a table lacks, transient, not serialized and without accessors.
// The caller still has to set the entity, the meta data that tells it apart and, for a key, the
// primary key flag.
static model::property_ptr importerDummyProperty(const QString &name, const QString &description,
                                                 const QString &type)
{
    auto item = std::make_shared<model::property>();
    auto itemType = std::make_shared<model::property_type>();
    item->setName(name);
    item->setDescription(description);
    item->setType(itemType);
    item->setIsSerializable(false);
    item->setIsTransient(true);
    item->setWriteAccessors(false);
    itemType->setPrimitiveType(type);
    return item;
}

// Saves an entity that was validated just before, unchanged since: its save
// runs the model's checks no second time. With a row writer, its rows go
// through it.
[[nodiscard]] static QSqlError importerSaveValidated(const model::entity_ptr &created,
                                       tools::entity_row_writer *writer)
{
    if (writer)
        return writer->save(*created);
    // The flag is static, so it goes back to its earlier value and not simply to false: a caller
    // that had already turned validation off keeps it off.
    const bool before = model::persistable::isValidationDisabled();
    model::persistable::setDisableValidation(true);
    const QSqlError error = created->kzSave(model::list_of_property_ptr(), nullptr);
    model::persistable::setDisableValidation(before);
    return error;
}

// Needs a column that is not null and an owner whose table name is already set, because the notes
// quote it. The property is not added to the owner's list here; importTable does that and sets its
// order.
model::property_ptr generic_importer::columnProperty(const model::app_column_ptr &column,
                                                     const model::entity_ptr &owner, const QString &name,
                                                     QStringList &notes) const
{
    auto item = std::make_shared<model::property>();
    auto itemType = std::make_shared<model::property_type>();
    const bool notNull = column->getNotNull();
    item->setEntity(owner);
    item->setName(name);
    // The column name is stored only where it differs: column "unit price" becomes property
    // unit_price with "unit price" as its column name.
    if (name != column->getName())
        item->setColumnName(column->getName());
    item->setAllowNull(!notNull);
    item->setDescription(cvtFromCommentToDesc(column->getDescription()));
    item->setType(itemType);
    if (column->getMetaData(QStringLiteral("COLUMN_NO_ACCESSORS")).toBool())
        item->setWriteAccessors(false);
    markAsImported(*item);
    QString primitiveType = getPropertyType(column, m_lstTypeMapping);
    QString typeNote;
    // This call comes before primitiveType is stored, looked up as an enumeration and used for the
    // default value, so those steps all work with the type as it stands afterwards.
    item->setForceSqlType(keptSqlType(*column, primitiveType, typeNote));
    if (!typeNote.isEmpty())
        notes << typeNote;
    itemType->setPrimitiveType(primitiveType);
    if (const model::enumeration_ptr linked = findEnumeration(primitiveType))
        itemType->setEnumeration(linked);
    if (m_bImportDefaultValue) {
        bool leftOut = false;
        // A default that does not fit the type does not stop the import: leftOut reports it and a
        // note tells the user, with a warning added for a NOT NULL column.
        itemType->setDefaultValue(cppDefaultValue(column->getDefaultValue(), primitiveType, leftOut));
        if (leftOut)
            notes << QStringLiteral("Default value '") + column->getDefaultValue() + QStringLiteral("' of column '")
                         + column->getName() + QStringLiteral("' of table '") + owner->getTableName()
                         + QStringLiteral("' left out : it is no value of type '") + primitiveType
                         + QLatin1Char('\'')
                         + (notNull ? QStringLiteral(" (the column is NOT NULL : every insert must set it)")
                                    : QString());
    }
    // Without the option, a nullable column keeps its undecorated type and only setAllowNull
    // records that it may be null.
    if (!notNull && m_bBoostOptionalForNullValue)
        itemType->setDecoration(model::property_type::decoration_boost_optional);
    return item;
}

// Only builds the messages. The defaults are left out because importTable never sets a default
// value on the key's type.
QStringList generic_importer::keyDefaultNotes(const model::list_of_app_column &keyColumns, const QString &tableName)
{
    // A key member that started at a value would make every new object look
    // stored: literal defaults of key columns are left out and named;
    // expressions (sequences, times) are the server's to give.
    QStringList notes;
    for (const auto &column : keyColumns) {
        if (!column.second)
            continue;
        bool expression = false;
        // The type asked for is QString whatever the key's own type is, as only the kind of
        // default matters here. The test is isNull() and not isEmpty(), so an empty but non-null
        // text still counts as a default.
        const QString value = cppDefaultValue(column.second->getDefaultValue(), QStringLiteral("QString"), expression);
        if (!expression && !value.isNull())
            notes << QStringLiteral("Default value '") + column.second->getDefaultValue() + QStringLiteral("' of column '")
                         + column.second->getName() + QStringLiteral("' of table '") + tableName
                         + QStringLiteral("' left out : a key column takes no default");
    }
    return notes;
}

// Builds the entity in memory, validates it and saves it, and only then enters it in the project's
// list and the name indexes and announces it. On failure the returned kz_bool carries the text,
// and the collected notes are not emitted.
kz_bool generic_importer::importTable(model::app_table_ptr table)
{
    if (!table)
        return kz_bool(false, 0, QStringLiteral("Table is not defined"));

    const QString cleanName = cleanTableName(table->getName());
    auto created = std::make_shared<model::entity>();
    created->setProject(m_pProject ? m_pProject->getThis() : model::project_ptr());
    created->setIsReadOnly(table->getIsView());
    created->setTableName(cleanName);
    created->setName(cppScopeName(cleanName));
    created->setDescription(cvtFromCommentToDesc(table->getDescription()));
    markAsImported(*created);

    const QString schema = table->getNamespace();
    const QString root = table->getMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE")).toString();
    // Table "[Order]" with schema sales and root app gives entity Order in namespace app::sales
    // with table name sales.Order. The schema enters the table name unchanged; without a schema
    // the table name set above stands.
    created->setNamespace(entityNamespace(schema, root));
    if (!schema.isEmpty())
        created->setTableName(schema + QLatin1Char('.') + cleanName);
    // What was renamed is told once the entity is saved.
    QStringList renamed;
    if (created->getName() != cleanName)
        renamed << QStringLiteral("Table '") + cleanName + QStringLiteral("' imported as entity '")
                       + created->getKey() + QLatin1Char('\'');

    const model::app_primary_key_ptr primaryKey = table->getPrimaryKey();
    model::list_of_app_column_ptr columns = table->getListOfColumns();
    const model::list_of_app_foreign_key_ptr foreignKeys = table->getListOfRelations();
    auto properties = std::make_shared<model::list_of_property>();
    created->setListOfProperty(properties);
    // A null list becomes an empty one, so the loops and counts below need no null test and the
    // table takes the path for no columns.
    if (!columns)
        columns = std::make_shared<model::list_of_app_column>();

    const model::list_of_app_column_ptr keyColumns =
        primaryKey ? primaryKey->getListColumns() : model::list_of_app_column_ptr();
    // A primary key that lists no columns is treated like no primary key.
    if (keyColumns && keyColumns->count() > 0) {
        auto key = std::make_shared<model::property>();
        auto keyType = std::make_shared<model::property_type>();
        key->setIsPrimaryKey(true);
        key->setEntity(created);
        key->setName(cppName(primaryKey->getName()));
        const bool composite = primaryKey->isCompositeKey();
        // A composite key always records the primary key's name as its column name, a single one
        // only when cppName changed it.
        if (composite || key->getName() != primaryKey->getName())
            key->setColumnName(primaryKey->getName());
        key->setDescription(cvtFromCommentToDesc(primaryKey->getDescription()));
        key->setType(keyType);
        markAsImported(*key);
        QString primitiveType = getPropertyType(keyColumns, m_lstTypeMapping);
        if (!composite) {
            QString typeNote;
            key->setForceSqlType(keptSqlType(*keyColumns->getByPosition(0), primitiveType, typeNote));
            if (!typeNote.isEmpty())
                renamed << typeNote;
        } else {
            // One kept type per key column, in the key's order, for the DDL.
            QStringList keptTypes;
            bool kept = false;
            for (const auto &column : *keyColumns) {
                QString columnType = getPropertyType(column.second, m_lstTypeMapping);
                QString typeNote;
                // A null column still adds an empty text, so every position in keptTypes matches
                // the key column at that position.
                keptTypes << (column.second ? keptSqlType(*column.second, columnType, typeNote) : QString());
                kept = kept || !keptTypes.last().isEmpty();
                if (!typeNote.isEmpty())
                    renamed << typeNote;
            }
            // If just the second of two columns keeps a type, say NCHAR(8), the text is
            // "|NCHAR(8)": the empty part holds the first column's place.
            if (kept)
                key->setMetaData(QStringLiteral("TVL_IMPORTED_SQL_TYPES"), keptTypes.join(QLatin1Char('|')));
        }
        keyType->setPrimitiveType(primitiveType);
        created->setPropertyId(key);
        if (m_bImportDefaultValue)
            renamed << keyDefaultNotes(*keyColumns, created->getTableName());
        if (!composite) {
            if (const model::enumeration_ptr linked = findEnumeration(primitiveType))
                keyType->setEnumeration(linked);
        }
    } else {
        // The entity gets a key property even when the table has none; the TVL_NO_ID meta data
        // tells it from an imported key.
        const model::property_ptr key = importerDummyProperty(
            QStringLiteral("tvl_no_id"),
            QStringLiteral("Auto-generated by Tavrelo importer because there is no id defined"),
            QStringLiteral("long"));
        key->setIsPrimaryKey(true);
        key->setEntity(created);
        key->setMetaData(QStringLiteral("TVL_NO_ID"), QStringLiteral("1"));
        markAsImported(*key);
        created->setPropertyId(key);
    }

    // Names that are identifiers already keep them; those made from other
    // names are numbered where they meet one. Once the columns are named,
    // the set holds the key's name and every column property's.
    QSet<QString> usedNames;
    // Room for all columns, the key's name and the dummy column's name, which is added further
    // down when there are no columns.
    usedNames.reserve(columns->count() + 2);
    if (const model::property_ptr key = created->getPropertyId(false))
        usedNames.insert(key->getName());
    QList<QString> madeNames;
    madeNames.reserve(columns->count());
    // Unchanged names are all reserved before any made name is numbered, so column order does not
    // matter: "unit price" listed before unit_price becomes unit_price_2, and the second keeps its
    // name. A null column adds an empty entry to keep the positions aligned.
    for (const auto &entry : std::as_const(*columns)) {
        madeNames.append(entry.second ? cppName(entry.second->getName()) : QString());
        if (entry.second && madeNames.last() == entry.second->getName())
            usedNames.insert(entry.second->getName());
    }

    properties->reserve(columns->count() + 1);
    long position = -1;
    for (const auto &entry : std::as_const(*columns)) {
        // Counted before the null test, because madeNames has an entry for null columns too.
        ++position;
        const model::app_column_ptr column = entry.second;
        if (!column)
            continue;
        const QString sqlName = column->getName();
        const QString &madeName = madeNames.at(position);
        // An unchanged name must not go through importerUnusedName: it is in usedNames since the
        // first loop and would be numbered against itself.
        const QString name = madeName == sqlName ? sqlName : importerUnusedName(madeName, usedNames);
        const model::property_ptr item = columnProperty(column, created, name, renamed);
        if (madeName != sqlName)
            renamed << QStringLiteral("Column '") + sqlName + QStringLiteral("' of table '") + cleanName
                           + QStringLiteral("' imported as property '") + item->getName() + QLatin1Char('\'');
        importerAppendProperty(properties, item);
        // The count after the append gives orders 1, 2, 3 ... with no gap where a null column was
        // skipped.
        item->setOrder(static_cast<int>(properties->count()));
    }

    if (foreignKeys && foreignKeys->count() > 0) {
        if (!m_pListOfRelationshipTables)
            m_pListOfRelationshipTables = std::make_shared<model::list_of_app_table>();
        const long hashId = table->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong();
        // The table is only recorded here; no relationship is created in this method. The first
        // table under an id stays.
        if (!m_pListOfRelationshipTables->contains(hashId))
            m_pListOfRelationshipTables->insert(hashId, table);
    }

    if (columns->count() == 0) {
        const model::property_ptr dummy = importerDummyProperty(
            QStringLiteral("tvl_dummy_column"),
            QStringLiteral("Auto-generated by Tavrelo importer because there is no column defined"),
            QStringLiteral("QVariant"));
        dummy->setEntity(created);
        dummy->setMetaData(QStringLiteral("TVL_DUMMY_COLUMN"), QStringLiteral("1"));
        markAsImported(*dummy);
        importerAppendProperty(properties, dummy);
        usedNames.insert(dummy->getName());
    }

    // Whatever changes the entity has to come before this point, since importerSaveValidated saves
    // it without running the checks again.
    const kz::KzInvalidValueX failures = kz::validate<std::shared_ptr<model::entity>>(created);
    const QString tableText = created->getName() == cleanName
                                  ? QString()
                                  : QStringLiteral(" (table '") + cleanName + QStringLiteral("')");
    // A refused entity is held by nothing, and its properties point back at it.
    if (failures.count() > 0) {
        created->terminate();
        // tableText begins with a space to follow the key in the save error. Here that space is
        // cut and one is added behind, which gives: Entity 'k' (table 'class') is not valid.
        return kz_bool(false, 0, invalidEntityMessage(QStringLiteral("Entity"), created->getKey(),
                                                      tableText.mid(1) + (tableText.isEmpty() ? QString() : QStringLiteral(" "))
                                                          + QStringLiteral("is not valid"),
                                                      failures));
    }

    const QSqlError error = importerSaveValidated(created, m_pRowWriter);
    // Once a save has failed this stays set, even if later tables succeed; a failed validation
    // does not set it.
    m_bWriteFailed = m_bWriteFailed || error.isValid();
    if (error.isValid()) {
        created->terminate();
        return kz_bool(false, 0, QStringLiteral("Error saving entity '") + created->getKey()
                                     + QLatin1Char('\'') + tableText + QStringLiteral(" : ") + error.text());
    }

    // The relationships of the imported tables are looked up in the project;
    // a new entity carries no relationship yet.
    if (m_pProject) {
        model::list_of_entity_ptr entities = m_pProject->getListOfAllEntities();
        if (!entities) {
            entities = std::make_shared<model::list_of_entity>();
            m_pProject->setListOfAllEntities(entities);
        }
        // The id serves as the key here and is read after the save. Only an id that was really
        // inserted is noted as added, so entities already in the list are not.
        if (!entities->contains(created->getId())) {
            entities->insert(created->getId(), created);
            m_lstAddedEntityIds.append(created->getId());
        }
    }
    m_hRelationCount.insert(created->getId(), 0);
    // The names used while naming are the names stored.
    QSet<QString> &storedNames = m_hStoredPropertyNames[created->getId()];
    // For a new id, operator[] has just created an empty set, so the names are moved in without a
    // copy. usedNames must not be read after this.
    if (storedNames.isEmpty())
        storedNames = std::move(usedNames);
    else
        storedNames.unite(usedNames);
    m_storedNames.addEntity(created->getNamespace(), created->getName(), created->getId());
    for (const QString &message : std::as_const(renamed))
        emitOnMessage(message, 1, 10000);
    // The lambda holds its own shared pointer, so the entity lives at least as long as the lambda,
    // whenever announce runs it.
    announce([this, created] { Q_EMIT onInsertEntity(created); });
    return kz_bool(true, 0, QString());
}

} // namespace plugin
