// The plug-in settings, project parameters and colour-scheme files of the
// source-control tree. No file carries a database id: colour records name
// their element by key or TVL_GUID.

#include "source_control_export_rows.h"

#include "source_control_export.h"

#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/settings/plugin_params.h"
#include "core/view/diagram/color_settings.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

namespace {

typedef kz::KzCollection<long, std::shared_ptr<model::plugin_params>> type_sc_plugin_rows;
typedef kz::KzCollection<long, std::shared_ptr<view::color_settings>> type_sc_color_rows;

// Settings that hold a password never reach the tree.
bool scIsPasswordKey(const QString &key)
{
    // The match is anywhere in the key and ignores case, so "ftp_Pwd_hint" is held back too.
    return key.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive)
           || key.contains(QLatin1String("PWD"), Qt::CaseInsensitive);
}

// Strips the separators so that the one underscore left divides GUID from key: "AB-12" with
// "MAX_ROWS" gives "ab12_maxrows". Keys that differ only by case or underscores map to the same
// name.
QString scPluginParamsBaseName(const model::plugin_params &row)
{
    QString guid = row.getGuid();
    guid.remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    QString key = row.getParamKey();
    key.remove(QLatin1Char('_'));
    return guid.toLower() + QStringLiteral("_") + key.toLower();
}

} // namespace

// Writes one file per stored row and stops at the first failure; files written before it are not
// undone here.
kz_bool source_control_export_builder::cvtAllPluginParamsToJson()
{
    type_sc_plugin_rows rows;
    QString outputLocation;
    kz_bool result = fetchRows(rows, QStringLiteral("plugin_params"), outputLocation);
    // fetchRows() leaves the location empty when the table has no rows, so success with an empty
    // location means there is nothing to write.
    if (!result || outputLocation.isEmpty())
        return result;

    for (const auto &pair : rows) {
        const std::shared_ptr<model::plugin_params> row = pair.second;
        // Null rows, rows with id 0 and password rows are passed over without ending the export.
        if (!row || row->getId() == 0 || scIsPasswordKey(row->getParamKey()))
            continue;
        type_json_doc doc;
        // A new rapidjson document is null, and AddMember() needs an object. One document per row
        // also frees its memory before the next row.
        doc.SetObject();
        result = cvtPluginParamToJson(*row, doc);
        if (!result)
            return result;
        script_call call;
        call.action = QStringLiteral("SOURCE_CONTROL_EXPORT_PLUGIN_PARAMS");
        // The script gets the GUID and key as stored, not the shortened form used in the file
        // name.
        call.entries.insert(QStringLiteral("plugin_params_guid"), row->getGuid());
        call.entries.insert(QStringLiteral("plugin_params_key"), row->getParamKey());
        result = writeFile(outputLocation, outputLocation, scPluginParamsBaseName(*row), QStringLiteral(".json"), cvtJsonDocToQString(doc),
                           call,
                           tr("Source Control repository : export plugin parameters '") + row->getGuid()
                               + QStringLiteral(":") + row->getParamKey() + QStringLiteral("' ("));
        if (!result)
            return result;
    }
    return kz_bool(true);
}

// Builds one flat object from two levels: the common persistable members first, then those of
// model::plugin_params.
kz_bool source_control_export_builder::cvtPluginParamToJson(model::plugin_params &params, type_json_doc &doc)
{
    // The two dates are dropped on top of the members cvtPersistableToJson() leaves out by itself.
    const kz_bool result = cvtPersistableToJson(
        params, doc, nullptr, QStringList({QStringLiteral("dt_creation"), QStringLiteral("dt_modification")}));
    if (!result)
        return result;
    // The cast fixes the pointer to the level named by the class string; it turns into void* in
    // the call, so a pointer to another base could hold a different address.
    return cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::plugin_params")),
                                      static_cast<const model::plugin_params *>(&params), doc, QStringList(),
                                      nullptr, QStringList());
}

kz_bool source_control_export_builder::cvtAllProjectParamsToJson()
{
    const model::project_params_ptr params = m_pProject->getParams();
    // A project without parameters is a success that writes no file and asks for no output
    // directory.
    if (!params)
        return kz_bool(true);
    QString outputLocation;
    kz_bool result = checkOutputPath(QStringLiteral("project_params"), &outputLocation);
    if (!result)
        return result;
    QString guid;
    // The GUID becomes the file name as well as the script entry, so the export stops here when it
    // cannot be had.
    result = checkMetaDataGUID(*params, &guid);
    if (!result)
        return result;
    type_json_doc doc;
    doc.SetObject();
    result = cvtProjectParamsToJson(*params, doc);
    if (!result)
        return result;
    script_call call;
    call.action = QStringLiteral("SOURCE_CONTROL_EXPORT_PROJECT_PARAMS");
    call.entries.insert(QStringLiteral("project_params_guid"), guid);
    return writeFile(outputLocation, outputLocation, guid, QStringLiteral(".json"), cvtJsonDocToQString(doc), call,
                     tr("Source Control repository : export project parameters '") + guid + QStringLiteral("' ("));
}

kz_bool source_control_export_builder::cvtProjectParamsToJson(model::project_params &params, type_json_doc &doc)
{
    // Nothing extra is excluded here, so unlike plug-in parameters the creation and modification
    // dates are not dropped.
    kz_bool result = cvtPersistableToJson(params, doc, nullptr, QStringList());
    if (!result)
        return result;
    // The script list is kept out of the generic pass because it is written by hand below, as
    // "list_plugin_script".
    result = cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("model::project_params")),
                                        static_cast<const model::project_params *>(&params), doc,
                                        QStringList({QStringLiteral("lst_plugin_script")}), nullptr, QStringList());
    if (!result)
        return result;

    type_json_val scripts(rapidjson::kObjectType);
    const model::project_params::type_lst_plugin_script list = params.getListOfPluginScript();
    // value() gives an empty string past the end of the list, so an entry holding only "a" is
    // written with script_before "a" and script_after "".
    for (const auto &pair : list) {
        type_json_val entry(rapidjson::kObjectType);
        entry.AddMember("script_before", cvtQStringToJsonVal(pair.second.value(0), doc), doc.GetAllocator());
        entry.AddMember("script_after", cvtQStringToJsonVal(pair.second.value(1), doc), doc.GetAllocator());
        scripts.AddMember(cvtQStringToJsonVal(pair.first, doc), entry, doc.GetAllocator());
    }
    doc.AddMember("list_plugin_script", scripts, doc.GetAllocator());
    return kz_bool(true);
}

kz_bool source_control_export_builder::cvtAllViewColorSettingsToJson()
{
    // The error of this first fetch ends the export before any row is read into the local
    // collection.
    if (const QSqlError fetched = view::color_settings::fetchAll(); fetched.isValid())
        return kz_bool(false, 0, fetched.text());
    type_sc_color_rows rows;
    QString outputLocation;
    kz_bool result = fetchRows(rows, QStringLiteral("view/color_settings"), outputLocation);
    if (!result || outputLocation.isEmpty())
        return result;

    for (const auto &pair : rows) {
        if (!pair.second)
            continue;
        type_json_doc doc;
        doc.SetObject();
        QString baseName;
        result = cvtViewColorSettingsToJson(*pair.second, doc, baseName);
        // An empty base name is the converter's sign to pass over a record, and it comes with a
        // success. The converter sets the name before the one call that can fail, so testing it
        // first does not hide an error.
        if (baseName.isEmpty())
            continue;
        if (!result)
            return result;
        script_call call;
        call.action = QStringLiteral("SOURCE_CONTROL_EXPORT_VIEW_COLOR_SETTINGS");
        call.entries.insert(QStringLiteral("color_settings_key"), baseName);
        result = writeFile(outputLocation, outputLocation, baseName, QStringLiteral(".json"),
                           cvtJsonDocToQString(doc), call,
                           tr("Source Control repository : export view color settings '") + baseName
                               + QStringLiteral("' ("));
        if (!result)
            return result;
    }
    return kz_bool(true);
}

// Splits a colour key into its kind and the element it refers to, and replaces the element's id by
// its name. Level "ENTITY" with key "BACK|12", where id 12 is "shop::order", gives the member
// entity_key "shop::order", the colour key "BACK" and the base name "entity_back_shop_order".
kz_bool source_control_export_builder::cvtViewColorSettingsToJson(const view::color_settings &color,
                                                                  type_json_doc &doc, QString &baseName)
{
    baseName.clear();
    // The key is shortened below, so that is done on a copy and the caller's record keeps its full
    // key.
    view::color_settings copy(color);
    const QString key = color.getColorKey();
    const QString level = color.getColorLevel();
    const QStringList parts = key.split(QLatin1Char('|'));
    // split() returns at least one part, so a key without "|" is all kind.
    const QString kind = parts.value(0);

    struct element_level
    {
        const char *level;
        const QHash<qint64, QString> *ids;
        const char *member;
        const char *missing;
    };
    // Ties each level to the id map that resolves it and to the JSON member that names the
    // element. The id maps must be filled before this runs, or records of these levels are passed
    // over as not found.
    const element_level levels[] = {
        {"ENTITY", &m_lstEntityIds, "entity_key", "Entity"},
        {"ENUM", &m_lstEnumIds, "enumeration_key", "Enumeration"},
        {"COMMENT", &m_lstCommentIds, "comment_key", "Comment"},
    };
    QString name;
    for (const element_level &each : levels) {
        if (level != QLatin1String(each.level))
            continue;
        // A key without its second part names no element: passed over like
        // a record whose element is gone.
        const QString element = parts.size() > 1 ? each.ids->value(parts.at(1).toLongLong()) : QString();
        // toLongLong() gives 0 for text that is not a number, so such a key is looked up as id 0.
        // Returning here leaves baseName empty, and the caller writes no file.
        if (element.isEmpty()) {
            qDebug("[TvlSourceControlExport] %s not found : %s", each.missing, key.toLocal8Bit().constData());
            return kz_bool(true);
        }
        // StringRef() keeps the pointer without copying, which works because the member names in
        // the table are literals that outlive the document.
        doc.AddMember(rapidjson::StringRef(each.member), cvtQStringToJsonVal(element, doc), doc.GetAllocator());
        name = kind + QStringLiteral("_") + element;
    }
    if (level == QLatin1String("NAMESPACE")) {
        // "BACK" has one part and is passed over; "BACK|" has two, the second being empty, and
        // goes on.
        if (parts.size() < 2)
            return kz_bool(true);
        doc.AddMember("namespace_key", cvtQStringToJsonVal(parts.at(1), doc), doc.GetAllocator());
        name = kind + QStringLiteral("_") + parts.at(1);
    }
    // Levels without an element keep their whole key, in the record and in the file name: level
    // "L" with key "BACK" gives "l_back".
    if (name.isEmpty()) {
        baseName = (level + QStringLiteral("_") + key).toLower();
    } else {
        // Only the file name loses the "::"; the member added above keeps the full name.
        baseName = (level + QStringLiteral("_") + name.replace(QStringLiteral("::"), QStringLiteral("_"))).toLower();
        // With the element named in its own member, the key is cut to its kind, which keeps the
        // database id out of the JSON.
        copy.setColorKey(kind);
    }
    return cvtKzRegisteredClassToJson(kz::KzClassX::getClass(QStringLiteral("view::color_settings")), &copy, doc,
                                      QStringList({QStringLiteral("color_id")}), nullptr, QStringList());
}

} // namespace plugin
