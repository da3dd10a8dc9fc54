// Tagging: the open project stored as a new version of its own history.
#include "tag_project_state.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/tools/private_temp_dir.h"
#include "core/tools/wait_cursor.h"
#include "core/view/project_tree/project_file_name.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "core/mapping/data_access_write/kz_dao_session_update.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace view {

namespace {

// Stores the open project as a tagged history record that holds the compressed project file
// together with its XML and JSON forms. The OK button runs process(), which validates the input,
// has readCleanedProjectFile() copy the database and empty the copy's history, then passes the
// filled record to storeHistoric(). The database work depends on which context is current: the
// copy is edited under the custom context, the record is written under the project context.
// Failures are reported through warn() and leave the dialog open.
QString tagText(const char *text)
{
    return QCoreApplication::translate("QDialog", text);
}

// Archive text without archive header.
constexpr unsigned int tagXmlArchiveFlags = 1;

} // namespace

void tag_project_state::pointCustomContextAt(const QString &path)
{
    // This singleton is shared, so it is cleared first to keep settings from an earlier use out of
    // the copy's connection.
    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->clear();
    custom->m_sDriverName = QStringLiteral("QSQLITE");
    custom->m_sDatabaseName = path;
}

// Fills bytes only when it returns true. Each failure has already called warn(), so the caller
// just returns.
bool tag_project_state::readCleanedProjectFile(const QString &path, QByteArray &bytes)
{
    kz::KzSqlDatabase::clearAllDatabases();
    // QFile::copy does not overwrite, so path must not exist yet; process() passes a new name in a
    // new folder.
    if (!QFile::copy(m_project->getKey(), path)) {
        warn(tagText("Cannot copy project file to temp directory :\n") + path);
        return false;
    }

    QString failure;
    {
        pointCustomContextAt(path);
        // The delete and the VACUUM below name no database, so this scope is what aims them at the
        // copy and not at the open project.
        const context::ctx_scoped onCopy(context::ctx_custom::getSingleton());
        QSqlError error = kz::dao::delete_all<model::project_historic>();
        if (error.isValid()) {
            failure = tagText("Error deleting 't_project_historic' table :\n") + error.text();
        } else {
            // SQLite keeps the pages of deleted rows in the file; without VACUUM the snapshot
            // would still carry the size of the history just removed.
            kz::KzSqlQuery vacuum(QStringLiteral("VACUUM"));
            error = kz::dao::call_query(vacuum);
            if (error.isValid())
                failure = tagText("Error during 'VACUUM' operation to compact project file :\n")
                          + error.text();
        }
        // Done on success and failure alike, and before the file is read and removed below.
        kz::KzSqlDatabase::clearAllDatabases();
    }
    if (!failure.isEmpty()) {
        warn(failure);
        return false;
    }

    QFile copy(path);
    if (!copy.exists()) {
        warn(tagText("Temp project file doesn't exist :\n") + path);
        return false;
    }
    if (!copy.open(QIODevice::ReadOnly)) {
        warn(tagText("Cannot open temp project file :\n") + path);
        return false;
    }
    bytes = copy.readAll();
    copy.close();
    copy.remove();
    return true;
}

bool tag_project_state::process()
{
    if (!m_project) {
        warn(tagText("Project is empty"));
        return false;
    }
    if (m_project->getKey().isEmpty()) {
        warn(tagText("Project key is empty"));
        return false;
    }
    if (!context::ctx_project::getProject()) {
        warn(tagText("Project is empty"));
        return false;
    }
    const QString tag = m_ui.m_txtTag->text();
    if (tag.isEmpty()) {
        warn(tagText("Tag cannot be empty"));
        return false;
    }
    QString nameError;
    const QString baseName = projectFileBaseName(*m_project, nameError);
    if (!nameError.isEmpty()) {
        warn(nameError);
        return false;
    }
    // A private folder per tag, removed with everything in it whatever happens.
    const QTemporaryDir folder(tools::private_temp_dir::folderTemplate(QStringLiteral("tvl_tag")));
    if (!folder.isValid()) {
        warn(tagText("Cannot get temp directory to tag project state"));
        return false;
    }

    const QString copyPath = QDir(folder.path())
                                 .absoluteFilePath(baseName + QStringLiteral("_")
                                                   + QDateTime::currentDateTime().toString(
                                                       QStringLiteral("yyyyMMddhhmmsszzz"))
                                                   + QStringLiteral(".tvl"));
    QByteArray projectFile;
    if (!readCleanedProjectFile(copyPath, projectFile))
        return false;
    // Both serialized forms are taken before storeHistoric() raises the version: tagging a project
    // at version 4 serializes it at 4 and leaves it at 5.
    const QByteArray json = qCompress(m_project->toJson(QString()).toUtf8());
    const QByteArray compressedFile = qCompress(projectFile);
    if (compressedFile.isEmpty()) {
        warn(tagText("Cannot compress temp project file :\n") + copyPath);
        return false;
    }
    const QString xml = kz::KzArchive_ToString<model::project_ptr>::toString(m_project,
                                                                            tagXmlArchiveFlags);
    if (xml.isEmpty()) {
        warn(tagText("Cannot serialize project to XML format"));
        return false;
    }

    model::project_historic historic;
    historic.setProjectFile(compressedFile);
    historic.setComment(m_ui.m_txtComment->document()->toPlainText());
    historic.setTag(tag);
    historic.setSerializedXml(qCompress(xml.toUtf8()));
    historic.setSerializedJson(json);
    historic.setTvlVersion(context::ctx_global::getAppVersion());
    historic.setTvlVersionAsString(context::ctx_global::getAppVersionStr());
    const QString failure = storeHistoric(historic);
    if (!failure.isEmpty()) {
        warn(failure);
        return false;
    }
    return true;
}

// Returns the error text, or an empty string on success, which is what process() tests.
QString tag_project_state::storeHistoric(model::project_historic &historic)
{
    // The record and the raised version number are stored together or not at all.
    const context::ctx_scoped onProject(context::ctx_project::getSingleton());
    kz::KzSession session;
    session += kz::dao::insert(historic, session.database());
    // Leaving here keeps the version in memory unchanged when the insert failed.
    if (!session.isValid())
        return tagText("Error saving project historic :\n") + session.firstError().text();
    m_project->setVersion(m_project->getVersion() + 1);
    // The column list limits the update to the version, so tagging does not write the project's
    // other fields from memory.
    session.update(*m_project, kz::KzSqlQuery(), {QStringLiteral("version")});
    if (!session.isValid())
        return tagText("Error saving project version :\n") + session.firstError().text();
    return QString();
}

void tag_project_state::doBtnOk()
{
    bool tagged = false;
    {
        const tools::wait_cursor waiting;
        tagged = process();
        // Runs after a failed attempt too, since process() may have switched contexts by then.
        context::ctx_project::loadContext();
    }
    // The inner block has ended, so the wait cursor object is gone before the dialog closes.
    if (tagged)
        accept();
}

} // namespace view
