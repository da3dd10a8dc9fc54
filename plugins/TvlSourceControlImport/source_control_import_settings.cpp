// Plug-in settings, project parameters with their scripts, and colour
// records whose element key becomes the element's new id.

#include "source_control_import_process.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/members/kz_data_member_value_ptr.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/settings/plugin_params.h"
#include "core/view/diagram/color_settings.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/kz_class_x.h"

namespace plugin {

namespace {

// The element part of a colour key: its new id for the element found under
// the member's key; the key as written when the member is no string.
template <class E>
kz_bool scImportColorElement(const source_control_import_process::type_json_val &root, const char *member,
                             const kz::KzCollection<QString, std::shared_ptr<E>> &elements, const QString &kind,
                             view::color_settings &color)
{
    // The elements are looked up by the key they have in the tree, and their present id is
    // appended: colour key "K" with an element of id 42 becomes "K|42". So the elements must be
    // collected and have their ids before the colours are read. A key that is listed with a null
    // element is treated like an unknown one.
    if (!root.HasMember(member) || !root[member].IsString())
        return kz_bool(true);
    const QString key = source_control_import_process::cvtJsonValToQString(root[member]);
    if (!elements.contains(key) || !elements.getByKey(key))
        return kz_bool(false, 0,
                       QStringLiteral("Invalid color settings : ") + kind + QStringLiteral(" key '") + key
                           + QStringLiteral("' doesn't exist"));
    color.setColorKey(color.getColorKey() + QLatin1Char('|') + QString::number(elements.getByKey(key)->getId()));
    return kz_bool(true);
}

} // namespace

// Each file becomes one row: base members first, then those of the class, then the name checks,
// then the insert. The first failure ends the kind; rows inserted before it are not removed here
// but left to the surrounding transaction.
kz_bool source_control_import_process::importAllPluginParamsFromJson()
{
    kz::JzClass *paramsClass = kz::KzClassX::getClass(QStringLiteral("model::plugin_params"));
    for (const QString &file : jsonFiles(path(QStringLiteral("plugin_params")))) {
        type_json_doc document;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        const auto params = std::make_shared<model::plugin_params>();
        result = importPersistableFromJson(document, *params);
        if (!result)
            return result;
        // No member is excluded here, but relations are left out, as the false for withRelations
        // says.
        result = importKzRegisteredClassFromJson(paramsClass, params.get(), document, QStringList(), false, QStringList());
        if (!result)
            return result;
        // Both name the row's file in a later export.
        result = checkFileName(params->getGuid());
        // The second check runs only when the first one passed, so the message names the first
        // value that is refused.
        if (result)
            result = checkFileName(params->getParamKey());
        if (!result)
            return result;
        const QSqlError error = params->kzInsert(QList<QString>(), nullptr, false);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving 't_plugin_params' table :\n") + error.text());
    }
    return kz_bool(true);
}

// Works like the plug-in parameters, with two additions: the row is tied to the imported project,
// and its scripts are read by hand because their JSON form is an object of objects.
kz_bool source_control_import_process::importAllProjectParamsFromJson()
{
    kz::JzClass *paramsClass = kz::KzClassX::getClass(QStringLiteral("model::project_params"));
    for (const QString &file : jsonFiles(path(QStringLiteral("project_params")))) {
        type_json_doc document;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        const auto params = std::make_shared<model::project_params>();
        // The owner comes from the run and not from the file, since relations are not read below.
        params->setProject(m_pProjectImported);
        result = importPersistableFromJson(document, *params);
        if (!result)
            return result;
        // The registered member is called lst_plugin_script, while the tree writes
        // list_plugin_script. Excluding the registered name keeps the generic reader from
        // converting it as text; the block below reads the other one.
        result = importKzRegisteredClassFromJson(paramsClass, params.get(), document,
                                                 QStringList{QStringLiteral("lst_plugin_script")}, false, QStringList());
        if (!result)
            return result;
        // The value comes from the metadata that importPersistableFromJson has just set; a file
        // without it gives an empty text, which passes.
        result = checkFileName(params->getMetaData(QStringLiteral("TVL_GUID")).toString());
        if (!result)
            return result;

        model::project_params::type_lst_plugin_script scripts;
        // HasMember may be called on an object only; a root of another type was already refused by
        // the member readers above.
        if (document.HasMember("list_plugin_script") && document["list_plugin_script"].IsObject()) {
            const type_json_val &entries = document["list_plugin_script"];
            for (auto item = entries.MemberBegin(); item != entries.MemberEnd(); ++item) {
                if (!item->value.IsObject())
                    continue;
                const type_json_val &entry = item->value;
                // Gives an empty text for a script that is missing or no string, so the list keeps
                // its two places, before and then after: {"script_after":"x"} becomes an empty
                // text followed by "x". Entries that are no objects are skipped.
                const auto script = [&entry](const char *name) {
                    return entry.HasMember(name) && entry[name].IsString() ? cvtJsonValToQString(entry[name]) : QString();
                };
                scripts.insert(cvtJsonValToQString(item->name),
                               QList<QString>{script("script_before"), script("script_after")});
            }
        }
        // Without scripts the member keeps the value it was created with.
        if (scripts.count() > 0) {
            // Through the registry: the model's setter would also write the
            // column into the project file of the project context.
            if (kz::JzDataMember *member =
                    kz::KzClassX::getDataMember(QStringLiteral("model::project_params"), QStringLiteral("lst_plugin_script"))) {
                if (const auto *value = member->getValuePtr<model::project_params::type_lst_plugin_script>(params.get()))
                    *const_cast<model::project_params::type_lst_plugin_script *>(value) = scripts;
            }
        }
        // The insert comes last, so the row is written with its scripts and needs no later update.
        const QSqlError error = params->kzInsert(QList<QString>(), nullptr, false);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving 't_project_params' table :\n") + error.text());
    }
    return kz_bool(true);
}

// Needs the entities, enumerations and comments of the earlier kinds, because a colour refers to
// its element by the tree's key and the table needs the element's new id.
kz_bool source_control_import_process::importAllViewColorSettingsFromJson()
{
    kz::JzClass *colorClass = kz::KzClassX::getClass(QStringLiteral("view::color_settings"));
    m_listOfColor.clear();
    for (const QString &file : jsonFiles(path(QStringLiteral("view/color_settings")))) {
        type_json_doc document;
        kz_bool result = readFile(file, document);
        if (!result)
            return result;
        // The record joins the list before it is filled, so the list already owns it when it is
        // inserted. The reference stays valid while the list grows, since the list holds shared
        // pointers and the record itself does not move.
        m_listOfColor.append(std::make_shared<view::color_settings>());
        view::color_settings &color = *m_listOfColor.last();
        // color_id is left out, so the id in the file never reaches the record.
        result = importKzRegisteredClassFromJson(colorClass, &color, document, QStringList{QStringLiteral("color_id")}, false,
                                                 QStringList());
        if (!result)
            return result;
        // The level and the key name the record's file in a later export.
        result = checkFileName(color.getColorLevel());
        // Checks the key as the file gives it; the "|" and the element part are added only
        // afterwards.
        if (result)
            result = checkFileName(color.getColorKey());
        if (!result)
            return result;
        const QString level = color.getColorLevel();
        // The level decides which collection the element key is looked up in. A level not named
        // here keeps its key unchanged.
        if (level == QLatin1String("ENTITY")) {
            result = scImportColorElement(document, "entity_key", m_listOfEntity, QStringLiteral("entity"), color);
        } else if (level == QLatin1String("ENUM")) {
            result = scImportColorElement(document, "enumeration_key", m_listOfEnum, QStringLiteral("enumeration"), color);
        } else if (level == QLatin1String("COMMENT")) {
            result = scImportColorElement(document, "comment_key", m_listOfComment, QStringLiteral("comment"), color);
        } else if (level == QLatin1String("NAMESPACE") && document.HasMember("namespace_key")
                   && document["namespace_key"].IsString()) {
            // A namespace is appended by its text and not by an id: key "K" with namespace "a"
            // becomes "K|a". The text is checked on its own first, because the check above saw
            // only the first part of the key.
            const QString space = cvtJsonValToQString(document["namespace_key"]);
            result = checkFileName(space);
            if (result)
                color.setColorKey(color.getColorKey() + QLatin1Char('|') + space);
        }
        if (!result)
            return result;
        // Insert only now, when the key has its final form.
        const QSqlError error = kz::dao::insert(color);
        if (error.isValid())
            return kz_bool(false, 0, QStringLiteral("Error saving 't_view_color_settings' table :\n") + error.text());
    }
    return kz_bool(true);
}

} // namespace plugin
