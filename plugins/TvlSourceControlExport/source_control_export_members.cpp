// The generic writer of the registered members of one class level, and the
// common "model::persistable" level of every model object.

#include "source_control_export_builder.h"

#include "core/mapping/members/kz_data_member_value_ptr.h"
#include "core/model/support/persistable.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

namespace {

// Picks the JSON form of one member in a fixed order: the key test on lstJsonText comes first,
// then the type name for colours and fonts, then plain text. A QColor member whose key is in
// lstJsonText therefore goes through member.toJson() and not through the colour branch.
source_control_export_builder::type_json_val scMemberValue(const kz::JzDataMember &member, const void *pOwner,
                                                           const QStringList &lstJsonText,
                                                           source_control_export_builder::type_json_doc &doc)
{
    typedef source_control_export_builder sc;
    if (lstJsonText.contains(member.getKey())) {
        // A number outside an enumeration's listed values is written as that number.
        const QJsonValue json = member.toJson(pOwner, member.getFormat());
        // toInteger() gives 0 for a number that is not whole, so 7 stays 7 while 2.5 would become
        // 0: the keys in lstJsonText have to belong to integer-like members.
        if (json.isDouble())
            return source_control_export_builder::type_json_val(static_cast<int64_t>(json.toInteger()));
        // QJsonValue::toString() gives a null string for anything but a string, so a boolean or an
        // object would arrive here as empty text.
        return sc::cvtQStringToJsonVal(json.toString(), doc);
    }
    // A member that cannot be read as its type gives the default colour or
    // font.
    if (member.getType() == QLatin1String("QColor")) {
        const QColor *color = member.getValuePtr<QColor>(pOwner);
        return sc::cvtQColorToJsonVal(color ? *color : QColor(), doc);
    }
    if (member.getType() == QLatin1String("QFont")) {
        const QFont *font = member.getValuePtr<QFont>(pOwner);
        return sc::cvtQFontToJsonVal(font ? *font : QFont(), doc);
    }
    // All other types go out as the text of their QVariant; a type QVariant cannot turn into text
    // gives an empty string.
    return sc::cvtQStringToJsonVal(member.toVariant(pOwner, -1, kz::cvt::context::e_ctx_none).toString(), doc);
}

} // namespace

// Adds to the target without clearing it, so callers stack several class levels in one object by
// calling this once per level. The target must already be a JSON object, and pOwner must be the
// address of exactly the level that pClass describes, because void* carries no type. AddMember()
// does not look for duplicates: a key present on two levels is written twice unless lstExclude
// drops it.
kz_bool source_control_export_builder::cvtKzRegisteredClassToJson(kz::JzClass *pClass, const void *pOwner,
                                                                  type_json_doc &doc, const QStringList &lstExclude,
                                                                  type_json_val *pTarget,
                                                                  const QStringList &lstJsonText)
{
    const QString lead = QStringLiteral("Cannot convert from kz::registered class to JSON : ");
    if (!pClass)
        return kz_bool(false, 0, lead + QStringLiteral("parameter 'pClass' is required"));
    if (!pOwner)
        return kz_bool(false, 0, lead + QStringLiteral("parameter 'pOwner' is required"));
    const kz::JzDataMemberX *members = pClass->getDataMemberX();
    if (!members)
        return kz_bool(false, 0, lead + QStringLiteral("'pDataMemberX' is null"));

    // Even when the members go into pTarget, memory comes from the allocator of doc, so pTarget
    // must not outlive doc.
    type_json_val &target = pTarget ? *pTarget : static_cast<type_json_val &>(doc);
    for (long position = 0; position < members->count(); ++position) {
        const kz::JzDataMember *member = members->get(position);
        // Members without a DAO part and relations to other objects are passed over; lstExclude is
        // compared with the exact key, case included.
        if (!member || !member->getDao() || member->hasSqlRelation() || lstExclude.contains(member->getKey()))
            continue;
        target.AddMember(cvtQStringToJsonVal(member->getKey(), doc), scMemberValue(*member, pOwner, lstJsonText, doc),
                         doc.GetAllocator());
    }
    return kz_bool(true);
}

kz_bool source_control_export_builder::cvtPersistableToJson(const model::persistable &object, type_json_doc &doc,
                                                            type_json_val *pTarget, const QStringList &lstExclude)
{
    // Both metadata members are left out because the metadata is written by hand below under the
    // same "list_meta_data" key. The caller's list is appended, so it can only exclude more.
    const QStringList excluded = QStringList({QStringLiteral("list_meta_data"), QStringLiteral("list_meta_data_new"),
                                              QStringLiteral("id"), QStringLiteral("user_id_creation"),
                                              QStringLiteral("user_id_modification"), QStringLiteral("app_version")})
                                 + lstExclude;
    const kz_bool result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::persistable")),
                                                      &object, doc, excluded, pTarget, QStringList());
    // An object without metadata gets no "list_meta_data" member at all, not an empty one.
    if (!result || object.countMetaData() <= 0)
        return result;

    type_json_val metaData(rapidjson::kObjectType);
    for (const QString &key : object.getAllMetaDataKeys())
        metaData.AddMember(cvtQStringToJsonVal(key, doc), cvtQStringToJsonVal(object.getMetaData(key).toString(), doc),
                           doc.GetAllocator());
    type_json_val &target = pTarget ? *pTarget : static_cast<type_json_val &>(doc);
    // AddMember() moves the value and leaves metaData null, so it has to be filled before this
    // call.
    target.AddMember("list_meta_data", metaData, doc.GetAllocator());
    return result;
}

} // namespace plugin
