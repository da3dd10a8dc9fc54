// Export of a stored version as a project file beside the open one, holding
// the versions older than it as its own history.
#include "tag_project_state.h"

#include "core/context/ctx_custom.h"
#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/support/bounded_inflate.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/project_tree/project_file_name.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace view {

namespace {

QString exportFileText(const char *text)
{
    return QCoreApplication::translate("QDialog", text);
}

} // namespace

// Writes the stored project file first, then opens it as a database and adds the older versions.
// The history is loaded afresh, so the changes made to records below do not touch those behind the
// table.
void tag_project_state::doBtnExportToFile()
{
    type_list_of_historic all;
    const QSqlError fetchError = fetchAllHistoric(all);
    if (fetchError.isValid()) {
        warn(exportFileText("Error loading all project historics :\n") + fetchError.text());
        return;
    }
    const std::shared_ptr<model::project_historic> exported = senderHistoric(&all);
    QString directory;
    QString base;
    if (!exported || !exportTarget(directory, base))
        return;

    QString path;
    QStringList failures;
    {
        // The block ends the wait cursor and the switch to the exported file before any failure is
        // shown.
        const tools::wait_cursor waiting;
        const QString stamp = base + QStringLiteral("_")
                              + exported->getDateCreation().toString(QStringLiteral("yyyyMMddhhmmss"));
        path = QDir(directory).absoluteFilePath(stamp + QStringLiteral(".tvl"));
        for (int n = 1; QFileInfo::exists(path); ++n)
            path = QDir(directory).absoluteFilePath(stamp + QStringLiteral("_%1.tvl").arg(n));
        if (!isPathInFolder(path, directory)) {
            warn(projectNameError(*m_project));
            return;
        }
        QString inflateFailure;
        const QByteArray bytes = model::boundedUncompress(exported->getProjectFile(), inflateFailure);
        // Here an empty result always stops the export, even if nothing was stored, as an empty
        // file is no project.
        if (bytes.isEmpty()) {
            warn(exportFileText("Cannot uncompress project file") + QStringLiteral(" (") + inflateFailure
                 + QLatin1Char(')'));
            return;
        }
        // Unlike the text exports, this adds no text mode: translated line ends would corrupt a
        // database file.
        if (!writeExportFile(path, bytes, QIODevice::NotOpen))
            return;

        // The order matters: the file must exist, the custom context must point at it, and only
        // then is that context made current. The history was fetched earlier because a query from
        // here on would go to the exported file.
        pointCustomContextAt(path);
        const context::ctx_scoped onExported(context::ctx_custom::getSingleton());
        context::ctx_project::checkDatabaseVersion();
        type_list_of_historic older;
        QList<QDateTime> created;
        for (long i = 0; i < all.count(); ++i) {
            const std::shared_ptr<model::project_historic> each = all.getByPosition(i);
            // Strictly older: of versions 1, 2 and 3, exporting 3 passes on 1 and 2. The exported
            // version itself is left out.
            if (each && each->getDateCreation() < exported->getDateCreation()) {
                older.insert(each->getId(), each);
                // The dates are set aside in the same order as the records, since the loop below
                // pairs the two by position.
                created.append(each->getDateCreation());
            }
        }
        QSqlError error = kz::dao::insert(older);
        if (error.isValid())
            failures << exportFileText("Error saving project historic :\n") + error.text();
        for (long i = 0; i < older.count(); ++i)
            older.getByPosition(i)->setDateCreation(created.at(static_cast<int>(i)));
        // The insert may have put its own creation date on the records, so the original ones are
        // set again and only this column is written.
        error = kz::dao::update(older, nullptr, {QStringLiteral("dt_creation")});
        if (error.isValid())
            failures << exportFileText("Error updating project historic creation date :\n")
                            + error.text();
    }
    for (const QString &failure : failures)
        warn(failure);
    tools::prompter::current().information(
        this, QStringLiteral("Tavrelo"), QStringLiteral("Project exported to database file :\n") + path);
}

} // namespace view
