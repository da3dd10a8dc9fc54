// The entity and enumeration files of the source-control tree, and the
// content of an entity file: the entity, its own
// identifier, its plain properties with their types and its relationships,
// linked to other elements by key, never by id.

#include "source_control_export_builder.h"

#include "source_control_export_paths.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "kzeron/registry/kz_class_x.h"

#include <type_traits>

namespace plugin {

// Shared loop for entities and enumerations, which differ in the converter, the id table, the
// action and the message. It fills the id table as it goes, and the box export later looks its
// elements up there, so the boxes have to come after both kinds. The first failure ends the loop
// and is handed to the caller. A null or empty collection counts as success and creates no
// directory.
template <class T>
kz_bool source_control_export_builder::cvtAllKeyedToJson(
    const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &elements, const QString &kindDir,
    kz_bool (source_control_export_builder::*convert)(T &, type_json_doc &), QHash<qint64, QString> &ids,
    const QString &action, const QString &messageLead)
{
    if (!elements || elements->count() <= 0)
        return kz_bool(true);
    QString outputLocation;
    kz_bool result = checkOutputPath(kindDir, &outputLocation);
    if (!result)
        return result;

    for (const auto &pair : *elements) {
        const std::shared_ptr<T> element = pair.second;
        // Elements with id 0 get neither a file nor an entry in the id table, so a box lookup that
        // ends up with 0 finds nothing.
        if (!element || element->getId() == 0)
            continue;
        // A fresh document for each element also gives back the memory of its allocator before the
        // next one is built. It has to be made an object first, because AddMember works on objects
        // only.
        type_json_doc doc;
        doc.SetObject();
        result = (this->*convert)(*element, doc);
        if (!result)
            return result;
        const QString key = element->getKey();
        // The table maps the database id to the key, since box records know their element by
        // number while the files link by key.
        ids.insert(element->getId(), key);

        QString fileDir;
        // Elements of the same name in different namespaces end up in different directories, which
        // is why the bare name can serve as the file name below.
        result = source_control_paths::namespaceDirectory(outputLocation, element->getNamespace(), &fileDir);
        if (!result)
            return result;
        script_call call;
        call.action = action;
        // Decided at compile time: with a plain if, both assignments would have to compile for
        // either T, and an entity pointer does not fit the enumeration member.
        if constexpr (std::is_same_v<T, model::entity>)
            call.entity = element.get();
        else
            call.enumeration = element.get();
        result = writeFile(outputLocation, fileDir, element->getName(), QStringLiteral(".json"),
                           cvtJsonDocToQString(doc), call, messageLead + key + QStringLiteral("' ("));
        if (!result)
            return result;
    }
    return kz_bool(true);
}

kz_bool source_control_export_builder::cvtAllEntitiesToJson()
{
    return cvtAllKeyedToJson(m_pProject->getListOfAllEntities(), QStringLiteral("entity"),
                             &source_control_export_builder::cvtEntityToJson, m_lstEntityIds,
                             QStringLiteral("SOURCE_CONTROL_EXPORT_ENTITY"),
                             tr("Source Control repository : export entity '"));
}

kz_bool source_control_export_builder::cvtAllEnumsToJson()
{
    return cvtAllKeyedToJson(m_pProject->getListOfAllEnums(), QStringLiteral("enumeration"),
                             &source_control_export_builder::cvtEnumToJson, m_lstEnumIds,
                             QStringLiteral("SOURCE_CONTROL_EXPORT_ENUM"),
                             tr("Source Control repository : export enumeration '"));
}

// Builds the file in a fixed order: key, dates and meta data, registered members, parent key,
// identifier, properties, relationships. RapidJSON keeps members in the order they were added, so
// moving a step here changes the text of every entity file.
kz_bool source_control_export_builder::cvtEntityToJson(model::entity &entity, type_json_doc &doc)
{
    doc.AddMember("key", cvtQStringToJsonVal(entity.getKey(), doc), doc.GetAllocator());
    kz_bool result = cvtPersistableToJson(entity, doc, nullptr, QStringList());
    if (!result)
        return result;
    // The key is left out because it was added above as the first member, and AddMember does not
    // look for an existing member of that name.
    result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::entity")),
                                        static_cast<const model::entity *>(&entity), doc,
                                        QStringList({QStringLiteral("key")}), nullptr, QStringList());
    if (!result)
        return result;
    QString parentKey;
    result = linkedKey(entity.getParent(), parentKey);
    if (!result)
        return result;
    // Written even without a parent, as an empty string. The identifier below is handled
    // differently: its member is missing when the entity has none.
    doc.AddMember("entity_parent_key", cvtQStringToJsonVal(parentKey, doc), doc.GetAllocator());

    if (const model::property_ptr identifier = entity.getPropertyId(false)) {
        type_json_val value;
        result = cvtPropertyToJson(*identifier, doc, value);
        if (!result)
            return result;
        doc.AddMember("property_primary_key", value, doc.GetAllocator());
    }

    type_json_val properties(rapidjson::kArrayType);
    if (const model::list_of_property_ptr list = entity.getListOfProperty(false, false, true)) {
        for (const auto &pair : *list) {
            const model::property_ptr property = pair.second;
            // The identifier was written above as property_primary_key, so it is not repeated
            // here. Properties without a type are passed over as well; one that belongs to a
            // relationship is written with that relationship instead.
            if (!property || !property->getType() || property->isPrimaryKey())
                continue;
            type_json_val value;
            result = cvtPropertyToJson(*property, doc, value);
            if (!result)
                return result;
            // PushBack takes the content over and leaves value null, so each turn of the loop
            // starts with a new one.
            properties.PushBack(value, doc.GetAllocator());
        }
    }
    // Both arrays are written even when they are empty, so a reader finds [] rather than a missing
    // member.
    doc.AddMember("list_properties", properties, doc.GetAllocator());

    type_json_val relations(rapidjson::kArrayType);
    if (const model::list_of_relationship_ptr list = entity.getListOfRelation()) {
        for (const auto &pair : *list) {
            if (!pair.second)
                continue;
            type_json_val value;
            result = cvtRelationToJson(*pair.second, doc, value);
            if (!result)
                return result;
            relations.PushBack(value, doc.GetAllocator());
        }
    }
    doc.AddMember("list_relationships", relations, doc.GetAllocator());
    return kz_bool(true);
}

// Fills value, not the root of the document; doc is passed along for its allocator, which owns the
// strings. Serves the identifier, the plain properties and the property inside a relationship, so
// all three have the same layout.
kz_bool source_control_export_builder::cvtPropertyToJson(model::property &property, type_json_doc &doc,
                                                         type_json_val &value)
{
    value.SetObject();
    value.AddMember("key", cvtQStringToJsonVal(property.getKey(), doc), doc.GetAllocator());
    kz_bool result = cvtPersistableToJson(property, doc, &value, QStringList());
    if (!result)
        return result;
    // The first list names members to leave out, the last one names members handed over as JSON
    // text.
    result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::property")),
                                        static_cast<const model::property *>(&property), doc,
                                        QStringList({QStringLiteral("key")}), &value,
                                        QStringList({QStringLiteral("accessibility")}));
    if (!result)
        return result;

    const model::property_type_ptr type = property.getType();
    // A property without a type is valid here and ends without a property_type member. This can
    // happen for the property of a relationship, since the loop over plain properties has already
    // filtered such ones out.
    if (!type)
        return kz_bool(true);
    type_json_val typeVal(rapidjson::kObjectType);
    result = cvtPersistableToJson(*type, doc, &typeVal, QStringList());
    if (!result)
        return result;
    result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::property_type")),
                                        static_cast<const model::property_type *>(type.get()), doc, QStringList(),
                                        &typeVal,
                                        QStringList({QStringLiteral("decoration"), QStringLiteral("collection")}));
    if (!result)
        return result;
    QString entityKey;
    QString enumerationKey;
    result = linkedKey(type->getEntity(), entityKey);
    // The second lookup runs only when the first succeeded, so the error of a failed entity read
    // is not overwritten by the result of the enumeration.
    if (result)
        result = linkedKey(type->getEnumeration(), enumerationKey);
    if (!result)
        return result;
    // Both keys are present whatever the type links to. A type that refers to an entity
    // shop::order gives "entity_type_key": "shop::order" and an empty "enumeration_type_key"; a
    // type with neither link gives two empty strings.
    typeVal.AddMember("entity_type_key", cvtQStringToJsonVal(entityKey, doc), doc.GetAllocator());
    typeVal.AddMember("enumeration_type_key", cvtQStringToJsonVal(enumerationKey, doc), doc.GetAllocator());
    value.AddMember("property_type", typeVal, doc.GetAllocator());
    return kz_bool(true);
}

// Writes the relationship's own members, then its property in full, then the other side by key and
// name. The other side is not nested, which keeps this file free of the content of the target
// entity.
kz_bool source_control_export_builder::cvtRelationToJson(model::relationship &relation, type_json_doc &doc,
                                                         type_json_val &value)
{
    value.SetObject();
    kz_bool result = cvtPersistableToJson(relation, doc, &value, QStringList());
    if (!result)
        return result;
    result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::relationship")),
                                        static_cast<const model::relationship *>(&relation), doc, QStringList(),
                                        &value, QStringList({QStringLiteral("type_relation")}));
    if (!result)
        return result;

    // A relationship without a property stops the export with an error that names it. The
    // half-filled value is dropped, as the caller returns before adding it to the array.
    const model::property_ptr property = relation.getProperty();
    if (!property)
        return kz_bool(false, 0,
                       tr("Relationship '") + relation.getName() + tr("' is invalid : no property defined"));
    type_json_val propertyVal;
    result = cvtPropertyToJson(*property, doc, propertyVal);
    if (!result)
        return result;
    value.AddMember("property", propertyVal, doc.GetAllocator());

    // The target is the entity that owns the inverse property. Without an inverse both target
    // members are left out, not written empty.
    if (const model::property_ptr inverse = relation.getInverse()) {
        QString targetKey;
        result = linkedKey(inverse->getEntity(), targetKey);
        if (!result)
            return result;
        value.AddMember("entity_target_key", cvtQStringToJsonVal(targetKey, doc), doc.GetAllocator());
        value.AddMember("property_target_name", cvtQStringToJsonVal(inverse->getName(), doc), doc.GetAllocator());
    }
    return kz_bool(true);
}

} // namespace plugin
