/*
 * Writes the project as a tree of JSON files into an output stage, then commits the stage together
 * with the changed database rows. build() runs the writers in a fixed order; writeFile() checks
 * the path, lets the user script replace the text, stages the file and records it in
 * m_lstWrittenFiles. That list feeds the comparison with the previous tree, the file list in the
 * root file and the report of kept files. The stage and the script are held only during a build(),
 * and a run that fails takes back the GUIDs it gave out.
 */
#include "source_control_export_builder.h"

#include "source_control_export.h"
#include "source_control_export_paths.h"
#include "source_control_export_tree.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {

namespace {

const int scMessageTimeout = 10000;

QString scDateTimeText(const QDateTime &dateTime)
{
    // Fixed width, so the texts sort in time order: five past nine in the morning ends in
    // "090500". An invalid date-time gives an empty text.
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyyMMddhhmmss")) : QString();
}

void scAddText(source_control_export_builder::type_json_val &object, const char *key, const QString &text,
               source_control_export_builder::type_json_doc &doc)
{
    // StringRef keeps the pointer and does not copy the key, so the key must outlive the document;
    // the callers pass string literals.
    object.AddMember(rapidjson::StringRef(key), source_control_export_builder::cvtQStringToJsonVal(text, doc),
                     doc.GetAllocator());
}

} // namespace

source_control_export_builder::source_control_export_builder(source_control_export *plugin) : m_pPlugin(plugin) {}

source_control_export_builder::~source_control_export_builder() = default;

kz_bool source_control_export_builder::build(model::project &project)
{
    const tools::wait_cursor waiting;
    if (!m_pPlugin)
        return kz_bool(false, 0, tr("There is no plugin associated to the builder class"));
    const QString exportPath = m_pPlugin->getExportPath(true);
    // Tested before checkOutputPath(), which would create a missing directory: a mistyped path is
    // reported instead of made.
    if (exportPath.isEmpty() || !QFileInfo::exists(exportPath))
        return kz_bool(false, 0, tr("Directory to create Source Control JSON files doesn't exist : ") + exportPath);

    // May be null, in which case writeFile() stages the JSON text unchanged.
    m_pScript = m_pPlugin->getCustomScript();
    m_pProject = &project;
    m_lstEntityIds.clear();
    m_lstEnumIds.clear();
    m_lstCommentIds.clear();

    QString exportDir;
    kz_bool result = checkOutputPath(QString(), &exportDir);
    // All names are checked before the stage exists, so an unusable name ends the run with nothing
    // written.
    if (result)
        result = checkNames();
    if (!result)
        return result;

    // The new tree is written beside the old one and moved in when whole;
    // only the files that the last run wrote go then: the export directory
    // may be the project's own folder, or hold files of the user's.
    const source_control_tree::previous_tree previous = source_control_tree::readPreviousTree(exportDir);
    // From here until the reset below, checkOutputPath() creates folders through the stage instead
    // of directly on disk.
    m_pStage = std::make_unique<output_stage>(QStringList{exportDir});
    m_lstNewGuids.clear();
    m_lstWrittenFiles.clear();
    m_sRootDateTime.clear();
    Q_EMIT onMessage(tr("Source Control repository : clear directory '") + exportDir + QStringLiteral("'"), 1,
                     scMessageTimeout);

    typedef kz_bool (source_control_export_builder::*type_writer)();
    // The array order is the order of the run, and the first failure ends it. The project comes
    // first, when m_lstWrittenFiles is still empty, so this first root file has an empty "files"
    // array.
    const type_writer writers[] = {&source_control_export_builder::cvtProjectToJson,
                                   &source_control_export_builder::cvtAllCommentsToJson,
                                   &source_control_export_builder::cvtAllEntitiesToJson,
                                   &source_control_export_builder::cvtAllEnumsToJson,
                                   &source_control_export_builder::cvtAllPluginParamsToJson,
                                   &source_control_export_builder::cvtAllProjectParamsToJson,
                                   &source_control_export_builder::cvtAllViewColorSettingsToJson,
                                   &source_control_export_builder::cvtAllViewCommentItemsToJson,
                                   &source_control_export_builder::cvtAllViewEntityItemsToJson,
                                   &source_control_export_builder::cvtAllViewEnumItemsToJson};
    for (const type_writer writer : writers) {
        result = (this->*writer)();
        if (!result)
            break;
    }
    // The root is written again, now listing every file of the run. The
    // tree of an unchanged project keeps its export date, so that no byte
    // of it changes.
    if (result) {
        // Only meaningful once all writers have run. If the trees differ, m_sRootDateTime stays
        // empty and cvtProjectToJson() takes the current time.
        if (source_control_tree::sameFiles(previous, m_lstWrittenFiles, *m_pStage, exportDir))
            m_sRootDateTime = previous.dateTime;
        result = cvtProjectToJson();
    }
    if (result) {
        // Registered after the last write and before the commit, so a run that failed earlier has
        // not removed any old file.
        source_control_tree::removeOnCommit(*m_pStage, exportDir, previous);
        result = commitTree();
    }
    // Released on success and on failure alike; what follows works on the export directory itself.
    m_pStage.reset();
    m_pScript.reset();
    if (!result) {
        forgetNewGuids();
        return result;
    }
    source_control_tree::pruneEmptyFolders(exportDir);
    // The root file is never entered in m_lstWrittenFiles, and the project's own file may lie in
    // the same directory. Both are added to this copy so that they are not reported as foreign.
    QSet<QString> written = m_lstWrittenFiles;
    written.insert(project.getName() + QStringLiteral(".tvl.export.json"));
    written.insert(QDir(exportDir).relativeFilePath(project.getKey()));
    for (const QString &kept : source_control_tree::foreignFiles(exportDir, written))
        Q_EMIT onMessage(tr("Source Control repository : file '%1' was not written by this export, it is kept").arg(kept),
                         2, scMessageTimeout);

    Q_EMIT onMessage(tr("Source Control repository : export to JSON files finished in directory '") + exportDir
                         + QStringLiteral("'"),
                     1, scMessageTimeout);
    return result;
}

kz_bool source_control_export_builder::checkNames() const
{
    kz_bool result = source_control_paths::checkFileName(m_pProject->getName());
    // One generic lambda serves entities and enumerations. It captures the result by reference, so
    // after the first failure the remaining elements are passed over and the first error is the
    // one returned.
    const auto checkKeyed = [&result](const auto &elements) {
        if (!elements)
            return;
        for (const auto &pair : *elements) {
            const auto &element = pair.second;
            // Elements without an id are left out of the check.
            if (!result || !element || element->getId() == 0)
                continue;
            // Each part of a namespace is checked as a name of its own: "shop::order" gives "shop"
            // and "order", and empty parts are dropped.
            for (const QString &part : element->getNamespace().split(QStringLiteral("::"), Qt::SkipEmptyParts))
                if (result)
                    result = source_control_paths::checkFileName(part);
            if (result)
                result = source_control_paths::checkFileName(element->getName());
        }
    };
    if (result)
        checkKeyed(m_pProject->getListOfAllEntities());
    if (result)
        checkKeyed(m_pProject->getListOfAllEnums());
    return result;
}

// Brings the database rows and the files to the new state in one go: the rows are updated in a
// session, then the stage is committed, and only then is the session closed. An error in the rows
// returns before any file is moved.
kz_bool source_control_export_builder::commitTree()
{
    kz::KzSession session(kz::KzSqlDatabase::getDatabase());
    // The rows keep the modification date-time that the files show.
    model::persistable::setDisableUpdateDateTimeModif(true);
    // Holds the objects that got a GUID in this run, each with its earlier modification date, so
    // other rows are not touched.
    for (const auto &[object, previous] : std::as_const(m_lstNewGuids)) {
        if (!session.isValid())
            break;
        // The column list limits the update to the meta data, which holds the GUID, and the
        // modification date. Errors gather in the session, and the test above ends the loop at the
        // first one.
        session += object->kzUpdate(kz::KzSqlQuery(),
                                    QList<QString>({QStringLiteral("list_meta_data_new"), QStringLiteral("dt_modification")}),
                                    QList<QString>(), session.database(), false);
    }
    // The switch is static and so affects every persistable object. The loop can only be left by
    // break, never by return, so this line is always reached after it.
    model::persistable::setDisableUpdateDateTimeModif(false);
    if (!session.isValid()) {
        const QString text = session.firstError().text();
        session.close();
        return kz_bool(false, 0, text);
    }
    const kz_bool moved = m_pStage->commit();
    // The failed move is entered as an error before close(), so the session does not end as if the
    // files had followed.
    if (!moved)
        session += QSqlError(moved.getDescription());
    // close() stands first in the condition so that it runs in either case. If the move failed,
    // its own result is returned below rather than the session's error.
    if (!session.close() && moved)
        return kz_bool(false, 0, session.lastError().text());
    return moved;
}

// Undoes in memory what the failed run gave out, so these objects have no GUID again at the next
// export. The date is put back last, over whatever removing the meta data left there.
void source_control_export_builder::forgetNewGuids()
{
    for (const auto &[object, previous] : std::as_const(m_lstNewGuids)) {
        object->removeMetaData(QStringLiteral("TVL_GUID"));
        object->setDateModification(previous);
    }
    m_lstNewGuids.clear();
}

// Gives the absolute export directory, or a folder below it when subPath is not empty, and creates
// what is missing.
kz_bool source_control_export_builder::checkOutputPath(const QString &subPath, QString *outPath)
{
    const QString exportDir = QDir(m_pPlugin->getExportPath(true)).absolutePath();
    if (!QFileInfo(exportDir).isDir())
        QDir().mkpath(exportDir);
    if (!QFileInfo(exportDir).isDir())
        return kz_bool(false, 0, tr("Unable to create/access to project export path : '") + exportDir
                                     + QStringLiteral("'"));
    // Set before the sub-folder is handled: if that fails, outPath holds the export directory, so
    // test the result before using the path.
    if (outPath)
        *outPath = exportDir;

    if (subPath.isEmpty())
        return kz_bool(true);
    const QString current = QDir(exportDir).filePath(subPath);
    // A symbolic link would lead the tree out of the export directory.
    const kz_bool linked = export_run::checkOutputPath(exportDir, current);
    if (!linked)
        return linked;
    const bool made = m_pStage ? bool(m_pStage->makePath(current)) : QDir().mkpath(current);
    // The folder is looked up on disk in both cases, so the stage too has to leave a real
    // directory behind, not just a note of one.
    if (!made || !QFileInfo(current).isDir())
        return kz_bool(false, 0, tr("Unable to create/access to export path : '") + current + QStringLiteral("'"));
    if (outPath)
        *outPath = current;
    return kz_bool(true);
}

// Builds the root file with the objects "project", "export", "app" and "plugin". It runs twice in
// a successful build(), and the second text takes the place of the first under the same path.
kz_bool source_control_export_builder::cvtProjectToJson()
{
    const model::project &project = *m_pProject;
    QString exportDir;
    kz_bool result = checkOutputPath(QString(), &exportDir);
    if (!result)
        return result;

    type_json_doc doc;
    doc.SetObject();
    type_json_val projectVal(rapidjson::kObjectType);
    scAddText(projectVal, "name", project.getName(), doc);
    scAddText(projectVal, "description", project.getDescription(), doc);
    scAddText(projectVal, "guid", project.getGuid(), doc);
    scAddText(projectVal, "version", QString::number(project.getVersion()), doc);
    scAddText(projectVal, "dt_creation", scDateTimeText(project.getDateCreation()), doc);
    scAddText(projectVal, "dt_modification", scDateTimeText(project.getDateModification()), doc);
    // AddMember moves the value into the document and leaves projectVal null, so its members have
    // to be complete by now.
    doc.AddMember("project", projectVal, doc.GetAllocator());

    type_json_val exportVal(rapidjson::kObjectType);
    scAddText(exportVal, "date_time",
              m_sRootDateTime.isEmpty() ? scDateTimeText(QDateTime::currentDateTime()) : m_sRootDateTime, doc);
    QStringList files(m_lstWrittenFiles.cbegin(), m_lstWrittenFiles.cend());
    // The order of a QSet is not fixed between runs; sorting gives the same bytes for the same set
    // of files.
    files.sort();
    type_json_val filesVal(rapidjson::kArrayType);
    for (const QString &file : std::as_const(files))
        filesVal.PushBack(cvtQStringToJsonVal(file, doc), doc.GetAllocator());
    exportVal.AddMember("files", filesVal, doc.GetAllocator());
    doc.AddMember("export", exportVal, doc.GetAllocator());

    type_json_val appVal(rapidjson::kObjectType);
    scAddText(appVal, "name", context::ctx_global::getAppName(), doc);
    scAddText(appVal, "tavrelo_version", context::ctx_global::getAppVersionStr(), doc);
    scAddText(appVal, "kzeron_version", QStringLiteral("1.5.1"), doc);
    scAddText(appVal, "qt_version", QStringLiteral("6.10.1"), doc);
    scAddText(appVal, "boost_version", QStringLiteral("1_74").replace(QLatin1Char('_'), QLatin1Char('.')), doc);
    doc.AddMember("app", appVal, doc.GetAllocator());

    type_json_val pluginVal(rapidjson::kObjectType);
    scAddText(pluginVal, "name", m_pPlugin->getName(), doc);
    scAddText(pluginVal, "description", m_pPlugin->getDescription(), doc);
    scAddText(pluginVal, "version", m_pPlugin->getVersion(), doc);
    scAddText(pluginVal, "guid", m_pPlugin->getGuid(), doc);
    doc.AddMember("plugin", pluginVal, doc.GetAllocator());

    script_call call;
    call.action = QStringLiteral("SOURCE_CONTROL_EXPORT_PROJECT");
    // The root file lies directly in the export directory, so the output location and the file's
    // folder are the same here.
    return writeFile(exportDir, exportDir, project.getName(), QStringLiteral(".tvl.export.json"),
                     cvtJsonDocToQString(doc), call,
                     tr("Source Control repository : export project '") + project.getName() + QStringLiteral("' ("));
}

// Takes one file from JSON text to the stage. The path checks come first, so the script does not
// run for a file that cannot be written, and the file is recorded only after the stage took it.
kz_bool source_control_export_builder::writeFile(const QString &outputLocation, const QString &fileDir,
                                                 const QString &baseName, const QString &suffix,
                                                 const QString &jsonText, const script_call &call,
                                                 const QString &messageLead)
{
    kz_bool result = source_control_paths::checkFileName(baseName);
    if (!result)
        return result;
    const QString fileName = baseName + suffix;
    const QString path = QDir(fileDir).filePath(fileName);
    // The final path, symbolic links resolved, stays in the export directory.
    const QString exportDir = QFileInfo(m_pPlugin->getExportPath(true)).canonicalFilePath();
    const QString realDir = QFileInfo(fileDir).canonicalFilePath();
    // The first test looks at the path as text, the second at the real folder behind any links. A
    // folder that does not exist yet has an empty canonical path and skips the second test; the
    // export directory itself is accepted by the comparison.
    if (!source_control_paths::isInside(outputLocation, path)
        || (!realDir.isEmpty() && realDir != exportDir && !source_control_paths::isInside(exportDir, realDir)))
        return kz_bool(false, 0, tr("'%1' cannot be used as a file name").arg(baseName));

    const kz_bool outside = export_run::checkOutputPath(QDir(m_pPlugin->getExportPath(true)).absolutePath(), path);
    if (!outside)
        return outside;
    if (QFileInfo(path).isDir())
        return kz_bool(false, 0, tr("An error occurred opening file : ") + path);
    QString text = jsonText;
    if (m_pScript) {
        // Works on a copy of the caller's entries. The inserts below replace entries of the same
        // name, so those five keys always hold the values set here.
        QHash<QString, QVariant> params = call.entries;
        params.insert(QStringLiteral("plugin_name"), m_pPlugin->getName());
        params.insert(QStringLiteral("output_location"), outputLocation);
        params.insert(QStringLiteral("current_file"), path);
        params.insert(QStringLiteral("default_value"), jsonText);
        params.insert(QStringLiteral("action"), call.action);
        const kz_bool scriptResult =
            m_pScript->executeScript(m_pProject, call.entity, nullptr, call.enumeration, params);
        // One failing script call ends the whole export: the result travels back through the
        // writer to build(), which drops the stage.
        if (!scriptResult) {
            Q_EMIT onMessage(scriptResult.getDescription(), 3, scMessageTimeout);
            return scriptResult;
        }
        // On success the description carries the file's new content, not a message. It replaces
        // the text even when empty, so a script that wants no change has to hand back
        // "default_value".
        text = scriptResult.getDescription();
    }

    result = m_pStage->write(path, text.toUtf8(), tr("An error occurred writing file : "));
    if (!result)
        return result;
    // The root file is left out because it contains this list and would otherwise name itself at
    // its second writing. Paths are stored relative to the export directory, so the list does not
    // depend on where that directory lies.
    if (suffix != QLatin1String(".tvl.export.json"))
        m_lstWrittenFiles.insert(QDir(QDir(m_pPlugin->getExportPath(true)).absolutePath()).relativeFilePath(path));
    Q_EMIT onMessage(messageLead + path + QStringLiteral(")"), 1, scMessageTimeout);
    return kz_bool(true);
}

} // namespace plugin
