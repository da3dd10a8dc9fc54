/*
 * Answers the calls a script makes on the "helper" global: lookups by id, meta data, environment
 * variables and settings as JSON. The lookups work on m_pProject, which is null outside
 * executeScript and then gives empty results. Entities and enumerations are asked from the project
 * directly, while properties go through a cache kept in m_pScript, because their ids are collected
 * by walking the entities. Ids, flags and numbers travel as text, and details come back as lists
 * that scripts read by position.
 */
#include "core/tools/custom_javascript.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_class.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/global_params.h"
#include "core/model/settings/plugin_params.h"
#include "core/plugin/base_interface.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace tools {

namespace {

// An id as a script gives it: decimal text, blanks around allowed; 0 when
// it names no object.
long scriptIdOf(const QString &id)
{
    // " 42 " gives 42; "abc", "-3", an empty text and a number too large for long give 0. Callers
    // treat 0 as "no such object" and skip the lookup.
    bool ok = false;
    const long value = id.trimmed().toLong(&ok);
    return ok && value > 0 ? value : 0;
}

QString scriptFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Takes the common base type, so it serves properties and entities alike. A null object gives an
// empty text, not "0".
QString scriptIdText(const std::shared_ptr<model::persistable> &object)
{
    return object ? QString::number(object->getId()) : QString();
}

QString scriptMetaData(const std::shared_ptr<model::persistable> &object, const QString &key)
{
    return object ? object->getMetaData(key).toString() : QString();
}

// "id|key" of every stored object of the list, in its order.
template <class List>
QStringList scriptIdsAndKeys(const List &objects)
{
    QStringList found;
    // A null list ends the loop at once and gives an empty result. Objects whose id is 0 are left
    // out, since a script could not look them up again; one with id 12 and key "Customer" becomes
    // "12|Customer".
    for (long i = 0; objects && i < objects->count(); ++i) {
        const auto object = objects->getByPosition(i);
        if (object && object->getId() != 0)
            found << QString::number(object->getId()) + QStringLiteral("|") + object->getKey();
    }
    return found;
}

// The registered object as indented JSON text.
template <class T>
QString scriptSettingsJson(const T *object)
{
    const QJsonValue value = kz::cvt::detail::KzSerializeJsonRegistered_Helper::save(
        kz::KzSingleton<kz::KzClass<T>>::getSingleton(), object, QString());
    // A JSON document needs an array or an object at its root. A value that is neither becomes an
    // empty object.
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

} // namespace

void custom_javascript::print(const QString &txt)
{
    // The text is passed as an argument and not as the format, so a "%" in it is printed as it is.
    qDebug("[CustomScript] %s", txt.toLocal8Bit().constData());
}

void custom_javascript::initListOfPropertiesByProject()
{
    // The cache is filled once per project and load. It is a snapshot: a property added to the
    // project later is not found until the script is loaded again, whereas entities and
    // enumerations are looked up afresh.
    if (!m_pProject || !m_pScript || m_pScript->properties.contains(m_pProject))
        return;
    const model::list_of_entity_ptr entities = m_pProject->getListOfAllEntities();
    // Nothing is cached in this case, so the next lookup tries again.
    if (!entities)
        return;
    auto properties = std::make_shared<kz::KzCollection<long, model::property_ptr>>();
    // The map shares the collection with this function, so what the loop adds below is visible
    // through the cache.
    m_pScript->properties.insert(m_pProject, properties);
    for (long i = 0; i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        if (!entity)
            continue;
        const model::list_of_property_ptr own = entity->getListOfProperty(true, true, false);
        for (long j = 0; own && j < own->count(); ++j) {
            const model::property_ptr property = own->getByPosition(j);
            // The same property can turn up under more than one entity; the first one met is kept
            // and later ones with its id are skipped. Id 0 would not identify a property.
            if (property && property->getId() != 0 && !properties->contains(property->getId()))
                properties->insert(property->getId(), property);
        }
    }
}

// Gives null for an id of 0 or less, without a project or script, and for an id the cache does not
// hold.
model::property_ptr custom_javascript::findProperty(long id)
{
    initListOfPropertiesByProject();
    if (id <= 0 || !m_pProject || !m_pScript)
        return nullptr;
    // Empty when the project had no entity list, which is why the pointer is tested before use.
    const auto properties = m_pScript->properties.value(m_pProject);
    return properties && properties->contains(id) ? properties->getByKey(id) : nullptr;
}

// Gives 23 texts, or an empty list when the id finds no entity. Scripts depend on the positions,
// so a new value belongs at the end. Position 9 is the id of the key property and position 10 the
// ids of the listed properties joined with "|", such as "12|15".
QStringList custom_javascript::getEntityDetails(const QString &id)
{
    const long key = scriptIdOf(id);
    const model::entity_ptr entity = (m_pProject && key) ? m_pProject->getEntityById(key) : nullptr;
    if (!entity)
        return {};
    QStringList propertyIds;
    const model::list_of_property_ptr properties = entity->getListOfProperty(true, true, false);
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr property = properties->getByPosition(i);
        if (property && property->getId() != 0)
            propertyIds << QString::number(property->getId());
    }
    return {QString::number(entity->getId()),
            entity->getKey(),
            entity->getName(),
            entity->getNamespace(),
            entity->getTableName(),
            entity->getDescription(),
            scriptFlag(entity->isReadOnly()),
            scriptFlag(entity->isAbstract()),
            QString::number(entity->getVersion()),
            scriptIdText(entity->getPropertyId(true)),
            propertyIds.join(QLatin1Char('|')),
            scriptFlag(entity->hasTriggers()),
            scriptFlag(entity->isTriggerBeforeFetch()),
            scriptFlag(entity->isTriggerAfterFetch()),
            scriptFlag(entity->isTriggerBeforeInsert()),
            scriptFlag(entity->isTriggerAfterInsert()),
            scriptFlag(entity->isTriggerBeforeUpdate()),
            scriptFlag(entity->isTriggerAfterUpdate()),
            scriptFlag(entity->isTriggerBeforeDelete()),
            scriptFlag(entity->isTriggerAfterDelete()),
            scriptIdText(entity->getParent()),
            entity->getSoftDeleteColumn(),
            entity->getValidatorMethod()};
}

// Gives 35 texts, or an empty list when the property is unknown or has no type, since the default
// value at position 17 is read through the type. The order is what scripts rely on, as with
// getEntityDetails.
QStringList custom_javascript::getPropertyDetails(const QString &id)
{
    const model::property_ptr property = findProperty(scriptIdOf(id));
    if (!property || !property->getType())
        return {};
    const model::relationship_ptr relation = property->getRelation();
    // The inverse may be missing even when there is a relation; scriptIdText then leaves position
    // 30 empty.
    const model::property_ptr inverse = relation ? relation->getInverse() : nullptr;
    // Positions 27 to 34 describe the relation. Without one, position 27 is "0" and the seven
    // after it are empty, so the list keeps its length and scripts can index it without checking
    // the size.
    return {QString::number(property->getId()),
            property->getKey(),
            property->getName(),
            property->getColumnName(),
            property->getDescription(),
            property->getTypeDesc(false, false, QString()),
            QString::number(property->getVersion()),
            QString::number(property->getEntityId()),
            scriptFlag(property->isReadOnly()),
            scriptFlag(property->isPrimaryKey()),
            scriptFlag(property->isSerializable()),
            scriptFlag(property->isTransient()),
            scriptFlag(property->isObsolete()),
            scriptFlag(property->isIndex()),
            scriptFlag(property->getUnique()),
            scriptFlag(property->getAllowNull()),
            QString::number(property->getOrder()),
            property->getType()->getDefaultValue(),
            property->getFormat(),
            property->getForceSqlType(),
            property->getForceSqlAlias(),
            property->getMinValue().toString(),
            property->getMaxValue().toString(),
            property->getMinLength().toString(),
            property->getMaxLength().toString(),
            property->getRegExp(),
            QString::number(int(property->getAccessibility())),
            scriptFlag(relation != nullptr),
            relation ? QString::number(int(relation->getType())) : QString(),
            relation ? QString::number(relation->getEntityTargetId()) : QString(),
            scriptIdText(inverse),
            relation ? relation->getForeignKey() : QString(),
            relation ? relation->getForeignKeyOwner() : QString(),
            relation ? relation->getExtraTable() : QString(),
            relation ? relation->getTypeDesc() : QString()};
}

// Gives nine texts, or an empty list when the id finds no enumeration.
QStringList custom_javascript::getEnumerationDetails(const QString &id)
{
    const long key = scriptIdOf(id);
    const model::enumeration_ptr enumeration = (m_pProject && key) ? m_pProject->getEnumerationById(key) : nullptr;
    if (!enumeration)
        return {};
    QStringList keys;
    QStringList values;
    // Keys and values are collected in the same pass, so the two joined texts at positions 7 and 8
    // match entry by entry: the pairs A=1 and B=2 give "A|B" and "1|2".
    const model::enumeration::type_list_of_key_value pairs = enumeration->getAllKeyValue();
    for (long i = 0; i < pairs.count(); ++i) {
        keys << pairs.getKeyByPosition(i);
        values << pairs.getByPosition(i);
    }
    return {QString::number(enumeration->getId()),
            enumeration->getKey(),
            enumeration->getName(),
            enumeration->getNamespace(),
            enumeration->getDescription(),
            QString::number(enumeration->getVersion()),
            scriptFlag(enumeration->getUseQtEnum()),
            keys.join(QLatin1Char('|')),
            values.join(QLatin1Char('|'))};
}

// An unknown id gives an empty text. The two functions for properties and enumerations behave the
// same way; the one for properties searches the cache.
QString custom_javascript::getEntityMetaData(const QString &id, const QString &sMetaDataKey)
{
    const long key = scriptIdOf(id);
    return scriptMetaData((m_pProject && key) ? m_pProject->getEntityById(key) : nullptr, sMetaDataKey);
}

QString custom_javascript::getPropertyMetaData(const QString &id, const QString &sMetaDataKey)
{
    return scriptMetaData(findProperty(scriptIdOf(id)), sMetaDataKey);
}

QString custom_javascript::getEnumerationMetaData(const QString &id, const QString &sMetaDataKey)
{
    const long key = scriptIdOf(id);
    return scriptMetaData((m_pProject && key) ? m_pProject->getEnumerationById(key) : nullptr, sMetaDataKey);
}

// A variable that is not set and one set to an empty value both read as an empty text.
QString custom_javascript::getEnvironmentVariable(const QString &var)
{
    return QString::fromUtf8(qgetenv(var.toLocal8Bit().constData()));
}

// Encoded as UTF-8, the way getEnvironmentVariable decodes it, so that a
// value set by a script reads back unchanged.
bool custom_javascript::setEnvironmentVariable(const QString &key, const QString &val)
{
    // Changes the environment of the whole process, so the value outlives the script and is seen
    // by later scripts and by child processes that inherit it. The result is false when the
    // variable could not be set.
    return qputenv(key.toLocal8Bit().constData(), val.toUtf8());
}

QStringList custom_javascript::getListOfAllEntities()
{
    return scriptIdsAndKeys(m_pProject ? m_pProject->getListOfAllEntities() : nullptr);
}

QStringList custom_javascript::getListOfAllEnums()
{
    return scriptIdsAndKeys(m_pProject ? m_pProject->getListOfAllEnums() : nullptr);
}

// When there are no settings, the result is a plain sentence and not JSON, so a script should
// check before parsing. The project and plugin variants do the same.
QString custom_javascript::getTvlGlobalSettingsJson()
{
    const std::shared_ptr<model::global_params> settings = context::ctx_global::getGlobalParams();
    if (!settings)
        return QStringLiteral("No Tavrelo global settings found");
    return scriptSettingsJson(settings.get());
}

QString custom_javascript::getTvlProjectSettingsJson()
{
    // Read from the project context and not from m_pProject, so it does not depend on a call of
    // executeScript being under way.
    const model::project_params_ptr settings = context::ctx_project::getProjectParams();
    if (!settings)
        return QStringLiteral("No Tavrelo project settings found");
    return scriptSettingsJson(settings.get());
}

// Gives an array of objects with "key" and "value", one per stored row whose guid is that of the
// plugin passed to initEngine. No matching row gives an empty array; a missing plugin, a missing
// project or a database error gives a plain sentence.
QString custom_javascript::getTvlPluginSetingsJson()
{
    if (!m_pPlugin)
        return QStringLiteral("No plugin associated to Javascript engine");
    if (!context::ctx_project::getProject())
        return QStringLiteral("No project found");
    // Declared outside the block, because both are still needed after the scope object and the
    // query are gone.
    kz::KzCollection<long, std::shared_ptr<model::plugin_params>> rows;
    QSqlError error;
    {
        context::ctx_scoped scope(context::ctx_project::getSingleton());
        kz::KzSqlQuery query;
        query.where(QStringLiteral("t_plugin_params.plugin_guid")).isEqualTo(m_pPlugin->getGuid());
        error = kz::dao::fetch_by_query(query, rows);
    }
    if (error.isValid())
        return QStringLiteral("Error getting plugin setings : ") + error.text();
    QJsonArray array;
    for (long i = 0; i < rows.count(); ++i) {
        const std::shared_ptr<model::plugin_params> row = rows.getByPosition(i);
        QJsonObject entry;
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53.
        entry.insert(QStringLiteral("key"), double(rows.getKeyByPosition(i)));
        // A null row keeps its place in the array, with a JSON null as its value.
        entry.insert(QStringLiteral("value"),
                     row ? kz::cvt::detail::KzSerializeJsonRegistered_Helper::save(
                               kz::KzSingleton<kz::KzClass<model::plugin_params>>::getSingleton(), row.get(),
                               QString())
                         : QJsonValue());
        array.append(entry);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

} // namespace tools
