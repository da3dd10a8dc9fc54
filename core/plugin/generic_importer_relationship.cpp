// The relationship pass: every foreign key of an imported table becomes a
// relationship property of the table's entity, saved at once; an entity
// related to itself also gets the one-to-many other side here.

#include "core/plugin/generic_importer.h"

#include "core/mapping/support/kz_validation.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_rows.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/temporary_key.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QList>
#include <QSet>
#include <QVector>

#include <map>

namespace plugin {

namespace {

// "'<name>' (<namespace>)": how the messages name the table looked up,
// with ", table '<table>'" inside the brackets when the entity name was made
// from another table name.
QString importerLookupText(const QString &name, const QString &nameSpace, const QString &table)
{
    const QString sqlName = table == name ? QString() : QStringLiteral(", table '") + table + QLatin1Char('\'');
    return QStringLiteral("'") + name + QStringLiteral("' (") + nameSpace + sqlName + QStringLiteral(")");
}

// The first free name among base, base_1, base_2 ... ; `numbered` tells
// whether a number was added.
QString importerFreeName(const QString &base, const QSet<QString> &used, bool &numbered)
{
    numbered = used.contains(base);
    if (!numbered)
        return base;
    for (int counter = 1;; ++counter) {
        const QString candidate = base + QLatin1Char('_') + QString::number(counter);
        if (!used.contains(candidate))
            return candidate;
    }
}

// What tells two foreign keys apart: their columns, each with the column
// it refers to, and the target table.
QString foreignKeyText(const model::app_foreign_key_ptr &foreignKey)
{
    QStringList columns;
    for (const auto &column : *foreignKey->getListColumns()) {
        if (column.second)
            columns << column.second->getName() + QLatin1Char('=') + column.second->getTargetColumn();
    }
    columns.sort();
    return foreignKey->getTargetTableNamespace() + QLatin1Char('.') + foreignKey->getTargetTable()
           + QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The columns that the foreign key refers to, when they are not its
// target's key; empty when they are. A relationship of the model always
// points at its target's key; a column not named is the key, as SQL reads it.
QStringList importerReferredNonKeyColumns(const model::app_foreign_key_ptr &foreignKey,
                                          const model::entity_ptr &target)
{
    const model::property_ptr key = target->getPropertyId(true);
    QSet<QString> keyColumns;
    if (key && !key->isTransient()) {
        const QString stored = key->getColumnName(-1);
        for (const QString &column : stored.isEmpty() ? QStringList{key->getName()} : stored.split(QLatin1Char('|')))
            keyColumns.insert(column.toLower());
    }
    QStringList referred;
    QSet<QString> referredLower;
    for (const auto &column : *foreignKey->getListColumns()) {
        if (!column.second || column.second->getTargetColumn().isEmpty())
            continue;
        referred << column.second->getTargetColumn();
        referredLower.insert(column.second->getTargetColumn().toLower());
    }
    if (referred.isEmpty())
        return keyColumns.isEmpty() ? QStringList{QString()} : QStringList();
    return referredLower == keyColumns ? QStringList() : referred;
}

} // namespace

void generic_importer::indexProjectEntities()
{
    m_hEntityIndex.clear();
    m_setRefusedEntityIds.clear();
    const model::list_of_entity_ptr entities = m_pProject ? m_pProject->getListOfAllEntities() : nullptr;
    if (!entities)
        return;
    for (const auto &entry : *entities) {
        const model::entity_ptr &stored = entry.second;
        if (!stored || stored->getId() == 0)
            continue;
        const QPair<QString, QString> key(stored->getName(), stored->getNamespace());
        const model::entity_ptr known = m_hEntityIndex.value(key);
        if (!known || stored->getId() < known->getId())
            m_hEntityIndex.insert(key, stored);
    }
}

model::entity_ptr generic_importer::findProjectEntity(const QString &name, const QString &nameSpace) const
{
    return m_hEntityIndex.value(QPair<QString, QString>(name, nameSpace));
}

QSqlError generic_importer::countRelations(const model::entity_ptr &entity, long &count)
{
    const auto known = m_hRelationCount.constFind(entity->getId());
    if (known != m_hRelationCount.constEnd()) {
        count = known.value();
        return QSqlError();
    }
    const QSqlError error = entity->kzFetchById(false, nullptr);
    if (error.isValid())
        return error;
    count = entity->getListOfRelation()->count();
    m_hRelationCount.insert(entity->getId(), count);
    return QSqlError();
}

QString generic_importer::getPropertyType(model::app_foreign_key_ptr foreignKey, const type_mapping &)
{
    const model::list_of_app_column_ptr columns =
        foreignKey ? foreignKey->getListColumns() : model::list_of_app_column_ptr();
    if (!columns || columns->count() == 0)
        return QStringLiteral("<invalid relation>");
    const QString nameSpace = foreignKey->getTargetTableNamespace();
    const QString target = nameSpace.isEmpty()
                               ? foreignKey->getTargetTable()
                               : nameSpace + QLatin1Char('.') + foreignKey->getTargetTable();
    return foreignKey->getRelationType() + QStringLiteral(" to ") + target
           + QStringLiteral(" (target column(s) ") + foreignKey->getTargetColumnName()
           + QLatin1Char(')');
}

void generic_importer::sortForeignKeyBasedOnEntityTarget(model::app_foreign_key_ptr foreignKey,
                                                         model::entity_ptr entity)
{
    const model::list_of_app_column_ptr columns =
        foreignKey ? foreignKey->getListColumns() : model::list_of_app_column_ptr();
    if (!entity || !columns || columns->count() < 2)
        return;
    const model::property_ptr key = entity->getPropertyId(true);
    if (!key || columns->count() != key->getColumnNameCount())
        return;

    const int positions = key->getColumnNameCount();
    QVector<long> taken(positions, -1);
    for (int position = 0; position < positions; ++position) {
        const QString name = key->getColumnName(position);
        for (long index = 0; index < columns->count(); ++index) {
            const model::app_column_ptr column = columns->getByPosition(index);
            if (column && column->getTargetColumn() == name) {
                taken[position] = index;
                break;
            }
        }
    }

    auto sorted = std::make_shared<model::list_of_app_column>();
    for (int position = 0; position < positions; ++position) {
        if (taken.at(position) >= 0) {
            sorted->insert(columns->getKeyByPosition(taken.at(position)),
                           columns->getByPosition(taken.at(position)));
            continue;
        }
        for (long index = 0; index < columns->count(); ++index) {
            const long columnKey = columns->getKeyByPosition(index);
            if (columns->getByPosition(index) && !taken.contains(index)
                && !sorted->contains(columnKey)) {
                sorted->insert(columnKey, columns->getByPosition(index));
                break;
            }
        }
    }
    if (sorted->count() == columns->count())
        foreignKey->setListColumns(sorted);
}

// Appends the property to the entity's own properties, those with a
// relationship kept, and validates the entity so: whole, or, for an entity
// known valid without the property, what the property can break. Then
// stores the new property alone, with its type and relationship: the entity
// and its other properties are stored already and stay as they are. An
// empty text on success, else the message. With a row writer, the rows go
// through it.
[[nodiscard]] static QString importerAddAndSave(model::entity_ptr owner, const model::property_ptr &item,
                                  const QString &side, bool ownerValid, model::property_rows *rows)
{
    const QString key = owner->getKey();
    const model::list_of_property_ptr properties = owner->getListOfProperty(false, true, false);
    if (!properties)
        return QStringLiteral("Unable to get list of properties for entity ") + side
               + QStringLiteral(" '") + key + QLatin1Char('\'');
    properties->insert(model::temporaryKey(properties->count() + 1), item);
    owner->setListOfProperty(properties);

    const QString saving = side == QLatin1String("source") ? QStringLiteral("relationship")
                                                            : QStringLiteral("inverse relationship");
    kz::KzInvalidValueX failures;
    if (ownerValid)
        owner->validateAddedProperty(item, failures);
    else
        failures = kz::validate<std::shared_ptr<model::entity>>(owner);
    if (failures.count() > 0) {
        QString message = QStringLiteral("Entity '") + key + QStringLiteral("' is not valid (saving ")
                          + saving + QStringLiteral(") :");
        for (const kz::KzInvalidValue &failure : failures.getList())
            message += QStringLiteral("\n- ") + failure.getMessage();
        return message;
    }
    const QSqlError error = rows ? rows->save(*item) : item->kzSave(nullptr);
    if (error.isValid())
        return QStringLiteral("Error saving entity ") + saving + QStringLiteral(" '") + key
               + QStringLiteral("' : ") + error.text();
    return QString();
}

static kz_bool importerFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

// The other side that saving the relationship made on the target entity,
// else null.
static model::property_ptr importerMadeInverse(const model::relationship_ptr &relation)
{
    const model::property_ptr inverse = relation->getInverse();
    return inverse && inverse->getId() != 0 ? inverse : model::property_ptr();
}

kz_bool generic_importer::importTableWithRelationship(model::app_table_ptr table)
{
    if (!table)
        return importerFailure(QStringLiteral("Table is not defined"));
    const model::list_of_app_foreign_key_ptr foreignKeys = table->getListOfRelations();
    if (!foreignKeys || foreignKeys->count() == 0)
        return importerFailure(QStringLiteral("Table '") + table->getName()
                               + QStringLiteral("' doesn't have any relationship"));

    const QString root = table->getMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE")).toString();
    const QString sourceName = entityName(table->getName());
    const QString sourceSpace = entityNamespace(table->getNamespace(), root);
    const model::entity_ptr owner = findProjectEntity(sourceName, sourceSpace);
    if (!owner)
        return importerFailure(QStringLiteral("Relationship entity source not found : ")
                               + importerLookupText(sourceName, sourceSpace, cleanTableName(table->getName())));

    // An entity this run saved was validated whole just before its save;
    // since then only this pass added to it, each addition checked. Once an
    // addition is refused, the entity holds it and is validated whole.
    const auto isValid = [this](const model::entity_ptr &entity) {
        return m_hStoredPropertyNames.contains(entity->getId()) && !m_setRefusedEntityIds.contains(entity->getId());
    };
    const bool ownerValid = isValid(owner);
    const auto refuse = [this](const model::entity_ptr &entity, const QString &message) {
        m_setRefusedEntityIds.insert(entity->getId());
        return importerFailure(message);
    };
    // The names each entity that gets a relationship uses, read once; a map
    // whose entries stay where they are while others are added.
    std::map<long, QSet<QString>> namesById;
    const auto usedNamesOf = [&namesById](const model::entity_ptr &entity) -> QSet<QString> & {
        const auto known = namesById.find(entity->getId());
        if (known != namesById.end())
            return known->second;
        QSet<QString> &names = namesById[entity->getId()];
        if (const model::property_ptr key = entity->getPropertyId(false))
            names.insert(key->getName());
        if (const model::list_of_property_ptr own = entity->getListOfProperty(false, false, false)) {
            for (const auto &each : *own) {
                if (each.second)
                    names.insert(each.second->getName());
            }
        }
        return names;
    };
    QSet<QString> &usedNames = usedNamesOf(owner);
    QList<model::entity_ptr> updated;
    QSet<QString> madeKeys;
    for (const auto &entry : *foreignKeys) {
        const model::app_foreign_key_ptr foreignKey = entry.second;
        if (!foreignKey)
            continue;
        const bool oneToOne = foreignKey->getRelationType() == QLatin1String("1-1");
        const QString targetName = entityName(foreignKey->getTargetTable());
        const QString targetSpace = entityNamespace(foreignKey->getTargetTableNamespace(), root);
        const model::entity_ptr target = findProjectEntity(targetName, targetSpace);
        const QStringList nonKeyColumns =
            target ? importerReferredNonKeyColumns(foreignKey, target) : QStringList();
        if (!target || !nonKeyColumns.isEmpty()) {
            // The key is left out; its columns stay as plain properties.
            QStringList keyColumns;
            for (const auto &column : *foreignKey->getListColumns()) {
                if (!column.second)
                    continue;
                keyColumns << column.second->getName();
                if (column.second->getPrimaryKey())
                    continue;
                bool numbered = false;
                const QString name = importerFreeName(cppName(column.second->getName()), usedNames, numbered);
                usedNames.insert(name);
                QStringList notes;
                const model::property_ptr kept = columnProperty(column.second, owner, name, notes);
                kept->setOrder(static_cast<int>(owner->getListOfProperty(false, false, false)->count() + 1));
                const QString keptFailure =
                    importerAddAndSave(owner, kept, QStringLiteral("source"), ownerValid, m_pPropertyRows);
                if (!keptFailure.isEmpty())
                    return refuse(owner, keptFailure);
                noteStoredProperty(owner->getId(), name);
                for (const QString &note : std::as_const(notes))
                    emitOnMessage(note, 1, 10000);
                if (!updated.contains(owner))
                    updated.append(owner);
            }
            const QString lookup = importerLookupText(targetName, targetSpace, cleanTableName(foreignKey->getTargetTable()));
            // Left out on purpose: a warning, not a failure of the import.
            m_lstWarnings << (target ? QStringLiteral("Relationship target is no primary key : column(s) (")
                                           + nonKeyColumns.join(QStringLiteral(", ")) + QStringLiteral(") of ")
                                           + lookup
                                     : QStringLiteral("Relationship entity target not found : ") + lookup)
                                 + QStringLiteral(", entity source '") + owner->getKey()
                                 + QStringLiteral("' : foreign key (") + keyColumns.join(QStringLiteral(", "))
                                 + QStringLiteral(") left out, its column kept as a plain property");
            continue;
        }
        // A key declared twice (inline and at table level) is one relationship.
        const QString keyText = foreignKeyText(foreignKey);
        if (madeKeys.contains(keyText))
            continue;
        madeKeys.insert(keyText);
        // A one-to-one is drawn on the table its key refers to: the mapping
        // gives the related row the owner's id, so the row that takes the
        // other's id holds the key.
        const model::entity_ptr drawnOn = oneToOne ? target : owner;
        const model::entity_ptr drawnTo = oneToOne ? owner : target;

        long relationCount = 0;
        QSqlError error = countRelations(drawnOn, relationCount);
        if (error.isValid())
            return importerFailure(QStringLiteral("An error occurred fetching entity source '")
                                   + drawnOn->getKey() + QStringLiteral("' :\n") + error.text());

        QString base = foreignKey->getName();
        if (oneToOne)
            base += QLatin1Char('_') + drawnTo->getName();
        const bool renamed = cppName(base) != base;
        base = cppName(base);
        bool numbered = false;
        QSet<QString> &drawnNames = usedNamesOf(drawnOn);
        const QString name = importerFreeName(base, drawnNames, numbered);
        drawnNames.insert(name);

        sortForeignKeyBasedOnEntityTarget(foreignKey, target);
        const QString targetColumns = foreignKey->getTargetColumnName();
        // The columns on the drawn side, and those of the other side.
        const QString ownColumns = oneToOne ? targetColumns : foreignKey->getName();
        const QString otherColumns = oneToOne ? foreignKey->getName() : targetColumns;

        auto item = std::make_shared<model::property>();
        auto itemType = std::make_shared<model::property_type>();
        auto relation = std::make_shared<model::relationship>();
        item->setName(name);
        if (oneToOne || foreignKey->isCompositeForeignKey() || numbered || renamed)
            item->setColumnName(ownColumns);
        // A parent that every row must name allows no null.
        bool mandatory = true;
        for (const auto &column : *foreignKey->getListColumns())
            mandatory = mandatory && column.second && column.second->getNotNull();
        item->setAllowNull(!mandatory);
        item->setEntity(drawnOn);
        item->setType(itemType);
        item->setRelation(relation);
        item->setDescription(cvtFromCommentToDesc(foreignKey->getDescription()));
        item->setOrder(static_cast<int>(relationCount + 1001));
        markAsImported(*item);
        if (!foreignKey->getConstraintName().isEmpty())
            item->setMetaData(QStringLiteral("TVL_IMPORTED_CONSTRAINT_NAME"),
                              foreignKey->getConstraintName());
        itemType->setProperty(item);
        itemType->setEntity(drawnTo);
        itemType->setPrimitiveType(QString());
        itemType->setDecoration(m_eDecoration);
        itemType->setCollection(model::property_type::collection_none);
        relation->setProperty(item);
        relation->setForeignKey(otherColumns);
        relation->setForeignKeyOwner(QString());
        relation->QObject::setProperty("RELATIONSHIP_INVERSE_DECORATION", static_cast<int>(m_eDecoration));
        relation->QObject::setProperty("RELATIONSHIP_INVERSE_COLLECTION", static_cast<int>(m_eCollection));

        if (oneToOne) {
            const one_to_one_end sourceEnd(drawnOn->getKey(), relation->getColumnName(-1));
            const one_to_one_end targetEnd(drawnTo->getKey(), otherColumns);
            // The other end made it already; this property points back at
            // its relationship and type, and is let go of.
            if (m_setOneToOnePairs.contains(one_to_one_pair(targetEnd, sourceEnd))) {
                item->terminate();
                continue;
            }
            m_setOneToOnePairs.insert(one_to_one_pair(sourceEnd, targetEnd));
            relation->setType(model::relationship::one_to_one);
        } else {
            relation->setType(model::relationship::many_to_one);
        }

        const QString saveFailure =
            importerAddAndSave(drawnOn, item, QStringLiteral("source"), isValid(drawnOn), m_pPropertyRows);
        if (!saveFailure.isEmpty())
            return refuse(drawnOn, saveFailure);
        m_hRelationCount[drawnOn->getId()] = relationCount + 1;
        noteStoredProperty(drawnOn->getId(), item->getName());
        // The other side that the project model made counts on the target
        // once the target's count is known; else it is read with the rest.
        if (const model::property_ptr made = importerMadeInverse(relation)) {
            noteStoredProperty(drawnTo->getId(), made->getName());
            usedNamesOf(drawnTo).insert(made->getName());
            if (m_hRelationCount.contains(drawnTo->getId()))
                ++m_hRelationCount[drawnTo->getId()];
        }
        if (!updated.contains(drawnOn))
            updated.append(drawnOn);

        if (oneToOne || owner->getId() != target->getId())
            continue;
        const long inverseCount = relationCount + 1;
        auto inverse = std::make_shared<model::property>();
        auto inverseType = std::make_shared<model::property_type>();
        auto inverseRelation = std::make_shared<model::relationship>();
        inverse->setName(QStringLiteral("list_of_") + name + QStringLiteral("_inverse"));
        inverse->setEntity(owner);
        inverse->setType(inverseType);
        inverse->setRelation(inverseRelation);
        inverse->setDescription(item->getDescription());
        inverse->setOrder(static_cast<int>(inverseCount + 1001));
        markAsImported(*inverse);
        inverseType->setProperty(inverse);
        inverseType->setEntity(owner);
        inverseType->setPrimitiveType(QString());
        inverseType->setDecoration(m_eDecoration);
        inverseType->setCollection(m_eCollection);
        inverseRelation->setProperty(inverse);
        inverseRelation->setType(model::relationship::one_to_many);
        inverseRelation->setForeignKey(foreignKey->getName());
        const QString inverseFailure =
            importerAddAndSave(owner, inverse, QStringLiteral("target"), ownerValid, m_pPropertyRows);
        if (!inverseFailure.isEmpty())
            return refuse(owner, inverseFailure);
        m_hRelationCount[owner->getId()] = inverseCount + 1;
        noteStoredProperty(owner->getId(), inverse->getName());
    }
    for (const model::entity_ptr &changed : updated) {
        const model::list_of_property_ptr properties = changed->getListOfProperty(false, true, false);
        for (long index = 0; properties && index < properties->count(); ++index) {
            const model::property_ptr item = properties->getByPosition(index);
            if (item && item->getMetaData(QStringLiteral("TVL_DUMMY_COLUMN")).toBool()) {
                if (const QSqlError deleted = item->kzDeleteById(nullptr); deleted.isValid())
                    return refuse(changed, deleted.text());
                forgetStoredProperty(changed->getId(), item->getName());
                properties->removeByIndex(index);
                // Nothing holds the deleted stand-in; its type points back at it.
                item->terminate();
                break;
            }
        }
    }
    for (const model::entity_ptr &changed : updated)
        announce([this, changed] { Q_EMIT onUpdateEntity(changed); });

    return kz_bool(true, 0, QString());
}

} // namespace plugin
