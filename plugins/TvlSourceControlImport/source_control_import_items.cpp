// The state records of the diagram boxes, each keyed by the element it names
// (by key, or by TVL_GUID for comments) with the element's new id.

#include "source_control_import_process.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

// Common reader for the three kinds of box: T is the item type and E the element type it shows.
// The element is looked up by the text in `keyMember`, so `elements` must already be filled by the
// pass that imports those elements. `kind` and `table` serve only for the messages. With no files
// to read it succeeds.
template <class T, class E>
kz_bool source_control_import_process::importAllViewItemsFromJson(
    const QString &subPath, const char *keyMember, const QString &leafClass,
    const kz::KzCollection<QString, std::shared_ptr<E>> &elements, const QString &kind, const QString &table)
{
    kz::JzClass *baseClass = kz::KzClassX::getClass(QStringLiteral("view::base_item"));
    kz::JzClass *itemClass = kz::KzClassX::getClass(leafClass);
    // The key is left out of both reads so that the one set from the new id is not overwritten.
    const QStringList excluded = {QStringLiteral("key")};
    const QString lead = QStringLiteral("Invalid ") + kind + QStringLiteral(" view item : ");
    for (const QString &file : jsonFiles(path(subPath))) {
        type_json_doc document;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        if (!document.IsObject() || !document.HasMember(keyMember) || !document[keyMember].IsString())
            return kz_bool(false, 0, lead + kind + QStringLiteral(" not found"));
        const QString key = cvtJsonValToQString(document[keyMember]);
        if (!elements.contains(key))
            return kz_bool(false, 0, lead + kind + QStringLiteral(" key '") + key + QStringLiteral("' doesn't exist"));
        const std::shared_ptr<E> element = elements.getByKey(key);
        // The collection holds pointers, so a key that is present can still give null, and the id
        // is read just below.
        if (!element)
            return kz_bool(false, 0, lead + kind + QStringLiteral(" not found"));
        // Only the record is stored: the key a box of the element would
        // have, the position of a new box (0, 0) and every section open.
        T item;
        // Built from the id in the copy: an element stored with id 42 gives "ITEM_42".
        item.setKey(QStringLiteral("ITEM_") + QString::number(element->getId()));
        // The record is filled in two steps, first as a view::base_item and then as its own class.
        // The reference makes the first call receive the address of the base part, which C++ does
        // not guarantee to equal that of the whole item.
        view::base_item &base = item;
        result = importKzRegisteredClassFromJson(baseClass, &base, document, excluded, false, QStringList());
        if (!result)
            return result;
        result = importKzRegisteredClassFromJson(itemClass, &item, document, excluded, false, QStringList());
        if (!result)
            return result;
        // The item lives for one iteration only; what stays is its row.
        const QSqlError error = kz::dao::insert(item);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving '") + table + QStringLiteral("' table :\n") + error.text());
    }
    return kz_bool(true);
}

// Comments have no key of their own, so "comment_key" holds the TVL_GUID under which
// importAllCommentsFromJson stored them.
kz_bool source_control_import_process::importAllViewCommentItemsFromJson()
{
    return importAllViewItemsFromJson<view::comment_item>(QStringLiteral("view/comment_items"), "comment_key",
                                                          QStringLiteral("view::comment_item"), m_listOfComment,
                                                          QStringLiteral("comment"), QStringLiteral("t_view_comment_item"));
}

// Needs the first entity pass only: m_listOfEntity has the keys and the ids from then on.
kz_bool source_control_import_process::importAllViewEntityItemsFromJson()
{
    return importAllViewItemsFromJson<view::entity_item>(QStringLiteral("view/entity_items"), "entity_key",
                                                         QStringLiteral("view::entity_item"), m_listOfEntity,
                                                         QStringLiteral("entity"), QStringLiteral("t_view_entity_item"));
}

// Relies on importAllEnumsFromJson having run, as "enumeration_key" is matched against the keys it
// stored.
kz_bool source_control_import_process::importAllViewEnumItemsFromJson()
{
    return importAllViewItemsFromJson<view::enumeration_item>(
        QStringLiteral("view/enumeration_items"), "enumeration_key", QStringLiteral("view::enumeration_item"), m_listOfEnum,
        QStringLiteral("enumeration"), QStringLiteral("t_view_enumeration_item"));
}

} // namespace plugin
