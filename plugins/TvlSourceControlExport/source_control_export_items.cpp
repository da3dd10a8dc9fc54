// The diagram box files of the source-control tree: one file per stored box
// record whose element got a file in this build, named by the element's key
// (a comment's TVL_GUID).

#include "source_control_export_rows.h"

#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

// Reads all records of one box kind and writes a file for those whose element is known. The id
// tables have to be filled by the element exports first: with an empty table each key comes back
// empty and no box file is written.
template <class T>
kz_bool source_control_export_builder::cvtAllViewItemsToJson(
    kz_bool (source_control_export_builder::*convert)(T &, type_json_doc &, QString &), const QString &subPath,
    const QString &action, const QString &keyMember, const QString &messageLead)
{
    kz::KzCollection<QString, std::shared_ptr<T>> records;
    QString outputLocation;
    kz_bool result = fetchRows(records, subPath, outputLocation);
    // An empty location together with success means there was no row to write, so both cases leave
    // here with the result as it is.
    if (!result || outputLocation.isEmpty())
        return result;

    for (const auto &pair : records) {
        if (!pair.second)
            continue;
        type_json_doc doc;
        doc.SetObject();
        QString elementKey;
        result = (this->*convert)(*pair.second, doc, elementKey);
        // An empty key comes with a successful result and means that the box's element has no file
        // in this build. The record is skipped without ending the loop. Once the key is set, a
        // failed result is a real conversion error and ends the export.
        if (elementKey.isEmpty())
            continue;
        if (!result)
            return result;
        script_call call;
        call.action = action;
        // The script entry has the same name as the JSON member that the converter writes first,
        // for example entity_key, and holds the same text.
        call.entries.insert(keyMember, elementKey);
        QString fileName = elementKey;
        // A key with namespaces contains "::", which is replaced for the file name: shop::order
        // becomes shop_order.json. Boxes are not spread over namespace directories, so the whole
        // key goes into the name. The message and the JSON keep the original key.
        fileName.replace(QStringLiteral("::"), QStringLiteral("_"));
        result = writeFile(outputLocation, outputLocation, fileName, QStringLiteral(".json"),
                           cvtJsonDocToQString(doc), call, messageLead + elementKey + QStringLiteral("' ("));
        if (!result)
            return result;
    }
    return kz_bool(true);
}

// Shared body of the three box converters. It turns the number in the record key into the
// element's key and writes that first, followed by the base level and the leaf level of the
// record. When nothing is found it returns success with an empty elementKey and leaves the
// document untouched.
kz_bool source_control_export_builder::cvtViewItemLevelsToJson(const QString &recordKey,
                                                               const QHash<qint64, QString> &ids,
                                                               const char *keyMember, const void *baseLevel,
                                                               const QString &leafClass, const void *leafLevel,
                                                               type_json_doc &doc, QString &elementKey)
{
    // The first five characters are a prefix and the rest is the element's id: "abcde42" gives
    // "42" and looks up id 42. A key of up to four characters is taken whole. Text that is no
    // number converts to 0, and the id tables hold no entry for 0.
    const QString number = recordKey.length() > 4 ? recordKey.mid(5) : recordKey;
    elementKey = ids.value(number.toLongLong());
    if (elementKey.isEmpty())
        return kz_bool(true);
    // StringRef stores the pointer without copying the text, so keyMember has to live as long as
    // the document. The callers pass string literals, which do.
    doc.AddMember(rapidjson::StringRef(keyMember), cvtQStringToJsonVal(elementKey, doc), doc.GetAllocator());
    // The record's own key contains the database id, so it stays out of both levels; the element
    // key written above identifies the box instead.
    const QStringList excluded({QStringLiteral("key")});
    const kz_bool result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("view::base_item")),
                                                      baseLevel, doc, excluded, nullptr, QStringList());
    if (!result)
        return result;
    return cvtKzRegisteredClassToJson(kz::KzClassX::getClass(leafClass), leafLevel, doc, excluded, nullptr,
                                      QStringList());
}

// The three converters differ in id table, member name and leaf class. Each passes two pointers to
// the same box, because a const void* cannot be converted between class levels later: the cast one
// belongs to view::base_item, the plain one to the leaf class named beside it.
kz_bool source_control_export_builder::cvtViewEntityItemToJson(view::entity_item &item, type_json_doc &doc,
                                                               QString &elementKey)
{
    return cvtViewItemLevelsToJson(item.getKey(), m_lstEntityIds, "entity_key",
                                   static_cast<const view::base_item *>(&item), QStringLiteral("view::entity_item"),
                                   &item, doc, elementKey);
}

kz_bool source_control_export_builder::cvtViewEnumerationItemToJson(view::enumeration_item &item,
                                                                    type_json_doc &doc, QString &elementKey)
{
    return cvtViewItemLevelsToJson(item.getKey(), m_lstEnumIds, "enumeration_key",
                                   static_cast<const view::base_item *>(&item),
                                   QStringLiteral("view::enumeration_item"), &item, doc, elementKey);
}

kz_bool source_control_export_builder::cvtViewCommentItemToJson(view::comment_item &item, type_json_doc &doc,
                                                                QString &elementKey)
{
    return cvtViewItemLevelsToJson(item.getKey(), m_lstCommentIds, "comment_key",
                                   static_cast<const view::base_item *>(&item), QStringLiteral("view::comment_item"),
                                   &item, doc, elementKey);
}

// The action, the directory and the key member belong together for each kind. The key member given
// here has to match the literal in the kind's converter, so that the script and the file use one
// name.
kz_bool source_control_export_builder::cvtAllViewCommentItemsToJson()
{
    return cvtAllViewItemsToJson(&source_control_export_builder::cvtViewCommentItemToJson,
                                 QStringLiteral("view/comment_items"),
                                 QStringLiteral("SOURCE_CONTROL_EXPORT_VIEW_COMMENT_ITEM"),
                                 QStringLiteral("comment_key"),
                                 tr("Source Control repository : export view comment item '"));
}

kz_bool source_control_export_builder::cvtAllViewEntityItemsToJson()
{
    return cvtAllViewItemsToJson(&source_control_export_builder::cvtViewEntityItemToJson,
                                 QStringLiteral("view/entity_items"),
                                 QStringLiteral("SOURCE_CONTROL_EXPORT_VIEW_ENTITY_ITEM"), QStringLiteral("entity_key"),
                                 tr("Source Control repository : export view entity item '"));
}

kz_bool source_control_export_builder::cvtAllViewEnumItemsToJson()
{
    return cvtAllViewItemsToJson(&source_control_export_builder::cvtViewEnumerationItemToJson,
                                 QStringLiteral("view/enumeration_items"),
                                 QStringLiteral("SOURCE_CONTROL_EXPORT_VIEW_ENUM_ITEM"),
                                 QStringLiteral("enumeration_key"),
                                 tr("Source Control repository : export view enumeration item '"));
}

} // namespace plugin
