// The content of comment and enumeration files, the comment files, the
// TVL_GUID that names comments and project parameters, and the keys of
// linked elements.

#include "source_control_export_builder.h"

#include "source_control_export.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/registry/kz_class_x.h"

#include <QDir>
#include <QDateTime>
#include <QSqlError>
#include <QUuid>

namespace plugin {

// Gives the object the GUID it already carries, or a new one, so that a later run of a saved
// project finds the same name again. The object is changed in memory here. Its address is kept in
// m_lstNewGuids, so it has to outlive the run.
kz_bool source_control_export_builder::checkMetaDataGUID(model::persistable &object, QString *guid)
{
    const QString key = QStringLiteral("TVL_GUID");
    QString text = object.getMetaData(key).toString();
    if (text.isEmpty()) {
        // The old modification date has to be recorded before the two setters below run, since the
        // list keeps it as the value from before this run.
        text = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // Stored with the tree, as an update stamps it, so that the files
        // show the row as the project file keeps it.
        m_lstNewGuids.append({&object, object.getDateModification()});
        object.setMetaData(key, text);
        object.setDateModification(QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch(), Qt::LocalTime));
    }
    // A caller that needs the entry to exist but not its text may pass null.
    if (guid)
        *guid = text;
    return kz_bool(true);
}

namespace {

// The key of a linked element; a stub holding only its id is read from the
// project file first, and a read that fails is the export's failure rather
// than an empty link.
template <class T>
kz_bool readLinkedKey(const std::shared_ptr<T> &element, const char *kind, QString &key)
{
    key.clear();
    if (!element)
        return kz_bool(true);
    // An empty key marks the stub. The fetch fills the same shared object, so its key can be read
    // right after, and a second link to that object finds the key without another read.
    if (element->getKey().isEmpty()) {
        const QSqlError error = kz::dao::fetch_by_id(*element);
        if (error.isValid())
            return kz_bool(false, 0,
                           QStringLiteral("Cannot read the %1 of id %2 from the project file : %3")
                               .arg(QLatin1String(kind))
                               .arg(element->getId())
                               .arg(error.text()));
    }
    key = element->getKey();
    return kz_bool(true);
}

} // namespace

kz_bool source_control_export_builder::linkedKey(const std::shared_ptr<model::entity> &entity, QString &key)
{
    return readLinkedKey(entity, "entity", key);
}

kz_bool source_control_export_builder::linkedKey(const std::shared_ptr<model::enumeration> &enumeration,
                                                 QString &key)
{
    return readLinkedKey(enumeration, "enumeration", key);
}

// Has to run before the comment boxes are exported, because they find their comment through
// m_lstCommentIds. Without comments no directory is asked for.
kz_bool source_control_export_builder::cvtAllCommentsToJson()
{
    const model::list_of_comment_ptr comments = m_pProject->getListOfAllComments();
    if (!comments || comments->count() <= 0)
        return kz_bool(true);
    QString outputLocation;
    kz_bool result = checkOutputPath(QStringLiteral("comment"), &outputLocation);
    if (!result)
        return result;

    for (const auto &pair : *comments) {
        const model::comment_ptr comment = pair.second;
        // Id 0 is passed over, which also keeps 0 out of the id table. A box key whose number
        // cannot be parsed gives 0 and so finds no comment.
        if (!comment || comment->getId() == 0)
            continue;
        // Comes before the conversion because a new GUID changes both the meta data and the
        // modification date, and both go into the file.
        QString guid;
        result = checkMetaDataGUID(*comment, &guid);
        if (!result)
            return result;
        type_json_doc doc;
        doc.SetObject();
        result = cvtCommentToJson(*comment, doc);
        if (!result)
            return result;
        m_lstCommentIds.insert(comment->getId(), guid);

        script_call call;
        call.action = QStringLiteral("SOURCE_CONTROL_EXPORT_COMMENT");
        call.entries.insert(QStringLiteral("comment_guid"), guid);
        // Comments have no namespace directories, so the file directory is the output location
        // itself.
        result = writeFile(outputLocation, outputLocation, guid, QStringLiteral(".json"), cvtJsonDocToQString(doc),
                           call, tr("Source Control repository : export comment '") + guid + QStringLiteral("' ("));
        if (!result)
            return result;
    }
    return kz_bool(true);
}

kz_bool source_control_export_builder::cvtCommentToJson(model::comment &comment, type_json_doc &doc)
{
    const kz_bool result = cvtPersistableToJson(comment, doc, nullptr, QStringList());
    if (!result)
        return result;
    // The pointer travels on as const void*, after which no conversion to another class level is
    // possible. The cast therefore fixes the level that matches the class name.
    return cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::comment")),
                                      static_cast<const model::comment *>(&comment), doc, QStringList(), nullptr,
                                      QStringList());
}

kz_bool source_control_export_builder::cvtEnumToJson(model::enumeration &enumeration, type_json_doc &doc)
{
    doc.AddMember("key", cvtQStringToJsonVal(enumeration.getKey(), doc), doc.GetAllocator());
    kz_bool result = cvtPersistableToJson(enumeration, doc, nullptr, QStringList());
    if (!result)
        return result;
    // Both left-out members are written by hand: the key above as the first member, the values
    // below as an object. Leaving them in the registered pass would put the same name into the
    // file twice.
    result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::enumeration")),
                                        static_cast<const model::enumeration *>(&enumeration), doc,
                                        QStringList({QStringLiteral("key"), QStringLiteral("list_of_key_value")}),
                                        nullptr, QStringList());
    // Each pair becomes one member in the enumeration's own order, so the pair ("RED", "1") is
    // written as "RED": "1". An enumeration without values still gets an empty object.
    type_json_val values(rapidjson::kObjectType);
    for (long position = 0; position < enumeration.getKeyValueCount(); ++position) {
        const std::pair<QString, QString> value = enumeration.getKeyValue(position);
        values.AddMember(cvtQStringToJsonVal(value.first, doc), cvtQStringToJsonVal(value.second, doc),
                         doc.GetAllocator());
    }
    doc.AddMember("list_of_key_value", values, doc.GetAllocator());
    return result;
}

} // namespace plugin
