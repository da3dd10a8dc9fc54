// Comments, keyed by the TVL_GUID of their meta data, and enumerations,
// keyed by namespace and name, read back into the temporary copy.

#include "source_control_import_process.h"

#include "core/model/project/comment.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

// Each file becomes one comment: the persistable part is read first, then the members registered
// for model::comment, then the row is inserted and the object is kept under its GUID. The map is
// emptied first, so it describes this run only. It must be filled before
// importAllViewCommentItemsFromJson, which looks its boxes up here. The first failure ends the
// loop and is returned as it is.
kz_bool source_control_import_process::importAllCommentsFromJson()
{
    m_listOfComment.clear();
    kz::JzClass *commentClass = kz::KzClassX::getClass(QStringLiteral("model::comment"));
    for (const QString &file : jsonFiles(path(QStringLiteral("comment")))) {
        type_json_doc document;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        const auto comment = std::make_shared<model::comment>();
        result = importPersistableFromJson(document, *comment);
        if (!result)
            return result;
        result = importKzRegisteredClassFromJson(commentClass, comment.get(), document, QStringList(), false, QStringList());
        if (!result)
            return result;
        const QSqlError error = comment->kzInsert(QList<QString>(), nullptr, false);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving 't_comment' table :\n") + error.text());
        // The GUID is read from the meta data the file has just filled, not from the row id, which
        // is new in the copy.
        const QString guid = comment->getMetaData(QStringLiteral("TVL_GUID")).toString();
        // Empty and duplicate GUIDs get the same message: of two files that both carry "A1", the
        // second is refused.
        if (guid.isEmpty() || m_listOfComment.contains(guid))
            return kz_bool(false, 0, QStringLiteral("Invalid comment : must have a unique GUID in its meta-data"));
        // The GUID names the comment's file in a later export.
        result = checkFileName(guid);
        if (!result)
            return result;
        m_listOfComment.insert(guid, comment);
    }
    return kz_bool(true);
}

// Works like the comments, but the map key comes from getKey() once the members are filled.
kz_bool source_control_import_process::importAllEnumsFromJson()
{
    kz::JzClass *enumClass = kz::KzClassX::getClass(QStringLiteral("model::enumeration"));
    m_listOfEnum.clear();
    // "key" is left out because getKey() supplies it below, and the values are left out because
    // they are added one by one further down.
    const QStringList excluded = {QStringLiteral("key"), QStringLiteral("list_of_key_value")};
    for (const QString &file : jsonFiles(path(QStringLiteral("enumeration")))) {
        type_json_doc document;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        const auto enumeration = std::make_shared<model::enumeration>();
        result = importPersistableFromJson(document, *enumeration);
        if (!result)
            return result;
        result = importKzRegisteredClassFromJson(enumClass, enumeration.get(), document, excluded, false, QStringList());
        if (!result)
            return result;
        // A file without this member, or with one that is not an object, gives an enumeration to
        // which no values are added here; that is not an error.
        if (document.HasMember("list_of_key_value") && document["list_of_key_value"].IsObject()) {
            const type_json_val &values = document["list_of_key_value"];
            for (auto item = values.MemberBegin(); item != values.MemberEnd(); ++item)
                enumeration->addOrModifyKeyValue(cvtJsonValToQString(item->name), cvtJsonValToQString(item->value));
        }
        enumeration->setProject(m_pProjectImported);
        const QSqlError error = enumeration->kzInsert(QList<QString>(), nullptr, false);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving 't_enumeration' table :\n") + error.text());
        const QString key = enumeration->getKey();
        if (key.isEmpty())
            return kz_bool(false, 0, QStringLiteral("Enumeration key cannot be empty"));
        if (m_listOfEnum.contains(key))
            return kz_bool(false, 0,
                           QStringLiteral("Enumeration '") + key + QStringLiteral("' already exists (defined in another JSON file)"));
        // Properties find their enumeration here through "enumeration_type_key", and the
        // enumeration boxes through "enumeration_key".
        m_listOfEnum.insert(key, enumeration);
    }
    return kz_bool(true);
}

} // namespace plugin
