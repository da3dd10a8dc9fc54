// Entities in two passes over the entity files: first every entity alone,
// so that every link can be resolved by key; then each entity completed
// with its base, identifier, properties and relationships, and saved; last
// the inverse side of every relationship.

#include "source_control_import_process.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/qualified_name.h"
#include "core/plugin/project_import_switches.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

namespace {

// A link member of the file: a string that is not empty, else empty.
QString scImportLinkKey(const source_control_import_process::type_json_val &object, const char *member)
{
    // The presence test has to come first, because RapidJSON does not allow operator[] on a
    // missing member. A missing member, a null or a number all give an empty string, which the
    // callers take as "no link".
    if (!object.HasMember(member) || !object[member].IsString())
        return QString();
    return source_control_import_process::cvtJsonValToQString(object[member]);
}

// The failure, once the property (with its type and relationship) and the
// relationship that a refused conversion made are terminated: nothing holds
// them, and they point at one another.
kz_bool releasedOnFailure(const kz_bool &failure, const model::property_ptr &property,
                          const model::relationship_ptr &relation = nullptr)
{
    // Either pointer can be null: a conversion may fail before the relationship has a property,
    // and a plain property has no relationship to pass.
    if (property)
        property->terminate();
    if (relation)
        relation->terminate();
    return failure;
}

} // namespace

// First pass. All six collections are emptied together, since the second pass relies on them
// describing the same set of files. Each entity is inserted with its own members only; links to
// other entities wait until every key is known, so the order of the files does not matter.
kz_bool source_control_import_process::importAllEntitiesFromJson()
{
    m_listOfEntity.clear();
    m_listOfEntityFile.clear();
    m_lstEntityFileDone.clear();
    m_listOfRelation.clear();
    m_listOfProperty.clear();
    m_entityDocuments.clear();
    kz::JzClass *entityClass = kz::KzClassX::getClass(QStringLiteral("model::entity"));
    for (const QString &file : jsonFiles(path(QStringLiteral("entity")))) {
        // Held by a shared pointer so that the parsed document outlives this iteration:
        // m_entityDocuments keeps it until the second pass has completed all files.
        const auto parsed = std::make_shared<type_json_doc>();
        type_json_doc &document = *parsed;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        m_entityDocuments.insert(file, parsed);
        const auto entity = std::make_shared<model::entity>();
        result = importPersistableFromJson(document, *entity);
        if (!result)
            return result;
        result = importKzRegisteredClassFromJson(entityClass, entity.get(), document, QStringList{QStringLiteral("key")},
                                                 false, QStringList());
        if (!result)
            return result;
        entity->setProject(m_pProjectImported);
        // The switch is on for this one insert and off again before the error is examined, so the
        // early return below cannot leave it on.
        import_switches::changeTriggersAndValidation(true);
        const QSqlError error = entity->kzInsert(QList<QString>(), nullptr, false);
        import_switches::changeTriggersAndValidation(false);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving 't_entity' table :\n") + error.text());
        const QString key = entity->getKey();
        if (key.isEmpty())
            return kz_bool(false, 0, QStringLiteral("Entity key cannot be empty"));
        // The message names the file that took the key first, which m_listOfEntityFile still
        // knows.
        if (m_listOfEntity.contains(key))
            return kz_bool(false, 0,
                           QStringLiteral("Entity '") + key + QStringLiteral("' already exists (defined in another JSON file '")
                               + m_listOfEntityFile.getByKey(key) + QStringLiteral("')"));
        m_listOfEntity.insert(key, entity);
        // Lets the second pass go from the key of a base entity to the file that describes it.
        m_listOfEntityFile.insert(key, file);
        // This list is keyed by id, so the entity can enter it only after the insert has run.
        m_pProjectImported->getListOfAllEntities()->insert(entity->getId(), entity);
    }
    return kz_bool(true);
}

// Second pass, to be run after the enumerations and the first entity pass, whose maps it reads. It
// completes each entity through the overload below and then links the inverse sides, which needs
// every relationship and property of the run to be registered.
kz_bool source_control_import_process::importAllPropertiesFromJson()
{
    // The copy's entities and enumerations are this run's, all stored by
    // now: the validation of each saved entity learns from them whether its
    // qualified name is taken, instead of reading the copy for each one.
    model::qualified_name_index stored;
    for (const auto &entry : std::as_const(m_listOfEntity))
        stored.addEntity(entry.second->getNamespace(), entry.second->getName(), entry.second->getId());
    for (const auto &entry : std::as_const(m_listOfEnum))
        stored.addEnumeration(entry.second->getNamespace(), entry.second->getName());
    // Has to stay alive through all the saves below. It refers to `stored` by reference, so
    // `stored` is declared before it and destroyed after it.
    const model::qualified_name_answers takenNames(
        [&stored](const QString &nameSpace, const QString &name, long id) {
            return stored.isTaken(nameSpace, name, id);
        });
    // A file already completed as the base of an earlier one is met again here and returns at
    // once.
    for (const QString &file : jsonFiles(path(QStringLiteral("entity")))) {
        const kz_bool result = importAllPropertiesFromJson(file);
        if (!result)
            return result;
    }
    // Dropped only now, because a derived entity can call for the file of its base at any point of
    // the loop.
    m_entityDocuments.clear();
    return manageRelationPropertyInverse();
}

// Completes the entity of one file, depth first: the base is completed before the entity that
// derives from it, whatever the order of the files. Each failure is returned up through the
// recursion and stops the import.
kz_bool source_control_import_process::importAllPropertiesFromJson(const QString &file)
{
    if (m_lstEntityFileDone.contains(file))
        return kz_bool(true);
    // Marked before the work starts, not after it. If A names B as its base and B names A, the
    // call for B asks for A again, finds it marked and returns, so the recursion ends.
    m_lstEntityFileDone.insert(file);
    std::shared_ptr<type_json_doc> parsed;
    kz_bool result = readEntityFile(file, parsed);
    if (!result)
        return result;
    const type_json_doc &document = *parsed;
    if (!document.IsObject() || !document.HasMember("key") || !document["key"].IsString())
        return kz_bool(false, 0, QStringLiteral("Entity file '") + file + QStringLiteral("' is not valid : must contain a 'key'"));
    const QString key = cvtJsonValToQString(document["key"]);
    // The first pass stored the entity under getKey(), while this key is the text in the file. The
    // two must agree: a file whose "key" differs from what its entity computes ends here, unless
    // another entity has that key.
    if (!m_listOfEntity.contains(key))
        return kz_bool(false, 0,
                       QStringLiteral("[Internal Error] Entity '") + key + QStringLiteral("' doesn't exist in 'm_listOfEntity' collection"));
    const model::entity_ptr entity = m_listOfEntity.getByKey(key);
    const auto properties = std::make_shared<model::list_of_property>();
    entity->setListOfProperty(properties);

    long inherited = 0;
    const QString parentKey = scImportLinkKey(document, "entity_parent_key");
    if (!parentKey.isEmpty()) {
        if (!m_listOfEntity.contains(parentKey) || !m_listOfEntityFile.contains(parentKey))
            return kz_bool(false, 0,
                           QStringLiteral("Invalid parent entity : entity '") + parentKey + QStringLiteral("' doesn't exist"));
        const QString parentFile = m_listOfEntityFile.getByKey(parentKey);
        // An entity that names itself as base does not call itself again.
        if (!parentFile.isEmpty() && parentFile != file) {
            result = importAllPropertiesFromJson(parentFile);
            if (!result)
                return result;
            // The base's file was read meanwhile: this file is current again.
            m_sCurrentFile = file;
        }
        const model::entity_ptr parent = m_listOfEntity.getByKey(parentKey);
        // Read only after the recursion, since the properties of the base are attached by its own
        // pass. A null list counts as zero inherited properties.
        const model::list_of_property_ptr parentProperties = parent->getListOfProperty(true, true, false);
        inherited = parentProperties ? parentProperties->count() : 0;
        entity->setParent(parent);
    }

    // The identifier is optional. It goes neither into the list of properties nor into
    // m_listOfProperty, so it takes no number below and is not found there as an inverse side.
    if (document.HasMember("property_primary_key") && document["property_primary_key"].IsObject()) {
        model::property_ptr identifier;
        result = cvtJsonValToProperty(document["property_primary_key"], identifier, entity);
        // The identifier is not attached to the entity yet, so it has to be terminated here.
        if (!result)
            return releasedOnFailure(result, identifier);
        entity->setPropertyId(identifier);
    }

    if (document.HasMember("list_properties") && document["list_properties"].IsArray()) {
        for (const type_json_val &item : document["list_properties"].GetArray()) {
            // An item that is not an object is passed over and uses up no number.
            if (!item.IsObject())
                continue;
            model::property_ptr property;
            result = cvtJsonValToProperty(item, property, entity);
            if (!result)
                return releasedOnFailure(result, property);
            // The keys are negative and continue after the inherited properties. With 3 inherited,
            // the first own property gets -(0 + 3 + 1) = -4 and the next -5; without a base they
            // get -1 and -2.
            properties->insert(-(properties->count() + inherited + 1), property);
            const QString propertyKey = property->getKey();
            // The property is in the list by now, so the failures from here on return directly,
            // without releasedOnFailure.
            if (propertyKey.isEmpty())
                return kz_bool(false, 0, QStringLiteral("Property key cannot be empty"));
            if (m_listOfProperty.contains(propertyKey))
                return kz_bool(false, 0,
                               QStringLiteral("Property key '") + propertyKey + QStringLiteral("' already defined in another JSON file"));
            m_listOfProperty.insert(propertyKey, property);
        }
    }

    // Read after the plain properties, because both share one list and one numbering.
    if (document.HasMember("list_relationships") && document["list_relationships"].IsArray()) {
        for (const type_json_val &item : document["list_relationships"].GetArray()) {
            if (!item.IsObject())
                continue;
            model::relationship_ptr relation;
            result = cvtJsonValToRelation(item, relation, entity);
            // The relationship exists even when its conversion failed, but its property may not: a
            // property that was refused has already been released inside cvtJsonValToRelation.
            if (!result)
                return releasedOnFailure(result, relation ? relation->getProperty() : nullptr, relation);
            const model::property_ptr carrier = relation->getProperty();
            // A relationship without a property has nothing to put in the list, so it is neither
            // listed nor registered.
            if (!carrier)
                continue;
            // Goes on with the same count: with 3 inherited and 2 plain properties, the first
            // relationship gets -(2 + 3 + 1) = -6.
            properties->insert(-(properties->count() + inherited + 1), carrier);
            const QString relationKey = carrier->getKey();
            if (relationKey.isEmpty())
                return kz_bool(false, 0, QStringLiteral("Relation key cannot be empty"));
            if (m_listOfRelation.contains(relationKey))
                return kz_bool(false, 0,
                               QStringLiteral("Relation key '") + relationKey + QStringLiteral("' already defined in another JSON file"));
            // Registered under the key of its property, and only here, not in m_listOfProperty.
            // That is why the inverse pass searches both maps.
            m_listOfRelation.insert(relationKey, relation);
        }
    }

    // Saved last, once the base, identifier, properties and relationships are attached. The
    // inverse pass skips any relationship or property whose id is still 0 after the saves.
    const QSqlError error = entity->kzSave(std::make_shared<model::list_of_property>(), nullptr);
    if (error.isValid())
        return kz_bool(false, 0, QStringLiteral("Error saving 't_entity' table :\n") + error.text());
    return kz_bool(true);
}

// `property` is assigned before anything can fail, so that the caller always has the half-built
// object to terminate. Adding it to the entity's list or to the maps is left to the caller.
kz_bool source_control_import_process::cvtJsonValToProperty(const type_json_val &json, model::property_ptr &property,
                                                             const model::entity_ptr &entity)
{
    property = std::make_shared<model::property>();
    property->setEntity(entity);
    kz_bool result = importPersistableFromJson(json, *property);
    if (!result)
        return result;
    result = importKzRegisteredClassFromJson(kz::KzClassX::getClass(QStringLiteral("model::property")), property.get(), json,
                                             QStringList{QStringLiteral("key")}, false,
                                             QStringList{QStringLiteral("accessibility")});
    if (!result)
        return result;
    // A property without a type object is accepted as it is.
    if (!json.HasMember("property_type") || !json["property_type"].IsObject())
        return kz_bool(true);

    const type_json_val &typeJson = json["property_type"];
    const auto type = std::make_shared<model::property_type>();
    // Property and type are linked both ways before the type is read, so that after a failure the
    // type can still be reached from the property the caller terminates.
    property->setType(type);
    type->setProperty(property);
    result = importPersistableFromJson(typeJson, *type);
    if (!result)
        return result;
    result = importKzRegisteredClassFromJson(kz::KzClassX::getClass(QStringLiteral("model::property_type")), type.get(),
                                             typeJson, QStringList(), false,
                                             QStringList{QStringLiteral("decoration"), QStringLiteral("collection")});
    if (!result)
        return result;
    const QString entityKey = scImportLinkKey(typeJson, "entity_type_key");
    if (!entityKey.isEmpty()) {
        // The first pass has stored every entity, so a type may name an entity whose own file is
        // completed later. A key that is unknown here is therefore in no file.
        if (!m_listOfEntity.contains(entityKey))
            return kz_bool(false, 0,
                           QStringLiteral("Invalid entity to use as property for '") + property->getKey()
                               + QStringLiteral("' : entity '") + entityKey + QStringLiteral("' doesn't exist"));
        type->setEntity(m_listOfEntity.getByKey(entityKey));
    }
    // Tested independently of the entity key. It needs importAllEnumsFromJson to have filled
    // m_listOfEnum.
    const QString enumKey = scImportLinkKey(typeJson, "enumeration_type_key");
    if (!enumKey.isEmpty()) {
        if (!m_listOfEnum.contains(enumKey))
            return kz_bool(false, 0,
                           QStringLiteral("Invalid enumeration to use as property for '") + property->getKey()
                               + QStringLiteral("' : enumeration '") + enumKey + QStringLiteral("' doesn't exist"));
        type->setEnumeration(m_listOfEnum.getByKey(enumKey));
    }
    return kz_bool(true);
}

// As with properties, `relation` is assigned first so that the caller can terminate it. Both the
// property and the target are optional.
kz_bool source_control_import_process::cvtJsonValToRelation(const type_json_val &json, model::relationship_ptr &relation,
                                                            const model::entity_ptr &entity)
{
    relation = std::make_shared<model::relationship>();
    kz_bool result = importPersistableFromJson(json, *relation);
    if (!result)
        return result;
    result = importKzRegisteredClassFromJson(kz::KzClassX::getClass(QStringLiteral("model::relationship")), relation.get(),
                                             json, QStringList(), false, QStringList{QStringLiteral("type_relation")});
    if (!result)
        return result;
    if (json.HasMember("property") && json["property"].IsObject()) {
        model::property_ptr carrier;
        result = cvtJsonValToProperty(json["property"], carrier, entity);
        // The refused property is not linked to the relationship yet, so the caller could not
        // reach it; it is released here.
        if (!result)
            return releasedOnFailure(result, carrier);
        relation->setProperty(carrier);
        carrier->setRelation(relation);
    }
    const QString targetKey = scImportLinkKey(json, "entity_target_key");
    // Without a target there is no inverse side to prepare, and the relationship is complete.
    if (targetKey.isEmpty())
        return kz_bool(true);
    if (!m_listOfEntity.contains(targetKey))
        return kz_bool(false, 0,
                       QStringLiteral("Invalid target entity : entity key '") + targetKey + QStringLiteral("' doesn't exist"));
    const model::entity_ptr target = m_listOfEntity.getByKey(targetKey);
    const QString targetName = scImportLinkKey(json, "property_target_name");
    if (target && !targetName.isEmpty()) {
        // Stands for the inverse side until its stored property is known.
        const auto inverse = std::make_shared<model::property>();
        inverse->setEntity(target);
        inverse->setName(targetName);
        inverse->setRelation(relation);
        relation->setInverse(inverse);
    }
    return kz_bool(true);
}

kz_bool source_control_import_process::manageRelationPropertyInverse()
{
    Q_EMIT onMessage(QStringLiteral("Source Control import process : manage all relationships inverse properties"), 1, 10000);
    // No single entity file is being read from here on.
    m_sCurrentFile.clear();
    for (long i = 0; i < m_listOfRelation.count(); ++i) {
        const model::relationship_ptr relation = m_listOfRelation.getByPosition(i);
        model::property_ptr inverse = relation ? relation->getInverse() : model::property_ptr();
        const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr();
        if (!inverse)
            continue;
        const QString inverseKey = inverse->getKey();
        if (inverseKey.isEmpty() || !carrier)
            continue;
        // The inverse side may itself be a relationship. If A.b names "a" in B and B declares that
        // relationship, its key is in this map and the id of its property goes into the row of
        // A.b. The row of B.a is handled on its own turn.
        if (m_listOfRelation.contains(inverseKey)) {
            const model::relationship_ptr other = m_listOfRelation.getByKey(inverseKey);
            inverse = other ? other->getProperty() : model::property_ptr();
        } else if (m_listOfProperty.contains(inverseKey)) {
            inverse = m_listOfProperty.getByKey(inverseKey);
        }
        if (!inverse)
            return kz_bool(false, 0,
                           QStringLiteral("Relation property inverse '") + inverseKey + QStringLiteral("' not found for relation '")
                               + carrier->getKey() + QLatin1Char('\''));
        // Without both ids there is no row to update or nothing to point to, so the pair is
        // skipped without an error.
        if (relation->getId() == 0 || inverse->getId() == 0)
            continue;
        // A separate update is needed because the target's property may not have been stored yet
        // when the relationship was saved with its entity. Only this one column is touched.
        kz::KzSqlQuery query(QStringLiteral("UPDATE t_relationship SET inverse_property_id = :idPropertyInverse WHERE id = :idRelation"));
        query.bind(QStringLiteral(":idPropertyInverse"), QVariant(static_cast<qlonglong>(inverse->getId())));
        query.bind(QStringLiteral(":idRelation"), QVariant(static_cast<qlonglong>(relation->getId())));
        const QSqlError error = kz::dao::call_query(query);
        if (error.isValid())
            return kz_bool(false, 0,
                           QStringLiteral("Error saving relation property inverse '") + inverseKey + QStringLiteral("' for relation '")
                               + carrier->getKey() + QStringLiteral("' :\n") + error.text());
    }
    return kz_bool(true);
}

} // namespace plugin
